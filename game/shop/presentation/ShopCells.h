#pragma once
// The cells of the shop's sections (main thread). Every cell shares one visibility rule, run at each
// UpdateTimestamp (every second and whenever the shop pushes timestamps): a product with a remote
// picture stays hidden until the picture is cached, then shows once and is bound; a product with a
// promotion window shows only inside it (both ends excluded, on the server clock) and, once it
// ends, falls back to its `originalProduct` when it names one, else hides. A window of 0 and 0 is
// none. Each hide or show raises onVisibilityChanged with the cell's object. Reward cells never
// expire.
//
//   BaseShopPurchasableProductView  currency buttons over the product's prices (the spend check
//                                   before the purchase; the rest hidden), the app-store button
//                                   (non-interactable with the unavailable toast when the store does
//                                   not know the product) and the outside-shop button
//   BaseShopPackProductView         a purchasable pack cell
//   BaseShopBundleProductView       adds the promotion info and the entity lists
//   BaseShopProductTrackView        adds the promotion info and the deep link to the product track
//                                   of the promotion's currency {"CurrencyIdentifier": 32-bit id}
//   FreeShopProductView             a watch button over a video currency, playable from 1
//   MultistepShopProductView        step cells over one video currency: of M steps (its refill
//                                   ceiling) with A claims left, M − A are done, the next playable,
//                                   the later ones explain that they are not unlocked
//   RewardsShopProductView          the owned reward packs, "x{n}" shown from 2
//   ExternalShopProductView         the outside shop's button over the remote background
//                                   "ShopExternal.Background" (https only; else transparent)
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/economy/logic/StoreProvider.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/services/memory/presentation/RemoteImageView.h"
#include "framework/ui/components/BaseComponent.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/shop/presentation/ProductDefinitionVisualDataMetadata.h"
#include "game/shop/presentation/ProductPackView.h"
#include "game/shop/presentation/ShopButtons.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Shop {

using ProductPtr = Orvex::Economy::ProductViewModelPtr;

class BaseShopProductView : public Orvex::UI::BaseComponent {
 public:
  virtual bool _canExpire() const { return true; }
  virtual void PrepareForReuse();
  virtual void ShowIndicator() = 0;
  virtual void HideIndicator() = 0;
  virtual void UpdateTimestamp(std::int64_t timestamp);

  void Configure(ProductPtr product);
  // Binds the product again at the end of the frame.
  void RefreshBinding();

  const ProductPtr& product() const noexcept { return _product; }
  Engine::LayoutElement* layoutElement() const { return _layoutElement.get(); }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::Economy::ProductBindableView> _bindableView;
  float desiredAspectRatioBasedOnHeight = 0.6f;
  Engine::ComponentRef<Engine::LayoutElement> _layoutElement;

  Engine::Event<Engine::GameObject*> onVisibilityChanged;

 protected:
  void BindProduct();
  void SetVisible(bool visible);

  std::shared_ptr<ProductDefinitionVisualDataMetadata> _visualDataMetadata;
  ProductPtr _product;
  bool _didLoadRemoteTexture = false;

 private:
  static Engine::Task<void> BindAtEndOfFrame(std::weak_ptr<BaseShopProductView> weak);
};

class BaseShopPurchasableProductView : public BaseShopProductView {
 public:
  using VirtualPurchase = std::function<void(std::int64_t priceId, Engine::RectTransform* origin, ProductPtr product)>;
  using StorePurchase = std::function<void(Engine::RectTransform* origin, ProductPtr product)>;

