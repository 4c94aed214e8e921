// The league standings screen, made from its template as vnt makes it, on a real navigation stack.
// Run: scripts/bench
//
//   StandingsPushPop        the screen created from "LeagueStandings" through its link, pushed
//                           (unanimated) with its presenter delivering the 32 franchises of a
//                           league, the frames until its table has laid out its rows, then popped
//                           and disposed: instantiation, the cell pools, the table's reload, the
//                           bindings of the visible rows. Goal: ≤ 2 ms and ≤ 2,000 allocations per
//                           cycle ("allocs/cycle").
//   StandingsScroll/N       one frame of the table at N rows scrolled by two rows: the rows coming
//                           into view are bound, the others left alone. Goal: the frame at 10,000
//                           rows costs what it costs at 100 (compare the two lines; "allocs/frame").
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "bench/ScreenBenchSupport.h"
#include "engine/async/Task.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "game/leagues/presentation/StandingPresenters.h"
#include "game/leagues/screens/presentation/LeagueScreenTemplates.h"
#include "game/leagues/screens/presentation/StandingList.h"
#include "game/ui/templates/ScreenLinks.h"

namespace {

using namespace VNT::Leagues;
using Orvex::Presentation::UINavigationController;
using Orvex::Presentation::UIViewController;
using Mode = Orvex::Presentation::UIViewControllerPresentationMode;

// Delivers the rows it holds as soon as the screen asks, as a presenter with a warm cache does.
class RowsPresenter final : public IStandingListPresenter {
 public:
  explicit RowsPresenter(std::vector<StandingViewModelPtr> rows) : rows(std::move(rows)) {}
  void Bind(std::shared_ptr<IStandingListView> view) override { _view = view; }
  void Unbind() override { _view.reset(); }
  Engine::Task<void> LoadDataAsync() override {
    if (auto view = _view.lock()) view->DidLoadData(rows);
    return Engine::CompletedTask();
  }
  void OpenFranchiseCompare(std::int64_t) override {}
  std::vector<StandingViewModelPtr> rows;

 private:
  std::weak_ptr<IStandingListView> _view;
};

// `count` rows in two conferences of four divisions, the first the own franchise's.
std::vector<StandingViewModelPtr> Rows(int count) {
  std::vector<StandingViewModelPtr> rows;
  rows.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    auto row = std::make_shared<StandingViewModel>();
    row->id = row->franchiseId = 1000 + i;
    row->conferenceId = 1 + i % 2;
    row->divisionId = 1 + (i / 2) % 4;
    row->seed = 1 + i / 8;
    row->wins = i % 9;
    row->losses = 8 - i % 9;
    row->isOwnStanding = i == 0;
    rows.push_back(std::move(row));
  }
  return rows;
}

// The table's rows in use (active copies of the row template): none means the screen never showed
// its data, and the figures would measure nothing.
int ShownRows(const UIViewController& screen) {
  int rows = 0;
  screen.GetGameObject()->VisitDepthFirst(false, [&rows](Engine::GameObject& object) {
    if (object.ActiveSelf() && object.Name() == "Row(Clone)") ++rows;
    return false;
  });
  return rows;
}

struct StandingsScene {
  explicit StandingsScene(int rows) {
    Engine::Screen::SetSize(600, 1000);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
        std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
    container.RegisterSingleton<IStandingListPresenter>(std::make_shared<RowsPresenter>(Rows(rows)));
    VNT::UI::Templates::ClearMainLinks();
    RegisterLeagueScreenTemplates();
    link = VNT::UI::Templates::MakeLink("LeagueStandings", "vnt://leaguestandings", Engine::TypeOf<StandingListView>());

    window = Engine::GameObject::Create("Window");
    Engine::RectTransform::GetOrAdd(*window);
    window->AddComponent<Engine::Canvas>();
    auto object = Engine::GameObject::Create("Navigation", window.get());
    object->SetActive(false);
    auto& rect = Engine::RectTransform::GetOrAdd(*object);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    auto viewObject = Engine::GameObject::Create("View", object.get());
    auto& viewRect = Engine::RectTransform::GetOrAdd(*viewObject);
    viewRect.SetAnchorMin({0, 0});
    viewRect.SetAnchorMax({1, 1});
    stack = object->AddComponent<UINavigationController>();
    stack->SetTemplate(viewRect.SharedAs<Engine::RectTransform>(), nullptr, {}, false);
    object->SetActive(true);
    engine.RunFrames(1);
  }
  ~StandingsScene() {
    Engine::DestroyImmediate(window.get());
    VNT::UI::Templates::ClearMainLinks();
    Engine::AssetRegistry::Clear();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::Screen::Reset();
  }

  template <class F>
  void Run(F start) {
    bool done = false;
    start([&done] { done = true; });
    engine.RunUntil([&] { return done; }, 20);
  }

  // The standings on the stack, their table laid out (its pools fill a few cells a frame).
  std::shared_ptr<UIViewController> Push() {
    std::shared_ptr<UIViewController> screen;
    link->CreateViewController([&screen](std::shared_ptr<UIViewController> made) { screen = std::move(made); },
                               std::make_shared<Orvex::Core::Dictionary>());
    engine.RunUntil([&] { return screen != nullptr; }, 20);
    Run([&](auto done) { stack->Add(screen, false, Mode::FullScreen, done); });
    engine.RunFrames(8);
    return screen;
  }
  void Pop(const std::shared_ptr<UIViewController>& screen) {
    Run([&](auto done) { stack->Remove(screen, false, done); });
    engine.RunFrames(1);  // the disposed screen goes
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link;
  std::shared_ptr<Engine::GameObject> window;
  std::shared_ptr<UINavigationController> stack;
};

void StandingsPushPop(benchmark::State& state) {
  StandingsScene scene(32);
  auto first = scene.Push();
  if (ShownRows(*first) == 0) {
    state.SkipWithError("the standings showed no rows");
    return;
  }
  scene.Pop(first);  // the first cycle's one-time work (type registrations, caches) out of the count
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    scene.Pop(scene.Push());
  }
  tally.Report(state, "allocs/cycle");
}
BENCHMARK(StandingsPushPop)->Unit(benchmark::kMicrosecond);

void StandingsScroll(benchmark::State& state) {
  StandingsScene scene(static_cast<int>(state.range(0)));
  auto screen = scene.Push();
  auto* view = dynamic_cast<StandingListView*>(screen->baseView().get());
  auto* table = view ? view->collectionView() : nullptr;
  auto* scroll = table ? table->scrollView.get() : nullptr;
  auto* content = scroll ? scroll->content.get() : nullptr;
  if (!content) {
    state.SkipWithError("the standings have no table");
    return;
  }
  scene.engine.RunFrames(4);
  if (ShownRows(*screen) == 0) {
    state.SkipWithError("the standings showed no rows");
    return;
  }
  state.counters["rows shown"] = ShownRows(*screen);
  VNT::Bench::ScrollTwoRowsAFrameDownAndBack(state, scene.engine, *content, 96.0f);
  scene.Pop(screen);
}
BENCHMARK(StandingsScroll)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

VNT_BENCH_RATIOS({{"StandingsScroll/10000", "StandingsScroll/100"}})
