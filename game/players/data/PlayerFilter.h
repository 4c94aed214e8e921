#pragma once
// The server's search filter of player cards: what the transfer market's search sends (built from
// the client-side filter the filter screens edit). Every field is optional; an absent one does not
// narrow the search.
//
// Equality compares every field in order, the three lists by identity: two filters holding equal
// but separate lists are different filters (a filter is a value the screens pass along, and a list
// is the one a screen edits). The hash combines every field.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace VNT::Players {

struct PlayerFilter {
  using List = std::shared_ptr<std::vector<std::int32_t>>;  // none: absent

  std::optional<std::int64_t> baseId{};  // one content card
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
  std::optional<std::int32_t> limit{};  // the number of results wanted
  List baseFranchiseIds{};

  bool operator==(const PlayerFilter& other) const noexcept {
    return baseId == other.baseId && positions == other.positions && rarities == other.rarities &&
           minPrimaryRating == other.minPrimaryRating && maxPrimaryRating == other.maxPrimaryRating &&
           minSubRatingOne == other.minSubRatingOne && maxSubRatingOne == other.maxSubRatingOne &&
           minSubRatingTwo == other.minSubRatingTwo && maxSubRatingTwo == other.maxSubRatingTwo &&
           minSubRatingThree == other.minSubRatingThree && maxSubRatingThree == other.maxSubRatingThree &&
           minPrice == other.minPrice && maxPrice == other.maxPrice && minBirthTimestamp == other.minBirthTimestamp &&
           maxBirthTimestamp == other.maxBirthTimestamp && minHeight == other.minHeight && maxHeight == other.maxHeight &&
           minWeight == other.minWeight && maxWeight == other.maxWeight && limit == other.limit &&
           baseFranchiseIds == other.baseFranchiseIds;
  }
};

}  // namespace VNT::Players

template <>
struct std::hash<VNT::Players::PlayerFilter> {
  std::size_t operator()(const VNT::Players::PlayerFilter& f) const noexcept {
    std::size_t seed = 0;
    auto mix = [&seed](std::size_t h) { seed ^= h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
    auto number = [&mix](const auto& value) { mix(value ? std::hash<std::int64_t>{}(*value) : 0x51ed27); };
    auto list = [&mix](const VNT::Players::PlayerFilter::List& value) { mix(std::hash<const void*>{}(value.get())); };
    number(f.baseId);
    list(f.positions);
    list(f.rarities);
    for (const auto* bound : {&f.minPrimaryRating, &f.maxPrimaryRating, &f.minSubRatingOne, &f.maxSubRatingOne,
                              &f.minSubRatingTwo, &f.maxSubRatingTwo, &f.minSubRatingThree, &f.maxSubRatingThree})
      number(*bound);
    for (const auto* bound : {&f.minPrice, &f.maxPrice, &f.minBirthTimestamp, &f.maxBirthTimestamp}) number(*bound);
    for (const auto* bound : {&f.minHeight, &f.maxHeight, &f.minWeight, &f.maxWeight, &f.limit}) number(*bound);
    list(f.baseFranchiseIds);
    return seed;
  }
};
