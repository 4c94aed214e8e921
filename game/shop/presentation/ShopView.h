/*
 * Declares the shop's view and the controller that connects it to the presenter. The view owns the
 * cells through its pools and lists the shown ones per section as plain pointers, so pools and
 * lists have to change together. Data enters through the IShopView methods and leaves through five
 * events, which the controller subscribes to in AddListeners and drops in RemoveListeners. A load
 * goes from PrepareForReuse, when reloading, over the DidLoad methods for the sections to
 * DidLoadData, which makes the content visible.
 */
#pragma once
// The shop screen: a horizontal strip of sections, one per ShopLocation, under a section tab bar.
//
//   ShopView            IShopView as the shop presenter drives it: pooled cells per section (Free,
//                       Multistep and ExternalShop have one fixed cell each), section and tab shown
//                       while a cell of it is active, sized from the layout's height, timestamps
//                       pushed on every load and each main-menu second (not while reloading)
//   ShopViewController  opens on the context's "ShopLocation", loads the presenter, routes the
//                       cells' purchases to it with {"origin": the cell's rectangle}, and over the
//                       current context brings its highlighted navigation items to the front
//
// Walks over the sections follow kSectionOrder. Products for Rewards, ExternalShop or Unset are an
// ArgumentOutOfRangeException naming "location". Main thread.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/base/ObjectPool.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/navigation/UINavigationBarItemIdentifier.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "game/shop/presentation/ShopCells.h"
#include "game/shop/presentation/ShopNavigation.h"
#include "game/shop/presentation/ShopPresenter.h"
#include "game/ui/kit/KitComponents.h"
#include "game/ui/tabbar/SectionTabBarView.h"

