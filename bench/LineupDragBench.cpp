// One drag step of the position screen over the cards on screen, beside a bare raycast of the same
// point. Run: scripts/bench
//
// 24 cards (6 roster, 18 substitutes on screen) on a 1080 × 1920 canvas; one card is lifted into the
// drag layer. A step moves it by the pointer delta, raycasts, finds the card under the pointer and,
// as the pointer alternates between two cards, tweens the old target back and the new one down.
//   LineupDragStep   the whole step (goal: at most 1.3 × LineupBareRaycast)
//   LineupBareRaycast the event system's raycast of the same points
//   LineupRaycastAfterMove  the same raycast after the same move of the lifted card
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/playbook/presentation/lineup/LineupPosition.h"

namespace {

constexpr int kCards = 24;
constexpr int kColumns = 6;
constexpr float kWidth = 160, kHeight = 220;

struct Scene {
  std::unique_ptr<Engine::Testing::EngineHarness> engine;
  std::shared_ptr<Engine::GameObject> system, canvas, layer, screen;
  std::vector<std::shared_ptr<VNT::Playbook::PlayerCardDragDropComponent>> cards;
  std::shared_ptr<VNT::Playbook::LineupPositionView> view;
};

Engine::Vector2 CenterOf(int i) { return {(i % kColumns) * (kWidth + 10) + kWidth / 2 + 20, (i / kColumns) * (kHeight + 10) + kHeight / 2 + 20}; }

Scene Build() {
  Scene scene;
  scene.engine = std::make_unique<Engine::Testing::EngineHarness>();
  Engine::Screen::SetSize(1080, 1920);
  scene.system = Engine::GameObject::Create("EventSystem");
  scene.system->AddComponent<Engine::EventSystem>();
  scene.system->AddComponent<Engine::PointerInputModule>();
  scene.canvas = Engine::GameObject::Create("Canvas");
  Engine::RectTransform::GetOrAdd(*scene.canvas);
  scene.canvas->AddComponent<Engine::Canvas>();
  scene.canvas->AddComponent<Engine::GraphicRaycaster>();
  scene.screen = Engine::GameObject::Create("Screen", scene.canvas.get());
  Engine::RectTransform::GetOrAdd(*scene.screen);
  scene.view = scene.screen->AddComponent<VNT::Playbook::LineupPositionView>();
  for (int i = 0; i < kCards; ++i) {
    auto card = Engine::GameObject::Create("Card", scene.canvas.get());
    auto& rt = Engine::RectTransform::GetOrAdd(*card);
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetSizeDelta({kWidth, kHeight});
    rt.SetAnchoredPosition(CenterOf(i));
    card->AddComponent<Engine::Graphic>();
    // The card's picture is a child, as on a real card: the component is found on its parent.
    auto picture = Engine::GameObject::Create("Picture", card.get());
    auto& prt = Engine::RectTransform::GetOrAdd(*picture);
    prt.SetSizeDelta({kWidth - 10, kHeight - 10});
    picture->AddComponent<Engine::Graphic>();
    scene.cards.push_back(card->AddComponent<VNT::Playbook::PlayerCardDragDropComponent>());
  }
  scene.layer = Engine::GameObject::Create("DragLayer", scene.canvas.get());
  auto& layer = Engine::RectTransform::GetOrAdd(*scene.layer);
  layer.SetAnchorMin({0, 0});
  layer.SetAnchorMax({1, 1});
  scene.view->_dragContainer = &layer;
  scene.view->screenSize = {1080, 1920};
  scene.engine->RunFrames(1);
  Engine::PointerEventData begin(Engine::EventSystem::current());
  scene.view->OnBeginDrag(begin, *scene.cards[kCards - 1]);
  scene.engine->RunFrames(1);
  return scene;
}

void LineupDragStep(benchmark::State& state) {
  Scene scene = Build();
  Engine::PointerEventData data(Engine::EventSystem::current());
  int flip = 0, steps = 0;
  for (auto _ : state) {
    data.position = CenterOf((++flip & 1) ? 7 : 8);
    data.delta = {(flip & 1) ? 1.0f : -1.0f, 0};
    scene.view->OnDrag(data, *scene.cards[kCards - 1]);
    benchmark::DoNotOptimize(scene.view->_hitDragDropComponent);
    if (++steps % 256 == 0) {
      state.PauseTiming();
      scene.engine->RunFrames(1);  // the finished scale tweens go
      state.ResumeTiming();
    }
  }
  if (!scene.view->_hitDragDropComponent) state.SkipWithError("no target found");
  Engine::Screen::Reset();
}
BENCHMARK(LineupDragStep);

void LineupBareRaycast(benchmark::State& state) {
  Scene scene = Build();
  Engine::EventSystem* system = Engine::EventSystem::current();
  Engine::PointerEventData data(system);
  std::vector<Engine::RaycastResult> hits;
  int flip = 0;
  for (auto _ : state) {
    data.position = CenterOf((++flip & 1) ? 7 : 8);
    system->RaycastAll(data, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  if (hits.empty()) state.SkipWithError("no hit");
  Engine::Screen::Reset();
}
BENCHMARK(LineupBareRaycast);

// The same raycasts after moving the lifted card by the same delta: what any pointer event pays
// once something on the canvas has moved (the engine recomputes the geometry).
void LineupRaycastAfterMove(benchmark::State& state) {
  Scene scene = Build();
  Engine::EventSystem* system = Engine::EventSystem::current();
  Engine::PointerEventData data(system);
  std::vector<Engine::RaycastResult> hits;
  auto& lifted = scene.cards[kCards - 1]->rectTransform();
  int flip = 0;
  for (auto _ : state) {
    data.position = CenterOf((++flip & 1) ? 7 : 8);
    lifted.SetAnchoredPosition(lifted.anchoredPosition() + Engine::Vector2{(flip & 1) ? 1.0f : -1.0f, 0});
    system->RaycastAll(data, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  if (hits.empty()) state.SkipWithError("no hit");
  Engine::Screen::Reset();
}
BENCHMARK(LineupRaycastAfterMove);

}  // namespace

VNT_BENCH_RATIOS({{"LineupDragStep", "LineupBareRaycast", 1.3}, {"LineupDragStep", "LineupRaycastAfterMove"}})
