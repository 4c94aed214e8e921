#pragma once
// A content player card as screens show it, keyed by its content id in the players' collection.
//
// Equal field by field, with `ratings` compared by identity: a view model shares its card's rating
// array, so two view models of one card are equal while copies with equal values are not.
// `age` is set by the mapper after construction (whole years on the device's local clock).
// Ratings here are never injury-reduced (UserPlayerViewModel::GetReducedRating is).
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/content/core/OrvexViewModelCollection.h"
#include "framework/presentation/binding/IBindable.h"
#include "game/players/data/Player.h"

namespace VNT::Players {

// A shared, read-only rating array (overall first, then the position's three). Assigning a list
// makes a new array; equality is identity.
class SharedRatings {
 public:
  using Array = std::vector<std::int32_t>;
  SharedRatings() = default;
  explicit SharedRatings(std::shared_ptr<const Array> array) : _array(std::move(array)) {}
  SharedRatings& operator=(Array values) {
    _array = std::make_shared<const Array>(std::move(values));
    return *this;
  }
  SharedRatings& operator=(std::initializer_list<std::int32_t> values) { return *this = Array(values); }

  std::size_t size() const { return _array ? _array->size() : 0; }
  bool empty() const { return size() == 0; }
  std::int32_t operator[](std::size_t index) const { return (*_array)[index]; }
  // Entry `index`, 0 past the end (a short list is read as the card reads it).
  std::int32_t At(std::size_t index) const { return index < size() ? (*_array)[index] : 0; }
  const std::shared_ptr<const Array>& array() const { return _array; }
  bool operator==(const SharedRatings& other) const { return _array == other._array; }

 private:
  std::shared_ptr<const Array> _array;
};

struct PlayerViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  std::int64_t mainId = 0;  // the person; shared by every edition
  std::int32_t franchiseId = 0;
  std::string firstName{};
  std::string lastName{};
  std::string fullName{};
  std::int32_t birthTimestamp = 0;
  std::int32_t height = 0;
  std::int32_t weight = 0;
  std::int32_t sellMinValue = 0;
  std::int32_t sellMaxValue = 0;
  std::int64_t sellCurrencyId = 0;
  Orvex::Content::Quality quality = Orvex::Content::Quality::Unknown;
  Orvex::Content::Rarity rarity = Orvex::Content::Rarity::Unknown;
  Player::Position position = Player::Position::Unknown;
  SharedRatings ratings{};
  std::string imageUrl{};
  std::int32_t wave = 0;
  bool isActive = false;
  std::int32_t age = 0;

  std::int32_t primaryRating() const { return ratings.At(0); }
  std::int32_t rating1() const { return ratings.At(1); }
  std::int32_t rating2() const { return ratings.At(2); }
  std::int32_t rating3() const { return ratings.At(3); }

  // "player_{id}{suffix}.png"; the suffix is "_{version}" for a card in the version table.
  std::string GetAssetNameForPlayer() const { return GetAssetNameForPlayer(id); }
  static std::string GetAssetNameForPlayer(std::int64_t cardId);

  bool operator==(const PlayerViewModel& other) const;

 private:
  // Card id to portrait version; starts empty and nothing fills it.
  static const std::unordered_map<std::int64_t, std::int32_t>& VersionOverrides();
};
using PlayerViewModelPtr = std::shared_ptr<PlayerViewModel>;

class IPlayerViewModelCollection : public virtual Orvex::Content::IViewModelCollection<std::int64_t, PlayerViewModel> {};
// One for the whole run; no fallback is set, so a card it does not hold yields none.
class PlayerViewModelCollection final : public Orvex::Content::OrvexViewModelCollection<std::int64_t, PlayerViewModel>,
                                        public IPlayerViewModelCollection {};

}  // namespace VNT::Players