namespace VNT::Shop {

class ShopView : public Orvex::Presentation::BaseViewControllerView,
                 public Orvex::Core::IInjectable,
                 public virtual IShopView,
                 public Orvex::Core::ITimestampTickListener {
 public:
  // The order for walking the sections, and through its size also the tab range used for clamping.
  // A location missing here would get no list in Awake and no timestamps, indicators or reset.
  static constexpr std::array<ShopLocation, 10> kSectionOrder{
      ShopLocation::Free,     ShopLocation::Multistep, ShopLocation::Rewards,     ShopLocation::Packs,
      ShopLocation::PremiumPacks, ShopLocation::GoldBars, ShopLocation::Energy, ShopLocation::Consumables,
      ShopLocation::Promotions, ShopLocation::ExternalShop};

  // Called by injection during Awake. Without a ticker the shop still works, but its cells get new
  // timestamps only when something loads.
  void Constructor(std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker) {
    _timestampTicker = std::move(timestampTicker);
  }

  // ---- IShopView ---------------------------------------------------------------------------------
  void ScrollToLocation(ShopLocation location) override;
  void SetInitialTab(ShopLocation location) override;
  void SetIsStoreConnected(bool isConnected) override;
  void DidLoadData() override;
  // Called once per section with all of its products, as the cells are appended to those already
  // listed. The priority goes to the section's tab.
  void DidLoadProducts(ShopLocation location, std::vector<Orvex::Economy::ProductViewModelPtr> products,
                       std::int32_t priority) override;
  void DidLoadRewards(std::vector<ShopReward> rewards) override;
  void DidBuyProduct(Orvex::Economy::ProductViewModelPtr product) override;
  // A failed purchase changes no cell, so ending the busy state is enough. The same holds for the
  // other one-line overrides that hide the indicators.
  void DidFailToBuyProduct(Orvex::Economy::ProductViewModelPtr) override { HideIndicators(); }
  void DidOpenPack(ShopRewardPack) override { HideIndicators(); }
  void DidRemoveUnopenedPack(ShopRewardPack pack) override;
  void PrepareForReuse() override;
  void DidOpenExternalPurchase(Orvex::Economy::ProductViewModelPtr) override { HideIndicators(); }
  void DidFailToOpenExternalPurchase() override { HideIndicators(); }
  void DidFailToLoadData() override {}
  void DidLoadNoData() override {}

  void Tick(std::int64_t timestamp) override;

  void ShowIndicators();
  void HideIndicators();
  // The cells shown in a section, in order.
  const std::vector<BaseShopProductView*>& cells(ShopLocation location) const;
  // True from PrepareForReuse until the content is revealed again; a first load without
  // PrepareForReuse does not set it.
  bool isReloading() const noexcept { return _isReloading; }
  // Turns true when the first load has been revealed, some frames after DidLoadData, and stays so
  // on reloads.
  bool didLoadData() const noexcept { return _didLoadData; }
  // The width a cell of that container gets (Algorithms: height less the paddings, times its ratio).
  float CellWidth(const Engine::LayoutGroup* container, const BaseShopProductView& cell) const;
  // Sizes every grid of _consumablesSectionLayoutGroup, and the gold bars' grid as the last of them.
  void SizeGrids();
  ExternalShopProductView* externalShopProductView() const { return _externalShopProductView.get(); }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::CollectionView::UIScrollView> _scrollView;
  Engine::ComponentRef<UI::ActivityIndicator> _indicator;
  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;
  Engine::ComponentRef<Engine::RectTransform> _noStoreConnectionNotice;
  Engine::ComponentRef<Engine::HorizontalLayoutGroup> _contentHorizontalLayoutGroup;
  // Width divided by height of a grid cell: a row 200 high gives cells 150 wide.
  float _gridCellAspectRatio = 0.75f;
  Engine::ComponentRef<Engine::LayoutGroup> _externalShopSectionLayoutGroup;
  Engine::ComponentRef<ExternalShopProductView> _externalShopProductView;
  Engine::ComponentRef<Engine::LayoutGroup> _freeSectionLayoutGroup;
  // A fixed cell that is configured in place. It has no pool, so a second product in the Free
  // section would replace the first.
  Engine::ComponentRef<FreeShopProductView> _freeProductView;
  Engine::ComponentRef<Engine::LayoutGroup> _multiStepSectionLayoutGroup;
  // One fixed cell that takes all products of its section as numbered steps.
  Engine::ComponentRef<MultistepShopProductView> _multiStepProductView;
  Engine::ComponentRef<Engine::RectTransform> _rewardsSectionRectTransform;
  Engine::ComponentRef<Engine::LayoutGroup> _rewardsSectionLayoutGroup;
  Engine::ComponentRef<RewardsShopProductView> _rewardsTemplate;
  Engine::ComponentRef<Engine::RectTransform> _packsSectionRectTransform;
  Engine::ComponentRef<Engine::LayoutGroup> _packsSectionLayoutGroup;
  Engine::ComponentRef<BaseShopPurchasableProductView> _packsTemplate;
  Engine::ComponentRef<Engine::RectTransform> _premiumPacksSectionRectTransform;
  Engine::ComponentRef<Engine::LayoutGroup> _premiumPacksSectionLayoutGroup;
  Engine::ComponentRef<BaseShopPurchasableProductView> premiumPacksShopTemplate;
  Engine::ComponentRef<Engine::RectTransform> _goldBarsPacksSectionRectTransform;
  // Kept apart from the list of grids below: its cell size is copied from the last of them and not
  // computed from its own rows.
  Engine::ComponentRef<Engine::GridLayoutGroup> _goldBarsSectionLayoutGroup;
  Engine::ComponentRef<BaseShopPurchasableProductView> _goldBarsTemplate;
  // The grids whose cells SizeGrids computes. Their order counts, because the last one also
  // decides the gold bars' size.
  std::vector<Engine::ComponentRef<Engine::GridLayoutGroup>> _consumablesSectionLayoutGroup;
  Engine::ComponentRef<BaseShopPurchasableProductView> _energyTemplate;
  Engine::ComponentRef<Engine::RectTransform> _energySectionRectTransform;
  // The template for the Consumables section, in spite of its name.
  Engine::ComponentRef<BaseShopPurchasableProductView> _fitnessTemplate;
  Engine::ComponentRef<Engine::RectTransform> _fitnessSectionRectTransform;
  Engine::ComponentRef<Engine::RectTransform> _promotionSectionRectTransform;
  Engine::ComponentRef<Engine::LayoutGroup> _promotionSectionLayoutGroup;
  // Promotions have three templates: this one, one for product tracks and one for bundles.
  // PromotionPool chooses among them for each product.
  Engine::ComponentRef<BaseShopPurchasableProductView> _promotionPackProductView;
  Engine::ComponentRef<BaseShopPurchasableProductView> _productTrackProductView;
  Engine::ComponentRef<Engine::RectTransform> _productTrackSectionRectTransform;
  Engine::ComponentRef<Engine::RectTransform> _bundleSectionRectTransform;
  Engine::ComponentRef<BaseShopPurchasableProductView> _bundleProductView;
  Engine::ComponentRef<UI::SectionTabBarView> sectionTabBarView;

  // Carries the product, the id of the chosen price and the tapped rectangle. The indicators are
  // already showing when it is raised, so a handler must see to it that one of the Did methods
  // ends them.
  Engine::Event<Orvex::Economy::ProductViewModelPtr, std::int64_t, Engine::RectTransform*> onVirtualPurchase;
  Engine::Event<Orvex::Economy::ProductViewModelPtr, Engine::RectTransform*> onIAP;
  Engine::Event<Orvex::Economy::ProductViewModelPtr, Engine::RectTransform*> onExternalPurchase;
  // Carries the reward's product and the id of its first unopened pack, or 0 if it has none.
  Engine::Event<Orvex::Economy::ProductViewModelPtr, std::int64_t> onOpenPack;
  Engine::Event<Orvex::Economy::ProductViewModelPtr, std::int64_t, Engine::RectTransform*> onWatchAd;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override { methods.Add(&ShopView::Constructor); }

 private:
  // Held by the pools too, so that a cell destroyed with its container is still safe to ask.
  using CellPool = Engine::ObjectPool<std::shared_ptr<BaseShopProductView>>;
  // Differs from ShopLocation because the fixed sections need no pool while Promotions needs
  // three.
  enum class PoolKind { Reward, Pack, PremiumPack, GoldBars, Energy, Consumable, Promotions, Bundle, ProductTrack };

  void MakePool(PoolKind kind, BaseShopProductView* cellTemplate, Engine::RectTransform* container, int capacity);
  CellPool* Pool(PoolKind kind) const;
  PoolKind PromotionPool(const Orvex::Economy::ProductViewModelPtr& product) const;
  // Expects a cell that is listed under this location, and changes that list, so it must not be
  // called from a loop that iterates over it.
  void Release(ShopLocation location, BaseShopProductView& cell);
  // Keeps only the cell's address; the cell must stay alive, in its pool or as a fixed cell, for
  // as long as it is listed.
  void Append(ShopLocation location, BaseShopProductView& cell);
  void SetWidth(BaseShopProductView& cell, const Engine::LayoutGroup* container) const;
  void PushTimestamps();
  void UpdateSectionVisibility(Engine::GameObject* cell);
  BaseShopPurchasableProductView* ConfigurePurchasable(PoolKind kind, std::size_t index,
                                                       const Orvex::Economy::ProductViewModelPtr& product);
  // Static with a weak pointer, like the task below it, so that a pending wait neither uses a dead
  // view nor prolongs its life.
  static Engine::Task<void> FinishLoadAsync(std::weak_ptr<ShopView> weak);
  static Engine::Task<void> SizeGridsNextFrameAsync(std::weak_ptr<ShopView> weak);

  // The shown cells per section, not owned. The multistep cell can appear several times in its
  // list.
  std::map<ShopLocation, std::vector<BaseShopProductView*>> _sections;
  bool _isReloading = false;
  bool _didLoadData = false;
  std::shared_ptr<Orvex::Core::ITimestampTicker> _timestampTicker;
  // True only between adding and removing the ticker's listener.
  bool _ticking = false;
  std::map<PoolKind, std::shared_ptr<CellPool>> _pools;  // made anew when the view wakes
  // One entry per cell ever listened to. Cells keep their entry when they return to a pool, so
  // reuse does not add a second listener.
  std::map<BaseShopProductView*, Engine::Event<Engine::GameObject*>::Token> _visibilityTokens;
  // A buffer for PushTimestamps that keeps its capacity between calls. As it is shared, a cell's
  // UpdateTimestamp must not lead back into PushTimestamps.
  std::vector<BaseShopProductView*> _pushedCells;
};

// Holds no shop data of its own: the presenter loads and buys, the view shows, and this class ties
// their lifetimes and events together.
class ShopViewController : public Orvex::Presentation::ViewController<ShopView, IShopView, IShopPresenter> {
 public:
  void ViewDidLoad() override;
  void ViewWillAppear(bool animated) override;
  void ViewDidDisappear(bool animated) override;

