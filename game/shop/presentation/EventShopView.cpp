/*
 * Turns a loaded event model into two rows of pooled product cells, keeps their clocks running and
 * passes purchases on. Awake has to run first, because it creates the pools from which DidLoadData
 * takes its cells. DidLoadData files the cells in _sections, the shared lists that ticks,
 * indicators and purchase results walk. A purchase goes from a cell through onVirtualPurchase to
 * the controller and its presenter, and the answer returns through DidBuyProduct or the failure
 * call, both of which hide the indicators. _endTimestamp drives the countdown, with 0 meaning
 * there is none.
 */
#include "game/shop/presentation/EventShopView.h"

#include <algorithm>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/foundation/Value.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Shop {

namespace {

namespace CanvasGroups = Orvex::UI::CanvasGroupExtensions;
using Orvex::Economy::ProductViewModelPtr;

}  // namespace

EventShopRow EventShopRowOf(const ProductViewModelPtr& product) {
  // The checks run from the outside in, so each pointer is known to be set before the next test
  // reads through it. A null product is logged with id 0.
  if (!product || !product->entities || product->entities->empty() || !product->entities->front()) {
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI,
                              "Event shop product " + std::to_string(product ? product->id : 0) + " grants nothing; no cell.");
    return EventShopRow::None;
  }
  // Only the first entity counts: a product whose entities have types 2 and 1 is Small, because 2
  // falls to the default. Type 0 gets no cell and, unlike a missing entity, no log entry.
  switch (product->entities->front()->typeId) {
    case 0: return EventShopRow::None;
    case 1:
    case 3:
    case 4: return EventShopRow::Large;
    default: return EventShopRow::Small;
  }
}

// ---- Countdown text --------------------------------------------------------------------------------

std::string EventShopTimerTextBinding::Text(const EventShopViewModel& model) {
  std::int32_t seconds = model.GetEarnTimeRemainingInSeconds();
  // The last earning second still shows the earning time. With 0 seconds left to earn and 3600 to
  // the end, the text is the spending title if there is one, otherwise 3600 formatted.
  if (seconds < 1) {
    if (_hasSpendingDayTitle) return _spendLocalizedString.GetLocalizedString();
    seconds = model.GetTimeRemainingInSeconds();
  }
  return GetFormatTimer(seconds);
}

void EventShopTimerTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<EventShopViewModel> model) {
  if (!view || !model) return;
  view->SetText(Text(*model));
}

// ---- Waking and pools ------------------------------------------------------------------------------

void EventShopView::Awake() {
  BaseViewControllerView::Awake();
  Orvex::Core::InjectionUtils::HandleConstructorInjection(*this);
  _sections.clear();
  // Indexing the map creates the entry, so both rows exist as empty lists before any product is
  // loaded.
  _sections[true];
  _sections[false];
  if (auto* content = _contentCanvasGroup.get()) CanvasGroups::DisableCanvasGroup(*content, false);
  if (auto* indicator = _indicator.get()) indicator->SetEnabledWithDelay(0.2f);
  // The pools are only set up here; a missing template or container does not throw until a product
  // needs a cell of that row.
  _largeEntityObjectPool = MakePool(_packsTemplate.get(), _largeSectionRectTransform.get());
  _smallEntityObjectPool = MakePool(_currencyTemplate.get(), _smallSectionRectTransform.get());
}

void EventShopView::Start() {
  BaseViewControllerView::Start();
  // The flag prevents a second registration and tells OnDestroy whether there is one to take back.
  if (_timestampTicker && !_ticking) {
    _timestampTicker->AddListener(Orvex::Core::TimestampTickerUpdateMode::MainMenu, SharedAs<EventShopView>());
    _ticking = true;
  }
}

void EventShopView::OnDestroy() {
  // The listener goes before the pools are cleared, because Tick calls into the cells.
  if (_ticking && _timestampTicker) _timestampTicker->RemoveListener(SharedAs<EventShopView>());
  _ticking = false;
  if (_largeEntityObjectPool) _largeEntityObjectPool->Clear();
  if (_smallEntityObjectPool) _smallEntityObjectPool->Clear();
  BaseViewControllerView::OnDestroy();
}