  void Constructor(std::shared_ptr<Orvex::Economy::IStoreProvider> storeProvider) {
    _storeProvider = std::move(storeProvider);
    // A cell configured before it woke (a section's first cell) met no store yet: its store
    // button is set again now that the store is there.
    if (_product) ConfigureIAPButton();
  }
  using BaseShopProductView::Configure;
  virtual void Configure(ProductPtr product, VirtualPurchase onVirtualPurchase, StorePurchase onIAP,
                         StorePurchase onExternalPurchase);
  void PrepareForReuse() override;
  void ShowIndicator() override;
  void HideIndicator() override;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::LocalizedString _buttonUnavailableTitleLocalizedString{"Shop", "Button_Unavailable"};
  std::vector<Engine::ComponentRef<UI::BaseButton>> _currencyButtons;
  Engine::ComponentRef<UI::BaseButton> _iapButton;
  Engine::ComponentRef<UI::BaseButton> _externalPurchaseButton;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    methods.Add(&BaseShopPurchasableProductView::Constructor);
  }

 private:
  void ConfigureIAPButton();
  void ForEachButton(const std::function<void(UI::BaseButton&)>& action);

  std::shared_ptr<Orvex::Economy::IStoreProvider> _storeProvider;
  VirtualPurchase _onVirtualPurchase;
  StorePurchase _onIAP;
  StorePurchase _onExternalPurchase;
  Engine::Event<>::Token _iapToken = 0;
  Engine::Event<>::Token _externalToken = 0;
  Engine::ComponentRef<UI::BaseButton> _listenedIap;
  Engine::ComponentRef<UI::BaseButton> _listenedExternal;
};

class BaseShopPackProductView : public BaseShopPurchasableProductView {};

class BaseShopBundleProductView : public BaseShopPurchasableProductView {
 public:
  using BaseShopPurchasableProductView::Configure;
  void Configure(ProductPtr product, VirtualPurchase onVirtualPurchase, StorePurchase onIAP,
                 StorePurchase onExternalPurchase) override;

  std::vector<Engine::ComponentRef<RewardViewList>> _entities;
  Engine::ComponentRef<ProductPromotionView> _productPromotionView;
};

class BaseShopProductTrackView : public BaseShopPurchasableProductView {
 public:
  using BaseShopPurchasableProductView::Configure;
  void Configure(ProductPtr product, VirtualPurchase onVirtualPurchase, StorePurchase onIAP,
                 StorePurchase onExternalPurchase) override;

  Engine::ComponentRef<Orvex::Presentation::BaseDeeplinkButton> _baseDeeplinkButton;
  Engine::ComponentRef<ProductPromotionView> _productPromotionView;
};

// The balance listeners of the two video cells, kept apart from the component so that the balance
// store holds no owner of the cell.
class ShopBalanceListener final : public Orvex::Economy::IBalanceUpdateListener,
                                  public Orvex::Economy::IBalanceReplenishmentUpdateListener {
 public:
  explicit ShopBalanceListener(std::function<void(const Orvex::Economy::BalanceViewModelPtr&)> onUpdated)
      : _onUpdated(std::move(onUpdated)) {}
  void OnUpdated(const Orvex::Economy::BalanceViewModelPtr& viewModel, std::int64_t) override { _onUpdated(viewModel); }
  void OnUpdated(const Orvex::Economy::BalanceViewModelPtr& viewModel) override { _onUpdated(viewModel); }

 private:
  std::function<void(const Orvex::Economy::BalanceViewModelPtr&)> _onUpdated;
};

class FreeShopProductView : public BaseShopProductView {
 public:
  using Watch = std::function<void(Engine::RectTransform* origin, ProductPtr product)>;

  void Constructor(std::shared_ptr<Orvex::Economy::IUserBalances> userBalances);
  using BaseShopProductView::Configure;
  void Configure(ProductPtr product, Watch onWatch);
  void ShowIndicator() override;
  void HideIndicator() override;
  void OnUpdated(const Orvex::Economy::BalanceViewModelPtr& viewModel);

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<BaseVideoButton> _watchButton;
  Engine::ComponentRef<Orvex::UI::UITextView> _timeTextView;
  Orvex::Economy::CurrencyIdentifier currencyIdentifier;
  Engine::ComponentRef<Orvex::Economy::BalanceBindableView> _balanceBindableView;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    methods.Add(&FreeShopProductView::Constructor);
  }

 private:
  void SetState();

  Watch _onWatchAd;
  Orvex::Economy::BalanceViewModelPtr _balance;
  std::shared_ptr<Orvex::Economy::IUserBalances> _userBalances;
  std::shared_ptr<ShopBalanceListener> _listener;
  std::int64_t _listenedCurrency = 0;
  Engine::Event<>::Token _watchToken = 0;
  Engine::ComponentRef<BaseVideoButton> _listenedWatch;
};

