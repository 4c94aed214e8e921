#pragma once
// UITabViewController: a screen whose content is a row (or column) of child screens, the pages, of
// which one is shown at a time. The pages sit side by side, one viewport each, in a paginated
// UIScrollView; the player pages by swiping or through an optional tab bar, code by index.
//
//   UITabViewController<TView, TDefinition, TTabBar>                          the container
//   UITabViewController<TView, TViewInterface, TPresenter, TDefinition, TTabBar> with a presenter
//
//   tabs->SetViewControllers({roster, market, shop}, 1);   // market first, without animation
//   tabs->ScrollToTab(2, true);                             // at the end of this frame
//
// Every page change is made by the scroll view (ScrollToPage acts at the end of the frame and
// clamps to the pages there are) and turned into the pages' lifecycle here. One change a -> b:
//   will-change: onTabWillChange(a, b), TabWillChange(a, b), a.ViewWillDisappear(false),
//                b.ViewWillAppear(false)
//   the scroll:  onNormalizedPositionChanged, TabNormalizedPositionChanged, visibility update,
//                on every position change
//   did-change:  onTabDidChange(a, b), TabDidChange(a, b), a.ViewDidDisappear(false),
//                b.ViewDidAppear(false), tab bar SetSelectedTab(b, false), visibility update
// A change to the same page raises both events and both tab hooks and stops there. An index that
// names no page (no pages, or one left from pages that were replaced) gets no lifecycle call.
// The first change after SetViewControllers runs from -1, so the first page only appears.
//
// Only the current page gets the container's own appear/disappear calls; only pages that
// intersect the visible window keep their root canvas on (disabling the container's root canvas
// turns every page's off; enabling it turns on those in view).
//
// Ownership: the container owns its pages (they become children of the scroll view's content;
// RemoveAllTabs destroys them). The scroll view and the tab bar are parts of its template, held
// by ComponentRef. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/screens/TypedUIViewController.h"
#include "framework/presentation/tabs/TabPaging.h"
#include "framework/presentation/tabs/UITabViewControllerFlowMode.h"

namespace Orvex::Presentation {

// What holders of a tab container of any type read: its current page and the did-change event.
class IUITabViewController {
 public:
  virtual ~IUITabViewController() = default;
  virtual std::shared_ptr<UIViewController> currentViewController() const = 0;
  // onTabDidChange (from, to).
  virtual Engine::Event<std::int32_t, std::int32_t>& tabDidChange() = 0;
};

namespace internal {

// The presenter part of the tab family's presenter forms: injected, bound to the view as
// TViewInterface at once (a view that is not one is a cast error; the presenter stays stored,
// unbound) and unbound after the rest of the destroy step.
template <class Base, class TViewInterface, class TPresenter>
class TabPresenterForm : public Base {
 public:
  void Constructor(std::shared_ptr<TPresenter> presenter) {
    _presenter = presenter;
    BindPresenter<TViewInterface>(*presenter, this->view);
  }
  const std::shared_ptr<TPresenter>& presenter() const noexcept { return _presenter; }

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    Base::CollectInjectionMethods(methods);
    methods.Add(&TabPresenterForm::Constructor);
  }
  void OnDestroy() override {
    Base::OnDestroy();
    if (_presenter) _presenter->Unbind();
  }

  std::shared_ptr<TPresenter> _presenter;
};

}  // namespace internal

template <class TView, class TDefinitionOrViewInterface, class TTabBarOrPresenter, class TDefinition = void,
          class TTabBar = void>
class UITabViewController;

