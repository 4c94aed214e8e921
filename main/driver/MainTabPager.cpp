#include "main/driver/MainTabPager.h"

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/tabbar/BaseTabBarButton.h"
#include "game/navigation/MainTabBarView.h"
#include "game/ui/templates/TemplateParts.h"
#include "shell/main/MainTabViewController.h"

namespace VNT::Driver {

using namespace VNT::UI::Templates;

namespace {
// The bar's share of the screen's height.
constexpr float kBarHeight = 0.1f;

}  // namespace

void GiveMainTabPager(VNT::Shell::MainTabViewController& tabs, VNT::Startup::MainTabBarView& bar) {
  auto* screen = tabs.GetGameObject();
  // The window the screen is made in takes the screen's rectangle from its root canvas.
  if (auto* window = screen->Parent()) Engine::RectTransform::GetOrAdd(*window);
  Stretch(Engine::RectTransform::GetOrAdd(*screen));
  if (!screen->GetComponent<Engine::GraphicRaycaster>()) screen->AddComponent<Engine::GraphicRaycaster>();
  // The pages come first in the hierarchy, so the bar is in front of them.
  auto pages = Part("Pages", screen);
  pages->SetSiblingIndex(0);
  auto* pagesRect = Engine::RectTransform::Of(pages.get());
  pagesRect->SetAnchorMin({0, kBarHeight});
  pagesRect->SetAnchorMax({1, 1});
  pagesRect->SetOffsetMin({0, 0});
  pagesRect->SetOffsetMax({0, 0});
  auto scroll = pages->AddComponent<Orvex::CollectionView::UIScrollView>();
  auto content = Part("Content", pages.get());
  scroll->content = Engine::RectTransform::Of(content.get());
  tabs.scrollView = scroll.get();
  // The pages in view show once they have their size: the screen decided that while they had none.
  std::weak_ptr<VNT::Shell::MainTabViewController> screenRef = tabs.SharedAs<VNT::Shell::MainTabViewController>();
  SizePages(*scroll, [screenRef] {
    if (auto shown = screenRef.lock()) shown->EnableVisibleTabs({});
  });

  auto* barRect = &Engine::RectTransform::GetOrAdd(*bar.GetGameObject());
  barRect->SetAnchorMin({0, 0});
  barRect->SetAnchorMax({1, kBarHeight});
  barRect->SetOffsetMin({0, 0});
  barRect->SetOffsetMax({0, 0});
  if (auto* tabsRect = bar._tabsContainerRectTransform.get()) {
    Stretch(*tabsRect);
    auto row = tabsRect->GetGameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetChildControlWidth(true);
    row->SetChildControlHeight(true);
    row->SetChildForceExpandWidth(true);
    row->SetChildForceExpandHeight(true);
  }
  // Each copy of the button takes the touch on its own column of the band.
  if (auto* button = tabs._button.get())
    if (button->GetGameObject()->GetComponents<Engine::Graphic>().empty()) button->GetGameObject()->AddComponent<Engine::Graphic>();
}

}  // namespace VNT::Driver
