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
  FlagIndex index;
  return Map(player, allPlayers, index);
}

UserPlayerViewModelPtr UserPlayerViewModelMapper::Map(const UserPlayerPtr& player, const UserPlayersByPosition* allPlayers,
                                                      FlagIndex& index) {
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
  if (allPlayers) ApplyStateRules(*model, *allPlayers, index);
  return model;
}

std::vector<UserPlayerViewModelPtr> UserPlayerViewModelMapper::MapMany(const UserPlayerList& players,
                                                                   const UserPlayersByPosition* allPlayers) {
  // One index of the collection for every card of the call.
  FlagIndex index;
  std::vector<UserPlayerViewModelPtr> models;
  models.reserve(players.size());
  for (const auto& player : players)
    if (auto model = Map(player, allPlayers, index)) models.push_back(std::move(model));
  return models;
}

UserPlayerViewModelPtr UserPlayerViewModelMapper::MapSingle(const PlayerPtr& player, const UserPlayersByPosition* allPlayers) {
  if (!player) return nullptr;
  return MapSingle(player->ToPlayer(player->id, 0, 0, Orvex::Content::VNTEntityType::Player), allPlayers);
}

std::vector<UserPlayerViewModelPtr> UserPlayerViewModelMapper::MapMany(const PlayerList& players,
                                                                   const UserPlayersByPosition* allPlayers) {
  FlagIndex index;
  std::vector<UserPlayerViewModelPtr> models;
  models.reserve(players.size());
  for (const auto& player : players)
    if (player) models.push_back(Map(player->ToPlayer(player->id, 0, 0, Orvex::Content::VNTEntityType::Player), allPlayers, index));
  return models;
}

void UserPlayerViewModelMapper::ApplyStateRules(UserPlayerViewModel& model, const UserPlayersByPosition& allPlayers,
                                                FlagIndex& index) {
  // Without its content card the position is unknown: no flags, no substitute.
  if (!model.content) return;
  const auto position = model.content->position;
  const auto* list = allPlayers.Find(position);
  if (!list) return;
  const std::int64_t mainId = model.content->mainId;
  const std::int32_t rating = model.content->primaryRating();
  const auto& at = index.For(position, *list, allPlayers);

  if (model.location == Location::Roster) {
    // A roster card walks its whole position: the collection cards of persons off the roster move
    // its substitute along.
    bool decided = false;
    for (const auto& [owned, card] : *list) {
      if (!owned || owned->id == model.id) continue;
      if (owned->baseId == model.baseId) model.isOwned = true;
      if (decided || !card) continue;
      if (card->mainId == mainId) {
        model.canUpgrade = owned->location == Location::Collection && card->primaryRating() > rating;
        model.isUpgrade = owned->location == Location::Roster && rating > card->primaryRating();
        model.substituteUserPlayer = MapSingle(owned, nullptr);
        decided = true;
        continue;
      }
      if (at.rosterPersons.count(card->mainId)) continue;
      if (!model.canUpgrade) model.canUpgrade = card->primaryRating() > rating && owned->location == Location::Collection;
      if (!model.isUpgrade && owned->location == Location::Collection) {
        model.isUpgrade = rating > card->primaryRating();
        model.substituteUserPlayer = MapSingle(owned, nullptr);
      }
    }
  } else {
    // Any other card is decided by the first other edition of its person in the position's order
    // (one off the roster too is passed over when it waits in the collection); the index finds it
    // without walking the position.
    if (auto copies = at.ownersByCard.find(model.baseId); copies != at.ownersByCard.end())
      for (std::int64_t ownerId : copies->second)
        if (ownerId != model.id) model.isOwned = true;
    const bool offRoster = model.location == Location::Collection || model.location == Location::Unassigned;
    if (auto editions = at.byPerson.find(mainId); editions != at.byPerson.end()) {
      for (const auto* pair : editions->second) {
        const auto& [owned, card] = *pair;
        if (owned->id == model.id || (owned->location == Location::Collection && offRoster)) continue;
        model.canUpgrade = owned->location == Location::Collection && card->primaryRating() > rating;
        model.isUpgrade = owned->location == Location::Roster && rating > card->primaryRating();
        model.substituteUserPlayer = MapSingle(owned, nullptr);
        break;
      }
    }
  }

  auto substituteFrom = [&](bool samePerson) {
    for (const auto* pair : at.roster) {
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

const UserPlayerViewModelMapper::FlagIndex::Position& UserPlayerViewModelMapper::FlagIndex::For(
    Player::Position position, const UserPlayerWithContentList& list, const UserPlayersByPosition& allPlayers) {
  auto [entry, added] = _positions.try_emplace(static_cast<std::int32_t>(position));
  auto& at = entry->second;
  if (!added) return at;
  for (const auto& [listPosition, pairs] : allPlayers) {
    (void)listPosition;
    for (const auto& pair : pairs) {
      const auto& [owned, card] = pair;
      if (!owned || !card || owned->location != Location::Roster || card->position != position) continue;
      at.roster.push_back(&pair);
      at.rosterPersons.insert(card->mainId);
    }
  }
  for (const auto& pair : list) {
    const auto& [owned, card] = pair;
    if (!owned) continue;
    at.ownersByCard[owned->baseId].push_back(owned->id);
    if (card) at.byPerson[card->mainId].push_back(&pair);
  }
  return at;
}

}  // namespace VNT::Players
