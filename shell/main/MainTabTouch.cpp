#include "shell/main/MainTabTouch.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/tabbar/BaseTabBarButton.h"
#include "framework/ui/layout/UIHorizontalLayoutGroup.h"
#include "game/navigation/MainTabBarView.h"
#include "game/ui/templates/TemplateParts.h"
#include "shell/main/MainTabViewController.h"
#include "shell/navigation/NavigationBarTemplate.h"

namespace VNT::Shell {

using namespace VNT::UI::Templates;

namespace {

// The tab bar's share of the screen's height, from the bottom.
constexpr float kBarHeight = 0.1f;

}  // namespace

void GiveMainTabsTouch(MainTabViewController& tabs, VNT::Startup::MainTabBarView& bar, Orvex::UI::BaseTabBarButton& button) {
  auto* screen = tabs.GetGameObject();
  // The window's canvas sizes its rect to the screen only when it has one, and only in the frames
  // after it is active: the pages are added as the screen starts, each one viewport long, so the
  // window has the screen's size from here on.
  if (auto* window = screen->Parent()) {
    auto& rect = Engine::RectTransform::GetOrAdd(*window);
    const Engine::Vector2 size{static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(size / 2);
  }
  if (!screen->GetComponent<Engine::GraphicRaycaster>()) screen->AddComponent<Engine::GraphicRaycaster>();
  Stretch(Engine::RectTransform::GetOrAdd(*screen));
  auto pages = Part("Pages", screen);
  // Between the tab bar and the navigation bar across the top.
  Band(*Engine::RectTransform::Of(pages.get()), kBarHeight, 1 - kNavigationBarHeight);
  auto scroll = pages->AddComponent<Orvex::CollectionView::UIScrollView>();
  auto* content = Engine::RectTransform::Of(Part("Content", pages.get()).get());
  content->SetPivot({0, 1});
  scroll->content = content;
  tabs.scrollView = scroll.get();
  Band(*Engine::RectTransform::Of(bar.GetGameObject()), 0, kBarHeight);
  if (auto* buttons = bar._tabsContainerRectTransform.get()) {
    Stretch(*buttons);
    buttons->GetGameObject()->AddComponent<Orvex::UI::UIHorizontalLayoutGroup>();
  }
  // Each copy of the button takes the touches on its share of the bar.
  button.GetGameObject()->AddComponent<Engine::Graphic>();
}

}  // namespace VNT::Shell
