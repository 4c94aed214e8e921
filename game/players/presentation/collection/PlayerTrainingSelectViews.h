#pragma once
// The card grid a training slot's player is picked from, and the row count of owned-player lists.
//
// PlayerCardTrainingSelectCollectionView: items are (player, highlighted, rank) triples with the
//   line-up cell; sections by the content card's position, where by the player's location; an item
//   is disabled while any exclusion names its player, with the first such exclusion's reason (an
//   empty reference when none does). An item without a player matches no id and is never disabled.
// PlayerCollectionViewCountComponent: the kit's count text over an owned-player collection view
//   (every row of the shown sections, headers not counted).
// Main thread.
#include <cstdint>

#include "game/players/presentation/cells/PlayerCardCells.h"
#include "game/players/presentation/collection/PlayerListBaseView.h"
#include "game/ui/kit/VNTBaseCollectionViewCountComponent.h"

namespace VNT::UI {

class PlayerCardTrainingSelectCollectionView
    : public PlayerCardCollectionViewBase<LineupCellItem, PlayerCardLineupCollectionViewCell, PlayerCardCollectionViewHeader> {
 public:
  Location GetLocation(const LineupCellItem& item) override;
  Position GetKey(const LineupCellItem& item) override;
  Predicate GetById(const LineupCellItem& item) override;
  Predicate GetById(std::int64_t id) override;
  bool IsDisabled(const LineupCellItem& item) override;
  Engine::LocalizedString GetDisabledReason(const LineupCellItem& item) override;
};

class PlayerCollectionViewCountComponent
    : public VNTBaseCollectionViewCountComponent<Players::Player::Position, Players::UserPlayerViewModelPtr> {};

}  // namespace VNT::UI