class MultistepStepProductView : public BaseShopProductView {
 public:
  using Watch = std::function<void(Engine::RectTransform* origin, ProductPtr product)>;

  using BaseShopProductView::Configure;
  void Configure(ProductPtr product, Watch onWatchVideo);
  void SetInteractable(bool interactable);
  void ConfigureActiveState();
  void ConfigureInactiveState();
  void ShowIndicator() override;
  void HideIndicator() override;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::StyleBootstrap> _styleBootstrap;
  Engine::ComponentRef<BaseVideoButton> _videoButton;
  Engine::LocalizedString _notUnlockedLocalizedString{"Shop", "Multistep_NotUnlocked"};

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Watch _onWatchVideo;
  Engine::Event<>::Token _videoToken = 0;
  Engine::ComponentRef<BaseVideoButton> _listenedVideo;
};

class MultistepShopProductView : public BaseShopProductView {
 public:
  using Watch = MultistepStepProductView::Watch;

  void Constructor(std::shared_ptr<Orvex::Economy::IUserBalances> userBalances);
  void AddProduct(int index, ProductPtr product, Watch onWatchVideo);
  void UpdateTimestamp(std::int64_t timestamp) override;
  void ShowIndicator() override;
  void HideIndicator() override;
  void OnUpdated(const Orvex::Economy::BalanceViewModelPtr& viewModel);

  // ---- Editor data ------------------------------------------------------------------------------
  std::vector<Engine::ComponentRef<MultistepStepProductView>> _stepViews;
  Engine::ComponentRef<Orvex::Economy::BalanceBindableView> _balanceBindableView;
  Orvex::Economy::CurrencyIdentifier _currency;

 protected:
  void OnDestroy() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    methods.Add(&MultistepShopProductView::Constructor);
  }

 private:
  void SetState();

  Orvex::Economy::BalanceViewModelPtr _balance;
  std::shared_ptr<Orvex::Economy::IUserBalances> _userBalances;
  std::shared_ptr<ShopBalanceListener> _listener;
  std::int64_t _listenedCurrency = 0;
};

class RewardsShopProductView : public BaseShopProductView {
 public:
  using UnopenedPacks = std::pair<ProductPtr, std::vector<std::int64_t>>;

  bool _canExpire() const override { return false; }
  using BaseShopProductView::Configure;
  void Configure(UnopenedPacks unopenedPacks, ProductPtr definition, std::function<void()> onClaimReward);
  void AddPack(std::int64_t foreignId);
  // The number of owned packs left.
  std::size_t RemovePack(std::int64_t foreignId);
  const UnopenedPacks& unopenedPacks() const noexcept { return _unopenedPacks; }
  void ShowIndicator() override;
  void HideIndicator() override;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _amountCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UITextView> _amountTextView;
  Engine::ComponentRef<UI::BaseButton> _claimButton;
  Engine::ComponentRef<Orvex::Content::EntityReferenceBindableView> _entityReferenceBindableView;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetAmount(std::size_t amount);

  std::function<void()> _onClaimReward;
  UnopenedPacks _unopenedPacks;
  Engine::Event<>::Token _claimToken = 0;
  Engine::ComponentRef<UI::BaseButton> _listenedClaim;
};

class ExternalShopProductView : public BaseShopProductView {
 public:
  void Constructor(std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection) {
    _remoteConfigCollection = std::move(remoteConfigCollection);
  }
  void Configure();
  void ShowIndicator() override {}
  void HideIndicator() override {}
  Orvex::Services::RemoteImageView* backgroundImageView() const { return _backgroundImageView.get(); }
  UI::BaseButton* externalShopButton() const { return _externalShopButton.get(); }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::Services::RemoteImageView> _backgroundImageView;
  Engine::ComponentRef<UI::BaseButton> _externalShopButton;

  Engine::Event<> onExternalShopButtonClicked;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    methods.Add(&ExternalShopProductView::Constructor);
  }

 private:
  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfigCollection;
  Engine::Event<>::Token _shopToken = 0;
  Engine::ComponentRef<UI::BaseButton> _listenedShop;
};

}  // namespace VNT::Shop
