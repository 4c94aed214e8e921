// The league grid, made from its template as vnt makes it, on a real navigation stack: the heaviest
// screen the Home page opens (seven tiles, each its own screen with its view, presenter and
// restriction check). Run: scripts/bench
//
//   LeagueGridPushPop   the grid created from "LeagueGrid" through its link, pushed (unanimated) with
//                       each tile's presenter delivering a regular-season week at once, the frames
//                       until every tile has loaded, then popped and disposed: instantiation, the
//                       tiles' restriction checks (format reads), their bindings and fades.
//                       Goal: ≤ 2 ms and ≤ 2,000 allocations per cycle ("allocs/cycle").
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "bench/ScreenBenchSupport.h"
#include "engine/async/Task.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Screen.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/time/TimeTextFormatter.h"
#include "game/content/presentation/Tiers.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/presentation/StandingPresenters.h"
#include "game/leagues/screens/presentation/LeagueDashboard.h"
#include "game/leagues/screens/presentation/LeagueResultPresenters.h"
#include "game/leagues/screens/presentation/LeagueTabTemplates.h"
#include "game/leagues/screens/presentation/PlayOffTiles.h"
#include "game/leagues/screens/presentation/SeasonEndTemplates.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/players/presentation/stats/IUserStrengthPresenter.h"
#include "game/ui/templates/ScreenLinks.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace {

using namespace VNT::Leagues;
using Orvex::Presentation::UIViewController;

// A tile's presenter that hands its view the week's data as soon as the tile asks, as a presenter
// with a warm cache does.
template <class TPresenter, class TView>
class Handing final : public TPresenter {
 public:
  explicit Handing(std::function<void(TView&)> deliver) : _deliver(std::move(deliver)) {}
  // Only a weak reference is kept, because this presenter is registered as a singleton and
  // outlives each grid: a strong one would hold a popped tile's view in memory until the next Bind
  // or Unbind.
  void Bind(std::shared_ptr<TView> view) override { _view = view; }
  void Unbind() override { _view.reset(); }
  // The delivery runs inside this call, before the completed task is returned, so the caller never
  // waits on it. After Unbind, or once the view is gone, the lock yields null, nothing is
  // delivered and the task still completes.
  Engine::Task<void> LoadDataAsync() override {
    if (auto view = _view.lock()) _deliver(*view);
    return Engine::CompletedTask();
  }

 private:
  std::function<void(TView&)> _deliver;
  std::weak_ptr<TView> _view;
};

// Both types have to be spelled out at the call: TPresenter does not appear in the parameter, and
// TView cannot be deduced from a lambda. The one instance registered here serves every push of the
// run.
template <class TPresenter, class TView>
void Hand(std::function<void(TView&)> deliver) {
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<TPresenter>(std::make_shared<Handing<TPresenter, TView>>(std::move(deliver)));
}

// The opponents' strength panels: nothing to load here (their own bench measures them).
class NoStrength final : public VNT::Players::IUserStrengthPresenter {
 public:
  void Bind(std::shared_ptr<VNT::Players::IUserStrengthStatsView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync(std::shared_ptr<VNT::Account::FranchiseViewModel>) override { return Engine::CompletedTask(); }
  Engine::Task<void> LoadOwnDataAsync() override { return Engine::CompletedTask(); }
};

// Listeners are dropped rather than stored, so no tick reaches a tile through this ticker and no
// listener is kept alive by it.
class NoTicks final : public Orvex::Core::ITimestampTicker {
 public:
  void AddListener(Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener>) override {}
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>&) override {}
};

// The franchise's format in the league: competing.
class Competing final : public Orvex::Actions::ScriptableActionInputOutput<LeagueFranchiseInput, FranchiseFormatPtr>,
                        public IFranchiseFormatGetAllInLeagueByFranchiseAction {
 protected:
  Engine::Task<FranchiseFormatPtr> GenerateOutputAsync(LeagueFranchiseInput) override {
    // The result is non-null with its default field values, and is made anew for each call.
    return Engine::Task<FranchiseFormatPtr>::FromResult(std::make_shared<FranchiseFormat>());
  }
};

