// The replay view over the stand-in's generated games (a 160-play one and one with overtime on top) in
// Full mode: every drive's timeline built and stepped in 1/120-s frames with the field, the player
// cards, the captions, the commentator and the play list on a headless screen. Reported: mean and
// worst frame, ShowDrive per drive, allocations per frame. Baseline: a plain loop over the same
// plays and frames computing and formatting the ball's position, the clock and the score texts.
// Run: scripts/bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "engine/base/Console.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/api/ApiDecode.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "game/match/presentation/MatchExperienceView.h"
#include "game/modes/data/MatchPlay.h"
#include "tools/standin/ServerState.h"

namespace {

using namespace VNT;
using Clock = std::chrono::steady_clock;
// Replay steps the engine by this length and PlainPass advances its own time by it, so both sides
// of the ratio work at the same frame rate. Changing it changes both.
constexpr double kFrame = 1.0 / 120.0;

// Build drops the returned pointer of many children and keeps just raw component pointers, so it
// counts on the parent to hold them. With a null parent the caller has to keep the result.
std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent, float width = 0, float height = 0) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object).SetSizeDelta({width, height});
  return object;
}

// Fills in the two ids and leaves the other fields of a card at their defaults, so the drives can
// be mapped without the card data a real mapper would look up.
class Cards final : public Players::IUserPlayerViewModelMapper {
 public:
  Players::UserPlayerViewModelPtr MapSingle(const Players::UserPlayerPtr& player, const Players::UserPlayersByPosition*) override {
    auto model = std::make_shared<Players::UserPlayerViewModel>();
    model->id = player->id;
    model->franchiseId = player->franchiseId;
    return model;
  }
  // Gives one new model per entry in the same order, so a player listed twice gets two separate
  // models. Entries must not be null, as MapSingle reads them directly.
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::UserPlayerList& players,
                                                      const Players::UserPlayersByPosition* all) override {
    std::vector<Players::UserPlayerViewModelPtr> out;
    for (const auto& player : players) out.push_back(MapSingle(player, all));
    return out;
  }
  Players::UserPlayerViewModelPtr MapSingle(const Players::PlayerPtr&, const Players::UserPlayersByPosition*) override { return nullptr; }
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::PlayerList&, const Players::UserPlayersByPosition*) override {
    return {};
  }
};

// `plays` counts the decoded plays before the mapper groups them into drives, while PlaysOf
// collects them from the drives afterwards.
struct Game {
  std::shared_ptr<Match::MatchViewModel> match;
  std::vector<Match::MatchDriveViewModelPtr> drives;
  std::size_t plays = 0;
};

// The generator seeds its game with the match id. Both games end 14-7; these seeds give four
// quarters of exactly 160 plays (the overtime game, level 7-7 after them, adds its 12 on top).
constexpr std::size_t kRegulationPlays = 160;
// Generate throws when a seed no longer gives the expected count, so a change to the generator may
// call for new seeds here.
constexpr std::int64_t kRegulationSeed = 4263;
constexpr std::int64_t kOvertimeSeed = 3192;

// Overtime is quarter 5 and stays out of the count: the 172 plays of the overtime game give 160. A
// play without a quarter number reads as 0 and is counted.
std::size_t RegulationPlays(const nlohmann::json& plays) {
  return static_cast<std::size_t>(
      std::count_if(plays.begin(), plays.end(), [](const nlohmann::json& play) { return play.value("quarterNumber", 0) <= 4; }));
}

