#pragma once
// Readers of the remote variable "Event" and of "Missions.ExcludedCollectionsForEventIndicator".
//
// "Event" maps each event currency's identifier (decimal text) to the event's map, whose "Shop"
// map holds "isEnabled" (bool, false when missing), "startTimestamp", "endTimestamp" and
// "earnTimestamp" (Unix seconds, 0 when missing). "Shop" is looked up exactly; the keys inside it
// through the dictionary readers (as written, then lower case). A shop whose two timestamps are
// both 0 has no window and is open whenever it is enabled; otherwise it is open strictly between
// them (start < now < end).
//
// Failures are the readers' own: KeyNotFoundException for an entry without "Shop",
// InvalidCastException for an entry or "Shop" that is no map, or for an "isEnabled" that is no
// bool, FormatException or OverflowException for a timestamp or key that is no 64-bit integer.
// Callers decide what a failure means. Stateless; main thread.
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "framework/core/foundation/Value.h"

namespace VNT::Shell::EventShopSchedule {

inline constexpr const char* kEventVariable = "Event";
inline constexpr const char* kExcludedCollectionsVariable = "Missions.ExcludedCollectionsForEventIndicator";

// The "Shop" map of one entry's value.
const Orvex::Core::Dictionary& ShopOf(const Orvex::Core::Value& entry);
bool IsEnabled(const Orvex::Core::Dictionary& shop);
std::int64_t StartTimestamp(const Orvex::Core::Dictionary& shop);
std::int64_t EndTimestamp(const Orvex::Core::Dictionary& shop);
std::int64_t EarnTimestamp(const Orvex::Core::Dictionary& shop);
// Reads "isEnabled", then (only when enabled) the two timestamps.
bool IsOpen(const Orvex::Core::Dictionary& shop, std::int64_t now);
// The entry's key as the event currency's identifier.
std::int64_t CurrencyIdOf(std::string_view key);

// Whether any shop of "Event" is open at `now`: the entries in the map's order, stopping at the
// first open one (a malformed entry after it is not read).
bool IsAnyShopOpen(const Orvex::Core::Dictionary& events, std::int64_t now);

// The event shop the balance item shows: among the open shops the one that ends first (a later
// entry with the same end replaces an earlier one; a shop without a window, end 0, beats every
// timed one), with its currency and earn moment.
struct RunningShop {
  bool hasRunningEvent = false;
  std::int64_t currencyId = 0;
  std::int64_t endTimestamp = std::numeric_limits<std::int64_t>::max();
  std::int64_t earnTimestamp = 0;
};
// Walks every entry into `shop`; on a failure `shop` keeps what the earlier entries set.
void FindRunningShop(const Orvex::Core::Dictionary& events, std::int64_t now, RunningShop& shop);

// The comma-separated collection identifiers. Parts that are no 64-bit integer ("", " ", "x",
// "5x") are skipped: the variable is remote text, and one bad part must not cost the missions
// item its state.
std::vector<std::int64_t> ParseExcludedCollections(std::string_view text);

}  // namespace VNT::Shell::EventShopSchedule
