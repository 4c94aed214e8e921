#pragma once
// Shared pieces of the tab tests: a 400 × 400 screen holding a tab container (its scroll view,
// content and an optional tab bar of recording buttons), recording pages, and drags of the
// scroll view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/tabs/UITabViewController.h"
#include "framework/presentation/tests/NavigationTestSupport.h"
#include "framework/ui/tabbar/UITabBar.h"

namespace Orvex::Presentation::Testing {

// A tab bar that writes the selections it is asked for.
class RecordingTabBar : public UI::UITabBar {
 public:
  void SetSelectedTab(int index, bool notifyListeners) override {
    Log("bar:select " + std::to_string(index) + (notifyListeners ? " notify" : ""));
    UI::UITabBar::SetSelectedTab(index, notifyListeners);
  }
};

// Records the container's three events and its tab hooks beside the pages' hooks.
template <class Base>
class RecordingTabs : public Base {
 public:
  void TabWillChange(std::int32_t from, std::int32_t to) override {
    Log("TabWillChange " + std::to_string(from) + ">" + std::to_string(to));
  }
  void TabDidChange(std::int32_t from, std::int32_t to) override {
    Log("TabDidChange " + std::to_string(from) + ">" + std::to_string(to));
  }
};

inline std::string Change(const char* what, std::int32_t from, std::int32_t to) {
  return std::string(what) + " " + std::to_string(from) + ">" + std::to_string(to);
}

// Builds `TContainer` on an inactive 400 × 400 object under a screen-sized canvas, with a
// scroll view (viewport = its own rectangle) and its content, and optionally a tab bar with
// `buttons` buttons. Call Activate() to wake and start it.
template <class TContainer>
class TabHost {
 public:
  static constexpr float kSize = 400;

  explicit TabHost(int buttons = 0, const std::string& name = "Tabs") {
    Engine::Screen::SetSize(400, 400);
    canvasObject = Engine::GameObject::Create("Canvas");
    Engine::RectTransform::GetOrAdd(*canvasObject);
    canvasObject->AddComponent<Engine::Canvas>();
    object = Engine::GameObject::Create(name, canvasObject.get());
    object->SetActive(false);
    Fill(Engine::RectTransform::GetOrAdd(*object));
    container = object->AddComponent<TContainer>();
    auto scrollObject = Engine::GameObject::Create("Scroll", object.get());
    Fill(Engine::RectTransform::GetOrAdd(*scrollObject));
    scroll = scrollObject->AddComponent<CollectionView::UIScrollView>();
    scroll->inertia = false;
    scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
    auto contentObject = Engine::GameObject::Create("Content", scrollObject.get());
    content = &Engine::RectTransform::GetOrAdd(*contentObject);
    content->SetPivot({0, 1});
    scroll->content = content;
    container->scrollView = scroll.get();
    if (buttons > 0) {
      auto barObject = Engine::GameObject::Create("Bar", object.get());
      Engine::RectTransform::GetOrAdd(*barObject);
      bar = barObject->AddComponent<RecordingTabBar>();
      bar->_setSelectedTabOnAwake = false;
      for (int i = 0; i < buttons; ++i) {
        auto buttonObject = Engine::GameObject::Create("Button" + std::to_string(i), barObject.get());
        Engine::RectTransform::GetOrAdd(*buttonObject);
        tabButtons.push_back(buttonObject->AddComponent<UI::UITabBarButton>());
        bar->_tabButtons.emplace_back(tabButtons.back().get());
      }
      container->_hasTabBar = true;
      container->_tabBar = bar.get();
    }
    container->onTabWillChange.Add([](std::int32_t from, std::int32_t to) { Log(Change("will", from, to)); });
    container->onTabDidChange.Add([](std::int32_t from, std::int32_t to) { Log(Change("did", from, to)); });
  }

  void Activate() { object->SetActive(true); }

  // A drag of the scroll view from its centre by (dx, dy), in one step.
  void Drag(float dx, float dy) {
    Engine::PointerEventData data;
    data.pressPosition = {200, 200};
    data.position = data.pressPosition;
    scroll->OnInitializePotentialDrag(data);
    data.delta = {dx, dy};
    scroll->OnBeginDrag(data);
    data.position = {200 + dx, 200 + dy};
    scroll->OnDrag(data);
    scroll->OnEndDrag(data);
  }
  void Click(int button) {
    Engine::PointerEventData click;
    tabButtons[static_cast<size_t>(button)]->OnPointerClick(click);
  }

  static void Fill(Engine::RectTransform& rect) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({kSize, kSize});
  }

  std::shared_ptr<Engine::GameObject> canvasObject, object;
  std::shared_ptr<TContainer> container;
  std::shared_ptr<CollectionView::UIScrollView> scroll;
  Engine::RectTransform* content = nullptr;
  std::shared_ptr<RecordingTabBar> bar;
  std::vector<std::shared_ptr<UI::UITabBarButton>> tabButtons;
};

// Which pages have their root canvas on, by name.
inline std::vector<std::string> Drawn(const std::vector<std::shared_ptr<UIViewController>>& pages) {
  std::vector<std::string> names;
  for (const auto& page : pages)
    if (page && page->rootCanvas() && page->rootCanvas()->Enabled()) names.push_back(NameOf(page.get()));
  return names;
}

}  // namespace Orvex::Presentation::Testing