Game Generate(bool overtime) {
  Tools::internal::GeneratedMatch generated;
  generated.homeFranchiseId = 7;
  generated.awayFranchiseId = 8;
  generated.homeScore = 14;
  generated.awayScore = 7;
  generated.overtime = overtime;
  std::vector<Players::UserPlayerPtr> players;
  // Gives each side 22 players with ids that tell the sides apart: i = 3 makes 103 for franchise 7
  // and 203 for franchise 8. The test against 200 below relies on home ids ending at 121.
  for (std::int64_t i = 0; i < 22; ++i) {
    generated.homePlayers.push_back(100 + i);
    generated.awayPlayers.push_back(200 + i);
    for (const std::int64_t id : {100 + i, 200 + i}) {
      auto player = std::make_shared<Players::UserPlayer>();
      player->id = id;
      player->franchiseId = id < 200 ? 7 : 8;
      players.push_back(player);
    }
  }
  generated.matchId = overtime ? kOvertimeSeed : kRegulationSeed;
  const nlohmann::json generatedPlays = Tools::internal::GenerateMatchPlays(generated);
  // Timings of games of different lengths can't be compared, so a changed game stops the run here
  // rather than shifting the results unnoticed.
  if (RegulationPlays(generatedPlays) != kRegulationPlays) throw std::runtime_error("the generated game no longer has 160 plays");
  // The plays are written out as JSON text and decoded again, which turns the generator's output
  // into the typed plays the mapper takes.
  const auto plays = Orvex::Core::DecodeJsonAs<std::vector<Modes::MatchPlayPtr>>(generatedPlays.dump());
  Game game;
  game.match = std::make_shared<Match::MatchViewModel>();
  game.match->matchMode = Modes::MatchMode::League;
  game.match->week = 12;
  game.match->homeFranchiseId = 7;
  game.match->awayFranchiseId = 8;
  game.match->homeFranchise = std::make_shared<Account::FranchiseViewModel>();
  game.match->homeFranchise->id = 7;
  game.match->awayFranchise = std::make_shared<Account::FranchiseViewModel>();
  game.match->awayFranchise->id = 8;
  Engine::ConsoleCapture quiet;
  Match::MatchDriveViewModelMapper mapper{std::make_shared<Match::MatchPlayViewModelMapper>(), std::make_shared<Cards>()};
  game.drives = mapper.MapMany(*game.match, plays, players);
  game.plays = plays.size();
  return game;
}

// Declared ahead because Replay uses both before their definitions below.
std::size_t PlainPass(const std::vector<Match::MatchPlayViewModelPtr>& plays);
std::vector<Match::MatchPlayViewModelPtr> PlaysOf(const Game& game);

// `root` keeps the object tree, and `view` merely points into it, so it must not be used once the
// root is destroyed.
struct Screen {
  std::shared_ptr<Engine::GameObject> root;
  Match::MatchExperienceView* view = nullptr;
};

