/*
 * Sorts market rows for the collection view: each Sort passes its list, a direction and a key
 * function to SortedBy, which orders a copy and leaves the caller's list as it was. The key
 * functions turn a null model into 0, so a null row can be sorted with the rest.
 */
#include "game/market/presentation/MarketSortDescriptors.h"

#include <algorithm>
#include <cstdint>

namespace VNT::Market {

namespace {

// A stably sorted copy by `key`, increasing or decreasing; no list gives an empty one.
template <class T, class Key>
std::shared_ptr<std::vector<T>> SortedBy(const std::shared_ptr<std::vector<T>>& source, bool ascending, Key key) {
  // The copy holds the same model pointers, so only the order is new, not the rows.
  auto sorted = source ? std::make_shared<std::vector<T>>(*source) : std::make_shared<std::vector<T>>();
  std::stable_sort(sorted->begin(), sorted->end(), [&](const T& left, const T& right) {
    // Decreasing order swaps the operands and does not negate the result: equal keys must compare
    // false both ways for stable_sort to work and keep their order. Prices 5, 9, 5 decreasing give
    // 9, then the first 5, then the second.
    return ascending ? key(left) < key(right) : key(right) < key(left);
  });
  return sorted;
}

std::int32_t Price(const MarketPlayerViewModelPtr& model) { return model ? model->price : 0; }
std::int64_t Expiry(const MarketPlayerViewModelPtr& model) { return model ? model->expirationTimestamp : 0; }
std::int32_t Rating(const Players::UserPlayerViewModelPtr& model) { return model ? model->primaryRating() : 0; }
std::int64_t StatusExpiry(const MarketStatusViewModelPtr& model) { return model ? model->expirationTimestamp : 0; }
// Either the row or its player may be null; both cases give 0.
std::int32_t StatusRating(const MarketStatusViewModelPtr& model) { return model ? Rating(model->userPlayer) : 0; }

}  // namespace

MarketPlayerSortDescriptorBase::ListPtr MarketPlayerPriceSortDescriptor::Sort(ListPtr dataSource, bool) {
  return SortedBy(dataSource, true, Price);
}
MarketPlayerSortDescriptorBase::ListPtr MarketPlayerPriceDescendingSortDescriptor::Sort(ListPtr dataSource, bool) {
  return SortedBy(dataSource, false, Price);
}
MarketPlayerSortDescriptorBase::ListPtr MarketPlayerTimerAscendingSortDescriptor::Sort(ListPtr dataSource, bool) {
  return SortedBy(dataSource, true, Expiry);
}
MarketPlayerSortDescriptorBase::ListPtr MarketPlayerTimerDescendingSortDescriptor::Sort(ListPtr dataSource, bool) {
  return SortedBy(dataSource, false, Expiry);
}
UserPlayerSortDescriptorBase::ListPtr PlayerAcquiredAscendingSortDescriptor::Sort(ListPtr dataSource, bool) {
  return SortedBy(dataSource, true, Rating);
}
UserPlayerSortDescriptorBase::ListPtr PlayerAcquiredDescendingSortDescriptor::Sort(ListPtr dataSource, bool) {
  return SortedBy(dataSource, false, Rating);
}
MarketStatusSortDescriptorBase::ListPtr PlayerMarketExpirationTimestampRatingSortDescriptor::Sort(ListPtr dataSource, bool ascending) {
  return SortedBy(dataSource, ascending, StatusExpiry);
}
MarketStatusSortDescriptorBase::ListPtr PlayerMarketStatusPrimaryRatingSortDescriptor::Sort(ListPtr dataSource, bool ascending) {
  return SortedBy(dataSource, ascending, StatusRating);
}

}  // namespace VNT::Market
