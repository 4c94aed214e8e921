// The match calendar's weeks: the regular season with byes, the play-offs seen by the signed-in
// franchise (also while another franchise is shown), an eliminated franchise, failures, and taps.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizedString.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/leagues/presentation/StandingViewModel.h"
#include "game/leagues/screens/presentation/MatchCalendar.h"

namespace VNT::Leagues {
namespace {

using Match::MatchState;
using Strings = std::vector<std::string>;

// The two franchise ids differ so that a mix-up between the signed-in and the shown franchise
// changes the result. kNextRun counts in seconds: the tests below expect one league week per 86400
// of it, so a week's match time can be worked out from this one value.
constexpr std::int64_t kOwn = 42, kOther = 15, kNextRun = 1'700'000'000;

// Doubles for the action interfaces: the scriptable base carries out the call, while TInterface
// gives the type the presenter's constructor takes. One template serves both actions because they
// differ just in input and output type.
template <class TInterface, class TIn, class TOut>
class Scripted final : public Orvex::Actions::ScriptableActionInputOutput<TIn, TOut>, public TInterface {
 public:
  // Must be set before the action runs. An empty function throws when called, and that throw ends
  // up as a failed task like any other.
  std::function<TOut(const TIn&)> answer;
  std::vector<TIn> asked;

 protected:
  Engine::Task<TOut> GenerateOutputAsync(TIn input) override {
    // Recorded before answering, so a call whose answer throws still shows up in the list.
    asked.push_back(input);
    try {
      // The task is already complete when it is returned, so the script adds no waiting of its
      // own.
      return Engine::Task<TOut>::FromResult(answer(input));
    } catch (...) {
      // A throwing answer becomes a faulted task; the caller meets the error when it awaits, not
      // as an exception out of the call itself.
      return Engine::Task<TOut>::FromException(std::current_exception());
    }
  }
};
using RunTimerGet = Scripted<ILeagueRunTimerGetAction, std::int64_t, LeagueRunTimerPtr>;
using FormatGet = Scripted<IFranchiseFormatGetAllInLeagueByFranchiseAction, LeagueFranchiseInput, FranchiseFormatPtr>;

// The league's schedule by franchise and its bracket, as the interactor would answer.
class ScriptedInteractor final : public IMatchInteractor {
 public:
  // Keyed by franchise id. A franchise without an entry is answered with a null list, which
  // differs from an entry holding an empty list.
  std::map<std::int64_t, std::vector<LeagueMatchParticipants>> schedules;
  // Given back whole, whichever franchise is shown, so choosing the relevant match of a week is
  // left to the presenter.
  std::vector<LeagueMatchParticipants> bracket;
  // One entry per schedule request in call order; -1 stands for a request that named no franchise.
  std::vector<std::int64_t> askedFranchises;
  // Fails the schedule request alone; the play-off request still answers from the bracket.
  bool fail = false;