// The franchise's standing in the league: the second seed.
class SecondSeed final : public Orvex::Actions::ScriptableActionInputOutput<LeagueFranchiseInput, StandingPtr>,
                         public IStandingGetAllInLeagueByFranchiseAction {
 protected:
  Engine::Task<StandingPtr> GenerateOutputAsync(LeagueFranchiseInput) override {
    auto standing = std::make_shared<Standing>();
    standing->seed = 2;
    return Engine::Task<StandingPtr>::FromResult(standing);
  }
};

// The tiles that finished loading: each fades its content in once its data came.
int LoadedTiles(const UIViewController& screen) {
  int loaded = 0;
  // A tile without a content group is not counted, so it would keep Push waiting for its full
  // count. The threshold is just under 1 so that a fade ending a rounding error short still
  // counts, while a tile halfway through, at 0.5, does not.
  for (const auto& tile : screen.GetGameObject()->GetComponentsInChildren<Orvex::Presentation::TileViewControllerView>(true))
    if (tile->_contentCanvasGroup.get() && tile->_contentCanvasGroup->alpha() > 0.99f) ++loaded;
  return loaded;
}

// Holds everything one run needs. The container, the links, the asset registry and the screen size
// are shared by the whole process, so two scenes must not be alive at once.
struct GridScene {
  GridScene() {
    Engine::Screen::SetSize(600, 1000);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // Starts from an empty container, so that nothing registered by an earlier benchmark in the
    // same process is resolved here.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    // The real handler, not a stub, so that the tiles' checks are part of the measured cycle;
    // Competing and SecondSeed supply the data registered for them.
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
        std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(std::make_shared<NoTicks>());
    container.RegisterSingleton<VNT::Players::IUserStrengthPresenter>(std::make_shared<NoStrength>());
    container.RegisterSingleton<IFranchiseFormatGetAllInLeagueByFranchiseAction>(std::make_shared<Competing>());
    container.RegisterSingleton<IStandingGetAllInLeagueByFranchiseAction>(std::make_shared<SecondSeed>());
    container.RegisterSingleton<Orvex::UI::ITimeTextFormatter>(std::make_shared<Orvex::UI::TimeTextFormatter>());
    auto league = std::make_shared<LeagueSessionVariable>();
    // The same object becomes the session's current league and is later handed to the matchmaking
    // tile, so the two cannot disagree.
    auto week = std::make_shared<LeagueViewModel>();
    week->id = 12;
    week->week = 9;
    week->franchiseCount = 32;
    league->SetCurrent(week);
    container.RegisterSingleton<ILeague>(league);
    auto franchise = std::make_shared<VNT::Account::FranchiseSessionVariable>();
    auto own = std::make_shared<VNT::Account::FranchiseViewModel>();
    own->id = 7001;
    franchise->SetCurrent(own);
    container.RegisterSingleton<VNT::Account::IFranchise>(franchise);
    auto tier = std::make_shared<Orvex::Content::Tier>();
    tier->SetCurrent(std::make_shared<Orvex::Content::TierViewModel>());
    container.RegisterSingleton<Orvex::Content::ITier>(tier);

    auto match = std::make_shared<VNT::Match::MatchViewModel>();
    match->id = 21;
    match->week = 9;
    match->isHomeMatch = true;
    // Agrees with the other data of the scene: seed 2 is what SecondSeed returns, and 6 wins plus
    // 2 losses make 8 results, which fits a current week of 9.
    auto standing = std::make_shared<StandingViewModel>();
    standing->seed = 2;
    standing->wins = 6;
    standing->losses = 2;
    // The lambdas here capture the shared pointers by value because they run during a push, after
    // this constructor has returned; capturing its locals by reference would leave them dangling.
    // It also means each push delivers the same models, so building them is not part of the cycle.
    Hand<ILeagueTilePresenter, ILeagueTileView>([match](ILeagueTileView& view) {
      view.DidLoadMatch(match);
      view.Configure(LeagueState::RegularSeason);
    });
    Hand<ILeagueMatchmakingTilePresenter, ILeagueMatchmakingTileView>([week](ILeagueMatchmakingTileView& view) { view.DidLoadData(week); });
    Hand<ILeagueEndedTilePresenter, ILeagueEndedTileView>([](ILeagueEndedTileView& view) { view.ShowEndedDuringSeason(8); });
    Hand<IStandingTilePresenter, IStandingTileView>([standing](IStandingTileView& view) { view.DidLoadData(standing, 1); });
    // Unlike the match, the play-off model is made inside the lambda, so each delivery to this
    // tile allocates a new one.
    Hand<IMatchPlayOffsSeedOneTilePresenter, IMatchPlayOffsSeedOneTileView>([match](IMatchPlayOffsSeedOneTileView& view) {
      view.DidLoadData(match, std::make_shared<VNT::Match::MatchPlayOffViewModel>(19, 1));
    });
    Hand<ILeagueResultTilePresenter, ILeagueResultTileView>([](ILeagueResultTileView& view) { view.DidLoadData(1, 2, 2); });
    // The join tile keeps its real presenter, which takes the bus, so the bus has to be registered
    // before this point. With the six handed above, this makes seven presenters, the same number
    // as kTiles.
    container.RegisterSingleton<ILeagueJoinTilePresenter>(std::make_shared<LeagueJoinTilePresenter>(
        container.Resolve<Orvex::Core::IMessageBus>()));

    VNT::UI::Templates::ClearMainLinks();
    RegisterSeasonEndTemplates();
    RegisterLeagueTabTemplates();
    link = VNT::UI::Templates::MakeLink("LeagueGrid", "vnt://leaguegrid", Engine::TypeOf<LeagueGridView>());
    stack = VNT::Bench::MakeNavigationWindow(window);
    engine.RunFrames(1);
  }
  // The window is destroyed first, while the container, links and assets its objects may still use
  // are in place. The harness is a member, so it outlives this body. The remaining calls clear the
  // process-wide state for the next benchmark.
  ~GridScene() {
    Engine::DestroyImmediate(window.get());
    VNT::UI::Templates::ClearMainLinks();
    Engine::AssetRegistry::Clear();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::Screen::Reset();
  }