  // Identifiers looked up in the navigation bar at each appearance and disappearance; null entries
  // are skipped.
  std::vector<std::shared_ptr<Orvex::Presentation::UINavigationBarItemIdentifier>> _highlightedNavigationBarItems;

 protected:
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  static Engine::Task<void> LoadAtEndOfFrameAsync(std::weak_ptr<ShopViewController> weak);
  void SetHighlighted(bool toFront);

  // What Event::Add returned for each subscription, needed to remove exactly that handler again.
  // The values mean something only while _listening is true.
  struct Tokens {
    Engine::Event<Orvex::Economy::ProductViewModelPtr, std::int64_t, Engine::RectTransform*>::Token virtualPurchase = 0;
    Engine::Event<Orvex::Economy::ProductViewModelPtr, Engine::RectTransform*>::Token iap = 0;
    Engine::Event<Orvex::Economy::ProductViewModelPtr, Engine::RectTransform*>::Token external = 0;
    Engine::Event<Orvex::Economy::ProductViewModelPtr, std::int64_t>::Token openPack = 0;
    Engine::Event<Orvex::Economy::ProductViewModelPtr, std::int64_t, Engine::RectTransform*>::Token watchAd = 0;
    Engine::Event<>::Token externalShop = 0;
  } _tokens;
  bool _listening = false;
  // The outside-shop cell that was subscribed to, empty when the view had none.
  Engine::ComponentRef<ExternalShopProductView> _listenedExternalShop;
};

}  // namespace VNT::Shop