std::shared_ptr<EventShopView::CellPool> EventShopView::MakePool(BaseShopProductView* cellTemplate, Engine::RectTransform* container) {
  Engine::ComponentRef<BaseShopProductView> templateRef = cellTemplate;
  Engine::ComponentRef<Engine::RectTransform> containerRef = container;
  CellPool::Options options;
  // The lambda holds component references instead of the raw arguments and resolves them on every
  // creation, so it finds out if the template or container has gone since Awake.
  options.create = [templateRef, containerRef]() -> std::shared_ptr<BaseShopProductView> {
    auto* source = templateRef.get();
    auto* parent = containerRef.get();
    if (!source || !source->GetGameObject() || !parent)
      throw Engine::InvalidOperationException("The event shop has no cell template here.");
    auto copy = Engine::Instantiate(*source->GetGameObject(), parent->GetGameObject());
    auto cell = copy->GetComponent<BaseShopProductView>();
    if (!cell) throw Engine::InvalidOperationException("The event shop's cell template has no cell.");
    return cell;
  };
  options.onGet = [](std::shared_ptr<BaseShopProductView>& cell) {
    if (auto* object = cell->GetGameObject()) object->SetActive(true);
  };
  options.onRelease = [](std::shared_ptr<BaseShopProductView>& cell) {
    if (auto* object = cell->GetGameObject()) object->SetActive(false);
  };
  // A cell may already have been destroyed along with its parent, so only a living one is
  // destroyed here.
  options.onDestroy = [](std::shared_ptr<BaseShopProductView>& cell) {
    if (!cell->IsDestroyed() && cell->GetGameObject()) Engine::Destroy(cell->GetGameObject());
  };
  options.collectionCheck = true;
  options.defaultCapacity = 3;
  options.maxSize = 10000;
  return std::make_shared<CellPool>(std::move(options));
}

// Returns the live list, which a later load can grow, so iterators into it must not be kept. The
// static empty list gives the reference something to point to before Awake.
const std::vector<BaseShopProductView*>& EventShopView::cells(bool large) const {
  static const std::vector<BaseShopProductView*> none;
  const auto found = _sections.find(large);
  return found == _sections.end() ? none : found->second;
}

std::vector<UI::BaseButton*> EventShopView::buttons() const {
  // The position is the link number that SetActiveDeeplinks compares and HandleDeeplink receives.
  // Reordering the list changes both, and an unset button stays in as null so that the later
  // numbers do not shift.
  return {playGamesButton.get(), watchAdsButton.get(), buyPacksButton.get(), missionsButton.get(), productTrackButton.get()};
}

// ---- Loading ---------------------------------------------------------------------------------------

void EventShopView::DidLoadData(std::shared_ptr<EventShopViewModel> model) {
  // Without a model nothing changes: the content stays hidden and the indicator is left as it is.
  if (!model) return;
  // The cells store the purchase callback, so it holds the view weakly and does not keep the
  // screen alive.
  std::weak_ptr<EventShopView> weak = SharedAs<EventShopView>();
  for (std::size_t index = 0; index < model->products.size(); ++index) {
    const auto& product = model->products[index];
    const EventShopRow row = EventShopRowOf(product);
    if (row == EventShopRow::None) continue;
    const bool large = row == EventShopRow::Large;
    auto* pool = large ? _largeEntityObjectPool.get() : _smallEntityObjectPool.get();
    if (!pool) continue;
    // The pools hand out the base cell type, but the purchase callbacks need a purchasable cell;
    // anything else is left out of the row.
    auto* cell = dynamic_cast<BaseShopPurchasableProductView*>(pool->Get().get());
    if (!cell) continue;
    // The index counts all products, not those of the row. For large, small, large the large row
    // receives 0 and 2, which still rise in the model's order.
    if (auto* object = cell->GetGameObject()) object->SetSiblingIndex(index);
    cell->Configure(
        product,
        [weak](std::int64_t priceId, Engine::RectTransform* origin, ProductViewModelPtr bought) {
          if (auto self = weak.lock()) {
            // The indicators go up before the event is raised; if a listener answered at once, the
            // opposite order would leave them showing after the purchase had ended.
            self->ShowIndicators();
            self->onVirtualPurchase.Raise(bought, priceId, origin);
          }
        },
        [](Engine::RectTransform*, ProductViewModelPtr) {}, [](Engine::RectTransform*, ProductViewModelPtr) {});
    if (auto* element = cell->layoutElement()) {
      // Width follows from the height left inside both paddings. A content height of 600, outer
      // padding of 20 + 20 and row padding of 10 + 10 leave 540, and a ratio of 0.6 then gives a
      // width of 324.
      float height = 0;
      if (auto* layout = _contentHorizontalLayoutGroup.get()) {
        height = layout->rectTransform()->rect().height - static_cast<float>(layout->padding().top + layout->padding().bottom);
      }
      // The two rows use different layout group types, so both branches are cast to the common
      // base that offers the padding.
      const Engine::LayoutGroup* container = large ? static_cast<const Engine::LayoutGroup*>(_largeSectionLayoutGroup.get())
                                                   : static_cast<const Engine::LayoutGroup*>(_smallSectionLayoutGroup.get());
      if (container) height -= static_cast<float>(container->padding().top + container->padding().bottom);
      const float width = height * cell->desiredAspectRatioBasedOnHeight;
      // Equal minimum and preferred widths leave the layout group no room to squeeze the cell and
      // spoil its ratio.
      element->SetMinWidth(width);
      element->SetPreferredWidth(width);
    }
    // The lists own nothing: a cell must stay alive for as long as its pointer is in here.
    _sections[large].push_back(cell);
  }
  // Replaces any value SetEndTimeStamp gave earlier, even with 0, which hides the countdown below
  // and makes Tick skip it.
  _endTimestamp = model->endTimestamp;
  if (auto* bindable = _eventShopBindableView.get()) bindable->Bind(model);
  if (auto* indicator = _indicator.get()) indicator->SetDisabled(true);
  if (auto* content = _contentCanvasGroup.get()) CanvasGroups::EnableCanvasGroup(*content, true, 0.2f, Engine::Ease::InOutSine, 0);
  if (_endTimestamp == 0)
    if (auto* timer = _timerCanvasGroup.get()) CanvasGroups::DisableCanvasGroup(*timer, false);
  SizeGrid();
}

