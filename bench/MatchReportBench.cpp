// The match report, made from its template as vnt makes it, on a real navigation stack: a result
// header over a tab screen of four pages (statistics, drives, line-up, feedback), each its own
// screen with its view and presenter. Run: scripts/bench
//
//   MatchReportPushPop   the report created from "MatchReport" through its link with a played 14–7
//                        league match, pushed (unanimated) with the header's and every page's
//                        presenter handing the match's data at once, the frames until what a push
//                        shows has its data (the header's quarters, the statistics faded in, both
//                        formation pictures of the line-up filled and faded in), then popped and
//                        disposed. Each push makes the four pages from their templates.
//                        Goal: ≤ 2 ms and ≤ 2,000 allocations per cycle ("allocs/cycle").
//   MatchReportEveryTab  the same with each tab then selected on the bar as a tap does, until its
//                        page shows (the drives and the feedback load only when first shown; a page
//                        scrolls in over 0.25 s): a row per quarter, both tips faded in. No goal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "bench/ScreenBenchSupport.h"
#include "engine/async/Task.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "game/leagues/screens/presentation/LeagueScreenTemplates.h"
#include "game/leagues/screens/presentation/MatchLineupTab.h"
#include "game/leagues/screens/presentation/MatchReport.h"
#include "game/leagues/screens/presentation/MatchStatisticsTab.h"
#include "game/match/presentation/MatchDriveList.h"
#include "game/match/presentation/MatchDriveViewModels.h"
#include "game/match/presentation/MatchFeedback.h"
#include "game/match/presentation/MatchFeedbackGroups.h"
#include "game/match/presentation/MatchStatisticsViewModel.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/playbook/presentation/TacticsViewModels.h"
#include "game/playbook/presentation/formations/FormationDefinition.h"
#include "game/players/presentation/PlayerViewModel.h"
#include "game/players/presentation/UserPlayerViewModel.h"
#include "game/training/logic/PlayerFitnessCalculator.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace {

using namespace VNT::Leagues;
using Orvex::Presentation::UIViewController;
using VNT::Match::MatchViewModelPtr;
using Position = VNT::Players::Player::Position;
using Squad = std::vector<VNT::Players::UserPlayerViewModelPtr>;

// A page's presenter that hands its view the match's data as soon as the page asks, as a presenter
// with a warm cache does; TLoad are the page's load arguments.
template <class TPresenter, class TView, class... TLoad>
class Handing final : public TPresenter {
 public:
  explicit Handing(std::function<void(TView&)> deliver) : _deliver(std::move(deliver)) {}
  void Bind(std::shared_ptr<TView> view) override { _view = view; }
  void Unbind() override { _view.reset(); }
  Engine::Task<void> LoadDataAsync(TLoad...) override {
    if (auto view = _view.lock()) _deliver(*view);
    return Engine::CompletedTask();
  }

 private:
  std::function<void(TView&)> _deliver;
  std::weak_ptr<TView> _view;
};

template <class TPresenter, class TView, class... TLoad>
void Hand(std::function<void(TView&)> deliver) {
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<TPresenter>(
      std::make_shared<Handing<TPresenter, TView, TLoad...>>(std::move(deliver)));
}

// The header's points per quarter (away, home; the fifth overtime), handed at once.
class HandingQuarters final : public IMatchReportTabPresenter {
 public:
  void Bind(std::shared_ptr<VNT::Match::IMatchReportView> view) override { _view = view; }
  void Unbind() override { _view.reset(); }
  Engine::Task<void> LoadScoresPerQuarterAsync(MatchViewModelPtr) override {
    if (auto view = _view.lock()) view->DidLoadScoresPerQuarter({0, 7, 0, 0, 0}, {7, 0, 7, 0, 0});
    return Engine::CompletedTask();
  }

 private:
  std::weak_ptr<VNT::Match::IMatchReportView> _view;
};

