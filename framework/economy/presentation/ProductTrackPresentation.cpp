/*
 * Decides whether a store leads to a track entry the player can take, and passes view models down
 * through nested views. Injection registers the notification as a listener; from then on each
 * track or balance update starts a fresh walk from store product to track to entry to price, and
 * the result either schedules the badge or deletes it. No result of a walk is stored, so updates
 * can arrive in any order. The views at the end hand each nested view the part of the model it
 * shows.
 */
#include "framework/economy/presentation/ProductTrackPresentation.h"

#include <algorithm>

#include "framework/economy/presentation/ProductTrackBindingWrappers.h"  // compiled once here

namespace Orvex::Economy {

namespace {
// The result can be null, so both walks test it before they read the product's metadata.
ProductViewModelPtr ProductOf(const StoreSectionDefinition::Data& entry) { return entry.identifier.GetData(); }

// A product without a definition counts as one without the metadata, which spares the callers a
// second null check.
template <class T>
std::shared_ptr<T> MetadataOf(const ProductViewModel& product) {
  return product.definition ? product.definition->metadata.GetMetadata<T>() : nullptr;
}

bool Contains(const std::vector<std::int64_t>& ids, std::int64_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
}  // namespace

void UserProductTrackFreeTaskNotification::Constructor(std::shared_ptr<IUserProductTracks> userProductTracks,
                                                       std::shared_ptr<IUserBalances> userBalances,
                                                       std::shared_ptr<Core::IServerDateTime> serverDateTime) {
  _userProductTracks = std::move(userProductTracks);
  _userBalances = std::move(userBalances);
  _serverDateTime = std::move(serverDateTime);
  // The services are stored first because RegisterListeners calls them. The flag keeps a repeated
  // injection from walking the store and registering again.
  if (!_listenerRegistered) {
    RegisterListeners();
    _listenerRegistered = true;
  }
}

void UserProductTrackFreeTaskNotification::RegisterListeners() {
  if (!_storeDefinition) return;
  for (const auto& section : _storeDefinition->sections) {
    if (!section) continue;
    for (const auto& entry : section->products) {
      auto product = ProductOf(entry);
      if (!product) continue;
      auto link = MetadataOf<ProductTrackMetadata>(*product);
      if (!link) continue;
      // Several products may open the same track: links to 7, 7 and 9 leave 7 and 9 in the list,
      // with one listener call for each.
      if (!Contains(_registeredTrackIds, link->trackId)) {
        _registeredTrackIds.push_back(link->trackId);
        _userProductTracks->AddTrackListener(SharedAs<UserProductTrackFreeTaskNotification>(), link->trackId);
      }
      // The track listener is already added at this point, so a track that is not found here goes
      // without the currency listener alone.
      auto track = _userProductTracks->GetByTrackId(link->trackId);
      if (!track || !track->content || !track->content->settings) continue;
      const std::int64_t currencyId = track->content->settings->currencyId();
      // currencyId() gives 0 when the settings have no currency view model, and such a track gets
      // no balance listener.
      if (currencyId >= 1 && !Contains(_registeredCurrencyIds, currencyId)) {
        _registeredCurrencyIds.push_back(currencyId);
        _userBalances->AddBalanceListener(SharedAs<UserProductTrackFreeTaskNotification>(), currencyId);
      }
    }
  }
}

bool UserProductTrackFreeTaskNotification::HasFreeEntry() const {
  if (!_storeDefinition) return false;
  // The clock is read once, so every window in this walk is judged against the same moment.
  const std::int64_t now = _serverDateTime->GetCurrentTimestamp();
  for (const auto& section : _storeDefinition->sections) {
    if (!section) continue;
    for (const auto& entry : section->products) {
      auto product = ProductOf(entry);
      if (!product || !entry.isEnabled) continue;
      // A product without window metadata passes this test; a window rejects the product only when
      // it is present and not active.
      if (auto window = MetadataOf<IsTemporarilyAvailableStoreProductMetadata>(*product); window && !window->IsActive(now)) continue;
      auto link = MetadataOf<ProductTrackMetadata>(*product);
      if (!link) continue;
      auto track = _userProductTracks->GetByTrackId(link->trackId);
      if (!track || !track->content || !track->content->settings) continue;
      const std::int64_t currencyId = track->content->settings->currencyId();
      for (const auto& userEntry : track->entries) {
        // Both flags must hold: an entry that is purchasable but not the current one does not
        // raise the badge.
        if (!userEntry || !userEntry->isPurchasable || !userEntry->isCurrentPurchasable) continue;
        auto entryProduct = userEntry->content ? userEntry->content->product : nullptr;
        if (!entryProduct || !entryProduct->prices) continue;
        // One matching price is enough. With a track currency of 8, an entry priced in currencies
        // 3 and 8 counts; one priced in 3 alone does not. The amount is not read here.
        for (const auto& price : *entryProduct->prices)
          if (price.currency && price.currency->id == currencyId) return true;
      }
    }
  }
  return false;
}

Engine::Task<void> UserProductTrackFreeTaskNotification::ScheduleAsync() {
  if (HasFreeEntry()) return DoSchedule(identifier);
  // Without an identifier there is no type to delete by, so the call completes with nothing done.
  if (identifier) DeleteNotificationsForType(*identifier);
  return Engine::CompletedTask();
}

// The arguments are ignored because HasFreeEntry looks at the whole store again. Nothing awaits
// the task, so the listener returns without its outcome.
void UserProductTrackFreeTaskNotification::OnUpdated(const BalanceViewModelPtr&, std::int64_t) { ScheduleAsync().Forget(); }
void UserProductTrackFreeTaskNotification::OnTrackUpdated(const UserProductTrackViewModelPtr&) { ScheduleAsync().Forget(); }

void UserProductTrackFreeTaskNotification::CollectInjectionMethods(Core::InjectionMethods& methods) {
  UI::TaskNotificationDefinition::CollectInjectionMethods(methods);
  // The cast spells out Constructor's exact signature; a change to its parameters must be repeated
  // here or this stops compiling.
  methods.Add(static_cast<void (UserProductTrackFreeTaskNotification::*)(
                  std::shared_ptr<IUserProductTracks>, std::shared_ptr<IUserBalances>, std::shared_ptr<Core::IServerDateTime>)>(
      &UserProductTrackFreeTaskNotification::Constructor));
}

// A null model skips the nested view, which is not rebound, but still reaches the base Bind.
void ProductTrackEntryBindableView::Bind(std::shared_ptr<ProductTrackViewModel::EntryViewModel> model) {
  if (_productBindableView && model) _productBindableView->Bind(model->product);
  BaseBindableView::Bind(model);
}

void UserProductTrackBindableView::Bind(std::shared_ptr<UserProductTrackViewModel> model) {
  BaseBindableView::Bind(model);
  if (_trackBindableView && model) _trackBindableView->Bind(model->content);
}

// Binding the content entry runs ProductTrackEntryBindableView::Bind, which binds the product in
// turn, so one call here fills three levels of views.
void UserProductTrackEntryBindableView::Bind(std::shared_ptr<UserProductTrackViewModel::EntryViewModel> model) {
  if (_entryBindableView && model) _entryBindableView->Bind(model->content);
  BaseBindableView::Bind(model);
}

}  // namespace Orvex::Economy
