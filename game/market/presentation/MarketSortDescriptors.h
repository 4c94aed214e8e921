#pragma once
// The market's sorting rules and its two sort-button views. Every rule sorts stably (equal keys keep
// the input order; no second key) and returns a new list. The price, timer and acquired rules have a
// fixed direction and ignore the flag; the acquired rules order by overall rating. The two status
// rules follow the flag. Main thread.
#include <memory>

#include "framework/collection-view/controls/SortDescriptorView.h"
#include "framework/collection-view/views/SortDescriptorDefinition.h"
#include "game/market/presentation/MarketViewModels.h"

namespace VNT::Market {

using MarketPlayerSortDescriptorBase = Orvex::CollectionView::SortDescriptorDefinition<MarketPlayerViewModelPtr>;
using MarketStatusSortDescriptorBase = Orvex::CollectionView::SortDescriptorDefinition<MarketStatusViewModelPtr>;
using UserPlayerSortDescriptorBase = Orvex::CollectionView::SortDescriptorDefinition<Players::UserPlayerViewModelPtr>;

#define VNT_MARKET_SORT_DESCRIPTOR(Name, Base)                 \
  class Name : public Base {                                   \
   public:                                                     \
    ListPtr Sort(ListPtr dataSource, bool ascending) override; \
  };
VNT_MARKET_SORT_DESCRIPTOR(MarketPlayerPriceSortDescriptor, MarketPlayerSortDescriptorBase)
VNT_MARKET_SORT_DESCRIPTOR(MarketPlayerPriceDescendingSortDescriptor, MarketPlayerSortDescriptorBase)
VNT_MARKET_SORT_DESCRIPTOR(MarketPlayerTimerAscendingSortDescriptor, MarketPlayerSortDescriptorBase)
VNT_MARKET_SORT_DESCRIPTOR(MarketPlayerTimerDescendingSortDescriptor, MarketPlayerSortDescriptorBase)
VNT_MARKET_SORT_DESCRIPTOR(PlayerAcquiredAscendingSortDescriptor, UserPlayerSortDescriptorBase)
VNT_MARKET_SORT_DESCRIPTOR(PlayerAcquiredDescendingSortDescriptor, UserPlayerSortDescriptorBase)
VNT_MARKET_SORT_DESCRIPTOR(PlayerMarketExpirationTimestampRatingSortDescriptor, MarketStatusSortDescriptorBase)
VNT_MARKET_SORT_DESCRIPTOR(PlayerMarketStatusPrimaryRatingSortDescriptor, MarketStatusSortDescriptorBase)
#undef VNT_MARKET_SORT_DESCRIPTOR

// Sort buttons with no behaviour of their own.
class PlayerMarketStatusSortDescriptorView : public Orvex::CollectionView::SortDescriptorView<MarketStatusViewModelPtr> {};
class PlayerSortDescriptorView : public Orvex::CollectionView::SortDescriptorView<Players::UserPlayerViewModelPtr> {};

}  // namespace VNT::Market