Screen Build() {
  Screen screen;
  screen.root = Ui("Replay", nullptr, 1000, 600);
  // The root stays inactive until every reference below is set, so nothing that runs on activation
  // meets a half-wired view.
  screen.root->SetActive(false);
  auto* view = screen.view = screen.root->AddComponent<Match::MatchExperienceView>().get();
  auto fieldObject = Ui("Field", screen.root.get(), 1000, 300);
  auto* field = fieldObject->AddComponent<Match::MatchExperienceFieldView>().get();
  // 1000 units for 100 yards make 10 units a yard, the same scale PlainPass uses for the ball's
  // position.
  field->_fieldContainer = &Engine::RectTransform::GetOrAdd(*Ui("Area", fieldObject.get(), 1000, 300));
  field->_lineOfScrimmageContainer = &Engine::RectTransform::GetOrAdd(*Ui("Line", fieldObject.get(), 4, 300));
  field->_yardLineContainer = &Engine::RectTransform::GetOrAdd(*Ui("First down", fieldObject.get(), 4, 300));
  auto carrier = Ui("Carrier", fieldObject.get(), 20, 20);
  field->_dukeContainer = Engine::RectTransform::Of(carrier.get());
  field->_dukeContainerCanvasGroup = carrier->AddComponent<Engine::CanvasGroup>().get();
  field->_duke = Engine::RectTransform::Of(Ui("Ball", carrier.get(), 20, 12).get());
  view->_fieldView = field;
  auto* footer = view->_footerView = Ui("Footer", screen.root.get())->AddComponent<Match::MatchExperienceFooterView>().get();
  view->_collectionView = Ui("List", screen.root.get())->AddComponent<Match::MatchExperiencePlayListCollectionView>().get();
  view->_timerTextView = Ui("Clock", screen.root.get())->AddComponent<Orvex::UI::UITextView>().get();
  view->_awayScoreText = Ui("Away", screen.root.get())->AddComponent<Orvex::UI::UITextView>().get();
  view->_homeScoreText = Ui("Home", screen.root.get())->AddComponent<Orvex::UI::UITextView>().get();
  view->_driveEndDelay = 0.5f;
  auto indicators = Ui("Indicators", screen.root.get());
  auto* manager = indicators->AddComponent<Match::MatchExperiencePlayIndicatorManager>().get();
  manager->_footerView = footer;
  auto* players = Ui("Players", indicators.get())->AddComponent<Match::MatchExperiencePlayerIndicatorContainerView>().get();
  // Loops over the addresses of the two fields, so that each pass stores its new view in the
  // container's own left or right pointer and both sides get the same durations.
  for (auto** side : {&players->_leftPlayerIndicatorView, &players->_rightPlayerIndicatorView}) {
    *side = Ui("Side", indicators.get())->AddComponent<Match::MatchExperiencePlayerIndicatorView>().get();
    (*side)->_showDuration = 0.3f;
    (*side)->_hideDuration = 0.2f;
    (*side)->_moveDuration = 0.25f;
    (*side)->_seekDuration = 0.4f;
    (*side)->_runUpDuration = 0.35f;
  }
  auto* overlay = Ui("Overlay", indicators.get())->AddComponent<Match::MatchExperiencePlayOverlayView>().get();
  overlay->_popOverDuration = 1.0f;
  overlay->_fullScreenDuration = 2.0f;
  auto* commentator = Ui("Commentator", indicators.get())->AddComponent<Match::MatchExperienceCommentatorView>().get();
  commentator->_appearDuration = 0.4f;
  commentator->_disappearDuration = 0.3f;
  manager->_playIndicators = {players, overlay, commentator};
  view->_playIndicatorManager = manager;
  screen.root->SetActive(true);
  footer->SetMatchMode(Match::MatchExperienceMatchMode::Full);
  view->AddListeners();
  return screen;
}

