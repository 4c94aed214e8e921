#pragma once
// Tab screens: tab containers (BaseTabViewController.h) that build their own pages and tab-bar
// buttons from designer-made TabDefinitions, keeping only the tabs whose content is available.
// Feature screens with tabs derive from them.
//
//   TabViewController<TView, TTabBar>
//   TabViewController<TView, TViewInterface, TPresenter, TTabBar>   with an injected presenter
//
// Order:
//   wake         injection: the restriction handler (then, in the presenter form, the presenter,
//                bound at once)
//   ViewDidLoad  the container's load; "initialTabIndex" of the route context replaces
//                _initialIndex (an int32 as it is, a text parsed as a decimal int32 — FormatException
//                or OverflowException otherwise, and the screen stays without pages; any other
//                value is ignored); a layout pass over _layoutGroups; SetupTabs scheduled for the end
//                of the frame
//   SetupTabs    per definition, in order and one at a time: await the availability check with
//                GetContext(); an unavailable tab gets neither page nor button; an available one
//                gets its screen (instantiated by key, waited for at once) and a copy of
//                _tabBarButton (ShowTitle, SetTitle, ShowIcon, SetIcon, SetTaskNotificationIdentifiers)
//                added to the tab bar; then SetViewControllers(pages, _initialIndex)
//   HandleDestroy  releases the screen's object with its pages (no call on the pages), while the
//                application runs
// So the n-th button and the n-th page belong to the n-th available tab, and _initialIndex counts
// available tabs (the scroll view clamps it). A failed check or instantiation stops the set-up
// with its error (logged as unobserved): no page is attached, the buttons already added stay, and
// the screens it had instantiated are released. A set-up whose screen was destroyed while it
// waited stops there and releases them too. Main thread.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/WeakGuard.h"
#include "engine/base/Exceptions.h"
#include "engine/core/Runtime.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "framework/core/foundation/Value.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/presentation/navigation/IContentRestrictionHandler.h"
#include "framework/presentation/navigation/TabDefinition.h"
#include "framework/presentation/screens/ScreenRelease.h"
#include "framework/presentation/tabs/BaseTabViewController.h"
#include "framework/presentation/tabbar/BaseTabBarButton.h"

namespace Orvex::Presentation {

namespace internal {

// Replaces `initialIndex` from the context's "initialTabIndex" (see the order above).
void ApplyInitialTabIndex(const Core::Dictionary& context, std::int32_t& initialIndex);
// The same from the lower-case "initialtabindex" some callers give, while the context has no
// "initialTabIndex" (which wins when both are given).
void ApplyLowerCaseInitialTabIndex(const Core::Dictionary& context, std::int32_t& initialIndex);
// Horizontal input, vertical input, horizontal layout, vertical layout, for each group in order.
void RunLayoutPass(const std::vector<std::shared_ptr<Engine::HorizontalOrVerticalLayoutGroup>>& groups);
// The tab's screen, instantiated by key and waited for at once; InvalidOperationException when
// its root carries no UIViewController.
std::shared_ptr<UIViewController> InstantiateTabScreen(const TabDefinition& tab);
// A configured copy of `buttonTemplate` (no parent) for `tab`.
UI::BaseTabBarButton* CopyTabButton(const UI::BaseTabBarButton& buttonTemplate, const TabDefinition& tab);
// Releases screens a set-up instantiated but never attached.
void ReleaseTabScreens(const std::vector<std::shared_ptr<UIViewController>>& screens);

}  // namespace internal

template <class TView, class TTabBarOrViewInterface, class TPresenter = void, class TTabBar = void>
class TabViewController;

template <class TView, class TTabBar>
class TabViewController<TView, TTabBar, void, void> : public BaseTabViewController<TView, TTabBar> {
  using Base = BaseTabViewController<TView, TTabBar>;

 public:
  // ---- Editor data ----------------------------------------------------------------------------
  std::vector<std::shared_ptr<Engine::HorizontalOrVerticalLayoutGroup>> _layoutGroups;
  std::int32_t _initialIndex = 0;
  std::vector<std::shared_ptr<TabDefinition>> _tabDefinitions;
  Engine::ComponentRef<UI::BaseTabBarButton> _tabBarButton;

  void Constructor(std::shared_ptr<IContentRestrictionHandler> contentRestrictionHandler) {
    _contentRestrictionHandler = std::move(contentRestrictionHandler);
  }

  void ViewDidLoad() override {
    Base::ViewDidLoad();
    if (const auto& context = this->context()) internal::ApplyInitialTabIndex(*context, _initialIndex);
    internal::RunLayoutPass(_layoutGroups);
    std::weak_ptr<TabViewController> weak = this->template SharedAs<TabViewController>();
    this->StartCoroutine(Core::Extensions::RunAtEndOfFrame(this->template SharedAs<Engine::Component>(), [weak] {
      if (auto self = weak.lock()) self->SetupTabs().Forget();
    }));
  }
  void HandleDestroy() override {
    if (Engine::Application::isPlaying()) ReleaseScreenObject(*this);
  }

  // The context handed to the restriction handler for every tab: a new empty map here.
  virtual std::shared_ptr<Core::Dictionary> GetContext() { return std::make_shared<Core::Dictionary>(); }

  Engine::Task<void> SetupTabs() {
    Engine::WeakGuard guard(this);
    std::vector<std::shared_ptr<UIViewController>> screens;
    const auto definitions = _tabDefinitions;
    const auto handler = _contentRestrictionHandler;
    if (!handler) throw Engine::InvalidOperationException("The tab screen has no content restriction handler.");
    try {
      for (const auto& tab : definitions) {
        if (!tab) continue;
        auto context = GetContext();
        const bool available =
            co_await handler->IsContentAvailableAsync(tab->isAlwaysAvailable, std::optional(tab->restrictions), context);
        auto self = guard.Lock();
        if (!self) {
          internal::ReleaseTabScreens(screens);  // the screen went while the check ran
          co_return;
        }
        if (!available) continue;
        screens.push_back(internal::InstantiateTabScreen(*tab));
        if (auto* buttonTemplate = self->_tabBarButton.get()) {
          auto* copy = internal::CopyTabButton(*buttonTemplate, *tab);
          if (auto* bar = self->_tabBar.get(); bar && copy) bar->AddTabButton(copy);
        }
      }
    } catch (...) {
      internal::ReleaseTabScreens(screens);
      throw;
    }
    auto self = guard.Lock();
    if (!self) {
      internal::ReleaseTabScreens(screens);
      co_return;
    }
    self->SetViewControllers(std::move(screens), self->_initialIndex);
  }

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    Base::CollectInjectionMethods(methods);
    methods.Add(&TabViewController::Constructor);
  }

 private:
  std::shared_ptr<IContentRestrictionHandler> _contentRestrictionHandler;
};

template <class TView, class TViewInterface, class TPresenter, class TTabBar>
class TabViewController
    : public internal::TabPresenterForm<TabViewController<TView, TTabBar>, TViewInterface, TPresenter> {};

}  // namespace Orvex::Presentation
