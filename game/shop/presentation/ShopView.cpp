/*
 * Fills a horizontally scrolled shop with cells per section, keeps the tab bar in step with what
 * is shown, and hands purchases to the presenter. Awake has to run first, since it makes the pools
 * and the section lists that the load methods fill. DidLoadProducts and DidLoadRewards take cells,
 * bind them and list them in _sections; DidLoadData then sizes the grids and reveals the content
 * some frames later. A reload begins with PrepareForReuse, which empties the lists again and holds
 * back ticks until FinishLoadAsync is through. A tap travels from the cell to an event of the
 * view, then through the controller to the presenter, whose answer comes back in the Did methods.
 */
#include "game/shop/presentation/ShopView.h"

#include <algorithm>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/UINavigationBar.h"
#include "framework/presentation/navigation/UINavigationBarItem.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"
#include "game/shop/VNTShopConstants.h"

namespace VNT::Shop {

namespace CanvasGroups = Orvex::UI::CanvasGroupExtensions;
using Orvex::Economy::ProductViewModelPtr;

namespace {

// Keeps a location inside the tab range 0 to 9, the ten entries of kSectionOrder: a value of 12
// becomes 9 and -1 becomes 0. The tab bar is addressed by the enum's own number, not by the
// position in kSectionOrder.
int Clamp(ShopLocation location) {
  return std::clamp(static_cast<int>(location), 0, static_cast<int>(ShopView::kSectionOrder.size()) - 1);
}

// Null when the product, its definition or the metadata is absent, so callers can use the result
// as the test for "is a promotion".
std::shared_ptr<ProductDefinitionPromotionMetadata> PromotionOf(const ProductViewModelPtr& product) {
  if (!product || !product->definition) return nullptr;
  return product->definition->metadata.GetMetadata<ProductDefinitionPromotionMetadata>();
}

template <std::size_t N>
bool Contains(const std::array<std::int64_t, N>& ids, std::int64_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// ---- Waking and pools ----------------------------------------------------------------------------

void ShopView::Awake() {
  BaseViewControllerView::Awake();
  // Injection hands over _timestampTicker through Constructor, so it has to come before the ticker
  // is tested and listened to below.
  Orvex::Core::InjectionUtils::HandleConstructorInjection(*this);
  // A copy of a woken view starts from nothing of the original's.
  _sections.clear();
  _visibilityTokens.clear();
  _pools.clear();
  // Indexing the map creates an empty list for the location, so every section in the order has an
  // entry from here on.
  for (ShopLocation location : kSectionOrder) _sections[location];
  if (auto* scroll = _scrollView.get())
    if (auto* content = scroll->content.get()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  if (auto* bar = sectionTabBarView.get())
    for (ShopLocation location : kSectionOrder) bar->SetSectionActive(static_cast<int>(location), false);
  // The content stays hidden until FinishLoadAsync enables it, so half-filled sections are not
  // seen while products arrive.
  if (auto* content = _contentCanvasGroup.get()) CanvasGroups::DisableCanvasGroup(*content, false);
  if (auto* indicator = _indicator.get()) indicator->SetEnabledWithDelay(0.2f);
  // The ticker is optional. _ticking records that the listener was really added, which is what
  // OnDestroy checks before removing it.
  if (_timestampTicker) {
    _timestampTicker->AddListener(Orvex::Core::TimestampTickerUpdateMode::MainMenu, SharedAs<ShopView>());
    _ticking = true;
  }
  // The last argument is the pool's starting capacity, not a limit on the number of cells.
  MakePool(PoolKind::Reward, _rewardsTemplate.get(), _rewardsSectionRectTransform.get(), 1);
  MakePool(PoolKind::Pack, _packsTemplate.get(), _packsSectionRectTransform.get(), 3);
  MakePool(PoolKind::PremiumPack, premiumPacksShopTemplate.get(), _premiumPacksSectionRectTransform.get(), 2);
  MakePool(PoolKind::GoldBars, _goldBarsTemplate.get(), _goldBarsPacksSectionRectTransform.get(), 6);
  MakePool(PoolKind::Energy, _energyTemplate.get(), _energySectionRectTransform.get(), 2);
  MakePool(PoolKind::Consumable, _fitnessTemplate.get(), _fitnessSectionRectTransform.get(), 2);
  MakePool(PoolKind::Promotions, _promotionPackProductView.get(), _promotionSectionRectTransform.get(), 1);
  MakePool(PoolKind::Bundle, _bundleProductView.get(), _bundleSectionRectTransform.get(), 1);
  MakePool(PoolKind::ProductTrack, _productTrackProductView.get(), _productTrackSectionRectTransform.get(), 1);
}

// Stops the ticks first, then clears the pools, and leaves the base teardown for last so that the
// view's own members are still usable during both.
void ShopView::OnDestroy() {
  if (_ticking && _timestampTicker) _timestampTicker->RemoveListener(SharedAs<ShopView>());
  _ticking = false;
  _visibilityTokens.clear();
  for (auto& [kind, pool] : _pools)
    if (pool) pool->Clear();
  BaseViewControllerView::OnDestroy();
}

// Makes the pool for one kind of cell and replaces an earlier pool of that kind. A missing
// template or container does not fail here: the factory tests them, so the exception comes when a
// cell has to be created.
void ShopView::MakePool(PoolKind kind, BaseShopProductView* cellTemplate, Engine::RectTransform* container, int capacity) {
  Engine::ComponentRef<BaseShopProductView> templateRef = cellTemplate;
  Engine::ComponentRef<Engine::RectTransform> containerRef = container;
  CellPool::Options options;
  // The factory outlives this call, so it captures component references and resolves them each
  // time it runs instead of keeping the raw pointers passed in.
  options.create = [templateRef, containerRef]() -> std::shared_ptr<BaseShopProductView> {
    auto* source = templateRef.get();
    auto* parent = containerRef.get();
    if (!source || !source->GetGameObject() || !parent) throw Engine::InvalidOperationException("The shop has no cell template here.");
    auto copy = Engine::Instantiate(*source->GetGameObject(), parent->GetGameObject());
    auto cell = copy->GetComponent<BaseShopProductView>();
    if (!cell) throw Engine::InvalidOperationException("The shop's cell template has no cell.");
    return cell;
  };
  options.onGet = [](std::shared_ptr<BaseShopProductView>& cell) {
    if (auto* object = cell->GetGameObject()) object->SetActive(true);
  };
  // A released cell is hidden but stays under its container, ready for onGet to show it again.
  options.onRelease = [](std::shared_ptr<BaseShopProductView>& cell) {
    if (auto* object = cell->GetGameObject()) object->SetActive(false);
  };
  options.onDestroy = [](std::shared_ptr<BaseShopProductView>& cell) {
    // A cell may have been destroyed along with its container before the pool is cleared; it must
    // not be destroyed a second time.
    if (!cell->IsDestroyed() && cell->GetGameObject()) Engine::Destroy(cell->GetGameObject());
  };
  options.collectionCheck = true;
  options.defaultCapacity = capacity;
  options.maxSize = 10000;
  _pools[kind] = std::make_shared<CellPool>(std::move(options));
}

ShopView::CellPool* ShopView::Pool(PoolKind kind) const {
  const auto found = _pools.find(kind);
  return found == _pools.end() ? nullptr : found->second.get();
}

// Picks the pool for a product in the Promotions section, with the product track tested first. A
// product with a non-zero productTrackId and three entities goes to ProductTrack; the same three
// entities without a track go to Bundle; one entity, or none, goes to Promotions. Release asks
// again to find the pool a cell came from, so the answer must not change while the cell is in use.
ShopView::PoolKind ShopView::PromotionPool(const ProductViewModelPtr& product) const {
  const auto promotion = PromotionOf(product);
  if (promotion && promotion->productTrackId != 0) return PoolKind::ProductTrack;
  if (product && product->entities && product->entities->size() > 1) return PoolKind::Bundle;
  return PoolKind::Promotions;
}

// An unknown location gives a shared empty list, so the returned reference is valid either way. It
// refers to the live list, which changes with loads and purchases.
const std::vector<BaseShopProductView*>& ShopView::cells(ShopLocation location) const {
  static const std::vector<BaseShopProductView*> none;
  const auto found = _sections.find(location);
  return found == _sections.end() ? none : found->second;
}

// ---- Loading -------------------------------------------------------------------------------------

void ShopView::PrepareForReuse() {
  // Hides the content before the cells are taken away, so the sections are not seen emptying.
  if (auto* content = _contentCanvasGroup.get()) CanvasGroups::DisableCanvasGroup(*content, false);
  if (auto* indicator = _indicator.get()) indicator->SetEnabled(false);
  // From here Tick does nothing until FinishLoadAsync clears the flag.
  _isReloading = true;
  for (ShopLocation location : kSectionOrder) {
    // Release erases one entry per call, and this loop ends only because of that. The multistep
    // cell is listed once per product, so with three steps it is released three times before the
    // list is empty.
    auto& list = _sections[location];
    while (!list.empty()) Release(location, *list.back());
    if (auto* bar = sectionTabBarView.get()) bar->SetSectionActive(static_cast<int>(location), false);
  }
}

// Resets a cell, returns it to the pool of its section if it has one, and takes it off the
// section's list. The switch must mirror the pools used in DidLoadProducts and DidLoadRewards, or
// a cell would end up in a pool with another template. The Free and ExternalShop cells are fixed,
// so they fall to the default and just leave the list.
void ShopView::Release(ShopLocation location, BaseShopProductView& cell) {
  cell.PrepareForReuse();
  auto& list = _sections[location];
  // The pools hold shared pointers, so the reference is turned back into one; it also keeps the
  // cell alive until the end of this method.
  auto pooled = cell.SharedAs<BaseShopProductView>();
  auto give = [&](PoolKind kind) {
    if (auto* pool = Pool(kind)) pool->Release(pooled);
  };
  switch (location) {
    case ShopLocation::Rewards: give(PoolKind::Reward); break;
    case ShopLocation::Packs: give(PoolKind::Pack); break;
    case ShopLocation::PremiumPacks: give(PoolKind::PremiumPack); break;
    case ShopLocation::GoldBars: give(PoolKind::GoldBars); break;
    case ShopLocation::Energy: give(PoolKind::Energy); break;
    case ShopLocation::Consumables: give(PoolKind::Consumable); break;
    case ShopLocation::Promotions:
      // A product without promotion metadata never got a pooled cell.
      if (PromotionOf(cell.product())) give(PromotionPool(cell.product()));
      break;
    case ShopLocation::Multistep:
      if (auto* multistep = _multiStepProductView.get()) multistep->PrepareForReuse();
      break;
    default: break;
  }
  // Removes the first matching entry only, which matters for a cell listed more than once.
  if (const auto found = std::find(list.begin(), list.end(), &cell); found != list.end()) list.erase(found);
}

// Listing a cell also turns its section's tab on, so a section whose load brings no cells keeps
// its tab off.
void ShopView::Append(ShopLocation location, BaseShopProductView& cell) {
  if (auto* bar = sectionTabBarView.get()) bar->SetSectionActive(static_cast<int>(location), true);
  _sections[location].push_back(&cell);
}

// Derives the width from the height that is left inside both paddings. With a layout height of
// 600, layout paddings of 20 and 20, container paddings of 10 and 10 and a ratio of 0.5, the
// height is 600 - 40 - 20 = 540 and the width 270. Without a content layout the result is 0;
// without a container its paddings are left out.
float ShopView::CellWidth(const Engine::LayoutGroup* container, const BaseShopProductView& cell) const {
  auto* layout = _contentHorizontalLayoutGroup.get();
  if (!layout) return 0;
  float height = layout->rectTransform()->rect().height;
  height -= static_cast<float>(layout->padding().top + layout->padding().bottom);
  if (container) height -= static_cast<float>(container->padding().top + container->padding().bottom);
  return height * cell.desiredAspectRatioBasedOnHeight;
}

// Sets the minimum and the preferred width to the same value, so the two never disagree about the
// cell's size. A cell without a layout element is left as it is.
void ShopView::SetWidth(BaseShopProductView& cell, const Engine::LayoutGroup* container) const {
  auto* element = cell.layoutElement();
  if (!element) return;
  const float width = CellWidth(container, cell);
  element->SetMinWidth(width);
  element->SetPreferredWidth(width);
}

// Takes a cell from the pool, puts it in place and binds the product together with the three ways
// to pay. Returns null when there is no such pool or the cell is not a purchasable one, and the
// caller then skips the product. The returned cell is not yet in _sections; DidLoadProducts
// appends it.
BaseShopPurchasableProductView* ShopView::ConfigurePurchasable(PoolKind kind, std::size_t index,
                                                               const ProductViewModelPtr& product) {
  auto* pool = Pool(kind);
  if (!pool) return nullptr;
  auto* cell = dynamic_cast<BaseShopPurchasableProductView*>(pool->Get().get());
  if (!cell) return nullptr;
  // Pooled cells come back in no particular order, so the product's position in the loaded list is
  // applied again on every use.
  if (auto* object = cell->GetGameObject()) object->SetSiblingIndex(index);
  // The view's pools own the cells and the cells own these callbacks; a strong pointer here would
  // make a cycle that keeps the view alive.
  std::weak_ptr<ShopView> weak = SharedAs<ShopView>();
  cell->Configure(
      product,
      [weak](std::int64_t priceId, Engine::RectTransform* origin, ProductViewModelPtr bought) {
        if (auto self = weak.lock()) {
          // The indicators go up before the event is raised, so a handler that answers at once
          // still hides them afterwards.
          self->ShowIndicators();
          self->onVirtualPurchase.Raise(bought, priceId, origin);
        }
      },
      [weak](Engine::RectTransform* origin, ProductViewModelPtr bought) {
        if (auto self = weak.lock()) {
          self->ShowIndicators();
          self->onIAP.Raise(bought, origin);
        }
      },
      [weak](Engine::RectTransform* origin, ProductViewModelPtr bought) {
        if (auto self = weak.lock()) {
          self->ShowIndicators();
          self->onExternalPurchase.Raise(bought, origin);
        }
      });
  return cell;
}

// Binds a section's products to cells in list order, then refreshes timestamps and the tab's
// priority. Free and Multistep configure their fixed cells, while the purchasable sections draw
// from pools. An empty list is valid for every location, and for ExternalShop it is the only valid
// one, since that section shows its cell without a product.
void ShopView::DidLoadProducts(ShopLocation location, std::vector<ProductViewModelPtr> products, std::int32_t priority) {
  if (!products.empty() &&
      (location == ShopLocation::Rewards || location == ShopLocation::ExternalShop || location == ShopLocation::Unset))
    throw Engine::ArgumentOutOfRangeException("location", std::to_string(static_cast<int>(location)),
                                              "The shop's configuration gives products to a section without them.");
  std::weak_ptr<ShopView> weak = SharedAs<ShopView>();
  auto watch = [weak](Engine::RectTransform* origin, ProductViewModelPtr product) {
    auto self = weak.lock();
    if (!self) return;
    self->ShowIndicators();
    // The ad event carries the id of the first price, or 0 when the product has no prices.
    const std::int64_t priceId = product && product->prices && !product->prices->empty() ? product->prices->front().id : 0;
    self->onWatchAd.Raise(product, priceId, origin);
  };
  for (std::size_t index = 0; index < products.size(); ++index) {
    const auto& product = products[index];
    BaseShopProductView* created = nullptr;
    const Engine::LayoutGroup* container = nullptr;
    switch (location) {
      case ShopLocation::Free:
        if (auto* free = _freeProductView.get()) {
          free->Configure(product, watch);
          created = free;
        }
        container = _freeSectionLayoutGroup.get();
        break;
      case ShopLocation::Multistep:
        if (auto* multistep = _multiStepProductView.get()) {
          // The same cell is filled on every pass, with the index as the step's place. It is also
          // appended on every pass, so the section lists it once per product.
          multistep->AddProduct(static_cast<int>(index), product, watch);
          created = multistep;
        }
        container = _multiStepSectionLayoutGroup.get();
        break;
      case ShopLocation::Packs:
        created = ConfigurePurchasable(PoolKind::Pack, index, product);
        container = _packsSectionLayoutGroup.get();
        break;
      case ShopLocation::PremiumPacks:
        created = ConfigurePurchasable(PoolKind::PremiumPack, index, product);
        container = _premiumPacksSectionLayoutGroup.get();
        break;
      // These three sections leave container null and so skip SetWidth: their cells lie in grids,
      // and SizeGrids sets the cell size there.
      case ShopLocation::GoldBars: created = ConfigurePurchasable(PoolKind::GoldBars, index, product); break;
      case ShopLocation::Energy: created = ConfigurePurchasable(PoolKind::Energy, index, product); break;
      case ShopLocation::Consumables: created = ConfigurePurchasable(PoolKind::Consumable, index, product); break;
      case ShopLocation::Promotions:
        if (PromotionOf(product)) created = ConfigurePurchasable(PromotionPool(product), index, product);
        // Bundles and product tracks sit in containers of their own, yet their width is worked out
        // with the paddings of the promotion section's layout.
        container = _promotionSectionLayoutGroup.get();
        break;
      default: break;
    }
    // Reached without a cell when a fixed cell is not assigned, a pool gives nothing usable, or a
    // promotion lacks its metadata. The remaining products are still loaded.
    if (!created) continue;
    if (container) SetWidth(*created, container);
    Append(location, *created);
  }
  if (location == ShopLocation::ExternalShop)
    if (auto* external = _externalShopProductView.get()) {
      external->Configure();
      Append(location, *external);
    }
  // Runs after the cells are listed, so the new ones are listened to and get a timestamp now
  // instead of waiting for the next tick.
  PushTimestamps();
  if (auto* bar = sectionTabBarView.get()) bar->SetSectionPriority(static_cast<int>(location), priority);
}

// Fills the Rewards section from its pool. Unlike DidLoadProducts it pushes no timestamps, so
// these cells get theirs, and their visibility listener, with the next PushTimestamps, at the
// latest the one in DidLoadData.
void ShopView::DidLoadRewards(std::vector<ShopReward> rewards) {
  auto* pool = Pool(PoolKind::Reward);
  if (!pool) return;
  std::weak_ptr<ShopView> weak = SharedAs<ShopView>();
  for (std::size_t index = 0; index < rewards.size(); ++index) {
    auto* cell = dynamic_cast<RewardsShopProductView*>(pool->Get().get());
    if (!cell) continue;
    if (auto* object = cell->GetGameObject()) object->SetSiblingIndex(index);
    const auto product = rewards[index].first;
    // A checked reference instead of the raw pointer, because the callback can run long after this
    // loop, when the cell may be gone.
    Engine::ComponentRef<RewardsShopProductView> claimed = cell;
    cell->Configure(rewards[index], product, [weak, claimed] {
      auto self = weak.lock();
      auto* reward = claimed.get();
      if (!self || !reward) return;
      self->ShowIndicators();
      // The packs are read when the callback runs, not when the reward is loaded. The first id is
      // the one opened; an empty list sends 0.
      const auto& ids = reward->unopenedPacks().second;
      self->onOpenPack.Raise(reward->unopenedPacks().first, ids.empty() ? 0 : ids.front());
    });
    SetWidth(*cell, _rewardsSectionLayoutGroup.get());
    Append(ShopLocation::Rewards, *cell);
  }
}

// Gives the cells of all sections one and the same server time, so that countdowns in different
// cells agree. It does not look at _isReloading, unlike Tick, as the loads themselves call it.
void ShopView::PushTimestamps() {
  const std::int64_t now = Orvex::Core::ServerDateTime::CurrentTimestamp();
  std::weak_ptr<ShopView> weak = SharedAs<ShopView>();
  for (ShopLocation location : kSectionOrder) {
    // A copy, as a visibility change may rearrange the section; kept between calls (each section's
    // load pushes every section's timestamps again).
    _pushedCells.assign(_sections[location].begin(), _sections[location].end());
    for (auto* cell : _pushedCells) {
      // A cell listened to already keeps its one listener.
      if (!_visibilityTokens.contains(cell))
        _visibilityTokens[cell] = cell->onVisibilityChanged.Add([weak](Engine::GameObject* object) {
          if (auto self = weak.lock()) self->UpdateSectionVisibility(object);
        });
      // The listener is in place before this call, so a cell that hides itself on its very first
      // timestamp already updates its section's tab.
      cell->UpdateTimestamp(now);
    }
  }
}

// Schedules the two steps that end a load. Sizing waits for one end of frame and the reveal for a
// second one in a later frame, so the grids have their cell size before the content is shown.
// Neither task is awaited here.
void ShopView::DidLoadData() {
  PushTimestamps();
  std::weak_ptr<ShopView> weak = SharedAs<ShopView>();
  SizeGridsNextFrameAsync(weak).Forget();
  FinishLoadAsync(weak).Forget();
}

// Takes a weak pointer, so the wait does not keep a closed shop alive. The view is tested after
// the wait, because it may have been destroyed meanwhile.
Engine::Task<void> ShopView::SizeGridsNextFrameAsync(std::weak_ptr<ShopView> weak) {
  co_await Engine::WaitForEndOfFrame();
  if (auto self = weak.lock(); self && !self->IsDestroyed()) self->SizeGrids();
}

Engine::Task<void> ShopView::FinishLoadAsync(std::weak_ptr<ShopView> weak) {
  co_await Engine::WaitForEndOfFrame();
  co_await Engine::NextFrame();
  co_await Engine::WaitForEndOfFrame();
  auto self = weak.lock();
  if (!self || self->IsDestroyed()) co_return;
  // The tab bar is configured on the first load only; later reloads just switch its sections on
  // and off.
  if (!self->_didLoadData)
    if (auto* bar = self->sectionTabBarView.get()) bar->Configure(true);
  if (auto* indicator = self->_indicator.get()) indicator->SetDisabled(true);
  if (auto* content = self->_contentCanvasGroup.get())
    CanvasGroups::EnableCanvasGroup(*content, true, 0.2f, Engine::Ease::InOutSine, 0);
  // Ticks start again from here. _didLoadData stays true through later reloads, so
  // ScrollToLocation keeps working during them.
  self->_isReloading = false;
  self->_didLoadData = true;
}

// Fits the grid cells to the content's height. With a content height of 460, layout paddings of 40
// in all, grid paddings of 20 in all, two rows and a spacing of 20, a row is (460 - 40 - 20 - 20)
// / 2 = 190 high and, at the ratio 0.75, a cell is 142.5 wide. It needs the content's final
// rectangle, hence the wait before it.
void ShopView::SizeGrids() {
  auto* scroll = _scrollView.get();
  auto* content = scroll ? scroll->content.get() : nullptr;
  auto* layout = _contentHorizontalLayoutGroup.get();
  if (!content) return;
  Engine::Vector2 size{0, 0};
  for (const auto& reference : _consumablesSectionLayoutGroup) {
    auto* grid = reference.get();
    if (!grid) continue;
    // constraintCount is taken as the number of rows. At least one row is assumed, which keeps the
    // division below from dividing by zero.
    const int rows = std::max(grid->constraintCount(), 1);
    float height = content->rect().height;
    if (layout) height -= static_cast<float>(layout->padding().top + layout->padding().bottom);
    height -= static_cast<float>(grid->padding().top + grid->padding().bottom);
    // Two rows have one gap between them, so the spacing counts once less than the rows.
    height -= grid->spacing().y * static_cast<float>(rows - 1);
    const float row = height / static_cast<float>(rows);
    size = Engine::Vector2{_gridCellAspectRatio * row, row};
    grid->SetCellSize(size);
  }
  // Kept as the screens have it: the gold bars take the last grid's size.
  if (auto* goldBars = _goldBarsSectionLayoutGroup.get(); goldBars && !_consumablesSectionLayoutGroup.empty())
    goldBars->SetCellSize(size);
}

// ---- Indicators, purchases and visibility --------------------------------------------------------

void ShopView::ShowIndicators() {
  // Covers the cells of every section and not just the one tapped, so the whole shop reads as busy
  // until the presenter answers.
  for (ShopLocation location : kSectionOrder)
    for (auto* cell : _sections[location]) cell->ShowIndicator();
}

void ShopView::HideIndicators() {
  for (ShopLocation location : kSectionOrder)
    for (auto* cell : _sections[location]) cell->HideIndicator();
}

// Settles the view after a purchase. Starter and one-time products lose their Promotions cell,
// since they are not for sale again; for other products the first cell with that id is bound anew.
// A null product only ends the busy state.
void ShopView::DidBuyProduct(ProductViewModelPtr product) {
  if (!product) {
    HideIndicators();
    return;
  }
  const std::int64_t id = product->id;
  if (Contains(VNTShopConstants::starterProductIds, id) || Contains(VNTShopConstants::oneTimeProductIds, id)) {
    auto& promotions = _sections[ShopLocation::Promotions];
    const auto found = std::find_if(promotions.begin(), promotions.end(),
                                    [id](BaseShopProductView* cell) { return cell->product() && cell->product()->id == id; });
    if (found != promotions.end()) {
      // Copied out of the iterator, which is no longer valid after the erase below.
      BaseShopProductView* cell = *found;
      auto* object = cell->GetGameObject();
      if (object) object->SetActive(false);
      promotions.erase(found);
      // Called after the erase, so the tab is judged by the cells that remain and goes off if this
      // was the last one showing.
      UpdateSectionVisibility(object);
    }
  }
  HideIndicators();
  // Stops at the first match in kSectionOrder. The list may have lost its cell just above, in
  // which case nothing is found here.
  for (ShopLocation location : kSectionOrder)
    for (auto* cell : _sections[location])
      if (cell->product() && cell->product()->id == id) {
        cell->RefreshBinding();
        return;
      }
}

// Switches a tab according to whether at least one listed cell of its section is active. The
// section is found through the tab bar from the cell's object, so the cell need not be in
// _sections any more. An object the bar does not know changes nothing.
void ShopView::UpdateSectionVisibility(Engine::GameObject* cell) {
  auto* bar = sectionTabBarView.get();
  if (!bar || !cell) return;
  const auto* section = bar->GetSection(*cell);
  if (!section) return;
  // The bar's section indexes are ShopLocation values, as in the other SetSectionActive calls
  // here, so the cast leads straight back to the list.
  const auto location = static_cast<ShopLocation>(section->index);
  bool any = false;
  for (auto* shown : _sections[location])
    if (auto* object = shown->GetGameObject(); object && object->ActiveSelf()) any = true;
  bar->SetSectionActive(section->index, any);
}

void ShopView::DidRemoveUnopenedPack(ShopRewardPack) {
  // Kept: the reward cells stay out of the pool, hidden with their container.
  _sections[ShopLocation::Rewards].clear();
  if (auto* bar = sectionTabBarView.get()) bar->SetSectionActive(static_cast<int>(ShopLocation::Rewards), false);
}

// Passes the ticker's time to the cells, except during a reload. It walks copies of the lists, as
// an update can hide a cell and the listeners then run in the middle of the loop.
void ShopView::Tick(std::int64_t timestamp) {
  if (_isReloading) return;
  for (ShopLocation location : kSectionOrder)
    for (auto* cell : std::vector<BaseShopProductView*>(_sections[location])) cell->UpdateTimestamp(timestamp);
}

void ShopView::SetIsStoreConnected(bool isConnected) {
  if (auto* notice = _noStoreConnectionNotice.get())
    if (auto* object = notice->GetGameObject()) object->SetActive(!isConnected);
}

// Ignored until the first load has finished, because the tab bar is not configured before that.
// SetInitialTab is the call for the time before.
void ShopView::ScrollToLocation(ShopLocation location) {
  if (!_didLoadData) return;
  if (auto* bar = sectionTabBarView.get()) bar->ScrollToIndex(Clamp(location));
}

// Unset means no wish, so the bar keeps its own choice instead of being sent to a clamped index.
void ShopView::SetInitialTab(ShopLocation location) {
  if (location == ShopLocation::Unset) return;
  if (auto* bar = sectionTabBarView.get()) bar->SetInitialTab(Clamp(location));
}

// ---- Controller ----------------------------------------------------------------------------------

void ShopViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  // The load runs on its own from here; ViewDidLoad returns before any product is there.
  LoadAtEndOfFrameAsync(SharedAs<ShopViewController>()).Forget();
}

Engine::Task<void> ShopViewController::LoadAtEndOfFrameAsync(std::weak_ptr<ShopViewController> weak) {
  co_await Engine::WaitForEndOfFrame();
  // The strong pointer lives in the coroutine from here on, so the controller stays alive until
  // LoadDataAsync is done.
  auto self = weak.lock();
  if (!self || self->IsDestroyed()) co_return;
  const auto& context = self->context();
  const ShopLocation location =
      context ? Orvex::Core::Extensions::GetEnumValue<ShopLocation>(*context, ShopLocation::Unset) : ShopLocation::Unset;
  // Set before the load starts, so the bar knows the tab by the time FinishLoadAsync configures
  // it.
  if (self->view) self->view->SetInitialTab(location);
  if (const auto& presenter = self->presenter()) {
    auto task = presenter->LoadDataAsync(location);
    co_await task;
  }
}

// Connects the view's events to the presenter. There is one token per event, so a second round of
// subscriptions would overwrite the tokens of the first; _listening prevents that. The handlers
// hold the controller weakly and look up the presenter on each call.
void ShopViewController::AddListeners() {
  ViewController::AddListeners();
  if (!view || _listening) return;
  _listening = true;
  std::weak_ptr<ShopViewController> weak = SharedAs<ShopViewController>();
  auto originContext = [](Engine::RectTransform* origin) {
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    // Without an origin the context is still created, only without the "origin" key, so the
    // presenter gets a dictionary in both cases.
    if (origin) context->Set("origin", Orvex::Core::Value(origin->SharedAs<Engine::RectTransform>()));
    return context;
  };
  _tokens.virtualPurchase = view->onVirtualPurchase.Add(
      [weak, originContext](ProductViewModelPtr product, std::int64_t priceId, Engine::RectTransform* origin) {
        if (auto self = weak.lock(); self && self->presenter())
          self->presenter()->BuyProductVirtualAsync(product, priceId, originContext(origin)).Forget();
      });
  _tokens.iap = view->onIAP.Add([weak, originContext](ProductViewModelPtr product, Engine::RectTransform* origin) {
    if (auto self = weak.lock(); self && self->presenter())
      self->presenter()->BuyProductIAPAsync(product, originContext(origin)).Forget();
  });
  _tokens.external = view->onExternalPurchase.Add([weak, originContext](ProductViewModelPtr product, Engine::RectTransform* origin) {
    if (auto self = weak.lock(); self && self->presenter())
      self->presenter()->BuyProductExternalPurchaseAsync(product, originContext(origin)).Forget();
  });
  _tokens.watchAd = view->onWatchAd.Add(
      [weak, originContext](ProductViewModelPtr product, std::int64_t priceId, Engine::RectTransform* origin) {
        if (auto self = weak.lock(); self && self->presenter())
          self->presenter()->WatchVideoProductAsync(product, priceId, originContext(origin)).Forget();
      });
  _tokens.openPack = view->onOpenPack.Add([weak](ProductViewModelPtr product, std::int64_t packId) {
    if (auto self = weak.lock(); self && self->presenter()) self->presenter()->OpenPackAsync({product, packId});
  });
  if (auto* external = view->externalShopProductView()) {
    _tokens.externalShop = external->onExternalShopButtonClicked.Add([weak] {
      if (auto self = weak.lock(); self && self->presenter()) self->presenter()->OpenExternalShop();
    });
    // Remembered so that RemoveListeners takes the token back from the very cell it was added to,
    // whatever the view refers to by then.
    _listenedExternalShop = external;
  }
}

// Undoes AddListeners and calls the base last, the reverse of the order there. It may be called
// without a matching AddListeners: the flag and the null reference then skip the removals.
void ShopViewController::RemoveListeners() {
  if (view && _listening) {
    view->onVirtualPurchase.Remove(_tokens.virtualPurchase);
    view->onIAP.Remove(_tokens.iap);
    view->onExternalPurchase.Remove(_tokens.external);
    view->onWatchAd.Remove(_tokens.watchAd);
    view->onOpenPack.Remove(_tokens.openPack);
  }
  if (auto* external = _listenedExternalShop.get()) external->onExternalShopButtonClicked.Remove(_tokens.externalShop);
  _listenedExternalShop = nullptr;
  _listening = false;
  ViewController::RemoveListeners();
}

// Moves the listed navigation items in front of the screen or back again. It applies only when the
// shop lies over the current context; as an ordinary page it leaves the bar alone. Without a
// navigation stack or bar, and for items the bar does not have, nothing happens.
void ShopViewController::SetHighlighted(bool toFront) {
  if (presentationMode != Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext) return;
  auto stack = navigationController.lock();
  auto bar = stack ? stack->navigationBar() : nullptr;
  if (!bar) return;
  for (const auto& identifier : _highlightedNavigationBarItems) {
    if (!identifier) continue;
    auto item = bar->GetItemByIdentifier(*identifier);
    if (!item) continue;
    if (toFront)
      item->SendToFront(true);
    else
      item->SendToBack();
  }
}

void ShopViewController::ViewWillAppear(bool animated) {
  // Raised before the base handles the appearance and sent back only after the base has handled
  // the disappearance, so the items stay in front through both transitions.
  SetHighlighted(true);
  ViewController::ViewWillAppear(animated);
}

void ShopViewController::ViewDidDisappear(bool animated) {
  ViewController::ViewDidDisappear(animated);
  SetHighlighted(false);
}

}  // namespace VNT::Shop