template <class TView, class TDefinition, class TTabBar>
class UITabViewController<TView, TDefinition, TTabBar, void, void> : public TypedUIViewController<TView, TDefinition>,
                                                                     public IUITabViewController {
  using Base = TypedUIViewController<TView, TDefinition>;

 public:
  using ViewControllerList = std::vector<std::shared_ptr<UIViewController>>;

  // ---- Editor data ----------------------------------------------------------------------------
  UITabViewControllerFlowMode _flowMode = UITabViewControllerFlowMode::Horizontal;
  bool _isAnimated = true;       // a selection on the tab bar scrolls with animation
  bool _gesturesEnabled = true;  // the scroll view accepts drags (swipe paging)
  Engine::ComponentRef<CollectionView::UIScrollView> scrollView;
  bool _hasTabBar = false;
  Engine::ComponentRef<TTabBar> _tabBar;

  Engine::Event<std::int32_t, std::int32_t> onTabWillChange;  // (from, to)
  Engine::Event<std::int32_t, std::int32_t> onTabDidChange;   // (from, to)
  Engine::Event<Engine::Vector2> onNormalizedPositionChanged;

  // ---- Pages ----------------------------------------------------------------------------------
  // The scroll view's current page; -1 before any page was shown.
  std::int32_t currentTab() const {
    auto* scroll = scrollView.get();
    return scroll ? scroll->currentPage() : -1;
  }
  // The page at currentTab, or none.
  std::shared_ptr<UIViewController> currentViewController() const override { return PageAt(currentTab()); }
  Engine::Event<std::int32_t, std::int32_t>& tabDidChange() override { return onTabDidChange; }
  const ViewControllerList& viewControllers() const noexcept { return _viewControllers; }

  void AddViewController(std::shared_ptr<UIViewController> viewController) {
    if (!viewController) return;
    auto* scroll = scrollView.get();
    if (scroll) internal::AddPageLength(*scroll, _flowMode);
    _viewControllers.push_back(viewController);
    viewController->SetNavigationController(this->navigationController.lock());
    viewController->SetContext(this->context());
    Engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (content && viewController->GetGameObject()) viewController->GetGameObject()->SetParent(content->GetGameObject());
  }
  // Appends the pages in order after those present, then asks for `initialIndex` without animation.
  void SetViewControllers(ViewControllerList viewControllers, std::int32_t initialIndex) {
    for (auto& viewController : viewControllers) AddViewController(std::move(viewController));
    if (auto* scroll = scrollView.get()) scroll->ScrollToPage(initialIndex, false);
  }
  // Destroys every page, last to first; the tab bar's buttons and the current page stay.
  void RemoveAllTabs() {
    if (auto* scroll = scrollView.get()) internal::ResetContentSize(*scroll);
    for (auto it = _viewControllers.rbegin(); it != _viewControllers.rend(); ++it)
      if (*it && (*it)->GetGameObject()) Engine::Destroy((*it)->GetGameObject());
    _viewControllers.clear();
  }
  void ScrollToTab(std::int32_t tab, bool animated) {
    if (auto* scroll = scrollView.get()) scroll->ScrollToPage(tab, animated);
  }
  void SetFlowMode(UITabViewControllerFlowMode flowMode) {
    _flowMode = flowMode;
    if (auto* scroll = scrollView.get()) internal::ApplyFlowMode(*scroll, flowMode, _gesturesEnabled);
  }

  // ---- Screen hooks ---------------------------------------------------------------------------
  // The pages are kept here, never collected as child screens.
  bool _autoManageChildViewControllers() const override { return false; }

  void ViewDidLoad() override {
    Base::ViewDidLoad();
    auto* scroll = scrollView.get();
    if (!scroll) return;
    scroll->isPaginated = true;
    SetFlowMode(_flowMode);
    internal::ResetContentSize(*scroll);
    // Pages set before the screen started (its owner configured it first) keep their length.
    for (std::size_t i = 0; i < _viewControllers.size(); ++i) internal::AddPageLength(*scroll, _flowMode);
    // A reopened (preloaded) screen loads again; its listeners are not added twice.
    StopListening();
    std::weak_ptr<UITabViewController> weak = this->template SharedAs<UITabViewController>();
    _pageWillChangeToken = scroll->OnPageWillChange.Add([weak](std::int32_t previous, std::int32_t current) {
      if (auto self = weak.lock()) self->PageWillChange(previous, current);
    });
    _pageDidChangeToken = scroll->OnPageDidChange.Add([weak](std::int32_t previous, std::int32_t current) {
      if (auto self = weak.lock()) self->PageDidChange(previous, current);
    });
    _valueChangedToken = scroll->onValueChanged.Add([weak](Engine::Vector2 position) {
      if (auto self = weak.lock()) self->ValueChanged(position);
    });
    _listenedScrollView = scroll;
    if (_hasTabBar) ListenToTabBar();
  }
  void ViewWillAppear(bool animated) override {
    Base::ViewWillAppear(animated);
    if (auto page = currentViewController()) page->ViewWillAppear(animated);
  }
  void ViewDidAppear(bool animated) override {
    Base::ViewDidAppear(animated);
    if (auto page = currentViewController()) page->ViewDidAppear(animated);
  }
  void ViewWillDisappear(bool animated) override {
    Base::ViewWillDisappear(animated);
    if (auto page = currentViewController()) page->ViewWillDisappear(animated);
  }
  void ViewDidDisappear(bool animated) override {
    Base::ViewDidDisappear(animated);
    if (auto page = currentViewController()) page->ViewDidDisappear(animated);
  }
  void HandleDestroy() override {
    Base::HandleDestroy();
    for (const auto& page : ViewControllerList(_viewControllers))
      if (page) page->HandleDestroy();
  }
  void SetInteractable(bool interactable) override {
    Base::SetInteractable(interactable);
    for (const auto& page : ViewControllerList(_viewControllers))
      if (page) page->SetInteractable(interactable);
  }
  void SetNavigationController(std::shared_ptr<UINavigationController> navigationController) override {
    Base::SetNavigationController(navigationController);
    for (const auto& page : ViewControllerList(_viewControllers))
      if (page) page->SetNavigationController(navigationController);
  }
  void SetRootCanvasEnabled(bool isEnabled) override {
    Base::SetRootCanvasEnabled(isEnabled);
    if (isEnabled) {
      EnableVisibleTabs(NormalizedPosition());
      return;
    }
    for (const auto& page : ViewControllerList(_viewControllers))
      if (page) page->SetRootCanvasEnabled(false);
  }

  // ---- Tab hooks (empty here) -------------------------------------------------------------------
  virtual void TabWillChange(std::int32_t fromTab, std::int32_t toTab) {}
  virtual void TabDidChange(std::int32_t fromTab, std::int32_t toTab) {}
  virtual void TabNormalizedPositionChanged(Engine::Vector2 normalizedPosition) {}

  // ---- Visibility -------------------------------------------------------------------------------
  // Every position is read from the scroll view and the pages now; the argument is not used.
  void EnableVisibleTabs(Engine::Vector2 normalizedPosition) {
    (void)normalizedPosition;
    if (!scrollView.get()) return;
    const internal::TabBounds window = CalculateContentBounds();
    for (const auto& page : ViewControllerList(_viewControllers)) {
      if (!page || !page->GetGameObject()) continue;
      auto* rect = page->GetGameObject()->TransformComponent();
      auto* pageRect = dynamic_cast<Engine::RectTransform*>(rect);
      if (!pageRect) continue;
      page->SetRootCanvasEnabled(internal::IsPageInView(window, CalculatePageBoundsFromRectTransform(*pageRect)));
    }
  }
  internal::TabBounds CalculateContentBounds() const {
    auto* scroll = scrollView.get();
    return scroll ? internal::ContentBounds(*scroll, _flowMode) : internal::TabBounds{0, 0};
  }
  internal::TabBounds CalculatePageBoundsFromRectTransform(const Engine::RectTransform& pageRectTransform) const {
    return internal::PageBounds(pageRectTransform, _flowMode);
  }
  static bool IsAnyPointInRange(std::int32_t contentMin, std::int32_t contentMax, std::span<const std::int32_t> points) {
    return internal::AnyPointInRange(contentMin, contentMax, points);
  }

 protected:
  void OnDestroy() override {
    Base::OnDestroy();
    StopListening();
    // Whether or not _hasTabBar is set; removing what was never added changes nothing.
    if (_tabSelectedAttached) {
      *_tabSelectedAttached = false;
      _tabSelectedAttached.reset();
    }
  }

  void PageWillChange(std::int32_t previousPage, std::int32_t currentPage) {
    onTabWillChange.Raise(previousPage, currentPage);
    TabWillChange(previousPage, currentPage);
    if (previousPage == currentPage) return;
    if (auto page = PageAt(previousPage)) page->ViewWillDisappear(false);
    if (auto page = PageAt(currentPage)) page->ViewWillAppear(false);
  }
  void PageDidChange(std::int32_t previousPage, std::int32_t currentPage) {
    onTabDidChange.Raise(previousPage, currentPage);
    TabDidChange(previousPage, currentPage);
    if (previousPage == currentPage) return;
    if (auto page = PageAt(previousPage)) page->ViewDidDisappear(false);
    if (auto page = PageAt(currentPage)) page->ViewDidAppear(false);
    if (_hasTabBar)
      if (auto* bar = _tabBar.get()) bar->SetSelectedTab(currentPage, false);
    EnableVisibleTabs(NormalizedPosition());
  }
  void ValueChanged(Engine::Vector2 normalizedPosition) {
    onNormalizedPositionChanged.Raise(normalizedPosition);
    TabNormalizedPositionChanged(normalizedPosition);
    EnableVisibleTabs(normalizedPosition);
  }
  void TabSelected(std::int32_t newIndex) {
    if (auto* scroll = scrollView.get()) scroll->ScrollToPage(newIndex, _isAnimated);
  }

  // The pages in order; a page's index here is its page number.
  ViewControllerList _viewControllers;

 private:
  // An index names a page when it lies in the list; anything else (-1, an index left from pages
  // that were replaced, any index of an empty list) names none.
  std::shared_ptr<UIViewController> PageAt(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(_viewControllers.size())) return nullptr;
    return _viewControllers[static_cast<std::size_t>(index)];
  }
  Engine::Vector2 NormalizedPosition() const {
    auto* scroll = scrollView.get();
    return scroll ? scroll->normalizedPosition() : Engine::Vector2{};
  }
  // The bar holds one callback: TabSelected is chained after whatever it held, and removing it
  // leaves the chain calling only that.
  void ListenToTabBar() {
    auto* bar = _tabBar.get();
    if (!bar || _tabSelectedAttached) return;
    auto attached = std::make_shared<bool>(true);
    std::weak_ptr<UITabViewController> weak = this->template SharedAs<UITabViewController>();
    bar->onTabSelected = [previous = bar->onTabSelected, attached, weak](int index) {
      if (previous) previous(index);
      if (!*attached) return;
      if (auto self = weak.lock()) self->TabSelected(index);
    };
    _tabSelectedAttached = std::move(attached);
  }
  void StopListening() {
    auto* scroll = _listenedScrollView.get();
    if (scroll) {
      if (_pageWillChangeToken) scroll->OnPageWillChange.Remove(*_pageWillChangeToken);
      if (_pageDidChangeToken) scroll->OnPageDidChange.Remove(*_pageDidChangeToken);
      if (_valueChangedToken) scroll->onValueChanged.Remove(*_valueChangedToken);
    }
    _pageWillChangeToken.reset();
    _pageDidChangeToken.reset();
    _valueChangedToken.reset();
  }

  Engine::ComponentRef<CollectionView::UIScrollView> _listenedScrollView;
  std::optional<Engine::Event<>::Token> _pageWillChangeToken, _pageDidChangeToken, _valueChangedToken;
  std::shared_ptr<bool> _tabSelectedAttached;
};

template <class TView, class TViewInterface, class TPresenter, class TDefinition, class TTabBar>
class UITabViewController
    : public internal::TabPresenterForm<UITabViewController<TView, TDefinition, TTabBar>, TViewInterface, TPresenter> {};

}  // namespace Orvex::Presentation