// Every player rested: the feedback's fitness tip reads it.
class Rested final : public VNT::Training::IPlayerFitnessCalculator {
 public:
  std::int32_t Calculate(std::int64_t) const override { return 100; }
  bool CalculateIsFit(std::int64_t) const override { return true; }
  std::int64_t DecreaseFitness(std::int64_t timestamp, std::int32_t) const override { return timestamp; }
};

constexpr std::int64_t kHome = 7001;  // the own franchise, at home
constexpr std::int64_t kAway = 7002;

// A side of the match: the eleven of the first offensive and of the first defensive formation, the
// kicker and the punter.
Squad Roster(std::int64_t franchiseId) {
  constexpr Position kPositions[] = {Position::QB, Position::RB, Position::WR, Position::WR, Position::WR, Position::TE,
                                     Position::OT, Position::OT, Position::OG, Position::OG, Position::C,  Position::DE,
                                     Position::DE, Position::DT, Position::DT, Position::LB, Position::LB, Position::LB,
                                     Position::CB, Position::CB, Position::S,  Position::S,  Position::K,  Position::P};
  Squad players;
  for (const auto position : kPositions) {
    const auto n = static_cast<std::int32_t>(players.size());
    auto content = std::make_shared<VNT::Players::PlayerViewModel>();
    content->id = 40'000 + franchiseId % 10 * 100 + n;
    content->position = position;
    content->fullName = "Player " + std::to_string(franchiseId % 10) + "-" + std::to_string(n);
    content->ratings = {70 + n % 15, 68 + n % 9, 72 - n % 7, 66 + n % 11};
    auto player = std::make_shared<VNT::Players::UserPlayerViewModel>(VNT::Players::UserPlayer::Location::Roster, franchiseId == kHome);
    player->id = franchiseId * 100 + n;
    player->franchiseId = franchiseId;
    player->focus = 40 + n % 30;
    player->content = std::move(content);
    players.push_back(std::move(player));
  }
  return players;
}

MatchViewModelPtr PlayedMatch() {
  auto side = [](std::int64_t id, const char* franchise, const char* owner) {
    auto model = std::make_shared<VNT::Account::FranchiseViewModel>();
    model->id = id;
    model->name = franchise;
    model->isOwn = id == kHome;
    auto user = std::make_shared<VNT::Account::UserViewModel>();
    user->id = id + 1000;
    user->name = owner;
    user->isOwn = model->isOwn;
    return std::pair(model, user);
  };
  auto match = std::make_shared<VNT::Match::MatchViewModel>();
  match->id = 21;
  match->leagueId = 12;
  match->week = 9;
  match->matchId = 9021;
  match->homeFranchiseId = kHome;
  match->awayFranchiseId = kAway;
  match->homeScore = 14;
  match->awayScore = 7;
  match->hasBeenPlayed = match->isHomeMatch = match->isOwnMatch = match->hasWonMatch = true;
  match->matchMode = VNT::Modes::MatchMode::League;
  std::tie(match->homeFranchise, match->homeUser) = side(kHome, "Harbor Hawks", "coach_ray");
  std::tie(match->awayFranchise, match->awayUser) = side(kAway, "Desert Comets", "blitz_queen");
  return match;
}

