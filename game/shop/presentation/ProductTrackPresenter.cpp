/*
 * Loads one currency's track for the view and carries out purchases from it. LoadDataAsync reads
 * and filters the remote entry and keeps it in `_eventData`; LoadEntryAsync joins it with balances
 * and refills into the view model. Both purchase paths end in ReceiveEntities or FailToBuy. A
 * success only publishes a reward request; reloads are started when reward handling stops or the
 * purchase records change. Those reloads reuse `_eventData`, so LoadDataAsync must have run first
 * for them to show a track.
 */
#include "game/shop/presentation/ProductTrackPresenter.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/foundation/Log.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"

namespace VNT::Shop {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;
namespace Extensions = Orvex::Core::Extensions;

// Gives null when the variable, the currency's group or its "ProductTrack" is missing or not a
// dictionary. Errors raised by the typed readers further down are not handled here; LoadDataAsync
// catches them.
std::shared_ptr<Dictionary> ReadProductTrackEntry(const std::shared_ptr<Dictionary>& variable, std::int64_t currencyId) {
  if (!variable) return nullptr;
  const Value* group = Extensions::internal::FindInvariant(*variable, std::to_string(currencyId));
  if (!group || group->Kind() != Orvex::Core::ValueKind::Dictionary) return nullptr;
  const Value* entry = Extensions::internal::FindInvariant(*group->As<std::shared_ptr<Dictionary>>(), "ProductTrack");
  if (!entry || entry->Kind() != Orvex::Core::ValueKind::Dictionary) return nullptr;
  auto track = entry->As<std::shared_ptr<Dictionary>>();
  if (!track) return nullptr;
  const auto products = Extensions::GetValue<std::shared_ptr<Dictionary>>(*track, "products", nullptr);
  // The kept products go into a new dictionary, so the old one is not altered while it is being
  // walked. Of products 1 (enabled), 2 ("isEnabled" false) and 3 (no flag), only 1 stays, under
  // its own key.
  auto enabled = std::make_shared<Dictionary>();
  if (products) {
    for (const auto& [key, product] : *products) {
      if (product.Kind() != Orvex::Core::ValueKind::Dictionary) continue;
      if (Extensions::GetValue<bool>(*product.As<std::shared_ptr<Dictionary>>(), "isEnabled", false)) enabled->Set(key, product);
    }
  }
  // Set even when there were no products, so the mapper gets a dictionary that may be empty. The
  // entry itself is changed, not a copy: other holders of the same dictionary see the filtered
  // list too, and filtering it again changes nothing.
  track->Set("products", Value(enabled));
  return track;
}

ProductTrackPresenter::ProductTrackPresenter(
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Economy::IStoreProvider> storeProvider,
    std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection,
    std::shared_ptr<Orvex::Economy::IBalanceReplenishmentGetAllAction> balanceReplenishmentGetAllAction,
    std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> productVirtualPurchaseAction,
    std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> balanceGetAllAction,
    std::shared_ptr<IProductTrackViewModelMapper> productTrackViewModelMapper, std::shared_ptr<Account::IFranchise> franchise,
    std::shared_ptr<Orvex::Economy::IUserProductPurchases> userProductPurchases)
    : Presenter(std::move(messageBus)),
      _storeProvider(std::move(storeProvider)),
      _remoteConfigCollection(std::move(remoteConfigCollection)),
      _balanceReplenishmentGetAllAction(std::move(balanceReplenishmentGetAllAction)),
      _productVirtualPurchaseAction(std::move(productVirtualPurchaseAction)),
      _balanceGetAllAction(std::move(balanceGetAllAction)),
      _productTrackViewModelMapper(std::move(productTrackViewModelMapper)),
      _franchise(std::move(franchise)),
      _userProductPurchases(std::move(userProductPurchases)) {}

// The listener list takes a shared pointer of this exact type, hence the cast of Self(); when the
// cast gives null, nothing is registered. Unbind removes the same listener, so the two must stay
// paired.
void ProductTrackPresenter::Bind(std::shared_ptr<IProductTrackView> view) {
  Presenter::Bind(std::move(view));
  if (auto self = std::dynamic_pointer_cast<ProductTrackPresenter>(Self())) _userProductPurchases->AddListener(self);
}

void ProductTrackPresenter::Unbind() {
  Presenter::Unbind();
  if (auto self = std::dynamic_pointer_cast<ProductTrackPresenter>(Self())) _userProductPurchases->RemoveListener(self);
}

// The conditional yields a temporary pointer, which the const reference keeps alive to the end of
// the method. No franchise gives 0.
std::int64_t ProductTrackPresenter::FranchiseId() const {
  const auto& franchise = _franchise ? _franchise->current() : nullptr;
  return franchise ? franchise->id : 0;
}

Engine::Task<void> ProductTrackPresenter::LoadDataAsync(std::int64_t currencyId) {
  std::shared_ptr<Dictionary> entry;
  try {
    entry = ReadProductTrackEntry(_remoteConfigCollection->GetValue<std::shared_ptr<Dictionary>>(kVariableName), currencyId);
    if (!entry) {
      Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI, "ProductTrackPresenter: \"ProductTrack\" holds no track for the currency " +
                                std::to_string(currencyId) + ".");
    }
  } catch (...) {
    // An entry of the wrong type: the screen must still learn there is nothing to show.
    Orvex::Core::Log::Exception(std::current_exception());
    // The handler only clears the entry, because co_await is not allowed inside a catch block; the
    // null then takes the ordinary "no data" path below.
    entry = nullptr;
  }
  // Stored before the wait, so a reload triggered while the first load is still running already
  // uses this entry. A null is stored too, which replaces the track of an earlier currency.
  _eventData = entry;
  co_await LoadEntryAsync(std::move(entry));
}

