#pragma once
// What the player sets on the filter screens to narrow a list of cards. The screens set, clear and
// show it by Property; a list property is set when its list is present and not empty, a range
// when both bounds are present, except Price, set with either bound. ToModel gives the market's
// server filter: the same lists (not copies), every bound unchanged (even one whose property is
// not set), `baseId` from the chosen player, no limit.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/presentation/binding/IBindable.h"
#include "game/players/data/PlayerFilter.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Players {

struct PlayerFilterViewModel : Orvex::Presentation::IBindable {
  enum class Property : std::int32_t {
    Name = 0, Position = 1, Rarity = 2, PrimaryRating = 3, SubRatingOne = 4, SubRatingTwo = 5, SubRatingThree = 6,
    Price = 7, Age = 8, Height = 9, Weight = 10, City = 11,
  };
  enum class ViewType : std::int32_t { FullScreen = 0, RightInset = 1 };
  using List = PlayerFilter::List;

  UserPlayerViewModelPtr userPlayer{};
  List positions{};
  List rarities{};
  std::optional<std::int32_t> minPrimaryRating{};
  std::optional<std::int32_t> maxPrimaryRating{};
  std::optional<std::int32_t> minSubRatingOne{};
  std::optional<std::int32_t> maxSubRatingOne{};
  std::optional<std::int32_t> minSubRatingTwo{};
  std::optional<std::int32_t> maxSubRatingTwo{};
  std::optional<std::int32_t> minSubRatingThree{};
  std::optional<std::int32_t> maxSubRatingThree{};
  std::optional<std::int64_t> minPrice{};
  std::optional<std::int64_t> maxPrice{};
  std::optional<std::int64_t> minBirthTimestamp{};
  std::optional<std::int64_t> maxBirthTimestamp{};
  std::optional<std::int32_t> minHeight{};
  std::optional<std::int32_t> maxHeight{};
  std::optional<std::int32_t> minWeight{};
  std::optional<std::int32_t> maxWeight{};
  List baseFranchiseIds{};
  bool isPriceAvailable = false;  // false: the price shows locked, with no status
  ViewType viewType = ViewType::FullScreen;

  // False for a number outside 0 to 11.
  bool IsFilterSet(Property property) const;
  bool IsAnyFilterSet() const;
  // Makes the property's fields absent; a number outside 0 to 11 changes nothing.
  void ClearFilterForProperty(Property property);
  void ClearFilterForProperties(const std::vector<Property>& properties);
  PlayerFilter ToModel() const;
};
using PlayerFilterViewModelPtr = std::shared_ptr<PlayerFilterViewModel>;

}  // namespace VNT::Players
