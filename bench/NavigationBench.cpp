// Pushing a screen onto the navigation stack and popping it again, beside the bare instantiation
// of the same screen template. Run: scripts/bench
//
//   NavigationPushPop/N      one Add of a screen instantiated from a template of N UI objects
//                            (images, texts and buttons in rows under a root canvas and canvas
//                            group), unanimated, with the frames until its completion, then the
//                            Remove of it with the frames until that completion: instantiation,
//                            interactability, graphics rebuilds and disposal
//   InstantiateTemplate/N    the instantiation and destruction of the same template alone
// Each reports its allocations ("allocs/cycle").
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "bench/ScreenBenchSupport.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextGraphic.h"
#include "framework/presentation/navigation/UINavigationController.h"

namespace {

using Engine::GameObject;
using Orvex::Presentation::UINavigationController;
using Orvex::Presentation::UIViewController;

class BenchScreen : public UIViewController {
 public:
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }
  void HandleDestroy() override { Engine::Destroy(GetGameObject()); }
};

// A screen object of `objects` UI objects in rows of five: an image, a text, a button on an image.
std::shared_ptr<GameObject> MakeScreen(const std::string& name, int objects) {
  auto object = GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  auto canvas = object->AddComponent<Engine::Canvas>();
  auto group = object->AddComponent<Engine::CanvasGroup>();
  object->AddComponent<BenchScreen>()->Supply(canvas, group);
  GameObject* row = nullptr;
  for (int i = 0; i < objects; ++i) {
    if (i % 5 == 0) {
      auto r = GameObject::Create("Row", object.get());
      Engine::RectTransform::GetOrAdd(*r).SetSizeDelta({500, 40});
      row = r.get();
      continue;
    }
    auto o = GameObject::Create("Item", row);
    Engine::RectTransform::GetOrAdd(*o).SetSizeDelta({90, 30});
    switch (i % 5) {
      case 1:
        o->AddComponent<Engine::Image>();
        break;
      case 2: {
        auto text = o->AddComponent<Engine::TextGraphic>();
        text->SetFontSize(18);
        text->SetText("Item " + std::to_string(i));
        break;
      }
      default: {
        auto image = o->AddComponent<Engine::Image>();
        o->AddComponent<Engine::Button>()->SetTargetGraphic(image.get());
      }
    }
  }
  return object;
}

struct NavigationScene {
  NavigationScene() {
    Engine::Screen::SetSize(600, 1000);
    auto object = GameObject::Create("Nav");
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    auto viewObject = GameObject::Create("View", object.get());
    auto view = Engine::RectTransform::GetOrAdd(*viewObject).SharedAs<Engine::RectTransform>();
    stack = object->AddComponent<UINavigationController>();
    stack->SetTemplate(view, nullptr, {}, false);
    object->SetActive(true);
    root = MakeScreen("Root", 20);
    Run([&](auto done) {
      stack->Add(root->GetComponent<BenchScreen>(), false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen,
                 done);
    });
  }
  ~NavigationScene() { Engine::Screen::Reset(); }

  // Starts a change with a completion and runs frames until it is called.
  template <class F>
  void Run(F start) {
    bool done = false;
    start([&done] { done = true; });
    engine.RunUntil([&] { return done; }, 20);
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<UINavigationController> stack;
  std::shared_ptr<GameObject> root;
};

void NavigationPushPop(benchmark::State& state) {
  NavigationScene scene;
  auto screenTemplate = MakeScreen("Template", static_cast<int>(state.range(0)));
  screenTemplate->SetActive(false);
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    auto object = Engine::Instantiate(*screenTemplate);
    object->SetActive(true);
    auto screen = object->GetComponent<BenchScreen>();
    scene.Run([&](auto done) {
      scene.stack->Add(screen, false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen, done);
    });
    scene.Run([&](auto done) { scene.stack->Remove(screen, false, done); });
    scene.engine.RunFrames(1);  // the destroyed screen goes
  }
  tally.Report(state, "allocs/cycle");
}
BENCHMARK(NavigationPushPop)->Arg(200)->Unit(benchmark::kMicrosecond);

void InstantiateTemplate(benchmark::State& state) {
  NavigationScene scene;
  auto screenTemplate = MakeScreen("Template", static_cast<int>(state.range(0)));
  screenTemplate->SetActive(false);
  VNT::Bench::MakeAndDestroyEachStep(state, scene.engine, [&] { return Engine::Instantiate(*screenTemplate); });
}
BENCHMARK(InstantiateTemplate)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

VNT_BENCH_RATIOS({
    {"NavigationPushPop/200", "InstantiateTemplate/200"},
    VNT::Bench::CounterGoal("NavigationPushPop/200", "real time ms", 0.5),
    VNT::Bench::CounterGoal("NavigationPushPop/200", "allocs/cycle", 500),
})
