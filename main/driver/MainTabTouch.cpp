// The main tab screen's parts for touch, as its editor template lays them out: the pages side by
// side in a paging scroll view over the upper nine tenths, the bar's buttons side by side along
// the bottom tenth, and a raycaster on the screen's canvas, so a tap on a tab button pages to its
// tab and a tap on a page reaches what the page made touchable.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "game/navigation/MainTabBarView.h"
#include "game/ui/templates/TemplateParts.h"
#include "main/driver/Scenes.h"
#include "shell/main/MainTabViewController.h"

namespace VNT::Driver {

using namespace VNT::UI::Templates;

namespace {

constexpr float kBarHeight = 0.1f;

// A row that gives each child an equal share of its width and its full height.
void EqualRow(Engine::GameObject& object) {
  auto row = object.AddComponent<Engine::HorizontalLayoutGroup>();
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  row->SetChildForceExpandWidth(true);
  row->SetChildForceExpandHeight(true);
}

// Keeps the scroll content one viewport wide per page. The tab container grows it page by page,
// but its load resets it, and here the load comes after the pages (the restriction checks answer
// at once), which would leave a strip of no pages that pages nowhere.
class PageStrip final : public Engine::Component {
 public:
  void LateUpdate() override {
    auto tabs = _tabs.lock();
    auto* scroll = tabs ? tabs->scrollView.get() : nullptr;
    auto* content = scroll ? scroll->content.get() : nullptr;
    auto* viewport = scroll ? scroll->viewportRect() : nullptr;
    if (!content || !viewport) return;
    const float width = viewport->rect().width * static_cast<float>(tabs->viewControllers().size());
    if (content->sizeDelta().x != width) content->SetSizeDelta({width, 0});
  }

  std::weak_ptr<VNT::Shell::MainTabViewController> _tabs;
};

void Band(Engine::RectTransform& rect, float bottom, float top) {
  Stretch(rect);
  rect.SetAnchorMin({0, bottom});
  rect.SetAnchorMax({1, top});
}

}  // namespace

void GiveMainTabTouch(VNT::Shell::MainTabViewController& tabs, VNT::Startup::MainTabBarView& bar) {
  auto* screen = tabs.GetGameObject();
  if (!screen->GetComponent<Engine::GraphicRaycaster>()) screen->AddComponent<Engine::GraphicRaycaster>();
  // The window's root canvas takes the screen's size through its rect; the tab screen fills it.
  if (auto* window = screen->Parent()) Engine::RectTransform::GetOrAdd(*window);
  Stretch(Engine::RectTransform::GetOrAdd(*screen));

  // The pages: the scroll content grows by one viewport per page (the tab container adds it), the
  // row shares it out.
  auto pages = Part("Pages", screen);
  Band(*Engine::RectTransform::Of(pages.get()), kBarHeight, 1);
  auto scroll = pages->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto content = Part("Content", pages.get());
  auto& contentRect = *Engine::RectTransform::Of(content.get());
  contentRect.SetAnchorMin({0, 0});
  contentRect.SetAnchorMax({0, 1});
  contentRect.SetPivot({0, 0.5f});
  contentRect.SetOffsetMin({0, 0});
  contentRect.SetOffsetMax({0, 0});
  EqualRow(*content);
  scroll->content = &contentRect;
  tabs.scrollView = scroll.get();
  pages->AddComponent<PageStrip>()->_tabs = tabs.SharedAs<VNT::Shell::MainTabViewController>();

  // The bar along the bottom: its buttons in a row, each copy taking the touch on its share.
  Band(Engine::RectTransform::GetOrAdd(*bar.GetGameObject()), 0, kBarHeight);
  if (auto* row = bar._tabsContainerRectTransform.get()) {
    Stretch(*row);
    EqualRow(*row->GetGameObject());
  }
  if (auto* button = tabs._button.get())
    if (button->GetGameObject()->GetComponents<Engine::Graphic>().empty()) button->GetGameObject()->AddComponent<Engine::Graphic>();
}

}  // namespace VNT::Driver
