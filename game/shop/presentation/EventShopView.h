#pragma once
// The event shop screen: the event's products in two rows (large cells for packs, players and
// draft packs, a grid of small cells for the rest), a countdown, the event's picture and five
// shortcut buttons (play games, watch ads, buy packs, missions, product track).
//
//   EventShopView            IEventShopView as its presenter drives it; cells come once from their
//                            row's pool and are never given back (the pools are cleared with the
//                            view); every main-menu second each cell gets the timestamp and the
//                            countdown hides on the first tick with under a second left
//   EventShopViewController  loads the context's "CurrencyIdentifier" at the end of the first
//                            frame, sends the cells' currency purchases to the presenter with
//                            {"origin": the cell's rectangle} and the buttons to HandleDeeplink
//   EventShopTimerTextBinding  the time to the end of the earning phase; after it the spending
//                            title (with `_hasSpendingDayTitle`) or the time to the end
//
// Mended: a product without any entity is given no cell and is logged (its first entity decides
// the row). Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/base/ObjectPool.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "framework/ui/components/UIImageView.h"
#include "game/shop/presentation/EventShopBindableView.h"
#include "game/shop/presentation/EventShopPresenter.h"
#include "game/shop/presentation/ShopCells.h"
#include "game/ui/kit/KitComponents.h"
#include "game/ui/timer/VNTTimerTextBinding.h"
#include "game/ui/timer/VNTTimerTextBindingWrapper.h"

namespace VNT::Shop {

enum class EventShopRow { None, Large, Small };
// The row of a product by the type of its first entity: packs (1), players (3) and draft packs (4)
// large, type 0 none, any other small; a product without entities none.
EventShopRow EventShopRowOf(const Orvex::Economy::ProductViewModelPtr& product);

class EventShopTimerTextBinding : public UI::VNTTimerTextBinding<EventShopViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<EventShopViewModel> model) override;
  // The text Bind writes.
  std::string Text(const EventShopViewModel& model);

  bool _hasSpendingDayTitle = false;
  Engine::LocalizedString _spendLocalizedString;
};
class EventShopTimerTextBindingWrapper : public UI::VNTTimerTextBindingWrapper<EventShopViewModel> {};

class EventShopPurchasableProductView : public BaseShopPurchasableProductView {
 public:
  EventShopPurchasableProductView() { desiredAspectRatioBasedOnHeight = 0.6f; }
};

class EventShopView : public Orvex::Presentation::BaseViewControllerView,
                      public Orvex::Core::IInjectable,
                      public virtual IEventShopView,
                      public Orvex::Core::ITimestampTickListener {
 public:
  void Constructor(std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker) {
    _timestampTicker = std::move(timestampTicker);
  }

  // ---- IEventShopView ----------------------------------------------------------------------------
  void SetEventSprite(std::shared_ptr<Engine::Sprite> sprite) override;
  void SetEndTimeStamp(std::int64_t timestamp) override {
    if (timestamp > 0) _endTimestamp = timestamp;
  }
  void DidLoadData(std::shared_ptr<EventShopViewModel> model) override;
  void DidBuyProduct(Orvex::Economy::ProductViewModelPtr product) override;
  void DidFailToBuyProduct(Orvex::Economy::ProductViewModelPtr) override { HideIndicators(); }
  void SetActiveDeeplinks(std::vector<std::int32_t> activeIndex, std::int32_t amountOfDeeplinks) override;
  void DidFailToLoadData() override {}
  void DidLoadNoData() override {}

  void Tick(std::int64_t timestamp) override;

  // The cells shown: true the large row, false the small grid.
  const std::vector<BaseShopProductView*>& cells(bool large) const;
  std::int64_t endTimestamp() const noexcept { return _endTimestamp; }
  // The five shortcut buttons in link order.
  std::vector<UI::BaseButton*> buttons() const;
  // Sizes the small grid's cells from the content's height.
  void SizeGrid();

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::CollectionView::UIScrollView> _scrollView;
  Engine::ComponentRef<UI::ActivityIndicator> _indicator;
  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _timerCanvasGroup;
  Engine::ComponentRef<EventShopBindableView> _eventShopBindableView;
  Engine::ComponentRef<Orvex::UI::UIImageView> _sideBackgroundView;
  Engine::ComponentRef<Engine::HorizontalLayoutGroup> _contentHorizontalLayoutGroup;
  float _gridCellAspectRatio = 1;
  Engine::ComponentRef<Engine::RectTransform> _largeSectionRectTransform;
  Engine::ComponentRef<Engine::HorizontalLayoutGroup> _largeSectionLayoutGroup;
  Engine::ComponentRef<BaseShopPurchasableProductView> _packsTemplate;
  Engine::ComponentRef<Engine::RectTransform> _smallSectionRectTransform;
  Engine::ComponentRef<Engine::GridLayoutGroup> _smallSectionLayoutGroup;
  Engine::ComponentRef<BaseShopPurchasableProductView> _currencyTemplate;
  Engine::ComponentRef<UI::BaseButton> playGamesButton;
  Engine::ComponentRef<UI::BaseButton> watchAdsButton;
  Engine::ComponentRef<UI::BaseButton> buyPacksButton;
  Engine::ComponentRef<UI::BaseButton> missionsButton;
  Engine::ComponentRef<UI::BaseButton> productTrackButton;

  Engine::Event<Orvex::Economy::ProductViewModelPtr, std::int64_t, Engine::RectTransform*> onVirtualPurchase;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    methods.Add(&EventShopView::Constructor);
  }

 private:
  using CellPool = Engine::ObjectPool<std::shared_ptr<BaseShopProductView>>;

  std::shared_ptr<CellPool> MakePool(BaseShopProductView* cellTemplate, Engine::RectTransform* container);
  void ShowIndicators();
  void HideIndicators();

  std::map<bool, std::vector<BaseShopProductView*>> _sections;
  std::shared_ptr<Orvex::Core::ITimestampTicker> _timestampTicker;
  bool _ticking = false;
  std::shared_ptr<CellPool> _largeEntityObjectPool;
  std::shared_ptr<CellPool> _smallEntityObjectPool;
  std::int64_t _endTimestamp = 0;
};

class EventShopViewController
    : public Orvex::Presentation::ModalViewController<EventShopView, IEventShopView, IEventShopPresenter> {
 public:
  void ViewDidLoad() override;

 protected:
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  static Engine::Task<void> LoadAtEndOfFrameAsync(std::weak_ptr<EventShopViewController> weak);

  Engine::Event<Orvex::Economy::ProductViewModelPtr, std::int64_t, Engine::RectTransform*>::Token _virtualPurchaseToken = 0;
  bool _listening = false;
};

}  // namespace VNT::Shop
