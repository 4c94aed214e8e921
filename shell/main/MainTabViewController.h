#pragma once
// The main scene's main screen: a paged tab container, one page per available tab of the layout,
// the main tab bar below, and the container's own appear and disappear animations.
//
//   Configure()   removes every page; awaits the layout's available tabs; per tab, in order: its
//                 screen instantiated (waited for at once), a grid screen that never appeared has
//                 its tiles made transparent (its first appear reveals them), a copy of `_button`
//                 (icon and title shown, the tab as its definition, the badge identifiers only
//                 with hasTaskNotification) configured and added to the tab bar; then the pages,
//                 shown at InitialPage(initialIndex, count). An error ends it before any page.
//   TabWillChange a real change to a grid page that never appeared plays the grid's appear after
//                 `_initialGridAppearDelay` seconds.
//   GenerateAppear(mode) / GenerateDisappear(mode)   the container's own timeline, with the current
//                 grid page's joined at its start when the other screen is full screen.
//   DeepLinkMainTabMessage  scrolls to the tab, animated.
//   DeepLinkToStoreMessage  the store is the last available tab (asked again): already current →
//                 nothing; this screen on top → scroll there; a shop view on top → ScrollToLocation;
//                 otherwise the store overlay opens with {"ShopLocation": location}.
// Main thread.
#include <cstdint>
#include <memory>

#include "game/navigation/MainTabBarView.h"
#include "engine/async/Task.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/navigation/IContentRestrictionHandler.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"
#include "framework/presentation/presenters/DeepLinkMainTabMessage.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/tabbar/BaseTabBarButton.h"
#include "framework/presentation/tabs/BaseTabViewController.h"
#include "framework/presentation/tabs/LayoutDefinition.h"
#include "game/shop/presentation/ShopNavigation.h"

namespace VNT::Shell {

class MainTabView : public Orvex::Presentation::BaseViewControllerView {};

class MainTabViewController
    : public Orvex::Presentation::BaseTabViewController<MainTabView, Startup::MainTabBarView>,
      public Orvex::Core::ISubscriber<Shop::DeepLinkToStoreMessage>,
      public Orvex::Core::ISubscriber<Orvex::Presentation::DeepLinkMainTabMessage> {
 public:
  using PresentationMode = Orvex::Presentation::UIViewControllerPresentationMode;

  // ---- Editor data ----
  std::shared_ptr<Orvex::Presentation::LayoutDefinition> _layoutDefinition;
  Engine::ComponentRef<Orvex::UI::BaseTabBarButton> _button;
  std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> _storeOverlayDeepLinkDefinition;
  float _initialGridAppearDelay = 0;

  void Constructor(std::shared_ptr<Orvex::Presentation::IContentRestrictionHandler> contentRestrictionHandler,
                   std::shared_ptr<Orvex::Core::IMessageBus> messageBus);

  // Started without awaiting; the task ends when the pages are set (or with the error that stopped it).
  Engine::Task<void> Configure();
  void TabWillChange(std::int32_t fromTab, std::int32_t toTab) override;
  Engine::Sequence GenerateAppear(PresentationMode fromPresentationMode);
  Engine::Sequence GenerateDisappear(PresentationMode toPresentationMode);
  using BaseTabViewController::GenerateAppear;
  using BaseTabViewController::GenerateDisappear;

  void OnMessage(const Orvex::Presentation::DeepLinkMainTabMessage& message) override;
  void OnMessage(const Shop::DeepLinkToStoreMessage& message) override;

  // The layout's initialIndex while it is below count − 1, else 0.
  static std::int32_t InitialPage(std::int32_t initialIndex, std::size_t availableTabs);

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  Engine::Task<void> ShowStoreAsync(Shop::ShopLocation location);
  Engine::Task<Orvex::Presentation::LayoutDefinition::TabList> AvailableTabsAsync() const;
  Engine::Sequence Combined(Engine::Sequence own, bool withGrid, bool appear);

  std::shared_ptr<Orvex::Presentation::IContentRestrictionHandler> _contentRestrictionHandler;
  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
};

}  // namespace VNT::Shell
