/*
 * Answers the collection view's questions about a training pick item, namely its section,
 * location, identity and disabled state, all from the player in the triple's first element. That
 * player may be null, so each answer has a fallback.
 */
#include "game/players/presentation/collection/PlayerTrainingSelectViews.h"

#include <tuple>

namespace VNT::UI {

namespace {
const Players::UserPlayerViewModelPtr& PlayerOf(const LineupCellItem& item) { return std::get<0>(item); }
}  // namespace

PlayerCardTrainingSelectCollectionView::Location PlayerCardTrainingSelectCollectionView::GetLocation(const LineupCellItem& item) {
  const auto& player = PlayerOf(item);
  return player ? player->location : Location::Unknown;
}

PlayerCardTrainingSelectCollectionView::Position PlayerCardTrainingSelectCollectionView::GetKey(const LineupCellItem& item) {
  const auto& player = PlayerOf(item);
  // The position needs the player's content as well; without either, the item goes under Unknown.
  return player && player->content ? player->content->position : Position::Unknown;
}

PlayerCardTrainingSelectCollectionView::Predicate PlayerCardTrainingSelectCollectionView::GetById(const LineupCellItem& item) {
  const auto& player = PlayerOf(item);
  // Without a player there is no id to compare, so the predicate rejects every item.
  if (!player) return [](const LineupCellItem&) { return false; };
  return GetById(player->id);
}

PlayerCardTrainingSelectCollectionView::Predicate PlayerCardTrainingSelectCollectionView::GetById(std::int64_t id) {
  // The id is captured by value, so the predicate does not depend on the item it came from.
  return [id](const LineupCellItem& other) {
    const auto& player = PlayerOf(other);
    return player && player->id == id;
  };
}

bool PlayerCardTrainingSelectCollectionView::IsDisabled(const LineupCellItem& item) {
  const auto& player = PlayerOf(item);
  return player && FindExclusion(player->id) != nullptr;
}

Engine::LocalizedString PlayerCardTrainingSelectCollectionView::GetDisabledReason(const LineupCellItem& item) {
  const auto& player = PlayerOf(item);
  // Uses the same FindExclusion lookup as IsDisabled, so the two agree for a given player.
  const Engine::LocalizedString* reason = player ? FindExclusion(player->id) : nullptr;
  return reason != nullptr ? *reason : Engine::LocalizedString();
}

}  // namespace VNT::UI
