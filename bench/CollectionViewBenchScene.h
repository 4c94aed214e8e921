#pragma once
// The collection view benchmarks' scene: a 600 × 1000 screen with a canvas, a scroll view over
// unrestricted content (no inertia), a cell template of `TCell` under an inactive holder, and an
// inactive list of `TList` wired to them. The caller finishes the list's settings, activates it,
// gives it data and reloads.
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/collection-view/engine/UICollectionView.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"

namespace VNT::Bench {

template <class TList, class TCell>
struct CollectionViewBenchScene {
  explicit CollectionViewBenchScene(std::int32_t cellCapacity) {
    using namespace Orvex::CollectionView;
    Engine::Screen::SetSize(600, 1000);
    canvas = Engine::GameObject::Create("Canvas");
    Engine::RectTransform::GetOrAdd(*canvas);
    canvas->AddComponent<Engine::Canvas>();
    auto scrollObject = Engine::GameObject::Create("Scroll", canvas.get());
    auto& viewport = Engine::RectTransform::GetOrAdd(*scrollObject);
    viewport.SetAnchorMin({0, 0});
    viewport.SetAnchorMax({0, 0});
    viewport.SetPivot({0, 0});
    viewport.SetSizeDelta({600, 1000});
    scroll = scrollObject->AddComponent<UIScrollView>();
    scroll->inertia = false;
    scroll->movementType = Engine::ScrollRect::MovementType::Unrestricted;
    auto contentObject = Engine::GameObject::Create("Content", scrollObject.get());
    content = &Engine::RectTransform::GetOrAdd(*contentObject);
    content->SetPivot({0, 1});
    scroll->content = content;

    auto templates = Engine::GameObject::Create("Templates", canvas.get());
    templates->SetActive(false);
    auto templateObject = Engine::GameObject::Create("Cell", templates.get());
    Engine::RectTransform::GetOrAdd(*templateObject);
    auto cellTemplate = templateObject->AddComponent<TCell>();

    auto viewObject = Engine::GameObject::Create("List", canvas.get());
    Engine::RectTransform::GetOrAdd(*viewObject);
    viewObject->SetActive(false);
    view = viewObject->AddComponent<TList>();
    view->scrollView = scroll.get();
    view->_layout = std::make_shared<UICollectionViewVerticalLayout>();
    view->_initialCellsPerFrameInstantiateLimit = 100;
    view->_cells.push_back({.template_ = cellTemplate, .initialBufferCapacity = cellCapacity});
  }

  // Runs the frames of one full reload.
  void Reload() {
    int reloads = 0;
    auto token = view->OnDidReloadData.Add([&] { ++reloads; });
    view->ReloadData(false);
    engine.RunUntil([&] { return reloads > 0; }, 50);
    view->OnDidReloadData.Remove(token);
  }
  // The next scroll offset: 150 further, back to the top past `length`.
  float NextOffset() {
    offset += 150;
    if (offset > length) offset = 0;
    return offset;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> canvas;
  std::shared_ptr<Orvex::CollectionView::UIScrollView> scroll;
  Engine::RectTransform* content = nullptr;
  std::shared_ptr<TList> view;
  float offset = 0;
  float length = 0;
};

}  // namespace VNT::Bench