void EventShopView::SizeGrid() {
  auto* scroll = _scrollView.get();
  auto* content = scroll ? scroll->content.get() : nullptr;
  auto* grid = _smallSectionLayoutGroup.get();
  if (!content || !grid) return;
  // The constraint count is read as the number of rows, so the grid must be constrained by rows.
  // The lower bound of 1 avoids a division by zero.
  const int rows = std::max(grid->constraintCount(), 1);
  float height = content->rect().height;
  if (auto* layout = _contentHorizontalLayoutGroup.get()) height -= static_cast<float>(layout->padding().top + layout->padding().bottom);
  height -= static_cast<float>(grid->padding().top + grid->padding().bottom);
  // There is one gap fewer than rows. With 600 high content, paddings of 40 and 20 in total, two
  // rows and a spacing of 15, 525 remain, so each row is 262.5 high and an aspect ratio of 0.8
  // makes the cells 210 wide.
  height -= grid->spacing().y * static_cast<float>(rows - 1);
  const float row = height / static_cast<float>(rows);
  grid->SetCellSize(Engine::Vector2{_gridCellAspectRatio * row, row});
}

void EventShopView::SetEventSprite(std::shared_ptr<Engine::Sprite> sprite) {
  auto* image = _sideBackgroundView.get();
  if (!image) return;
  image->SetSprite(std::move(sprite));
  // Opaque white shows the picture in its own colours, whatever tint the image had before.
  image->SetColor(Engine::Color{1, 1, 1, 1});
}

void EventShopView::SetActiveDeeplinks(std::vector<std::int32_t> activeIndex, std::int32_t amountOfDeeplinks) {
  const auto all = buttons();
  // Buttons beyond the amount keep their state: with active {0, 2} and an amount of 3, links 0 and
  // 2 are shown, 1 is hidden, and 3 and 4 are untouched. The signed type makes a negative amount a
  // loop that does not run.
  const std::int32_t count = std::min<std::int32_t>(static_cast<std::int32_t>(all.size()), amountOfDeeplinks);
  for (std::int32_t i = 0; i < count; ++i) {
    auto* button = all[static_cast<std::size_t>(i)];
    auto* object = button ? button->GetGameObject() : nullptr;
    auto* parent = object ? object->Parent() : nullptr;
    if (!parent) continue;
    // The parent is switched, so whatever surrounds the button goes with it. Buttons sharing a
    // parent would overrule each other, the last one winning.
    parent->SetActive(std::find(activeIndex.begin(), activeIndex.end(), i) != activeIndex.end());
  }
}

// ---- Ticks and purchases ---------------------------------------------------------------------------