// Twenty drives, five a quarter, the sides taking turns; six plays each. Touchdowns: home in the
// first and third quarters, away in the second.
std::vector<VNT::Match::MatchDriveViewModelPtr> Drives(const VNT::Match::MatchViewModel& match) {
  using VNT::Match::EventType;
  std::vector<VNT::Match::MatchDriveViewModelPtr> drives;
  std::int64_t home = 0, away = 0, id = 1;
  for (std::int32_t d = 0; d < 20; ++d) {
    const bool homeBall = d % 2 == 0;
    const bool touchdown = d == 2 || d == 7 || d == 12;
    auto drive = std::make_shared<VNT::Match::MatchDriveViewModel>();
    drive->drive = d + 1;
    drive->quarterNumber = 1 + d / 5;
    drive->quarterTimeInSeconds = 900 - 180 * (d % 5);
    for (std::int32_t p = 0; p < 6; ++p) {
      const bool scores = touchdown && p == 5;
      if (scores) (homeBall ? home : away) += 7;
      auto play = std::make_shared<VNT::Match::MatchPlayViewModel>();
      play->id = id;
      play->sequence = static_cast<std::int32_t>(id++);
      play->drive = drive->drive;
      play->quarterNumber = drive->quarterNumber;
      play->currentQuarterTimeInSeconds = drive->quarterTimeInSeconds - 30 * p;
      play->homeScore = home;
      play->awayScore = away;
      play->offensiveFranchiseId = play->possessingFranchiseId = homeBall ? kHome : kAway;
      play->defensiveFranchiseId = homeBall ? kAway : kHome;
      play->isAwayPlay = !homeBall;
      play->down = 1 + p % 4;
      play->yardsToGo = 10 - p;
      play->yardsGained = 3 + (d + p) % 8;
      play->lineOfScrimmage = 25 + 9 * p;
      play->eventType = scores ? EventType::Touchdown : p % 2 ? EventType::CompletePass : EventType::Tackle;
      play->homeFranchise = match.homeFranchise;
      play->awayFranchise = match.awayFranchise;
      play->possessingFranchise = homeBall ? match.homeFranchise : match.awayFranchise;
      play->possessingUser = homeBall ? match.homeUser : match.awayUser;
      drive->yardsGained += play->yardsGained;
      drive->plays.push_back(std::move(play));
    }
    drive->homeScore = home;
    drive->awayScore = away;
    drive->primaryPlay = drive->plays.back();
    drives.push_back(std::move(drive));
  }
  return drives;
}

// Both sides' figures, the leaders from the line-ups (quarterback, running back, first receiver).
VNT::Match::MatchStatisticsViewModelPtr Statistics(const Squad& away, const Squad& home) {
  auto s = std::make_shared<VNT::Match::MatchStatisticsViewModel>();
  s->awayPassYards = 188, s->homePassYards = 243;
  s->awayRushYards = 91, s->homeRushYards = 127;
  s->awayPossessionInSeconds = 1'642, s->homePossessionInSeconds = 1'958;
  s->awayTouchdowns = 1, s->homeTouchdowns = 2;
  s->awaySacks = 2, s->homeSacks = 3;
  s->awayInterceptions = 1;
  s->awayAverageYardsPerPlay = 4.6f, s->homeAverageYardPerPlay = 5.9f;
  s->awayPenalties = 5, s->homePenalties = 3;
  s->awayThirdDownEfficiency = 33, s->homeThirdDownEfficiency = 46;
  s->awayPlayers = away;
  s->homePlayers = home;
  s->awayPassingLeader = {away[0], 17, 29, 188, 1, 1};
  s->homePassingLeader = {home[0], 21, 31, 243, 1, 0};
  s->awayRushingLeader = {away[1], 16, 71, 0};
  s->homeRushingLeader = {home[1], 19, 98, 1};
  s->awayReceivingLeader = {away[2], 6, 77, 1};
  s->homeReceivingLeader = {home[2], 7, 102, 1};
  return s;
}