// Drives the screen by answering its own requests: each step may raise onAdvance, the handler then
// shows the next drive, and the loop ends once a request comes with no drives left. The engine is
// declared first so that it outlives the game and everything else local.
void Replay(benchmark::State& state, bool overtime) {
  Engine::Testing::EngineHarness engine;
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // Registrations are global to the process, so those of an earlier benchmark are dropped before
  // this one adds its own.
  container.ClearAll();
  container.RegisterSingleton<Orvex::Core::IPlayerPrefWrapper>(std::make_shared<Orvex::Core::PlayerPrefWrapper>());
  Engine::ConsoleCapture quiet;  // the bare list's complaints
  const Game game = Generate(overtime);
  double worstFrame = 0, frameSeconds = 0, showSeconds = 0;
  // Each replay runs the same frames: a frame's least time over the runs is its own cost, without
  // the preemptions of a shared machine that the wall clock's worst frame is made of.
  std::vector<double> leastFrame;
  // Room for about 583 seconds of play at 120 frames a second, so that growing the vector does not
  // add to a replay's time. A longer replay still works, as push_back grows it.
  leastFrame.reserve(70'000);
  long frames = 0, shows = 0;
  VNT::Bench::AllocationTally allocations;
  // A steady frame only steps the timeline: it shows no new drive and is not the screen's first.
  VNT::Bench::AllocationTally steadyAllocations;
  long allocatingSteadyFrames = 0;
  const auto plays = PlaysOf(game);
  std::vector<double> ratios;
  // One replay of the screen from its build to its last drive. `measured` false: an untimed first
  // replay, so that the measured ones start where a session's later replays do (the texts'
  // recycled storage, the engine's grown queues).
  auto replay = [&](bool measured) {
    Screen screen = Build();
    std::size_t next = 0;
    long frame = 0;
    bool done = false;
    // With three drives, the first three requests show drives 0, 1 and 2 and the fourth sets
    // `done`. The handler refers to locals of this lambda, so it has to be removed before they go.
    auto token = screen.view->onAdvance.Add([&](Match::MatchExperienceMatchMode) {
      if (next >= game.drives.size()) {
        done = true;
        return;
      }
      const auto start = Clock::now();
      // `next` has already moved on when ShowDrive starts, so a request raised from inside the
      // call would get the following drive and not the same one again.
      screen.view->ShowDrive(game.drives[next++]);
      if (!measured) return;
      showSeconds += std::chrono::duration<double>(Clock::now() - start).count();
      ++shows;
    });
    screen.view->SetMatch(game.match);
    // The loop below pauses the timer before calling this, so building the screen is left out. The
    // unmeasured replay runs outside the benchmark loop, where the timer must not be paused or
    // resumed.
    if (measured) state.ResumeTiming();
    const auto replayStart = Clock::now();
    screen.view->AnimateIntro();
    while (!done) {
      const auto start = Clock::now();
      const std::size_t drivesBefore = next;
      const long allocationsBefore = VNT::Bench::Allocations();
      {
        // The inner braces end the counted step right after the engine's step, which keeps the
        // bookkeeping below out of the tally.
        VNT::Bench::CountedStep step(allocations);
        engine.runtime().Step(kFrame);
      }
      // The first frame lays out every text; a frame that shows a drive builds its plays.
      if (measured && next == drivesBefore && frame > 0) {
        const long allocated = VNT::Bench::Allocations() - allocationsBefore;
        steadyAllocations.allocations += allocated;
        // This tally is filled by hand because whether a frame was steady is known only after it
        // has run. The last frame, which sets `done` without showing a drive, counts as steady
        // too.
        ++steadyAllocations.steps;
        if (allocated > 0) ++allocatingSteadyFrames;
      }
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      const auto index = static_cast<std::size_t>(frame++);
      if (!measured) continue;
      worstFrame = std::max(worstFrame, seconds);
      // The first measured replay appends its frames, and later ones lower them in place: 90, 40
      // and 60 µs for the same frame leave 40. This needs frame n to do the same work in every
      // run.
      if (index < leastFrame.size()) {
        leastFrame[index] = std::min(leastFrame[index], seconds);
      } else {
        leastFrame.push_back(seconds);
      }
      frameSeconds += seconds;
      ++frames;
    }
    const double replaySeconds = std::chrono::duration<double>(Clock::now() - replayStart).count();
    if (measured) state.PauseTiming();
    // The handler goes before the view is destroyed, and the extra frame lets work left by the
    // teardown run outside the measured time.
    screen.view->onAdvance.Remove(token);
    Engine::DestroyImmediate(screen.root.get());
    engine.RunFrames(1);
    return replaySeconds;
  };
  replay(false);
  // CountedStep also counted the untimed replay, so its figures are dropped here. The other totals
  // are guarded by `measured` and are still zero.
  allocations = {};
  for (auto _ : state) {
    state.PauseTiming();
    // The baseline right before each replay, so both see the same load of a shared machine.
    const auto plainStart = Clock::now();
    benchmark::DoNotOptimize(PlainPass(plays));
    const double plainSeconds = std::chrono::duration<double>(Clock::now() - plainStart).count();
    // Each ratio sets a replay against the plain pass just before it: 30 ms over 12 ms gives 2.5.
    ratios.push_back(replay(true) / plainSeconds);
    state.ResumeTiming();
  }
  state.counters["plays"] = static_cast<double>(game.plays);
  state.counters["drives"] = static_cast<double>(game.drives.size());
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["mean frame us"] = frames ? 1e6 * frameSeconds / static_cast<double>(frames) : 0;
  state.counters["worst frame us"] = 1e6 * worstFrame;
  // The largest of the per-frame minima. If one frame took 90 and 40 µs and another 50 and 55,
  // this reports 50, while the plain worst frame reports 90.
  state.counters["worst frame (least of runs) us"] = leastFrame.empty() ? 0 : 1e6 * *std::max_element(leastFrame.begin(), leastFrame.end());
  state.counters["ShowDrive us"] = shows ? 1e6 * showSeconds / static_cast<double>(shows) : 0;
  std::sort(ratios.begin(), ratios.end());
  // The median, index 2 of five sorted ratios, so a single disturbed iteration does not move it.
  state.counters["ratio (alternating)"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
  allocations.Report(state);
  steadyAllocations.Report(state, "allocs/steady frame");
  state.counters["allocating steady frames %"] =
      steadyAllocations.steps ? 100.0 * static_cast<double>(allocatingSteadyFrames) / static_cast<double>(steadyAllocations.steps) : 0;
  // Releases the registered singletons while the engine still exists.
  container.ClearAll();
}

// The same plays and frames without tweens: per frame the ball's position, the clock and the two
// score texts computed and formatted.
std::size_t PlainPass(const std::vector<Match::MatchPlayViewModelPtr>& plays) {
  std::size_t sink = 0;
  for (const auto& play : plays) {
    // A play's length grows with the yards it covers: 10 yards take 0.775 + 0.325 = 1.1 s, about
    // 132 frames.
    const double length = 0.775 + 0.0325 * play->yardSpanDifference;
    for (double t = 0; t < length; t += kFrame) {
      const double progress = std::min(1.0, t / length);
      const double yards = play->yardSpan.first + (play->yardSpan.second - play->yardSpan.first) * progress;
      // The two sides run in opposite directions: yard 30 lies at 300 for an away play and at 700
      // for a home play.
      const double x = play->isAwayPlay ? 10.0 * yards : 10.0 * (100 - yards);
      // Runs from the play's starting time down to what is left after it: from 600 to 570 the
      // halfway value is 585, shown as 09:45. The clamp keeps the text at five characters, so it
      // fits the buffer and clock[4] is a digit.
      const int seconds = std::clamp(static_cast<int>(play->totalQuarterTime - (play->totalQuarterTime - play->quarterTimeLeft) * progress), 0, 900);
      char clock[8];
      std::snprintf(clock, sizeof clock, "%02d:%02d", seconds / 60, seconds % 60);
      const std::string away = std::to_string(play->awayScore);
      const std::string home = std::to_string(play->homeScore);
      // Every result feeds the returned sum, which the callers pass to DoNotOptimize, so the
      // compiler can't drop the work.
      sink += static_cast<std::size_t>(x) + static_cast<std::size_t>(clock[4]) + away.size() + home.size();
    }
  }
  return sink;
}

// Joins the drives' plays in playing order, sharing the play models rather than copying them.
std::vector<Match::MatchPlayViewModelPtr> PlaysOf(const Game& game) {
  std::vector<Match::MatchPlayViewModelPtr> plays;
  for (const auto& drive : game.drives) plays.insert(plays.end(), drive->plays.begin(), drive->plays.end());
  return plays;
}

// Generating and flattening the game stay outside the loop, so just the plain pass is timed.
void PlainLoop(benchmark::State& state, bool overtime) {
  Engine::Testing::EngineHarness engine;
  const Game game = Generate(overtime);
  const auto plays = PlaysOf(game);
  for (auto _ : state) benchmark::DoNotOptimize(PlainPass(plays));
}

// The fixed iteration count becomes part of the benchmark's name, so changing the 5 means changing
// the "iterations:5" names in the ratio list below as well.
BENCHMARK_CAPTURE(Replay, Regulation, false)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Replay, Overtime, true)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(PlainLoop, Regulation, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainLoop, Overtime, true)->Unit(benchmark::kMillisecond);

}  // namespace

// The first two entries pair a replay with its plain loop, and the others set goals for single
// counters of the regulation game. With a goal of 0, one allocation in any steady frame is enough
// to miss it.
VNT_BENCH_RATIOS({{"Replay/Regulation/iterations:5", "PlainLoop/Regulation"},
                  {"Replay/Overtime/iterations:5", "PlainLoop/Overtime"},
                  VNT::Bench::CounterGoal("Replay/Regulation/iterations:5", "ratio (alternating)", 3.0),
                  VNT::Bench::CounterGoal("Replay/Regulation/iterations:5", "allocs/steady frame", 0)})
