#include "game/players/presentation/UserPlayerViewModelMapper.h"

#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "game/content/VNTEntityType.h"
#include "game/players/presentation/PlayerViewModel.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Players {

using Location = UserPlayer::Location;

UserPlayerViewModelMapper::UserPlayerViewModelMapper(std::shared_ptr<Account::IFranchise> franchise,
                                                     std::shared_ptr<IPlayerViewModelCollection> players,
                                                     std::shared_ptr<Orvex::Content::IBehaviourViewModelCollection> behaviours)
    : _franchise(std::move(franchise)), _players(std::move(players)), _behaviours(std::move(behaviours)) {}

UserPlayerViewModelPtr UserPlayerViewModelMapper::MapSingle(const UserPlayerPtr& player, const UserPlayersByPosition* allPlayers) {
  if (!player) return nullptr;
  auto model = std::make_shared<UserPlayerViewModel>();
  model->id = player->id;
  model->franchiseId = player->franchiseId;
  model->baseId = player->baseId;
  model->focus = player->focus;
  model->fitnessReplenishedTimestamp = player->fitnessReplenishedTimestamp;
  model->location = player->location;
  model->acquiredTimestamp = player->acquiredTimestamp;
  model->acquiredPrice = player->acquiredPrice;
  if (_players) model->content = _players->GetByIdentifier(player->baseId);
  if (player->injury) {
    model->ratingLossPercentage = player->injury->ratingLossPercentage;
    model->injuryType = player->injury->type;
  }
  if (_behaviours) model->behaviour = _behaviours->GetByIdentifier(player->behaviourId);
  const auto current = _franchise ? _franchise->current() : nullptr;
  model->isOwn = current && current->id == player->franchiseId;
  if (allPlayers) ApplyStateRules(*model, *allPlayers);
  return model;
}

std::vector<UserPlayerViewModelPtr> UserPlayerViewModelMapper::MapMany(const UserPlayerList& players,
                                                                   const UserPlayersByPosition* allPlayers) {
  std::vector<UserPlayerViewModelPtr> models;
  models.reserve(players.size());
  for (const auto& player : players)
    if (auto model = MapSingle(player, allPlayers)) models.push_back(std::move(model));
  return models;
}

UserPlayerViewModelPtr UserPlayerViewModelMapper::MapSingle(const PlayerPtr& player, const UserPlayersByPosition* allPlayers) {
  if (!player) return nullptr;
  return MapSingle(player->ToPlayer(player->id, 0, 0, Orvex::Content::VNTEntityType::Player), allPlayers);
}

std::vector<UserPlayerViewModelPtr> UserPlayerViewModelMapper::MapMany(const PlayerList& players,
                                                                   const UserPlayersByPosition* allPlayers) {
  std::vector<UserPlayerViewModelPtr> models;
  models.reserve(players.size());
  for (const auto& player : players)
    if (auto model = MapSingle(player, allPlayers)) models.push_back(std::move(model));
  return models;
}

void UserPlayerViewModelMapper::ApplyStateRules(UserPlayerViewModel& model, const UserPlayersByPosition& allPlayers) {
  // Without its content card the position is unknown: no flags, no substitute.
  if (!model.content) return;
  const auto position = model.content->position;
  const auto* list = allPlayers.Find(position);
  if (!list) return;
  const std::int64_t mainId = model.content->mainId;
  const std::int32_t rating = model.content->primaryRating();

  // The roster pairs of the position, in dictionary order.
  std::vector<const UserPlayerWithContent*> roster;
  for (const auto& [entryPosition, pairs] : allPlayers) {
    (void)entryPosition;
    for (const auto& pair : pairs) {
      const auto& [owned, card] = pair;
      if (owned && card && owned->location == Location::Roster && card->position == position) roster.push_back(&pair);
    }
  }
  auto onRoster = [&roster](std::int64_t person) {
    for (const auto* pair : roster)
      if (std::get<PlayerPtr>(*pair)->mainId == person) return true;
    return false;
  };

  bool decided = false;
  for (const auto& [owned, card] : *list) {
    if (!owned || owned->id == model.id) continue;
    if (owned->baseId == model.baseId) model.isOwned = true;
    if (decided || !card) continue;
    const bool bothOff = owned->location == Location::Collection &&
                         (model.location == Location::Collection || model.location == Location::Unassigned);
    if (card->mainId == mainId && !bothOff) {
      model.canUpgrade = owned->location == Location::Collection && card->primaryRating() > rating;
      model.isUpgrade = owned->location == Location::Roster && rating > card->primaryRating();
      model.substituteUserPlayer = MapSingle(owned, nullptr);
      decided = true;
      continue;
    }
    if (onRoster(card->mainId) || model.location != Location::Roster) continue;
    if (!model.canUpgrade) model.canUpgrade = card->primaryRating() > rating && owned->location == Location::Collection;
    if (!model.isUpgrade && owned->location == Location::Collection) {
      model.isUpgrade = rating > card->primaryRating();
      model.substituteUserPlayer = MapSingle(owned, nullptr);
    }
  }

  auto substituteFrom = [&](bool samePerson) {
    for (const auto* pair : roster) {
      const auto& [owned, card] = *pair;
      if ((card->mainId == mainId) != samePerson) continue;
      model.substituteUserPlayer = MapSingle(owned, nullptr);
      model.isUpgrade = rating > card->primaryRating();
      return;
    }
  };
  if (!model.substituteUserPlayer && model.isOwned) substituteFrom(true);
  if (!model.substituteUserPlayer) substituteFrom(false);
}

}  // namespace VNT::Players
