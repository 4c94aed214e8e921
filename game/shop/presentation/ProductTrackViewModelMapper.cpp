/*
 * Turns one configured track entry into the list of days the screen shows. MapSingle resolves the
 * balance and the time window, then MapMany sorts the products and walks them once, carrying two
 * running values: the first open day and the price sum so far. Both depend on the days already
 * visited, so the sort has to come before the walk. The mapper keeps no results between calls;
 * purchases and time are read anew. A failure throws out of the whole mapping, so no partial track
 * is returned.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/presentation/UserProductPurchases.h"
#include "game/shop/presentation/ProductDefinitionIAPMetadata.h"
#include "game/shop/presentation/ProductTrackViewModel.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Shop {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;
namespace Extensions = Orvex::Core::Extensions;
using Mode = ProductTrackViewModel::Mode;
using Day = ProductTrackViewModel::ProductTrackProductViewModel;

namespace {

constexpr double kSecondsPerDay = 86400.0;

// Accepts the text only when the number runs to its end: "8101" gives 8101, while "81a" stops at
// the letter and fails. `value` may then already hold 81, so callers must not read it after false.
bool TryParseId(std::string_view text, std::int64_t& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && at == end;
}

std::int64_t ParseId(const std::string& key) {
  std::int64_t id = 0;
  if (!TryParseId(key, id)) throw Engine::InvalidOperationException("The product track's product key '" + key + "' is no number.");
  return id;
}

// An entry that is no dictionary, or has no "priority", counts as 0 and so sorts ahead of positive
// priorities.
std::int32_t PriorityOf(const Value& entry) {
  if (entry.Kind() != Orvex::Core::ValueKind::Dictionary) return 0;
  return Extensions::GetIntValue(*entry.As<std::shared_ptr<Dictionary>>(), "priority", 0);
}

bool IsFreeInStore(const Orvex::Economy::ProductViewModel& product) {
  if (!product.definition) return false;
  const auto store = product.definition->metadata.GetMetadata<ProductDefinitionIAPMetadata>();
  return store && !store->isIAP;
}

// The first price in the currency wins; a product without one adds 0 to the requirement.
std::int64_t TrackPriceOf(const Orvex::Economy::ProductViewModel& product, std::int64_t currencyId) {
  if (!product.prices) return 0;
  for (const auto& price : *product.prices) {
    if (price.currency && price.currency->id == currencyId) return price.amount;
  }
  return 0;
}

std::int64_t ShiftedBy(std::int64_t timestamp, std::int64_t offset) {
  std::int64_t shifted = 0;
  // Signed overflow is undefined in C++, so the builtin detects it and the sum is used only when
  // it fits.
  if (__builtin_add_overflow(timestamp, offset, &shifted)) {
    throw Engine::InvalidOperationException("The product track's window leaves the 64-bit range.");
  }
  return shifted;
}

}  // namespace

// The days before the current one are all taken and add no price, so the requirement checked here
// is the current day's own price.
bool Day::CanPurchase() const {
  return isCurrent && balance && balance->amount >= requiredBalanceAmountForPurchase;
}

ProductTrackViewModelMapper::ProductTrackViewModelMapper(
    std::shared_ptr<Account::IUser> user, std::shared_ptr<Orvex::Economy::IProductViewModelCollection> productViewModelCollection,
    std::shared_ptr<Orvex::Economy::IBalanceViewModelMapper> balanceViewModelMapper,
    std::shared_ptr<Orvex::Economy::IUserProductPurchases> userProductPurchases,
    std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime)
    : _user(std::move(user)),
      _productViewModelCollection(std::move(productViewModelCollection)),
      _balanceViewModelMapper(std::move(balanceViewModelMapper)),
      _userProductPurchases(std::move(userProductPurchases)),
      _serverDateTime(std::move(serverDateTime)) {}

ProductTrackViewModelPtr ProductTrackViewModelMapper::MapSingle(const std::shared_ptr<Dictionary>& config,
                                                                const Orvex::Economy::BalanceList& balances,
                                                                const Orvex::Economy::BalanceReplenishmentList& replenishments) {
  if (!config) throw Engine::InvalidOperationException("The product track has no entry.");
  const std::int64_t currencyId = Extensions::GetLongValue(*config, "currency", 0);
  const auto balance = balances ? Orvex::Economy::BalanceCollection::GetByCurrencyId(balances, currencyId) : nullptr;
  if (!balance) {
    throw Engine::InvalidOperationException("The user holds no balance in the product track's currency " +
                                            std::to_string(currencyId) + ".");
  }
  const auto replenishment =
      replenishments ? Orvex::Economy::BalanceReplenishmentCollection::GetByBalanceId(replenishments, balance->id) : nullptr;
  const auto balanceViewModel = _balanceViewModelMapper->MapSingle(balance, replenishment);

  auto track = std::make_shared<ProductTrackViewModel>();
  track->backgroundRemoteImageUrl = Extensions::GetValue<std::string>(*config, "promoImage", "");
  track->mode = Extensions::GetEnumValue<Mode>(*config, Mode::UnlockAlways);
  track->startTimestamp = Extensions::GetLongValue(*config, "startTimestamp", 0);
  track->endTimestamp = Extensions::GetLongValue(*config, "endTimestamp", 0);
  if (track->mode == Mode::UnlockByLogin) {
    // The conditional yields a temporary, which the const reference keeps alive to the end of the
    // block.
    const auto& user = _user ? _user->current() : nullptr;
    const std::int64_t created = user ? user->createdTimestamp : 0;
    track->startTimestamp = ShiftedBy(track->startTimestamp, created);
    track->endTimestamp = ShiftedBy(track->endTimestamp, created);
  }
  // Whole days, truncated toward zero; a window too long for 32 bits keeps the 32-bit bound.
  const double days = (static_cast<double>(track->endTimestamp) - static_cast<double>(track->startTimestamp)) / kSecondsPerDay;
  // The times 1000000 and 1604800 lie 604800 seconds apart, which gives 7. The number comes from
  // the window alone and need not match the number of products.
  track->totalDays = static_cast<std::int32_t>(std::clamp(std::trunc(days), -2147483648.0, 2147483647.0));

  const auto products = Extensions::GetValue<std::shared_ptr<Dictionary>>(*config, "products", nullptr);
  if (products) {
    track->productTrackProducts = MapMany(*products, balanceViewModel, currencyId, track->backgroundRemoteImageUrl,
                                          track->mode, track->startTimestamp);
  }
  return track;
}

std::vector<ProductTrackProductViewModelPtr> ProductTrackViewModelMapper::MapMany(
    const Dictionary& products, const Orvex::Economy::BalanceViewModelPtr& balance, std::int64_t currencyId,
    const std::string& backgroundUrl, Mode mode, std::int64_t startTimestamp) {
  const auto count = static_cast<std::int64_t>(products.Count());
  // `UnlockAlways` keeps this value, which is cut to `count` below. With 3 products the index
  // becomes 3, past the last position 2, so no day is closed by time and none is marked as the
  // current or next day.
  std::int64_t dayIndex = count + 1;
  if (mode != Mode::UnlockAlways) {
    const double now = static_cast<double>(_serverDateTime->GetUtcNow().UnixMicroseconds()) / 1e6;
    const auto elapsedDays = static_cast<float>((now - static_cast<double>(startTimestamp)) / kSecondsPerDay);
    // Floor, not truncation, keeps times before the start negative: half a day early gives -1, so
    // no day opens and position 0 is the next day. At 180000 seconds after the start, 2.08 gives 2
    // and positions 0 to 2 may open. The clamp keeps the conversion to 64 bits defined.
    dayIndex = static_cast<std::int64_t>(std::clamp(std::floor(static_cast<double>(elapsedDays)), -1e18, 1e18));
  }
  dayIndex = std::min(dayIndex, count);

  struct Entry {
    std::string key;
    std::int32_t priority;
    std::int64_t sortId;
  };
  std::vector<Entry> ordered;
  ordered.reserve(products.Count());
  for (const auto& [key, value] : products) {
    std::int64_t id = 0;
    // A key that is no number gets a place in the sort only; the walk below throws on it in
    // ParseId.
    ordered.push_back({key, PriorityOf(value), TryParseId(key, id) ? id : std::numeric_limits<std::int64_t>::max()});
  }
  std::stable_sort(ordered.begin(), ordered.end(), [](const Entry& a, const Entry& b) {
    return a.priority != b.priority ? a.priority < b.priority : a.sortId < b.sortId;
  });

  std::vector<ProductTrackProductViewModelPtr> days;
  days.reserve(ordered.size());
  std::int64_t currentIndex = -1;
  std::int64_t required = 0;
  // Example with prices 10, 20 and 30, the first day taken and the index at 1: position 0 gets the
  // requirement 0, position 1 is current with 20, and position 2 stays closed and carries 20 as
  // well.
  for (std::size_t position = 0; position < ordered.size(); ++position) {
    const auto i = static_cast<std::int64_t>(position);
    const std::int64_t productId = ParseId(ordered[position].key);
    auto product = _productViewModelCollection->GetByIdentifier(productId);
    if (!product) throw Engine::InvalidOperationException("The product track names the unknown product " + std::to_string(productId) + ".");
    const auto& limit = product->settings.limit;
    const auto purchases = limit ? _userProductPurchases->GetByProduct(*product) : nullptr;
    // A limit of 0 counts as taken once there is a purchase list, even an empty one; a null list
    // leaves the day untaken.
    const bool taken = limit && purchases && static_cast<std::int64_t>(purchases->size()) >= *limit;
    const bool open = !taken && i <= dayIndex;
    bool current = false;
    if (open) {
      if (currentIndex == -1) {
        currentIndex = i;
        current = true;
      }
      required += TrackPriceOf(*product, currencyId);
    }
    auto day = std::make_shared<Day>();
    day->product = product;
    day->balance = balance;
    day->backgroundRemoteImageUrl = backgroundUrl;
    day->requiredBalanceAmountForPurchase = required;
    day->isCurrent = current;
    day->isAvailable = open;
    // This flag follows the calendar, `isCurrent` the purchases: with the index at 2 and only
    // position 0 taken, position 1 is current while position 2 is the current day.
    day->isCurrentDay = i == dayIndex;
    day->isNextDay = i == dayIndex + 1;
    day->isPurchased = taken;
    day->isFree = mode == Mode::UnlockAlways && IsFreeInStore(*product);
    days.push_back(std::move(day));
  }
  return days;
}

}  // namespace VNT::Shop