  Engine::Task<LeagueMatchList> GetAllMatchesAsync(std::int64_t, std::optional<std::int64_t>, std::optional<std::int32_t>) override {
    // Throws straight from the call, so a presenter that starts to use this query is noticed
    // instead of getting a made-up answer.
    throw std::logic_error("not used");
  }
  Engine::Task<LeagueMatchParticipantsList> GetAllMatchesWithParticipantsAsync(std::int64_t, std::optional<std::int64_t> franchiseId,
                                                                               std::optional<std::int32_t> week) override {
    askedFranchises.push_back(franchiseId.value_or(-1));
    // The calendar needs the full season to find the gaps, so a request narrowed to one week is a
    // test failure.
    EXPECT_FALSE(week.has_value());
    if (fail) return Engine::Task<LeagueMatchParticipantsList>::FromException(std::make_exception_ptr(std::runtime_error("offline")));
    auto found = schedules.find(franchiseId.value_or(0));
    // The row list is copied, so sorting or extending the answer can't change the script, and a
    // second load starts from the same rows.
    return Engine::Task<LeagueMatchParticipantsList>::FromResult(
        found == schedules.end() ? nullptr : std::make_shared<std::vector<LeagueMatchParticipants>>(found->second));
  }
  Engine::Task<LeagueMatchParticipants> GetMatchWithParticipantsAsync(std::int64_t, std::int64_t, std::int32_t) override {
    throw std::logic_error("not used");
  }
  Engine::Task<LeagueMatchParticipants> GetUpcomingMatchAsync(std::int64_t, std::int64_t, std::int32_t) override {
    throw std::logic_error("not used");
  }
  Engine::Task<LeagueMatchParticipantsList> GetPlayOffsWithParticipantsAsync(std::int64_t) override {
    // Never null: an unset bracket is answered as an empty list, unlike an unknown franchise's
    // schedule.
    return Engine::Task<LeagueMatchParticipantsList>::FromResult(std::make_shared<std::vector<LeagueMatchParticipants>>(bracket));
  }
  Engine::Task<LeagueMatchParticipants> GetLastMatchAsync(std::int64_t, std::int64_t) override { throw std::logic_error("not used"); }
};

// Builds a row with just its match set. The id joins week and index, so week 21 with index 1 gives
// 2101, and two matches of one week stay distinct as long as their indexes differ. Franchise ids
// of 0 are used below for a final whose sides aren't known yet.
LeagueMatchParticipants Row(std::int32_t week, std::int64_t home, std::int64_t away, std::int32_t index = 0) {
  auto match = std::make_shared<LeagueMatch>();
  match->id = week * 100 + index;
  match->week = week;
  match->index = index;
  match->homeFranchiseId = home;
  match->awayFranchiseId = away;
  LeagueMatchParticipants row;
  row.match = match;
  return row;
}

// Keeps the callbacks in order, so comparing the list with a single entry also proves that no
// second callback followed. The data fields hold the latest DidLoadData and mean nothing before
// it.
class RecordingCalendarView final : public IMatchCalendarView {
 public:
  Strings calls;
  std::int64_t franchiseId = 0;
  std::int32_t week = 0;
  MatchViewModelList matches;
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  void DidLoadData(std::int64_t f, std::int32_t w, MatchViewModelList m) override {
    calls.push_back("data");
    franchiseId = f, week = w, matches = std::move(m);
  }
};

// Plays both ends of navigation: it listens on the bus for requests and is itself the router those
// requests act on. Whatever comes out is flattened into one line of text in `heard`, which lets a
// test compare routes and toasts in the same list.
class Router final : public Orvex::Presentation::IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage>,
                     public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage> {
 public:
  Strings heard;
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& m) override {
    // The message carries a function instead of a destination; running it on this object is what
    // leads to RouteToViewType below.
    if (m.builder) m.builder(*this);
  }
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& m) override {
    // A toast's content also exists just as calls made by its builder, so a throwaway view catches
    // them. It keeps the localized text's key and returns itself from every setter so that chained
    // calls go on working.
    struct Texts final : Orvex::Presentation::IToastView {
      std::string key;
      IToastView& SetRawTitle(const std::string&) override { return *this; }
      IToastView& SetRawText(const std::string&) override { return *this; }
      IToastView& SetTitle(const Engine::LocalizedString&, const std::vector<Engine::FormatArg>&) override { return *this; }
      IToastView& SetText(const Engine::LocalizedString& text, const std::vector<Engine::FormatArg>& arguments) override {
        // Compares keys, not translated text, so the result doesn't depend on a language. The
        // suffix makes unexpected format arguments fail the comparison.
        key = text.TableReference() + "/" + text.TableEntryReference() + (arguments.empty() ? "" : " with arguments");
        return *this;
      }
      IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D>) override { return *this; }
      IToastView& SetIcon(std::shared_ptr<Engine::Sprite>) override { return *this; }
      IToastView& SetAutoDismissAfter(float) override { return *this; }
    } texts;
    if (m.builder) m.builder(texts);
    // For example, id "Future" with table "Match" and entry "ToastFutureMatch" reads "toast Future
    // Match/ToastFutureMatch".
    heard.push_back("toast " + m.id + " " + texts.key);
  }
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> parameters, Completion) override {
    // The parameters are read back with their exact types, then written in the order franchise,
    // other franchise, mode as a number. The order matters to the tap test, which expects "7 8 1".
    heard.push_back("route " + type->ShortName() + " " + std::to_string(parameters->At("franchiseId").As<std::int64_t>()) + " " +
                    std::to_string(parameters->At("otherFranchiseId").As<std::int64_t>()) + " " +
                    std::to_string(static_cast<int>(parameters->At("matchType").As<Modes::MatchMode>())));
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion, Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                                         Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

// Holds the session, the bus and the scripts that outlive a single load, while Load makes a new
// presenter and view each time. A test sets the week and the schedules first, then loads, and may
// change the scripts and load again.
class MatchCalendarTest : public ::testing::Test {
 protected:
  MatchCalendarTest() {
    auto own = std::make_shared<Account::FranchiseViewModel>();
    own->id = kOwn;
    franchise->SetCurrent(own);
    // Without this subscription the presenter's messages would reach nobody and `heard` would stay
    // empty.
    bus->Subscribe(router);
    runTimer->answer = [](std::int64_t) {
      auto timer = std::make_shared<LeagueRunTimer>();
      timer->nextScheduleTimestamp = kNextRun;
      return timer;
    };
    // Captures the fixture, not the flag's value, so a test can still set `eliminated` after
    // construction. Conference 2 is what the final's placeholder standing is checked against.
    format->answer = [this](const LeagueFranchiseInput&) {
      auto entry = std::make_shared<FranchiseFormat>();
      entry->conferenceId = 2;
      entry->isEliminated = eliminated;
      return entry;
    };
  }

  // Puts in a new league model instead of editing the old one. It has to run before Load, since
  // week times and states depend on the current week.
  void SetWeek(std::int32_t week) {
    auto current = std::make_shared<LeagueViewModel>();
    current->id = 310;
    current->week = week;
    league->SetCurrent(current);
  }

  // A regular season of 18 weeks for the franchise, with a bye in each of `byes`.
  void Season(std::int64_t franchiseId, std::vector<std::int32_t> byes, std::int32_t lastWeek = 18) {
    // Appends to the franchise's entry, creating it if needed, so tests can add play-off rows
    // afterwards.
    auto& rows = interactor->schedules[franchiseId];
    // A bye is simply a week with no row; turning the gap into a bye cell is the presenter's work.
    // Opponents get 100 + week, so 101 to 118, which never equals kOwn or kOther.
    for (std::int32_t week = 1; week <= lastWeek; ++week)
      if (std::find(byes.begin(), byes.end(), week) == byes.end()) rows.push_back(Row(week, franchiseId, 100 + week));
  }

  // Without an id it calls the overload that takes none, the path for the signed-in franchise.
  // Scripts and session carry over from earlier loads in the same test.
  std::shared_ptr<RecordingCalendarView> Load(std::optional<std::int64_t> franchiseId = {}) {
    auto userMapper = std::make_shared<Account::UserViewModelMapper>(std::make_shared<Account::UserSessionVariable>());
    auto franchiseMapper = std::make_shared<Account::FranchiseViewModelMapper>(franchise);
    auto standingMapper = std::make_shared<StandingViewModelMapper>(franchiseMapper, userMapper);
    presenter = std::make_shared<MatchCalendarPresenter>(
        bus, std::make_shared<Match::MatchViewModelMapper>(franchise, franchiseMapper, userMapper, standingMapper), league, franchise,
        interactor, runTimer, format);
    auto view = std::make_shared<RecordingCalendarView>();
    // The view is bound before loading because the outcome is read from its callbacks.
    presenter->Bind(view);
    auto load = franchiseId ? presenter->LoadDataAsync(*franchiseId) : presenter->LoadDataAsync();
    EXPECT_TRUE(engine.RunUntil([&] { return load.IsCompleted(); }));
    // Holds for failing loads too: a failed request must show as the view's "failed" call, not as
    // a failed task.
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    return view;
  }

  static std::vector<std::int32_t> Weeks(const MatchViewModelList& matches) {
    std::vector<std::int32_t> weeks;
    for (const auto& match : matches) weeks.push_back(match->week);
    return weeks;
  }

  // Declared first and so destroyed last, after the presenter and the other objects that work
  // under it.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Router> router = std::make_shared<Router>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<LeagueSessionVariable> league = std::make_shared<LeagueSessionVariable>();
  std::shared_ptr<ScriptedInteractor> interactor = std::make_shared<ScriptedInteractor>();
  std::shared_ptr<RunTimerGet> runTimer = std::make_shared<RunTimerGet>();
  std::shared_ptr<FormatGet> format = std::make_shared<FormatGet>();
  std::shared_ptr<MatchCalendarPresenter> presenter;
  bool eliminated = false;
};

TEST_F(MatchCalendarTest, RegularWeekShowsEighteenWeeksWithTheByeAndTimesFromTheNextRun) {
  SetWeek(12);
  // Gives 17 rows, weeks 1 to 18 without week 4; the eighteenth cell has to be filled in.
  Season(kOwn, {4});
  auto view = Load();
  ASSERT_EQ(view->calls, (Strings{"data"}));
  EXPECT_EQ(view->franchiseId, kOwn);
  EXPECT_EQ(view->week, 12);
  ASSERT_EQ(view->matches.size(), 18u) << "an empty bracket adds no play-off week";
  for (std::int32_t i = 0; i < 18; ++i) {
    const auto& cell = *view->matches[static_cast<std::size_t>(i)];
    SCOPED_TRACE(cell.week);
    EXPECT_EQ(cell.week, i + 1);
    // Week 12 is due at the next run itself, and week 10 two days earlier: 1'700'000'000 - 172'800
    // = 1'699'827'200. The bye week gets a time by the same rule.
    EXPECT_EQ(cell.simulationTimeStamp, kNextRun + (cell.week - 12) * 86400);
  }
  EXPECT_EQ(view->matches[3]->matchState, MatchState::ByeWeek);
  EXPECT_EQ(view->matches[10]->matchState, MatchState::Past);
  EXPECT_EQ(view->matches[11]->matchState, MatchState::Current) << "row 11 is the week the view centres";
  EXPECT_EQ(view->matches[12]->matchState, MatchState::Future);
  // Comparing whole lists also shows that each action was asked exactly once, for this league and
  // franchise.
  EXPECT_EQ(format->asked, (std::vector<LeagueFranchiseInput>{{310, kOwn}}));
  EXPECT_EQ(runTimer->asked, (std::vector<std::int64_t>{310}));
}

TEST_F(MatchCalendarTest, ConferenceChampionshipWeekFollowsTheSignedInFranchise) {
  SetWeek(21);
  Season(kOwn, {6});
  interactor->schedules[kOwn].push_back(Row(19, kOwn, 7));
  interactor->schedules[kOwn].push_back(Row(20, 9, kOwn));
  // This franchise's rows end at week 19, so week 20 becomes a third bye for it.
  Season(kOther, {2, 3});
  interactor->schedules[kOther].push_back(Row(19, kOther, 8));
  // Week 21 appears in the bracket but in neither schedule. Its first match belongs to strangers,
  // so taking a week's first match instead of the signed-in franchise's would fail below.
  interactor->bracket = {Row(19, kOwn, 7), Row(20, 9, kOwn), Row(21, 5, 6, 0), Row(21, kOwn, 11, 1), Row(22, 0, 0)};

  struct Case {
    const char* name;
    std::optional<std::int64_t> shown;
    std::vector<std::int32_t> byes;
  };
  for (const auto& c : {Case{"own", {}, {6}}, Case{"another franchise", kOther, {2, 3, 20}}}) {
    SCOPED_TRACE(c.name);
    auto view = Load(c.shown);
    ASSERT_EQ(view->calls, (Strings{"data"}));
    EXPECT_EQ(view->franchiseId, c.shown.value_or(kOwn));
    ASSERT_EQ(Weeks(view->matches), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
    for (const auto& cell : view->matches) {
      // Weeks 21 and 22 come from the bracket, not the schedule, and are checked one by one after
      // the loop.
      if (cell->week > 20) break;
      const bool bye = std::find(c.byes.begin(), c.byes.end(), cell->week) != c.byes.end();
      EXPECT_EQ(cell->matchState == MatchState::ByeWeek, bye) << "week " << cell->week;
    }
    const auto& current = *view->matches[20];
    EXPECT_EQ(current.matchState, MatchState::Current);
    EXPECT_EQ(current.homeFranchiseId, kOwn) << "the signed-in franchise's match, whoever is shown";
    EXPECT_EQ(current.awayFranchiseId, 11);
    const auto& final = *view->matches[21];
    EXPECT_EQ(final.matchState, MatchState::FuturePlayOff);
    ASSERT_TRUE(final.homeStanding);
    EXPECT_EQ(final.homeStanding->conferenceId, 2) << "the signed-in franchise's conference";
    // One week after the current week 21, hence one day after the next run.
    EXPECT_EQ(final.simulationTimeStamp, kNextRun + 86400);
  }
  // One schedule request per load, for the franchise shown. The signed-in franchise's week 21
  // match is found without asking for its schedule as well.
  EXPECT_EQ(interactor->askedFranchises, (std::vector<std::int64_t>{kOwn, kOther}));
}

TEST_F(MatchCalendarTest, EliminatedFranchiseSeesOnlyItsMappedMatches) {
  SetWeek(20);
  eliminated = true;
  // Week 2 and weeks 4 to 18 have no rows, and for an eliminated franchise these gaps must not
  // turn into byes. Bracket weeks 20 and 22 stay out as well.
  interactor->schedules[kOwn] = {Row(1, kOwn, 3), Row(3, 4, kOwn), Row(19, kOwn, 5)};
  interactor->bracket = {Row(20, 9, 10), Row(22, 0, 0)};
  auto view = Load();
  ASSERT_EQ(view->calls, (Strings{"data"}));
  EXPECT_EQ(Weeks(view->matches), (std::vector<std::int32_t>{1, 3, 19}));
  // Zero marks a cell without a time; no week is reckoned from the next run here.
  for (const auto& cell : view->matches) EXPECT_EQ(cell->simulationTimeStamp, 0);
}

TEST_F(MatchCalendarTest, NoMatchesFailuresAndTwoMatchesInAWeek) {
  SetWeek(5);
  // No schedule is scripted yet, so the interactor answers null and the bracket is empty.
  auto view = Load();
  EXPECT_EQ(view->calls, (Strings{"no data"}));

  interactor->fail = true;
  view = Load();
  EXPECT_EQ(view->calls, (Strings{"failed"}));

  interactor->fail = false;
  interactor->schedules[kOwn] = {Row(1, kOwn, 3), Row(1, 4, kOwn)};
  view = Load();
  EXPECT_EQ(view->calls, (Strings{"failed"})) << "one week cannot hold two matches";
}

TEST_F(MatchCalendarTest, TapsByState) {
  SetWeek(3);
  // Tapping needs neither a load nor a bound view, and the null mapper shows that it doesn't map
  // anything either.
  presenter = std::make_shared<MatchCalendarPresenter>(bus, nullptr, league, franchise, interactor, runTimer, format);
  struct Case {
    MatchState state;
    Strings heard;
    int deeplinks;
  };
  // In the routes the away franchise 7 comes first and the home franchise 8 second, and the final
  // 1 is the League mode's number. Just a past match runs the deep link, and it sends no message;
  // the other states leave the callback alone.
  const std::vector<Case> cases = {
      {MatchState::Past, {}, 1},
      {MatchState::Current, {"route IFranchiseLeagueCompareView 7 8 1"}, 0},
      {MatchState::Future, {"route IFranchiseLeagueCompareView 7 8 1"}, 0},
      {MatchState::FuturePlayOff, {"toast Future Match/ToastFutureMatch"}, 0},
      {MatchState::ByeWeek, {"toast ByeWeek Match/ToastByeWeek"}, 0},
      {MatchState::ByeWeekCurrent, {"toast ByeWeek Match/ToastByeWeek"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // The router is shared by the cases, so earlier messages have to go first.
    router->heard.clear();
    auto match = std::make_shared<Match::MatchViewModel>();
    match->matchState = c.state;
    match->homeFranchiseId = 8;
    match->awayFranchiseId = 7;
    match->matchMode = Modes::MatchMode::League;
    int deeplinks = 0;
    presenter->DidTapMatch(match, [&deeplinks] { ++deeplinks; });
    EXPECT_EQ(router->heard, c.heard);
    EXPECT_EQ(deeplinks, c.deeplinks);
  }
  auto past = std::make_shared<Match::MatchViewModel>();
  presenter->DidTapMatch(past, {});  // no deep link: nothing
}

}  // namespace
}  // namespace VNT::Leagues