// A side's preset: four of its six formations played, its players in depth order per position.
template <class TTactics>
std::shared_ptr<TTactics> Preset(std::int64_t franchiseId, const Squad& players, VNT::Playbook::Attitude attitude, std::int32_t focus) {
  auto preset = std::make_shared<TTactics>();
  preset->id = franchiseId * 10;
  preset->franchiseId = franchiseId;
  preset->name = "Game plan";
  preset->attitude = attitude;
  preset->focus = focus;
  for (std::int32_t i = 0; i < 6; ++i) {
    auto formation = std::make_shared<VNT::Playbook::FormationViewModel>();
    formation->id = i + 1;
    formation->passRating = 66 + 3 * i;
    formation->rushRating = 80 - 2 * i;
    formation->overall = (formation->passRating + formation->rushRating) / 2.0;
    formation->slotIndex = i < 4 ? i : -1;
    preset->formations.push_back(std::move(formation));
  }
  for (const auto& player : players) {
    auto& chart = preset->lineup[player->content->position];
    const auto depth = static_cast<std::int32_t>(chart.size()) + 1;
    chart.push_back({player, depth, depth == 1});
  }
  return preset;
}

VNT::Match::MatchFeedbackViewModelPtr Feedback(const MatchViewModelPtr& match, std::vector<VNT::Match::MatchDriveViewModelPtr> drives,
                                               const Squad& own, const Squad& opponent) {
  using VNT::Playbook::Attitude;
  auto model = std::make_shared<VNT::Match::MatchFeedbackViewModel>();
  model->match = match;
  model->drives = std::move(drives);
  model->ownPlayers = own;
  model->opponentPlayers = opponent;
  model->ownOffensiveTactic = Preset<VNT::Playbook::OffenseTacticsViewModel>(kHome, own, Attitude::Aggressive, 40);
  model->ownDefenseTactic = Preset<VNT::Playbook::DefenseTacticsViewModel>(kHome, own, Attitude::Balanced, 50);
  model->opponentOffensiveTactic = Preset<VNT::Playbook::OffenseTacticsViewModel>(kAway, opponent, Attitude::Conservative, 70);
  model->opponentDefenseTactic = Preset<VNT::Playbook::DefenseTacticsViewModel>(kAway, opponent, Attitude::Balanced, 50);
  model->franchiseId = kHome;
  return model;
}

LineupPairs Pairs(const Squad& players) {
  LineupPairs pairs;
  for (const auto& player : players) pairs.emplace_back(player, 0);
  return pairs;
}

// Faded in.
bool Shown(const Engine::ComponentRef<Engine::CanvasGroup>& group) { return group.get() && group->alpha() > 0.99f; }

// Each of a formation's eleven spots holds a player.
bool Filled(const Squad& spots) {
  return spots.size() == 11 && std::ranges::all_of(spots, [](const auto& player) { return player != nullptr; });
}

// Whether the report's page `tab` shows its data (the order of MatchReportTabTypes).
bool PageShows(const MatchReportTabViewController& report, std::size_t tab) {
  const auto& pages = report.viewControllers();
  if (tab >= pages.size() || !pages[tab]) return false;
  auto* view = pages[tab]->baseView().get();
  switch (static_cast<MatchReportTabTypes>(tab)) {
    case MatchReportTabTypes::Statistics: {
      auto* statistics = dynamic_cast<MatchStatisticsView*>(view);
      return statistics && Shown(statistics->_contentCanvasGroup);
    }
    case MatchReportTabTypes::Events: {
      // A row per quarter, none opened: the rows bound are those titled with their quarter.
      int quarters = 0;
      pages[tab]->GetGameObject()->VisitDepthFirst(false, [&quarters](Engine::GameObject& object) {
        auto row = object.GetComponent<VNT::Match::MatchDriveListHeader>();
        if (row && !row->_titleTextView->text().empty()) ++quarters;
        return false;
      });
      return quarters == 4;
    }
    case MatchReportTabTypes::LineUp: {
      auto* lineup = dynamic_cast<MatchLineupView*>(view);
      return lineup && Filled(lineup->ShownOffense()) && Filled(lineup->ShownDefense()) && Shown(lineup->_offensivePlayersCanvasGroup) && Shown(lineup->_defensivePlayersCanvasGroup);
    }
    case MatchReportTabTypes::Feedback: {
      auto* feedback = dynamic_cast<VNT::Match::MatchFeedbackView*>(view);
      return feedback && !feedback->topText().empty() && !feedback->bottomText().empty() &&
             Shown(feedback->_topFeedbackTextViewCanvasGroup) && Shown(feedback->_bottomFeedbackTextViewCanvasGroup);
    }
  }
  return false;
}

