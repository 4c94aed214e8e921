#pragma once
// What connects product tracks to screens and badges: the metadata that links a store product to
// the track it opens, the badge task telling the player a track entry can be taken with the track's
// currency now, and the bindable views of tracks and entries (their binding components are in
// ProductTrackBindingWrappers.h).
//
// UserProductTrackFreeTaskNotification, injected once with the user tracks, the balances and the
// server clock, registers itself (once per asset; the id lists only grow) as a listener of every
// track linked from its store's products (enabled or not) and of each such track's currency
// (ids >= 1). Scheduling walks the store's sections and products in order and shows the badge when
// an enabled product, inside its temporary window if it has one ([start, end], both included),
// opens a track with an entry that is purchasable and current and whose product has a price in the
// track's currency; else every badge of the type is deleted. It reads the user tracks as last
// mapped and never maps them again; it schedules on each update of a registered track or balance.
// A linked track the user-track store does not hold is passed over (in registering and in
// scheduling), as is a store product whose identifier resolves to no product.
//
// The bindable views bind their nested view first (the entry's product, the user entry's content)
// except the user track view, which binds its own components first and then the content track.
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/economy/presentation/StoreDefinitions.h"
#include "framework/economy/presentation/UserProductTracks.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/notifications/TaskNotificationDefinition.h"

namespace Orvex::Economy {

// In a product definition's bag: the product track this store product opens (the first one counts).
class ProductTrackMetadata : public IProductMetadata {
 public:
  std::int64_t trackId = 0;
};

class UserProductTrackFreeTaskNotification : public UI::TaskNotificationDefinition,
                                             public IBalanceUpdateListener,
                                             public IUserProductTrackUpdateListener {
 public:
  StoreDefinitionPtr _storeDefinition;

  void Constructor(std::shared_ptr<IUserProductTracks> userProductTracks, std::shared_ptr<IUserBalances> userBalances,
                   std::shared_ptr<Core::IServerDateTime> serverDateTime);

  Engine::Task<void> ScheduleAsync() override;
  void OnUpdated(const BalanceViewModelPtr& viewModel, std::int64_t amount) override;
  void OnTrackUpdated(const UserProductTrackViewModelPtr& viewModel) override;

  const std::vector<std::int64_t>& registeredTrackIds() const { return _registeredTrackIds; }
  const std::vector<std::int64_t>& registeredCurrencyIds() const { return _registeredCurrencyIds; }

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override;

 private:
  void RegisterListeners();
  bool HasFreeEntry() const;

  std::shared_ptr<IUserProductTracks> _userProductTracks;
  std::shared_ptr<IUserBalances> _userBalances;
  std::shared_ptr<Core::IServerDateTime> _serverDateTime;
  std::vector<std::int64_t> _registeredTrackIds;
  std::vector<std::int64_t> _registeredCurrencyIds;
  bool _listenerRegistered = false;
};

class TrackBindableView : public Presentation::BaseBindableView<ProductTrackViewModel> {};

class ProductTrackEntryBindableView : public Presentation::BaseBindableView<ProductTrackViewModel::EntryViewModel> {
 public:
  using BaseBindableView::Bind;
  void Bind(std::shared_ptr<ProductTrackViewModel::EntryViewModel> model) override;
  std::shared_ptr<ProductBindableView> _productBindableView;
};

class UserProductTrackBindableView : public Presentation::BaseBindableView<UserProductTrackViewModel> {
 public:
  using BaseBindableView::Bind;
  void Bind(std::shared_ptr<UserProductTrackViewModel> model) override;
  std::shared_ptr<TrackBindableView> _trackBindableView;
};

class UserProductTrackEntryBindableView : public Presentation::BaseBindableView<UserProductTrackViewModel::EntryViewModel> {
 public:
  using BaseBindableView::Bind;
  void Bind(std::shared_ptr<UserProductTrackViewModel::EntryViewModel> model) override;
  std::shared_ptr<ProductTrackEntryBindableView> _entryBindableView;
};

}  // namespace Orvex::Economy
