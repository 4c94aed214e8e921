/*
 * Decides from the remote event map which shops are open at a given moment and which one to show.
 * Both walks take an entry through ShopOf and IsOpen, so the window rule sits in one place, and
 * the moment is passed in rather than read from a clock. Nothing is cached: the map references
 * point into the caller's dictionary, which must outlive them.
 */
#include "shell/navigation/EventShopSchedule.h"

#include <memory>
#include <string>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/IDictionaryExtensions.h"

namespace VNT::Shell::EventShopSchedule {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;
namespace Extensions = Orvex::Core::Extensions;

namespace {

// The local pointer ends with this call, so the returned reference is good only while `value`
// still holds its map.
const Dictionary& AsMap(const Value& value, const char* what) {
  const auto map = value.As<std::shared_ptr<Dictionary>>();
  if (!map) throw Engine::InvalidCastException(std::string(what) + " is no map.");
  return *map;
}

}  // namespace

const Dictionary& ShopOf(const Value& entry) { return AsMap(AsMap(entry, "An \"Event\" entry").At("Shop"), "\"Shop\""); }

bool IsEnabled(const Dictionary& shop) { return Extensions::GetValue<bool>(shop, "isEnabled", false); }
std::int64_t StartTimestamp(const Dictionary& shop) { return Extensions::GetLongValue(shop, "startTimestamp", 0); }
std::int64_t EndTimestamp(const Dictionary& shop) { return Extensions::GetLongValue(shop, "endTimestamp", 0); }
std::int64_t EarnTimestamp(const Dictionary& shop) { return Extensions::GetLongValue(shop, "earnTimestamp", 0); }

bool IsOpen(const Dictionary& shop, std::int64_t now) {
  if (!IsEnabled(shop)) return false;
  const std::int64_t start = StartTimestamp(shop);
  const std::int64_t end = EndTimestamp(shop);
  // Both must be 0: with start 100 and end 0 the test below needs 100 < now < 0, so that shop
  // never opens.
  if (start == 0 && end == 0) return true;
  return start < now && now < end;
}

std::int64_t CurrencyIdOf(std::string_view key) {
  return Extensions::internal::ConvertToInteger<std::int64_t>(Value(key));
}

bool IsAnyShopOpen(const Dictionary& events, std::int64_t now) {
  for (const auto& [key, entry] : events)
    if (IsOpen(ShopOf(entry), now)) return true;
  return false;
}

void FindRunningShop(const Dictionary& events, std::int64_t now, RunningShop& shop) {
  for (const auto& [key, entry] : events) {
    const auto& entryShop = ShopOf(entry);
    if (!IsOpen(entryShop, now)) continue;
    shop.hasRunningEvent = true;
    const std::int64_t end = EndTimestamp(entryShop);
    // Ends 500, 300, 300 leave the third entry chosen, since an equal end is not skipped.
    if (end > shop.endTimestamp) continue;
    shop.endTimestamp = end;
    shop.earnTimestamp = EarnTimestamp(entryShop);
    shop.currencyId = CurrencyIdOf(key);
  }
}

std::vector<std::int64_t> ParseExcludedCollections(std::string_view text) {
  std::vector<std::int64_t> ids;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    const std::string_view part = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    std::int64_t id = 0;
    if (Extensions::StringExtensions::TryParseNumericString(part, id)) ids.push_back(id);
    // Tested after the part is handled, so the text behind the last comma counts: "7,x,9" gives 7
    // and 9.
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return ids;
}

}  // namespace VNT::Shell::EventShopSchedule