// The header's quarters filled in (its first column read).
bool HeaderShows(const MatchReportTabViewController& report) {
  auto* result = report.view ? report.view->_resultView.get() : nullptr;
  auto* first = result && !result->_matchResultScorePerQuarterViews.empty() ? result->_matchResultScorePerQuarterViews[0].get() : nullptr;
  return first && first->_HomeScoreTextView->text() == "7" && first->_AwayScoreTextView->text() == "0";
}

// The engine reads its data files where vnt's does.
Engine::RuntimeOptions WithDataFiles() {
  Engine::RuntimeOptions options;
  options.contentPath = VNT_CONFIG_DIR;
  return options;
}

struct ReportScene {
  ReportScene() {
    Engine::Screen::SetSize(600, 1000);
    // The string tables a run loads at start: the tips, tab titles and figures find their texts.
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    VNT::Playbook::RegisterPlaybookAssetTypes();
    VNT::Match::RegisterMatchFeedbackAssetTypes();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
        std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
    auto franchise = std::make_shared<VNT::Account::FranchiseSessionVariable>();
    franchise->SetCurrent(match->homeFranchise);
    container.RegisterSingleton<VNT::Account::IFranchise>(franchise);
    // The feedback tips' thresholds, as the stand-in's settings give them.
    auto settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
    for (const auto& [name, value] : {std::pair("MatchFeedbackFocusThreshold", 150), std::pair("MatchFeedbackFitnessThreshold", 60),
                                      std::pair("MatchFeedbackTopFocusThreshold", 70), std::pair("MatchFeedbackTipFocusThreshold", 40)}) {
      auto setting = std::make_shared<Orvex::Content::SettingViewModel>();
      setting->name = name;
      setting->value = value;
      settings->Add(setting->name, setting);
    }
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    container.RegisterSingleton<VNT::Training::IPlayerFitnessCalculator>(std::make_shared<Rested>());
    // The cards' views look their content up there; the match's cards come with their view models.
    container.RegisterSingleton<VNT::Players::IPlayerViewModelCollection>(std::make_shared<VNT::Players::PlayerViewModelCollection>());

    const auto away = Roster(kAway), home = Roster(kHome);
    const auto drives = Drives(*match);
    const auto statistics = Statistics(away, home);
    const auto feedback = Feedback(match, drives, home, away);
    container.RegisterSingleton<IMatchReportTabPresenter>(std::make_shared<HandingQuarters>());
    using VNT::Match::IMatchDriveListPresenter, VNT::Match::IMatchDriveListView;
    using VNT::Match::IMatchFeedbackPresenter, VNT::Match::IMatchFeedbackView;
    Hand<IMatchStatisticsPresenter, IMatchStatisticsView, MatchViewModelPtr, std::shared_ptr<Orvex::Core::Dictionary>, std::int32_t>(
        [m = match, statistics](IMatchStatisticsView& view) { view.DidLoadData(m, statistics); });
    Hand<IMatchDriveListPresenter, IMatchDriveListView, MatchViewModelPtr, std::int32_t>(
        [drives](IMatchDriveListView& view) { view.DidLoadData(drives); });
    Hand<IMatchLineupPresenter, IMatchLineupView, MatchViewModelPtr>(
        [m = match, away = Pairs(away), home = Pairs(home)](IMatchLineupView& view) { view.DidLoadData(away, home, m); });
    Hand<IMatchFeedbackPresenter, IMatchFeedbackView, MatchViewModelPtr>([feedback](IMatchFeedbackView& view) { view.DidLoadData(feedback); });

    VNT::UI::Templates::ClearMainLinks();
    RegisterLeagueScreenTemplates();
    link = VNT::UI::Templates::MakeLink("MatchReport", "vnt://matchreport", Engine::TypeOf<MatchReportView>(),
                                        Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
    stack = VNT::Bench::MakeNavigationWindow(window);
    // The stack fills the screen, as vnt's does: the pages are a phone's height, the drive list
    // lays out every quarter's row.
    auto* navigation = stack->GetGameObject();
    VNT::UI::Templates::Stretch(*Engine::RectTransform::Of(navigation));
    for (const auto& child : navigation->Children()) VNT::UI::Templates::Stretch(*Engine::RectTransform::Of(child.get()));
    engine.RunFrames(1);
  }
  ~ReportScene() {
    Engine::DestroyImmediate(window.get());
    VNT::UI::Templates::ClearMainLinks();
    Engine::AssetRegistry::Clear();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
    Engine::Screen::Reset();
  }

  // The report on the stack, each tab selected once on its bar, every part showing its data; null
  // when a part did not show it.
  // `everyTab`: each tab then selected until its page shows, else only what a push shows (the
  // header and the pages that load on push: statistics and line-up).
  std::shared_ptr<MatchReportTabViewController> Push(bool everyTab) {
    std::shared_ptr<UIViewController> made;
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    context->Set("match", Orvex::Core::Value(match));
    context->Set("replay", Orvex::Core::Value(true));
    link->CreateViewController([&made](std::shared_ptr<UIViewController> screen) { made = std::move(screen); }, std::move(context));
    engine.RunUntil([&] { return made != nullptr; }, 20);
    auto report = std::dynamic_pointer_cast<MatchReportTabViewController>(made);
    if (!report) return nullptr;
    VNT::Bench::RunToCompletion(engine, [&](auto done) { stack->Add(report, false, link->presentationMode, done); });
    bool shown = engine.RunUntil([&] { return HeaderShows(*report) && PageShows(*report, 0) && PageShows(*report, 2); }, 60);
    auto* bar = report->_tabBar.get();
    for (int tab = 1; everyTab && shown && bar && tab < 4; ++tab) {
      bar->SetSelectedTab(tab, true);  // as a tap on the tab's button
      shown = engine.RunUntil([&] { return PageShows(*report, static_cast<std::size_t>(tab)); }, 60);
    }
    return shown && bar ? report : nullptr;
  }
  void Pop(const std::shared_ptr<MatchReportTabViewController>& report) { VNT::Bench::PopScreen(engine, *stack, report); }

  Engine::Testing::EngineHarness engine{WithDataFiles()};
  MatchViewModelPtr match = PlayedMatch();
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link;
  std::shared_ptr<Engine::GameObject> window;
  std::shared_ptr<Orvex::Presentation::UINavigationController> stack;
};

void Cycles(benchmark::State& state, bool everyTab) {
  ReportScene scene;
  auto first = scene.Push(everyTab);
  if (!first) {
    state.SkipWithError("a part of the report did not show its data");
    return;
  }
  scene.Pop(first);  // the first cycle's one-time work out of the count
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    auto report = scene.Push(everyTab);
    if (!report) {
      state.SkipWithError("a part of the report did not show its data");
      break;
    }
    scene.Pop(report);
  }
  tally.Report(state, "allocs/cycle");
}

void MatchReportPushPop(benchmark::State& state) { Cycles(state, false); }
void MatchReportEveryTab(benchmark::State& state) { Cycles(state, true); }
BENCHMARK(MatchReportPushPop)->Unit(benchmark::kMicrosecond);
BENCHMARK(MatchReportEveryTab)->Unit(benchmark::kMicrosecond);

}  // namespace

VNT_BENCH_RATIOS({VNT::Bench::CounterGoal("MatchReportPushPop", "real time ms", 2.0),
                  VNT::Bench::CounterGoal("MatchReportPushPop", "allocs/cycle", 2000)})
