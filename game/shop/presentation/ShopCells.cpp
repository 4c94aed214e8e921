/*
 * Runs the shop's cells from injection to destruction. Configure stores a product and the shop's
 * callbacks and has the product bound, at the end of the frame in the shared path. Awake hooks the
 * button clicks, whose handlers read product and callback at the moment of the tap, so a cell can
 * be configured again without hooking anew. UpdateTimestamp then decides whether the cell is
 * shown, from its picture and its promotion. The two video cells also listen to a currency balance
 * and derive their button states from it. OnDestroy takes back each click handler and balance
 * listener before it calls the base.
 */
#include "game/shop/presentation/ShopCells.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/foundation/Value.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/shop/presentation/ProductDefinitionIAPMetadata.h"
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"

namespace VNT::Shop {

namespace CanvasGroups = Orvex::UI::CanvasGroupExtensions;

namespace {

// Null for a missing product or definition, so callers need one null check before they read the
// promotion.
std::shared_ptr<ProductDefinitionPromotionMetadata> PromotionOf(const ProductPtr& product) {
  if (!product || !product->definition) return nullptr;
  return product->definition->metadata.GetMetadata<ProductDefinitionPromotionMetadata>();
}

// Remembers in `listened` the very button that got the handler, so Unlisten finds it even if the
// cell's button field is set to another one later. Without a button nothing is hooked and
// `listened` stays empty.
template <class TButton>
void Listen(Engine::ComponentRef<TButton>& button, Engine::ComponentRef<TButton>& listened, Engine::Event<>::Token& token,
            std::function<void()> handler) {
  if (auto* target = button.get()) {
    token = target->onClick.Add(std::move(handler));
    listened = target;
  }
}

// Clearing `listened` makes a second call do nothing. The handlers capture the cell's raw `this`,
// so this must run before the cell is gone.
template <class TButton>
void Unlisten(Engine::ComponentRef<TButton>& listened, Engine::Event<>::Token token) {
  if (auto* target = listened.get()) target->onClick.Remove(token);
  listened = nullptr;
}

// Accepts null, since a template may leave out a button.
void SetActive(UI::BaseButton* button, bool active) {
  if (button && button->GetGameObject()) button->GetGameObject()->SetActive(active);
}

}  // namespace

// ---- Base ----------------------------------------------------------------------------------------

void BaseShopProductView::Configure(ProductPtr product) {
  _product = std::move(product);
  _visualDataMetadata = _product && _product->definition
                            ? _product->definition->metadata.GetMetadata<ProductDefinitionVisualDataMetadata>()
                            : nullptr;
  // With the picture already in the cache there is no wait to end, so the one-time show in
  // UpdateTimestamp is marked as done.
  if (_visualDataMetadata && !_visualDataMetadata->remoteTextureUrl.empty() && _visualDataMetadata->cachedRemoteSprite)
    _didLoadRemoteTexture = true;
  RefreshBinding();
}

// The pending bind holds the cell weakly, so waiting for the end of the frame does not keep it
// alive. Two calls in one frame bind twice, but both read `_product` when they run and so show the
// latest product.
void BaseShopProductView::RefreshBinding() {
  BindAtEndOfFrame(std::static_pointer_cast<BaseShopProductView>(SharedAs<BaseShopProductView>())).Forget();
}

Engine::Task<void> BaseShopProductView::BindAtEndOfFrame(std::weak_ptr<BaseShopProductView> weak) {
  co_await Engine::WaitForEndOfFrame();
  // A cell can be destroyed while something still owns its memory, so a successful lock alone is
  // not enough.
  if (auto self = weak.lock(); self && !self->IsDestroyed()) self->BindProduct();
}

void BaseShopProductView::BindProduct() {
  if (auto* bindable = _bindableView.get()) bindable->Bind(_product);
}

void BaseShopProductView::PrepareForReuse() { _didLoadRemoteTexture = false; }

// The event follows the change, so listeners that look at the object see its new state. It is
// raised even when the object already had that state; callers here compare first where a repeat
// matters.
void BaseShopProductView::SetVisible(bool visible) {
  auto* object = GetGameObject();
  if (!object) return;
  object->SetActive(visible);
  onVisibilityChanged.Raise(object);
}

// The timestamp passed in is not read: the call is just the tick, and the promotion judges its own
// window. The picture comes before the window, and each step that settles the picture returns,
// leaving the window to a later call.
void BaseShopProductView::UpdateTimestamp(std::int64_t) {
  auto* object = GetGameObject();
  if (!object || !_bindableView.get() || !_product || !_canExpire()) return;
  const bool active = object->ActiveSelf();
  if (_visualDataMetadata && !_visualDataMetadata->remoteTextureUrl.empty()) {
    // While the picture is missing the cell is kept hidden, and the promotion cannot show it
    // because of the return.
    if (!_visualDataMetadata->cachedRemoteSprite && !_didLoadRemoteTexture) {
      if (active) SetVisible(false);
      return;
    }
    // The flag makes this a single show. Without it, a cell that the promotion hides below would
    // be switched on again at the next call.
    if (!active && !_didLoadRemoteTexture) {
      SetVisible(true);
      _didLoadRemoteTexture = true;
      BindProduct();
      return;
    }
  }
  const auto promotion = PromotionOf(_product);
  if (!promotion || (promotion->startTimestamp == 0 && promotion->endTimestamp == 0)) return;
  const bool visible = promotion->isVisible();
  // Shown and bound only on the change from hidden to visible, not at every tick inside the
  // window.
  if (visible && !active) {
    SetVisible(true);
    BindProduct();
  } else if (active && !visible) {
    // The original is held weakly, so one that no longer exists counts as none and the cell hides.
    // Only the bound view changes here: `_product` stays the promoted product, so this branch runs
    // again at each call while the cell is active.
    if (auto original = promotion->originalProduct.lock()) {
      if (auto* bindable = _bindableView.get()) bindable->Bind(original);
    } else {
      SetVisible(false);
    }
  }
}

// ---- Purchasable ---------------------------------------------------------------------------------

void BaseShopPurchasableProductView::Awake() {
  BaseShopProductView::Awake();
  // A fresh cell starts with its buttons off. The shop fills a section's first cell while the
  // section is still off, so that cell wakes only after it was configured: it keeps its buttons.
  if (!_product) PrepareForReuse();
  // The callback may still be empty, because a cell can wake before it is configured; a tap then
  // does nothing.
  Listen(_iapButton, _listenedIap, _iapToken, [this] {
    if (_onIAP) _onIAP(&rectTransform(), _product);
  });
  Listen(_externalPurchaseButton, _listenedExternal, _externalToken, [this] {
    if (_onExternalPurchase) _onExternalPurchase(&rectTransform(), _product);
  });
}

void BaseShopPurchasableProductView::OnDestroy() {
  Unlisten(_listenedIap, _iapToken);
  Unlisten(_listenedExternal, _externalToken);
  BaseShopProductView::OnDestroy();
}

// Covers the store, outside-shop and currency buttons alike and skips references that are not set.
void BaseShopPurchasableProductView::ForEachButton(const std::function<void(UI::BaseButton&)>& action) {
  if (auto* button = _iapButton.get()) action(*button);
  if (auto* button = _externalPurchaseButton.get()) action(*button);
  for (const auto& reference : _currencyButtons)
    if (auto* button = reference.get()) action(*button);
}

// Leaves each button off and without indicator. Configure relies on this clean start and turns on
// just what the new product needs.
void BaseShopPurchasableProductView::PrepareForReuse() {
  BaseShopProductView::PrepareForReuse();
  ForEachButton([](UI::BaseButton& button) {
    button.HideIndicator();
    SetActive(&button, false);
  });
}

// The base takes the product first, after which the parameter is moved from and `_product` must be
// used. The reset has to come before the buttons are set up, or it would switch them off again.
void BaseShopPurchasableProductView::Configure(ProductPtr product, VirtualPurchase onVirtualPurchase, StorePurchase onIAP,
                                               StorePurchase onExternalPurchase) {
  BaseShopProductView::Configure(std::move(product));
  PrepareForReuse();
  _onVirtualPurchase = std::move(onVirtualPurchase);
  _onIAP = std::move(onIAP);
  _onExternalPurchase = std::move(onExternalPurchase);
  SetActive(_externalPurchaseButton.get(), _product && _product->hasExternalAppPurchase);
  ConfigureIAPButton();
  const auto* prices = _product && _product->prices ? _product->prices.get() : nullptr;
  // Buttons and prices are paired by index. With two buttons and one price, button 0 shows price 0
  // and button 1 goes off; with three prices the third has no button.
  for (std::size_t i = 0; i < _currencyButtons.size(); ++i) {
    auto* button = _currencyButtons[i].get();
    if (!button) continue;
    if (!prices || i >= prices->size()) {
      SetActive(button, false);
      continue;
    }
    const auto& price = (*prices)[i];
    SetActive(button, true);
    // -1 stands for a price without a currency.
    const std::int64_t currencyId = price.currency ? price.currency->id : -1;
    button->ConfigureAsCurrency(currencyId, price.amount,
                                [this, priceId = price.id] {
                                  if (_onVirtualPurchase) _onVirtualPurchase(priceId, &rectTransform(), _product);
                                },
                                false);
  }
}

// Runs from Configure and again from Constructor, so it must give the right state whichever comes
// first. Without a provider the product counts as unknown.
void BaseShopPurchasableProductView::ConfigureIAPButton() {
  auto* button = _iapButton.get();
  if (!button) return;
  const auto iap = _product && _product->definition
                       ? _product->definition->metadata.GetMetadata<ProductDefinitionIAPMetadata>()
                       : nullptr;
  const bool isIAP = iap && iap->isIAP;
  SetActive(button, isIAP);
  if (!isIAP) return;
  // `_product` needs no check here: `isIAP` can be true only when the product and its definition
  // exist.
  const bool known = _storeProvider && _storeProvider->GetStoreProduct(_product->id) != nullptr;
  // A product the store does not know explains itself on tap instead of failing.
  button->SetInteractable(known);
  if (!known) button->SetNonInteractableToastLocalization(_buttonUnavailableTitleLocalizedString, nullptr);
}

// Marks all the cell's buttons as busy, not just the tapped one.
void BaseShopPurchasableProductView::ShowIndicator() {
  ForEachButton([](UI::BaseButton& button) { button.ShowIndicator(); });
}

void BaseShopPurchasableProductView::HideIndicator() {
  ForEachButton([](UI::BaseButton& button) { button.HideIndicator(); });
}

void BaseShopBundleProductView::Configure(ProductPtr product, VirtualPurchase onVirtualPurchase, StorePurchase onIAP,
                                          StorePurchase onExternalPurchase) {
  BaseShopPurchasableProductView::Configure(std::move(product), std::move(onVirtualPurchase), std::move(onIAP),
                                            std::move(onExternalPurchase));
  // Reads `_product`, as the parameter was moved into the base call.
  if (auto* promotion = _productPromotionView.get()) promotion->SetProduct(_product);
  for (const auto& entity : _entities)
    if (auto* list = entity.get()) list->Bind(_product);
}

void BaseShopProductTrackView::Configure(ProductPtr product, VirtualPurchase onVirtualPurchase, StorePurchase onIAP,
                                         StorePurchase onExternalPurchase) {
  BaseShopPurchasableProductView::Configure(std::move(product), std::move(onVirtualPurchase), std::move(onIAP),
                                            std::move(onExternalPurchase));
  if (auto* promotion = _productPromotionView.get()) promotion->SetProduct(_product);
  const auto promotion = PromotionOf(_product);
  auto data = std::make_shared<Orvex::Core::Dictionary>();
  // Without a promotion the identifier is 0. The dictionary is made anew each time, so a reused
  // cell does not keep the previous product's track.
  data->Set("CurrencyIdentifier", Orvex::Core::Value(static_cast<std::int32_t>(promotion ? promotion->productTrackId : 0)));
  if (auto* button = _baseDeeplinkButton.get()) button->SetData(std::move(data));
}

// ---- Free video cell -----------------------------------------------------------------------------

void FreeShopProductView::Constructor(std::shared_ptr<Orvex::Economy::IUserBalances> userBalances) {
  _userBalances = std::move(userBalances);
  if (!_userBalances) return;
  std::weak_ptr<FreeShopProductView> weak = SharedAs<FreeShopProductView>();
  _listener = std::make_shared<ShopBalanceListener>([weak](const Orvex::Economy::BalanceViewModelPtr& balance) {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->OnUpdated(balance);
  });
  // Kept so that OnDestroy removes the listener from the currency it was added for, even if
  // `currencyIdentifier` changes in between.
  _listenedCurrency = currencyIdentifier.identifier;
  // One listener serves both kinds of news, balance changes and refills; both end in OnUpdated.
  _userBalances->AddBalanceListener(_listener, _listenedCurrency);
  _userBalances->AddBalanceReplenishmentListener(_listener, _listenedCurrency);
}

void FreeShopProductView::Awake() {
  BaseShopProductView::Awake();
  // The indicator goes on before the callback, so a callback that ends at once can still take it
  // off. Otherwise the next balance update removes it through SetState.
  Listen(_watchButton, _listenedWatch, _watchToken, [this] {
    ShowIndicator();
    if (_onWatchAd) _onWatchAd(&rectTransform(), _product);
  });
}

void FreeShopProductView::OnDestroy() {
  Unlisten(_listenedWatch, _watchToken);
  if (_userBalances && _listener) {
    _userBalances->RemoveBalanceListener(_listener, _listenedCurrency);
    _userBalances->RemoveBalanceReplenishmentListener(_listener, _listenedCurrency);
  }
  _listener = nullptr;
  BaseShopProductView::OnDestroy();
}

void FreeShopProductView::Configure(ProductPtr product, Watch onWatch) {
  BaseShopProductView::Configure(std::move(product));
  _onWatchAd = std::move(onWatch);
  if (!_userBalances) return;
  // Reads the current balance right away instead of waiting for the first update. If there is none
  // yet, the button keeps its state.
  _balance = _userBalances->GetBalanceByCurrency(currencyIdentifier.identifier);
  if (_balance) SetState();
}

void FreeShopProductView::OnUpdated(const Orvex::Economy::BalanceViewModelPtr& viewModel) {
  _balance = viewModel;
  SetState();
}

void FreeShopProductView::SetState() {
  if (auto* bindable = _balanceBindableView.get()) bindable->Bind(_balance);
  auto* button = _watchButton.get();
  if (!button) return;
  // An amount of 0 or a missing balance turns the button off; 1 is enough to turn it on.
  const bool playable = _balance && _balance->amount >= 1;
  button->SetInteractable(playable);
  // Only a playable button clears the time text; otherwise the text is left as it is.
  if (playable)
    if (auto* text = _timeTextView.get()) text->SetText("");
  button->HideIndicator();
}

void FreeShopProductView::ShowIndicator() {
  if (auto* button = _watchButton.get()) button->ShowIndicator();
}

void FreeShopProductView::HideIndicator() {
  if (auto* button = _watchButton.get()) button->HideIndicator();
}

// ---- Multistep -----------------------------------------------------------------------------------

void MultistepStepProductView::Awake() {
  BaseShopProductView::Awake();
  Listen(_videoButton, _listenedVideo, _videoToken, [this] {
    // The origin is the video button's rectangle, not the whole cell's as in the other cells.
    if (_onWatchVideo) _onWatchVideo(&_videoButton.get()->rectTransform(), _product);
  });
  if (auto* style = _styleBootstrap.get()) style->ApplyStyles(Orvex::UI::StyleBootstrap::State::Default);
}

void MultistepStepProductView::OnDestroy() {
  Unlisten(_listenedVideo, _videoToken);
  BaseShopProductView::OnDestroy();
}

// Does not go through the base Configure: the product is bound at once, and no visual metadata is
// read, so the picture rule in UpdateTimestamp does not hold back a step set up this way.
void MultistepStepProductView::Configure(ProductPtr product, Watch onWatchVideo) {
  _product = std::move(product);
  _onWatchVideo = std::move(onWatchVideo);
  BindProduct();
}

void MultistepStepProductView::SetInteractable(bool interactable) {
  if (auto* button = _videoButton.get()) button->SetInteractable(interactable);
}

// A finished step loses its button altogether, while a locked one keeps it and answers with the
// toast.
void MultistepStepProductView::ConfigureInactiveState() {
  if (auto* button = _videoButton.get()) SetActive(button, false);
  if (auto* style = _styleBootstrap.get()) style->ApplyStyles(Orvex::UI::StyleBootstrap::State::Inactive);
}

// Undoes ConfigureInactiveState, which matters when a refill makes finished steps available again.
// The toast is set for the playable step too, but concerns it only while it is not interactable.
void MultistepStepProductView::ConfigureActiveState() {
  if (auto* style = _styleBootstrap.get()) style->ApplyStyles(Orvex::UI::StyleBootstrap::State::Default);
  if (auto* button = _videoButton.get()) {
    SetActive(button, true);
    button->SetNonInteractableToastLocalization(_notUnlockedLocalizedString, nullptr);
  }
}

void MultistepStepProductView::ShowIndicator() {
  if (auto* button = _videoButton.get()) button->ShowIndicator();
}

void MultistepStepProductView::HideIndicator() {
  if (auto* button = _videoButton.get()) button->HideIndicator();
}

// Same registration as in the free video cell, with the step currency remembered for removal.
void MultistepShopProductView::Constructor(std::shared_ptr<Orvex::Economy::IUserBalances> userBalances) {
  _userBalances = std::move(userBalances);
  if (!_userBalances) return;
  std::weak_ptr<MultistepShopProductView> weak = SharedAs<MultistepShopProductView>();
  _listener = std::make_shared<ShopBalanceListener>([weak](const Orvex::Economy::BalanceViewModelPtr& balance) {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->OnUpdated(balance);
  });
  _listenedCurrency = _currency.identifier;
  _userBalances->AddBalanceListener(_listener, _listenedCurrency);
  _userBalances->AddBalanceReplenishmentListener(_listener, _listenedCurrency);
}

void MultistepShopProductView::OnDestroy() {
  if (_userBalances && _listener) {
    _userBalances->RemoveBalanceListener(_listener, _listenedCurrency);
    _userBalances->RemoveBalanceReplenishmentListener(_listener, _listenedCurrency);
  }
  _listener = nullptr;
  BaseShopProductView::OnDestroy();
}

// An index outside the step views is ignored: with three views, 3 does nothing. Each added product
// recomputes all the steps, so the order in which they are added does not matter.
void MultistepShopProductView::AddProduct(int index, ProductPtr product, Watch onWatchVideo) {
  if (index < 0 || static_cast<std::size_t>(index) >= _stepViews.size()) return;
  if (auto* step = _stepViews[static_cast<std::size_t>(index)].get()) step->Configure(std::move(product), std::move(onWatchVideo));
  if (!_userBalances) return;
  _balance = _userBalances->GetBalanceByCurrency(_currency.identifier);
  if (_balance) SetState();
}

void MultistepShopProductView::OnUpdated(const Orvex::Economy::BalanceViewModelPtr& viewModel) {
  _balance = viewModel;
  SetState();
}

// Example with a maximum of 3: amount 1 gives done = 2, so steps 0 and 1 are inactive and step 2
// is playable. Amount 3 gives 0, so step 0 is playable and the others are locked; amount 0 gives 3
// and all are inactive.
void MultistepShopProductView::SetState() {
  const std::int64_t maximum = _balance && _balance->currency ? _balance->currency->settings.replenishmentMaximum : 0;
  const std::int64_t done = _balance ? maximum - _balance->amount : 0;
  for (std::size_t i = 0; i < _stepViews.size(); ++i) {
    auto* step = _stepViews[i].get();
    if (!step) continue;
    // Locked first, so that without a balance no step can be played; its style then stays as it
    // was.
    step->SetInteractable(false);
    if (!_balance) continue;
    const auto index = static_cast<std::int64_t>(i);
    if (index < done) {
      step->ConfigureInactiveState();
    } else {
      step->ConfigureActiveState();
      // Exactly the step at `done` opens; later ones stay active but locked.
      step->SetInteractable(index == done);
    }
  }
  if (auto* bindable = _balanceBindableView.get()) bindable->Bind(_balance);
}

// The base call does nothing while this cell has no product of its own, and AddProduct gives
// products to the steps only. Each step is therefore passed the tick and applies the visibility
// rule to itself.
void MultistepShopProductView::UpdateTimestamp(std::int64_t timestamp) {
  BaseShopProductView::UpdateTimestamp(timestamp);
  for (const auto& reference : _stepViews)
    if (auto* step = reference.get()) step->UpdateTimestamp(timestamp);
}

// Marks all steps as busy. SetState, unlike the free cell's, does not touch the indicators.
void MultistepShopProductView::ShowIndicator() {
  for (const auto& reference : _stepViews)
    if (auto* step = reference.get()) step->ShowIndicator();
}

void MultistepShopProductView::HideIndicator() {
  for (const auto& reference : _stepViews)
    if (auto* step = reference.get()) step->HideIndicator();
}

// ---- Rewards -------------------------------------------------------------------------------------

void RewardsShopProductView::Awake() {
  BaseShopProductView::Awake();
  Listen(_claimButton, _listenedClaim, _claimToken, [this] {
    if (_onClaimReward) _onClaimReward();
  });
}

void RewardsShopProductView::OnDestroy() {
  Unlisten(_listenedClaim, _claimToken);
  BaseShopProductView::OnDestroy();
}

void RewardsShopProductView::Configure(UnopenedPacks unopenedPacks, ProductPtr, std::function<void()> onClaimReward) {
  // Copies the product before the pair is moved into `_unopenedPacks` below; after that move the
  // parameter must not be read.
  BaseShopProductView::Configure(unopenedPacks.first);
  _onClaimReward = std::move(onClaimReward);
  _unopenedPacks = std::move(unopenedPacks);
  if (auto* button = _claimButton.get()) button->HideIndicator();
  if (auto* bindable = _entityReferenceBindableView.get()) {
    const auto& product = _unopenedPacks.first;
    // Shows the product's first entity, and binds null when the product is missing or has none.
    bindable->Bind(product && product->entities && !product->entities->empty() ? product->entities->front() : nullptr);
  }
  SetAmount(_unopenedPacks.second.size());
}

// Ids are not checked for duplicates: the same id added twice counts as two packs.
void RewardsShopProductView::AddPack(std::int64_t foreignId) {
  _unopenedPacks.second.push_back(foreignId);
  SetAmount(_unopenedPacks.second.size());
}

// Removes one match at most, and an unknown id changes nothing. From 7, 9, 7, removing 7 leaves 9,
// 7 and returns 2; a result of 0 means that the cell has no packs left.
std::size_t RewardsShopProductView::RemovePack(std::int64_t foreignId) {
  auto& ids = _unopenedPacks.second;
  if (const auto found = std::find(ids.begin(), ids.end(), foreignId); found != ids.end()) ids.erase(found);
  SetAmount(ids.size());
  return ids.size();
}

// The text is set even while its group is off: one pack gives a hidden "x1", and adding a second
// shows "x2".
void RewardsShopProductView::SetAmount(std::size_t amount) {
  if (auto* group = _amountCanvasGroup.get()) CanvasGroups::SetCanvasGroupEnabled(*group, amount > 1, false);
  if (auto* text = _amountTextView.get()) text->SetText("x" + std::to_string(amount));
}

void RewardsShopProductView::ShowIndicator() {
  if (auto* button = _claimButton.get()) button->ShowIndicator();
}

void RewardsShopProductView::HideIndicator() {
  if (auto* button = _claimButton.get()) button->HideIndicator();
}

// ---- Outside shop --------------------------------------------------------------------------------

void ExternalShopProductView::Awake() {
  BaseShopProductView::Awake();
  // Passes the tap on as an event, since this cell gets no callback through Configure.
  Listen(_externalShopButton, _listenedShop, _shopToken, [this] { onExternalShopButtonClicked.Raise(); });
}

void ExternalShopProductView::OnDestroy() {
  Unlisten(_listenedShop, _shopToken);
  BaseShopProductView::OnDestroy();
}

// Takes no product and binds none; it only sets the background, so it can be called again to apply
// a changed configuration value.
void ExternalShopProductView::Configure() {
  auto* background = _backgroundImageView.get();
  if (!background) return;
  std::string url = _remoteConfigCollection ? _remoteConfigCollection->GetValue<std::string>("ShopExternal.Background") : "";
  // The address comes from remote configuration: only an https picture is downloaded.
  if (!url.empty() && url.rfind("https://", 0) != 0) {
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI,
                              "ShopExternal.Background is no https address and is ignored: " + url, this);
    // Cleared only after the warning has quoted it; from here a refused address is treated like an
    // empty one.
    url.clear();
  }
  // Removes the sprite as well as the colour, so a picture from an earlier call does not stay
  // behind.
  if (url.empty()) {
    background->SetColor(Engine::Color(0, 0, 0, 0));
    background->SetSprite(nullptr);
    return;
  }
  // The download is not awaited: Configure returns before the picture is there.
  background->Bind(url, nullptr, {}).Forget();
}

}  // namespace VNT::Shop