void EventShopView::Tick(std::int64_t timestamp) {
  // Walks a copy of each list, so a cell whose update leads to a change of the list cannot break
  // the loop.
  for (bool large : {true, false})
    for (auto* cell : std::vector<BaseShopProductView*>(_sections[large])) cell->UpdateTimestamp(timestamp);
  if (_endTimestamp <= 0) return;
  auto* timer = _timerCanvasGroup.get();
  // With an end of 1000 the countdown still stands at 999 and goes at 1000. Setting the end to 0
  // stops later ticks from hiding it again, until SetEndTimeStamp gives a new one.
  if (_endTimestamp - timestamp < 1) {
    if (timer) CanvasGroups::DisableCanvasGroup(*timer, false);
    _endTimestamp = 0;
  } else if (timer && timer->alpha() == 0) {
    // Starts only from fully transparent, so a fade already under way is not restarted by the next
    // tick.
    CanvasGroups::EnableCanvasGroup(*timer, true, 0.2f, Engine::Ease::InOutSine, 0);
  }
}

void EventShopView::ShowIndicators() {
  for (bool large : {true, false})
    for (auto* cell : _sections[large]) cell->ShowIndicator();
}

void EventShopView::HideIndicators() {
  for (bool large : {true, false})
    for (auto* cell : _sections[large]) cell->HideIndicator();
}

void EventShopView::DidBuyProduct(ProductViewModelPtr product) {
  // Even a null product reaches HideIndicators, so the cells do not stay busy.
  if (product) {
    bool found = false;
    for (bool large : {true, false}) {
      for (auto* cell : _sections[large])
        if (cell->product() && cell->product()->id == product->id) {
          cell->Configure(product);
          found = true;
          break;
        }
      // The inner break leaves only the current row; this one keeps the small row from being
      // searched after a match in the large one.
      if (found) break;
    }
  }
  HideIndicators();
}

// ---- Controller ------------------------------------------------------------------------------------

void EventShopViewController::ViewDidLoad() {
  ModalViewController::ViewDidLoad();
  LoadAtEndOfFrameAsync(SharedAs<EventShopViewController>()).Forget();
}

// Static with a weak pointer, so waiting for the frame does not keep a closed screen alive. Once
// locked, self holds the controller until the presenter's load has finished.
Engine::Task<void> EventShopViewController::LoadAtEndOfFrameAsync(std::weak_ptr<EventShopViewController> weak) {
  co_await Engine::WaitForEndOfFrame();
  auto self = weak.lock();
  if (!self || self->IsDestroyed()) co_return;
  const auto& context = self->context();
  // A missing context or key gives 0, and the load is still started with it.
  const std::int64_t currencyId = context ? Orvex::Core::Extensions::GetLongValue(*context, "CurrencyIdentifier", 0) : 0;
  if (const auto presenter = self->presenter()) {
    auto task = presenter->LoadDataAsync(currencyId);
    co_await task;
  }
}

void EventShopViewController::AddListeners() {
  ModalViewController::AddListeners();
  if (!view || _listening) return;
  _listening = true;
  std::weak_ptr<EventShopViewController> weak = SharedAs<EventShopViewController>();
  _virtualPurchaseToken = view->onVirtualPurchase.Add([weak](ProductViewModelPtr product, std::int64_t priceId, Engine::RectTransform* origin) {
    auto self = weak.lock();
    if (!self || !self->presenter()) return;
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    // The purchase runs on after this callback returns, so the context takes a shared pointer to
    // the rectangle. Without an origin the key is simply absent.
    if (origin) context->Set("origin", Orvex::Core::Value(origin->SharedAs<Engine::RectTransform>()));
    self->presenter()->BuyProductVirtualAsync(product, priceId, context).Forget();
  });
  const auto all = view->buttons();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (!all[i]) continue;
    // The index is captured by value as the link number; skipped null buttons do not change the
    // numbers of the others.
    all[i]->onClick.Add([weak, i] {
      if (auto self = weak.lock(); self && self->presenter()) self->presenter()->HandleDeeplink(static_cast<std::int32_t>(i));
    });
  }
}

void EventShopViewController::RemoveListeners() {
  // Only the purchase subscription is taken back; the buttons die with the screen.
  if (view && _listening) view->onVirtualPurchase.Remove(_virtualPurchaseToken);
  _listening = false;
  ModalViewController::RemoveListeners();
}

}  // namespace VNT::Shop
