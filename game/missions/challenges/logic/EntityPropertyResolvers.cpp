/*
 * Answers what a challenge rule asks about a player card: an entity id and a property id go in, a
 * 64-bit number comes out. Both resolvers take the same path: get the card collection, look up the
 * card, then read the property through one shared switch. The only state is the collection pointer
 * each resolver holds, filled on first use. Bad input ends in an exception, not in a default
 * number.
 */
#include "game/missions/challenges/logic/EntityPropertyResolvers.h"

#include <string>

#include "engine/base/Exceptions.h"

namespace VNT::Missions {

namespace {

using Position = Players::Player::Position;

const Players::PlayerViewModel& CardOf(const Players::IPlayerViewModelCollection& players, std::int64_t entityId) {
  auto card = players.GetByIdentifier(entityId);
  // Mended: without a fallback an unknown card would have been read through a null pointer.
  if (!card) throw Engine::KeyNotFoundException("No player card " + std::to_string(entityId) + ".");
  return *card;
}

std::int64_t Rating(const Players::PlayerViewModel& card, std::size_t index) {
  // Mended: an entry past the card's array is an error, never a read past its end.
  if (index >= card.ratings.size())
    throw Engine::ArgumentOutOfRangeException("Index was out of range. Must be non-negative and less than the size of the collection.",
                                              "index");
  return card.ratings[index];
}

// Takes the resolver's own pointer by reference, so the collection found in the container is
// stored there and later calls skip the lookup. A collection given to the constructor is used as
// it is; a null one counts as not given.
const Players::IPlayerViewModelCollection& Collection(std::shared_ptr<Players::IPlayerViewModelCollection>& players) {
  if (!players) players = Orvex::Core::DependencyContainer::Instance().Resolve<Players::IPlayerViewModelCollection>();
  return *players;
}

}  // namespace

Players::Platoon PlatoonOf(Position position) {
  switch (position) {
    case Position::QB: case Position::RB: case Position::WR: case Position::TE: case Position::C: case Position::OT:
    case Position::OG:
      return Players::Platoon::Offense;
    case Position::DT: case Position::DE: case Position::LB: case Position::CB: case Position::S:
      return Players::Platoon::Defense;
    case Position::K: case Position::P:
      return Players::Platoon::Special;
    case Position::Unknown: break;
  }
  // Reached for Unknown and for a number outside the enumerators, so property 6 gives a value here
  // where an unlisted property id throws.
  return Players::Platoon::Unknown;
}

// Properties 4, 20, 21 and 22 map to ratings entries 0 to 3, so a card with two ratings answers 4
// and 20 but throws for 21. An id without a case, such as 2, leaves the switch and throws.
std::int64_t ReadCardProperty(const Players::PlayerViewModel& card, std::int64_t propertyId) {
  switch (propertyId) {
    case 1: return card.id;
    case 3: return static_cast<std::int64_t>(card.rarity);
    case 4: return Rating(card, 0);
    case 5: return static_cast<std::int64_t>(card.quality);
    case 6: return static_cast<std::int64_t>(PlatoonOf(card.position));
    case 7: return card.franchiseId;
    case 8: return static_cast<std::int64_t>(card.position);
    case 9: return card.mainId;
    case 10: return card.height;
    case 11: return card.weight;
    case 19: case 49: return card.age;
    case 20: return Rating(card, 1);
    case 21: return Rating(card, 2);
    case 22: return Rating(card, 3);
    default: break;
  }
  throw Engine::NotImplementedException("PropertyId " + std::to_string(propertyId) + " not implemented");
}

// The card is looked up before the property is examined, so an unknown card with an unsupported
// property reports the missing card.
std::int64_t EntityPropertyValueResolver::Resolve(std::int64_t entityId, std::int64_t, std::int64_t propertyId) {
  return ReadCardProperty(CardOf(Collection(_players), entityId), propertyId);
}

// The list has exactly one element; a failure throws and never shows up as an empty list.
std::vector<std::int64_t> EntityPropertyValuesResolver::Resolve(std::int64_t entityId, std::int64_t, std::int64_t propertyId) {
  return {ReadCardProperty(CardOf(Collection(_players), entityId), propertyId)};
}

}  // namespace VNT::Missions