  // The grid on the stack, every tile loaded and faded in.
  std::shared_ptr<UIViewController> Push() {
    std::shared_ptr<UIViewController> screen;
    link->CreateViewController([&screen](std::shared_ptr<UIViewController> made) { screen = std::move(made); },
                               std::make_shared<Orvex::Core::Dictionary>());
    engine.RunUntil([&] { return screen != nullptr; }, 20);
    VNT::Bench::PushScreen(engine, *stack, screen);
    // This wait can end with fewer tiles loaded than asked for, which is why the benchmark counts
    // them again after its first push.
    engine.RunUntil([&] { return LoadedTiles(*screen) >= kTiles; }, 60);
    return screen;
  }

  static constexpr int kTiles = 7;
  // Declared before the objects that live in it, so it exists when the constructor body creates
  // the window and is destroyed after the other members.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link;
  std::shared_ptr<Engine::GameObject> window;
  std::shared_ptr<Orvex::Presentation::UINavigationController> stack;
};

void LeagueGridPushPop(benchmark::State& state) {
  GridScene scene;
  auto first = scene.Push();
  // With a tile missing, a cycle would measure the wait running out and not the grid, so the run
  // reports an error instead of a figure.
  if (LoadedTiles(*first) < GridScene::kTiles) {
    state.SkipWithError("not every tile of the grid loaded");
    return;
  }
  VNT::Bench::PopScreen(scene.engine, *scene.stack, first);  // the first cycle's one-time work out of the count
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    // Covers the whole loop body. Push is evaluated first, as the argument, and the pointer it
    // returns is released at the end of the statement below, before this step closes, so that
    // release is counted too.
    VNT::Bench::CountedStep step(tally);
    VNT::Bench::PopScreen(scene.engine, *scene.stack, scene.Push());
  }
  tally.Report(state, "allocs/cycle");
}
BENCHMARK(LeagueGridPushPop)->Unit(benchmark::kMicrosecond);

}  // namespace

// Goals are tied to results by text: the benchmark's name and "allocs/cycle" must stay the same as
// in the registration and the tally's report. The time goal is in milliseconds while the benchmark
// prints microseconds, so 2.0 here is 2,000 in the printed line.
VNT_BENCH_RATIOS({VNT::Bench::CounterGoal("LeagueGridPushPop", "real time ms", 2.0),
                  VNT::Bench::CounterGoal("LeagueGridPushPop", "allocs/cycle", 2000)})