Engine::Task<void> ProductTrackPresenter::LoadEntryAsync(std::shared_ptr<Dictionary> entry) {
  if (!entry) {
    if (auto view = _view()) view->DidLoadNoData();
    co_return;
  }
  // Both requests are created before either is awaited, and ExecuteAsync receives them together.
  // The callbacks are locals of this coroutine and so outlive the wait.
  auto balances = _balanceGetAllAction->ProcessAsync();
  auto replenishments = _balanceReplenishmentGetAllAction->ProcessAsync();
  std::function<void(const Orvex::Economy::BalanceList&, const Orvex::Economy::BalanceReplenishmentList&)> onLoaded =
      [this, entry](const Orvex::Economy::BalanceList& loaded, const Orvex::Economy::BalanceReplenishmentList& cycles) {
        // No balances means nothing to show, and the mapper is not asked. The refill list is
        // passed on without such a check.
        if (!loaded || loaded->empty()) {
          if (auto view = _view()) view->DidLoadNoData();
          return;
        }
        auto model = _productTrackViewModelMapper->MapSingle(entry, loaded, cycles);
        // The view is fetched inside the callback, not before the wait, because it may be gone by
        // the time the data arrives.
        if (auto view = _view()) view->DidLoadData(std::move(model));
      };
  Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(balances, replenishments, onLoaded, onFailed);
}

// A purchase that completes but grants nothing is reported as a failure. Otherwise the grants go
// out on the message bus, and the view is not called from here.
void ProductTrackPresenter::ReceiveEntities(const Orvex::Content::UserEntityReferenceList& grants) {
  if (!grants || grants->empty()) {
    FailToBuy();
    return;
  }
  Progression::RoutingRewardRequestMessage request;
  request.entityReferences = grants;
  _messageBus->Publish(request);
}

void ProductTrackPresenter::FailToBuy() {
  if (auto view = _view()) view->DidFailToBuyProduct();
}

// The franchise is read at the moment of purchase and sent along with the product and price. The
// last two parameters are not used.
Engine::Task<void> ProductTrackPresenter::PurchaseProductAsync(std::int64_t productId, std::int64_t priceId, std::int64_t,
                                                               ProductTrackContext) {
  const Orvex::Economy::ProductVirtualPurchaseInput input{FranchiseId(), productId, priceId};
  auto purchase = _productVirtualPurchaseAction->ProcessAsync(input);
  std::function<void(const Orvex::Content::UserEntityReferenceList&)> onBought =
      [this](const Orvex::Content::UserEntityReferenceList& grants) { ReceiveEntities(grants); };
  Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) { FailToBuy(); };
  co_await ExecuteAsync(purchase, onBought, onFailed);
}

// The store path needs only the product's id, with 0 standing in for a null product. Its grants
// and failures are handled just as for a virtual purchase.
Engine::Task<void> ProductTrackPresenter::BuyProductIAPAsync(Orvex::Economy::ProductViewModelPtr product, ProductTrackContext) {
  auto purchase = _storeProvider->InitiatePurchaseAsync(product ? product->id : 0);
  std::function<void(const Orvex::Content::UserEntityReferenceList&)> onBought =
      [this](const Orvex::Content::UserEntityReferenceList& grants) { ReceiveEntities(grants); };
  Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) { FailToBuy(); };
  co_await ExecuteAsync(purchase, onBought, onFailed);
}

// Fetches balances and refills again but does not re-read the remote variable. The task is let go
// with Forget because this handler cannot wait; with a null `_eventData` the view is told there is
// no data.
void ProductTrackPresenter::OnMessage(const Progression::RewardHandlingStoppedMessage&) { LoadEntryAsync(_eventData).Forget(); }

// The arguments are ignored: whichever purchases changed, the whole track is mapped again from the
// stored entry.
void ProductTrackPresenter::OnUpdated(std::int64_t, const Orvex::Economy::UserProductPurchaseViewModels&) {
  LoadEntryAsync(_eventData).Forget();
}

}  // namespace VNT::Shop
