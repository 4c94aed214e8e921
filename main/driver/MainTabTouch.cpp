// The main tab screen's parts a player touches, where the game has editor data vnt lacks: the
// pages side by side in a paging scroll view above the tab bar, and the bar's buttons in a row
// along the bottom, each taking the touch on its own rect.
#include "engine/core/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/tabbar/BaseTabBarButton.h"
#include "game/navigation/MainTabBarView.h"
#include "game/ui/templates/TemplateParts.h"
#include "main/driver/Scenes.h"
#include "shell/main/MainTabViewController.h"

namespace VNT::Driver {

using VNT::UI::Templates::Band;
using VNT::UI::Templates::MakeRow;
using VNT::UI::Templates::Part;
using VNT::UI::Templates::Stretch;
using VNT::UI::Templates::TakeTouches;

namespace {

// The share of the screen's height the tab bar takes at the bottom.
constexpr float kBarHeight = 0.1f;

// The editor lays the pages out one viewport each, side by side, the content as wide as the pages
// together; kept so when the screen's size is known only after the pages were added.
class PageSizer final : public Engine::Component {
 public:
  void LateUpdate() override {
    auto* scroll = GetGameObject()->GetComponent<Orvex::CollectionView::UIScrollView>().get();
    auto* content = scroll ? scroll->content.get() : nullptr;
    auto* viewport = scroll ? scroll->viewportRect() : nullptr;
    if (!content || !viewport) return;
    const Engine::Vector2 size = viewport->rect().size();
    float width = 0;
    for (const auto& child : content->GetGameObject()->Children()) {
      auto* page = Engine::RectTransform::Of(child.get());
      if (!page || !child->ActiveSelf()) continue;
      const Engine::Vector2 position{width + size.x / 2, 0};
      if (page->anchorMin() != Engine::Vector2{0, 0} || page->anchorMax() != Engine::Vector2{0, 1}) {
        page->SetAnchorMin({0, 0});
        page->SetAnchorMax({0, 1});
        page->SetPivot({0.5f, 0.5f});
      }
      if (page->sizeDelta() != Engine::Vector2{size.x, 0}) page->SetSizeDelta({size.x, 0});
      if (page->anchoredPosition() != position) page->SetAnchoredPosition(position);
      width += size.x;
    }
    if (content->sizeDelta().x != width) content->SetSizeDelta({width, 0});
  }
};

}  // namespace

void GiveMainTabTouch(VNT::Shell::MainTabViewController& tabs, VNT::Startup::MainTabBarView& bar) {
  auto* screen = tabs.GetGameObject();
  Stretch(Engine::RectTransform::GetOrAdd(*screen));
  if (!screen->GetComponent<Engine::GraphicRaycaster>()) screen->AddComponent<Engine::GraphicRaycaster>();
  // The pages: the tab container lays them out in the content, one viewport each.
  auto pages = Part("Pages", screen);
  Band(*Engine::RectTransform::Of(pages.get()), kBarHeight, 1);
  auto scroll = pages->AddComponent<Orvex::CollectionView::UIScrollView>();
  auto& content = Engine::RectTransform::GetOrAdd(*Part("Content", pages.get()));
  content.SetPivot({0, 0.5f});
  scroll->content = &content;
  tabs.scrollView = scroll.get();
  pages->AddComponent<PageSizer>();
  // The bar: its buttons share the row, each a graphic that takes the touch.
  Band(Engine::RectTransform::GetOrAdd(*bar.GetGameObject()), 0, kBarHeight);
  if (auto* container = bar._tabsContainerRectTransform.get()) {
    Stretch(*container);
    MakeRow(*container->GetGameObject(), true);
  }
  if (auto* button = tabs._button.get()) TakeTouches(*button->GetGameObject());
}

}  // namespace VNT::Driver
