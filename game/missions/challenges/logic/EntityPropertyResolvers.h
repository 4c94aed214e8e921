#pragma once
// The game's property resolvers for challenge rules. Entities in challenges are always player
// cards: the entity is looked up as a content card (IPlayerViewModelCollection, its fallback for an
// id it does not hold) and the type id is not consulted. One value per property:
//
//   1 id   3 rarity   4 ratings[0]   5 quality   6 the position's platoon (Offense 1, Defense 2,
//   Special 3)   7 franchiseId   8 position   9 mainId   10 height   11 weight   19 and 49 age
//   20, 21, 22 ratings[1], [2], [3]
//
// Any other property fails with NotImplementedException "PropertyId {id} not implemented". A card
// that is neither held nor covered by a fallback fails with KeyNotFoundException, and a ratings
// entry past the card's array with ArgumentOutOfRangeException: a rule never reads what is not there.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/players/presentation/PlayerViewModel.h"

namespace VNT::Missions {

// The platoon whose positions hold `position`: QB to OG offense, LB to DE defense, K and P special.
Players::Platoon PlatoonOf(Players::Player::Position position);

// The value of `propertyId` of `card`, by the table above.
std::int64_t ReadCardProperty(const Players::PlayerViewModel& card, std::int64_t propertyId);

class EntityPropertyValueResolver final : public Orvex::Content::IEntityPropertyValueResolver {
 public:
  // The container's collection, taken at the first question (the cards' collection is registered
  // by the players' presentation, which may come later in the start-up).
  EntityPropertyValueResolver() = default;
  explicit EntityPropertyValueResolver(std::shared_ptr<Players::IPlayerViewModelCollection> players) : _players(std::move(players)) {}
  std::int64_t Resolve(std::int64_t entityId, std::int64_t typeId, std::int64_t propertyId) override;

 private:
  std::shared_ptr<Players::IPlayerViewModelCollection> _players;
};

class EntityPropertyValuesResolver final : public Orvex::Content::IEntityPropertyValuesResolver {
 public:
  // The container's collection, taken at the first question (the cards' collection is registered
  // by the players' presentation, which may come later in the start-up).
  EntityPropertyValuesResolver() = default;
  explicit EntityPropertyValuesResolver(std::shared_ptr<Players::IPlayerViewModelCollection> players) : _players(std::move(players)) {}
  std::vector<std::int64_t> Resolve(std::int64_t entityId, std::int64_t typeId, std::int64_t propertyId) override;

 private:
  std::shared_ptr<Players::IPlayerViewModelCollection> _players;
};

}  // namespace VNT::Missions
