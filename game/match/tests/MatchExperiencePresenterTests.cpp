// The replay's road from the screen's first appearance to the report hand-over, against the
// stand-in (plays and players of the match scripted drive by drive) and a view that records what
// it is asked and, as the replay view does, asks for the next drive at once when overtime starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/match/bootstrap/MatchModule.h"
#include "game/match/logic/MatchExperienceMessages.h"
#include "game/match/presentation/MatchExperienceViewController.h"
#include "game/match/tests/MatchTestSupport.h"
#include "game/modes/tests/ModesTestSupport.h"
#include "game/players/data/PlayerDataSources.h"
#include "game/players/logic/PlayerReadActions.h"

namespace VNT::Match {
namespace {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;
using Orvex::Presentation::IRouter;
using Orvex::Presentation::UIViewController;
using Strings = std::vector<std::string>;

// One log for the whole road: the view's calls, the routes, the announcements and the action.
struct RoadLog {
  Strings lines;
  void Add(std::string line) { lines.push_back(std::move(line)); }
};

class RecordingView final : public MatchExperienceView {
 public:
  std::shared_ptr<RoadLog> log;
  MatchExperienceOutroCompletion outro;
  MatchExperienceMatchMode mode = MatchExperienceMatchMode::Highlights;

  void Play() override { log->Add("Play"); }
  void Pause() override { log->Add("Pause"); }
  void SetMatch(const MatchViewModelPtr& match) override { log->Add("SetMatch " + std::to_string(match ? match->matchId : 0)); }
  void ShowDrive(const MatchDriveViewModelPtr& drive) override { log->Add("ShowDrive " + std::to_string(drive->drive)); }
  void SetQuarter(std::int32_t quarter) override { log->Add("SetQuarter " + std::to_string(quarter)); }
  void SetTime(std::int32_t seconds) override { log->Add("SetTime " + std::to_string(seconds)); }
  void SetScore(std::int32_t away, std::int32_t home) override { log->Add("SetScore " + std::to_string(away) + "-" + std::to_string(home)); }
  void AnimateIntro() override { log->Add("AnimateIntro"); }
  void AnimateHalfTime() override { log->Add("AnimateHalfTime"); }
  void AnimateOverTime() override {
    log->Add("AnimateOverTime");
    onAdvance.Raise(mode);  // the replay view asks for the next drive at once
  }
  void AnimateOutro(bool isOwnMatch, bool hasWonMatch, MatchExperienceOutroCompletion completion) override {
    log->Add(std::string("AnimateOutro") + (isOwnMatch ? " own" : " other") + (hasWonMatch ? " won" : ""));
    outro = std::move(completion);
  }
};

class RecordingRouter final : public IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  std::shared_ptr<RoadLog> log;
  std::shared_ptr<Dictionary> lastParameters;
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    if (message.builder) message.builder(*this);
  }
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Dictionary> parameters, Completion) override {
    std::string line = "route " + type->ShortName();
    Value value;
    if (parameters && parameters->TryGetValue("match", value)) line += " match";
    if (parameters && parameters->TryGetValue("onDisappeared", value)) line += " onDisappeared";
    if (parameters && parameters->TryGetValue("replay", value)) line += std::string(" replay ") + (value.As<bool>() ? "true" : "false");
    log->Add(line);
    lastParameters = parameters;
    return *this;
  }
  IRouter& RemoveViewType(ViewTest isView, bool animated, Completion) override {
    log->Add(std::string("remove ") + (replayScreen && isView(*replayScreen) ? "the replay" : "another screen") + (animated ? ", animated" : ""));
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                      Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<UIViewController>>>::FromResult(std::vector<std::shared_ptr<UIViewController>>{});
  }
  std::shared_ptr<UIViewController> replayScreen;  // what a removal is tested against
};

class Announcements final : public Orvex::Core::ISubscriber<MatchExperienceStartedMessage>,
                            public Orvex::Core::ISubscriber<MatchExperienceCompletedMessage>,
                            public Orvex::Core::ISubscriber<MatchExperienceSkippedMessage> {
 public:
  std::shared_ptr<RoadLog> log;
  static std::string Of(std::int64_t id, Modes::MatchMode mode, bool isReplay) {
    return std::to_string(id) + " mode " + std::to_string(static_cast<int>(mode)) + (isReplay ? " replay" : "");
  }
  void OnMessage(const MatchExperienceStartedMessage& m) override { log->Add("Started " + Of(m.id, m.mode, m.isReplay)); }
  void OnMessage(const MatchExperienceCompletedMessage& m) override { log->Add("Completed " + Of(m.id, m.mode, m.isReplay)); }
  void OnMessage(const MatchExperienceSkippedMessage& m) override {
    log->Add("Skipped " + Of(m.id, m.mode, m.isReplay) + " quarter " + std::to_string(m.quarter) + " " + std::to_string(m.awayScore) + "-" +
             std::to_string(m.homeScore));
  }
};

// What the match-played action announced: "MatchPlayed franchise 42 match 900 mode 1 own replay".
class PlayedLog final : public Orvex::Core::ISubscriber<Modes::MatchPlayedMessage> {
 public:
  std::shared_ptr<RoadLog> log;
  void OnMessage(const Modes::MatchPlayedMessage& m) override {
    log->Add("MatchPlayed franchise " + std::to_string(m.franchiseId) + " match " + std::to_string(m.matchId) + " mode " +
             std::to_string(m.matchType) + (m.matchIsOwn ? " own" : "") + (m.isReplay ? " replay" : ""));
  }
};

class ReportView final : public Orvex::Presentation::BaseViewControllerView, public virtual IMatchReportView {};
class OtherView final : public Orvex::Presentation::BaseViewControllerView {};
class TestScreen final : public UIViewController {
 public:
  std::shared_ptr<UIViewController::View> shown;
  std::shared_ptr<View> baseView() const override { return shown; }
};

std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Drive letters a..f are drives 1..6; each has two plays, the scores after the drive on its second.
struct DriveRow {
  int drive;
  int quarter;
  int home;
  int away;
};

std::string PlaysJson(const std::vector<DriveRow>& drives) {
  nlohmann::json plays = nlohmann::json::array();
  int id = 1;
  int home = 0, away = 0;
  for (const auto& d : drives) {
    for (int i = 0; i < 2; ++i) {
      if (i == 1) {
        home = d.home;
        away = d.away;
      }
      plays.push_back({{"id", id++}, {"matchId", 900}, {"drive", d.drive}, {"quarterNumber", d.quarter}, {"quarterTimeInSeconds", 100 + 50 * i},
                       {"down", 1 + i}, {"lineOfScrimmage", 25 + 5 * i}, {"yardsToGo", 10}, {"yardsGained", 5}, {"eventYards", 5},
                       {"eventType", 12}, {"playStrategyType", 4}, {"offensiveFranchiseId", d.drive % 2 ? 42 : 8},
                       {"defensiveFranchiseId", d.drive % 2 ? 8 : 42}, {"homeScore", home}, {"awayScore", away},
                       {"involvedPlayers", nlohmann::json::array({{{"playerId", 1}, {"playerPlayRole", 5}}})}, {"penalty", nullptr}});
    }
  }
  return plays.dump();
}

// a, b in quarter 1; c in 2; d in 3; e in 4; f in 5 (overtime).
const std::vector<DriveRow> kRoad = {{1, 1, 7, 0}, {2, 1, 7, 3}, {3, 2, 14, 3}, {4, 3, 14, 10}, {5, 4, 17, 17}, {6, 5, 17, 20}};

class MatchExperienceTest : public Modes::Testing::ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Players::IUserPlayerDataSource>(std::make_shared<Players::UserPlayerCachedDataSource>(
        std::make_shared<Players::UserPlayerDataSource>(client), cache));
    container.Register<Players::IUserPlayerGetAllInMatchAction, Players::UserPlayerGetAllInMatchAction>(
        Orvex::Core::DependencyScope::Singleton);
    container.RegisterSingleton<Players::IUserPlayerViewModelMapper>(cards);
    container.Register<IMatchPlayViewModelMapper, MatchPlayViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    container.Register<IMatchDriveViewModelMapper, MatchDriveViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    MatchModule().RegisterPresentation(container);
    router->log = log;
    played->log = log;
    announcements->log = log;
    auto bus = Orvex::Core::MessageBus::Default();
    bus->Subscribe(router);
    bus->Subscribe(played);
    bus->Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<MatchExperienceStartedMessage>>(announcements));
    bus->Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<MatchExperienceCompletedMessage>>(announcements));
    bus->Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<MatchExperienceSkippedMessage>>(announcements));
    AnswerPlays(kRoad);
    Answer("GET", "api/v3/matches/900/players", R"([{"id": 1, "franchiseId": 42}, {"id": 2, "franchiseId": 8}])");
    AnswerRecent(42);
  }
  // The newest league match of `home` (the match-played action reads it) is the replayed one.
  void AnswerRecent(int home) {
    Answer("GET", "api/v1/matches/recent",
           R"([{"id": 900, "matchMode": 1, "homeFranchiseId": )" + std::to_string(home) + R"(, "awayFranchiseId": 8, "homeScore": 17, "awayScore": 20}])");
    Answer("GET", "api/v1/franchises/filter", R"([{"id": )" + std::to_string(home) + R"(, "userId": 500}, {"id": 8, "userId": 108}])");
    Answer("GET", "api/v1/users/filter", R"([{"id": 500}, {"id": 108}])");
  }
  // The outro ends; the report is routed at once, the match-played action's announcement follows.
  Strings OutroEnds() {
    view->outro();
    EXPECT_TRUE(engine.PumpUntil([&] {
      for (const auto& line : log->lines)
        if (line.rfind("MatchPlayed", 0) == 0) return true;
      return false;
    }));
    return Take();
  }
  void TearDown() override {
    auto bus = Orvex::Core::MessageBus::Default();
    bus->Unsubscribe(router.get());
    bus->Unsubscribe(played.get());
    bus->Unsubscribe(announcements.get());
    ModesTest::TearDown();
  }
  void AnswerPlays(const std::vector<DriveRow>& drives) { Answer("GET", "api/v1/matches/900/plays", PlaysJson(drives)); }

  // League week 12: own franchise 42 at home against 8, 17-20 after overtime.
  static MatchViewModelPtr Match(std::int32_t week = 12, Modes::MatchMode mode = Modes::MatchMode::League, bool own = true) {
    auto match = std::make_shared<MatchViewModel>(Testing::LeagueMatch(week, mode));
    match->id = 77;
    match->homeFranchiseId = own ? 42 : 15;
    match->homeScore = 17;
    match->awayScore = 20;
    match->isOwnMatch = own;
    return match;
  }

  // The replay screen as its template makes it, opened with `context`, on a stack of its own.
  std::shared_ptr<MatchExperienceViewController> Open(std::shared_ptr<Dictionary> context) {
    auto object = Ui("MatchExperience", nullptr);
    object->SetActive(false);
    object->AddComponent<Engine::Canvas>();
    object->AddComponent<Engine::CanvasGroup>();
    view = object->AddComponent<RecordingView>();
    view->log = log;
    auto controller = object->AddComponent<MatchExperienceViewController>();
    controller->view = view;
    router->replayScreen = controller;
    controller->_defaultDelay = 1.5f;
    controller->_skipMatchExperienceDelay = 0.25f;
    controller->SetContext(std::move(context));
    stackObject = Ui("Stack", nullptr);
    stack = stackObject->AddComponent<Orvex::Presentation::UINavigationController>();
    controller->SetNavigationController(stack);
    object->SetActive(true);
    controller->ViewDidAppear(false);
    return controller;
  }
  static std::shared_ptr<Dictionary> Context(MatchViewModelPtr match, bool replay = false, bool skip = false) {
    auto context = std::make_shared<Dictionary>();
    if (match) context->Set("match", Value(match));
    if (replay) context->Set("replay", Value(true));
    if (skip) context->Set("skipMatchExperience", Value(true));
    return context;
  }
  // Waits until the replay has loaded: its quarter is set or it removed itself.
  void Loaded() {
    ASSERT_TRUE(engine.PumpUntil([&] {
      for (const auto& line : log->lines)
        if (line == "SetQuarter 1" || line.rfind("remove", 0) == 0) return true;
      return false;
    }));
  }
  void VersusDisappears() {
    Value value;
    ASSERT_TRUE(router->lastParameters && router->lastParameters->TryGetValue("onDisappeared", value));
    (*value.As<std::shared_ptr<MatchExperienceVersusDisappeared>>())();
  }
  void Advance() { view->onAdvance.Raise(view->mode); }
  // Raises the report screen's will-disappear on the replay's stack.
  void ReportWillDisappear(bool report = true) {
    auto object = Ui("Report", nullptr);
    auto screen = object->AddComponent<TestScreen>();
    if (report) screen->shown = object->AddComponent<ReportView>();
    else screen->shown = object->AddComponent<OtherView>();
    stack->OnViewControllerWillDisappear.Raise(screen);
    Engine::Destroy(object.get());
  }
  Strings Take() {
    Strings taken = log->lines;
    log->lines.clear();
    return taken;
  }

  std::shared_ptr<RoadLog> log = std::make_shared<RoadLog>();
  std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
  std::shared_ptr<Announcements> announcements = std::make_shared<Announcements>();
  std::shared_ptr<PlayedLog> played = std::make_shared<PlayedLog>();
  std::shared_ptr<Testing::CardMapper> cards = std::make_shared<Testing::CardMapper>();
  std::shared_ptr<RecordingView> view;
  std::shared_ptr<Engine::GameObject> stackObject;
  std::shared_ptr<Orvex::Presentation::UINavigationController> stack;
};

TEST_F(MatchExperienceTest, TheWholeRoadFromTheFirstAppearanceToTheReportAndTheMatchPlayedAction) {
  auto screen = Open(Context(Match()));
  engine.Advance(1.4);
  EXPECT_TRUE(log->lines.empty()) << "the load waits for the default delay";
  EXPECT_TRUE(Calls().empty());
  engine.Advance(0.2);
  Loaded();
  Strings calls = Calls();
  std::sort(calls.begin(), calls.end());  // both in flight at once: they reach the server in either order
  EXPECT_EQ(calls, (Strings{"GET api/v1/matches/900/plays", "GET api/v3/matches/900/players"})) << "asked together";
  EXPECT_EQ(Take(), (Strings{"SetMatch 900", "SetQuarter 1", "route IMatchExperienceVersusView match onDisappeared"}));

  VersusDisappears();
  EXPECT_EQ(Take(), (Strings{"AnimateIntro", "SetQuarter 1", "SetTime 900", "Started 77 mode 1"}));
  EXPECT_EQ(screen->presenter()->GetState(), MatchExperienceState::Intro);
  Advance();  // the intro ends
  Advance();  // a ends
  Advance();  // b ends
  Advance();  // c ends
  EXPECT_EQ(Take(), (Strings{"ShowDrive 1", "ShowDrive 2", "ShowDrive 3", "AnimateHalfTime", "SetTime 900"}));
  Advance();  // half time ends
  Advance();  // d ends
  Advance();  // e ends
  EXPECT_EQ(Take(), (Strings{"ShowDrive 4", "ShowDrive 5", "AnimateOverTime", "ShowDrive 6", "SetTime 600"}));
  Advance();  // f ends
  EXPECT_EQ(Take(), (Strings{"Completed 77 mode 1", "Pause", "SetTime 0", "SetQuarter 5", "SetScore 20-17", "AnimateOutro own"}));
  EXPECT_EQ(screen->presenter()->GetState(), MatchExperienceState::Outro);

  EXPECT_EQ(OutroEnds(), (Strings{"route IMatchReportView match replay false", "MatchPlayed franchise 42 match 900 mode 1 own"}));
  Engine::Destroy(screen->GetGameObject());
  engine.RunFrames(1);
}

TEST_F(MatchExperienceTest, OvertimeLastsTenMinutesOnlyInTheRegularLeagueSeason) {
  struct Case {
    const char* name;
    std::int32_t week;
    Modes::MatchMode mode;
    const char* clock;
  };
  const Case cases[] = {
      {"league week 12", 12, Modes::MatchMode::League, "SetTime 600"},
      {"league week 18", 18, Modes::MatchMode::League, "SetTime 600"},
      {"league week 19, the wild card", 19, Modes::MatchMode::League, "SetTime 900"},
      {"league week 20", 20, Modes::MatchMode::League, "SetTime 900"},
      {"a quick game", 12, Modes::MatchMode::QuickGame, "SetTime 900"},
      {"a duel", 0, Modes::MatchMode::DuelMatch, "SetTime 900"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto presenter = Orvex::Core::DependencyContainer::Instance().Resolve<IMatchExperiencePresenter>();
    auto object = Ui("Replay", nullptr);
    view = object->AddComponent<RecordingView>();
    view->log = log;
    view->onAdvance.Add([presenter](MatchExperienceMatchMode mode) { presenter->Advance(mode); });
    presenter->Bind(view);
    auto load = presenter->LoadDataAsync(Match(c.week, c.mode), false, false);
    ASSERT_TRUE(engine.PumpUntil([&] { return load.IsCompleted(); }));
    VersusDisappears();
    for (int i = 0; i < 7; ++i) Advance();  // the intro, a to e, half time
    const Strings lines = Take();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "ShowDrive 6");
    EXPECT_EQ(lines.back(), c.clock);
    presenter->Unbind();
    Engine::Destroy(object.get());
    engine.RunFrames(1);
  }
}

TEST_F(MatchExperienceTest, ASkipEndsAtTheOutroWithTheQuarterAndTheScoresAfterTheNextDrive) {
  struct Case {
    const char* name;
    int advances;  // before the skip: the intro's end is the first
    const char* skipped;
  };
  const Case cases[] = {
      {"while a is shown", 1, "Skipped 77 mode 1 quarter 1 3-7"},
      {"while b is shown", 2, "Skipped 77 mode 1 quarter 1 0-0"},
      {"while c, quarter 2's only drive", 3, "Skipped 77 mode 1 quarter 2 0-0"},
      {"during half time", 4, "Skipped 77 mode 1 quarter 3 10-14"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto screen = Open(Context(Match()));
    engine.Advance(1.6);
    Loaded();
    VersusDisappears();
    for (int i = 0; i < c.advances; ++i) Advance();
    Take();
    view->onSkip.Raise();
    view->onSkip.Raise();  // a second skip does nothing
    Advance();             // nor does a timeline resumed under the outro
    EXPECT_EQ(Take(), (Strings{"Pause", "SetTime 0", "SetQuarter 5", "SetScore 20-17", "AnimateOutro own", c.skipped}));
    EXPECT_EQ(OutroEnds(), (Strings{"route IMatchReportView match replay false", "MatchPlayed franchise 42 match 900 mode 1 own"}));
    const std::size_t reads = server.Requests().size();
    view->outro();  // the hand-over runs once
    engine.RunFrames(3);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(server.Requests().size(), reads);
    Engine::Destroy(screen->GetGameObject());
    Engine::Destroy(stackObject.get());
    engine.RunFrames(1);
  }
}

TEST_F(MatchExperienceTest, SkippingAtOpenWaitsTheSkipDelayShowsNoVersusAndNeverCompletes) {
  auto screen = Open(Context(Match(), false, true));
  engine.Advance(0.3);
  Loaded();
  EXPECT_EQ(Take(), (Strings{"SetMatch 900", "SetQuarter 1", "AnimateIntro", "SetQuarter 1", "SetTime 900", "Started 77 mode 1", "Pause",
                             "SetTime 0", "SetQuarter 5", "SetScore 20-17", "AnimateOutro own", "Skipped 77 mode 1 quarter 1 0-7"}));
  view->onSkip.Raise();
  for (int i = 0; i < 8; ++i) Advance();
  EXPECT_TRUE(Take().empty()) << "nothing after the outro, no Completed";
  Engine::Destroy(screen->GetGameObject());
  engine.RunFrames(1);
}

// The replay's screen shows its skip while it loads: a tap then is the player's skip, taken once
// the match is there (the view has already held the replay and switched its skip off).
TEST_F(MatchExperienceTest, ASkipTappedWhileTheReplayLoadsEndsItAtTheOutroOnceLoaded) {
  auto screen = Open(Context(Match()));
  view->onSkip.Raise();
  EXPECT_TRUE(Take().empty()) << "nothing to end before the load";
  engine.Advance(1.6);
  Loaded();
  EXPECT_EQ(Take(), (Strings{"SetMatch 900", "SetQuarter 1", "AnimateIntro", "SetQuarter 1", "SetTime 900", "Started 77 mode 1", "Pause",
                             "SetTime 0", "SetQuarter 5", "SetScore 20-17", "AnimateOutro own", "Skipped 77 mode 1 quarter 1 0-7"}));
  EXPECT_EQ(OutroEnds(), (Strings{"route IMatchReportView match replay false", "MatchPlayed franchise 42 match 900 mode 1 own"}));
  Engine::Destroy(screen->GetGameObject());
  engine.RunFrames(1);
}

TEST_F(MatchExperienceTest, AnotherFranchisesMatchAndASecondViewing) {
  auto match = Match(12, Modes::MatchMode::League, false);
  auto screen = Open(Context(match, true, true));
  engine.Advance(0.3);
  Loaded();
  const Strings lines = Take();
  EXPECT_EQ(lines[5], "Started 77 mode 1 replay");
  EXPECT_EQ(lines[10], "AnimateOutro other");
  EXPECT_EQ(lines[11], "Skipped 77 mode 1 replay quarter 1 0-7");
  AnswerRecent(15);
  const Strings handOver = OutroEnds();
  ASSERT_EQ(handOver.size(), 2u);
  EXPECT_EQ(handOver[0], "route IMatchReportView match replay false") << "the report is no second viewing";
  EXPECT_EQ(handOver[1].rfind("MatchPlayed franchise 15 match 900 mode 1", 0), 0u) << handOver[1];
  EXPECT_NE(handOver[1].find(" replay"), std::string::npos) << "the action gets the replay's own flag";
  EXPECT_NE(server.RequestsTo("api/v1/matches/recent").at(0).query.find("franchiseId=15"), std::string::npos)
      << "another franchise's match is read from its home franchise";
  Engine::Destroy(screen->GetGameObject());
  engine.RunFrames(1);
}

TEST_F(MatchExperienceTest, TheMatchPlayedActionsFailureIsOnlyLogged) {
  Answer("GET", "api/v1/matches/recent", "", 500);
  auto screen = Open(Context(Match(), false, true));
  engine.Advance(0.3);
  Loaded();
  Take();
  view->outro();
  ASSERT_TRUE(engine.PumpUntil([&] { return !server.RequestsTo("api/v1/matches/recent").empty(); }));
  engine.Advance(0.5);
  EXPECT_EQ(Take(), (Strings{"route IMatchReportView match replay false"})) << "the report stays; the failure is only logged";
  EXPECT_EQ(screen->presenter()->GetState(), MatchExperienceState::Outro);
  Engine::Destroy(screen->GetGameObject());
  engine.RunFrames(1);
}

TEST_F(MatchExperienceTest, NothingToReplayRemovesTheScreenAtOnceAndAnnouncesNothing) {
  struct Case {
    const char* name;
    bool withMatch;
    std::function<void()> answer;
  };
  const Case cases[] = {
      {"the plays fail to load", true, [this] { Answer("GET", "api/v1/matches/900/plays", "", 500); }},
      {"no plays", true, [this] { Answer("GET", "api/v1/matches/900/plays", "[]"); }},
      {"no players", true, [this] { Answer("GET", "api/v3/matches/900/players", "[]"); }},
      {"no quarter-1 drive", true, [this] { AnswerPlays({{3, 2, 7, 0}, {4, 3, 7, 3}}); }},
      {"no match", false, [] {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearScripts();
    c.answer();  // before the usual answers: the first script of a path answers
    AnswerPlays(kRoad);
    Answer("GET", "api/v3/matches/900/players", R"([{"id": 1, "franchiseId": 42}])");
    auto screen = Open(Context(c.withMatch ? Match() : nullptr));
    engine.Advance(1.6);
    Loaded();
    Strings lines = Take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "remove the replay, animated");
    for (const auto& line : lines) EXPECT_EQ(line.find("Started"), std::string::npos) << line;
    for (const auto& line : lines) EXPECT_EQ(line.find("route"), std::string::npos) << line;
    Engine::Destroy(screen->GetGameObject());
    Engine::Destroy(stackObject.get());
    engine.RunFrames(1);
  }
}

TEST_F(MatchExperienceTest, TheReportLeavingRemovesTheReplayOnlyInTheOutroAndTheApplicationPausesIt) {
  auto screen = Open(Context(Match()));
  engine.Advance(1.6);
  Loaded();
  VersusDisappears();
  Advance();
  Take();
  screen->presenter()->CloseMatchExperience(false);
  ReportWillDisappear();
  EXPECT_TRUE(Take().empty()) << "before the outro the replay stays";
  Engine::Application::NotifyPause(true);
  Engine::Application::NotifyPause(false);
  EXPECT_EQ(Take(), (Strings{"Pause", "Play"}));

  view->onSkip.Raise();
  Take();
  ReportWillDisappear(false);
  EXPECT_TRUE(Take().empty()) << "another screen is ignored";
  ReportWillDisappear();
  EXPECT_EQ(Take(), (Strings{"remove the replay, animated"}));
  Engine::Destroy(screen->GetGameObject());
  engine.RunFrames(1);
}

}  // namespace
}  // namespace VNT::Match

namespace VNT::Match {
namespace {

// The stand-in's own game for the data set's quick game 7701 (level after four quarters, won in
// overtime): the presenter walks every drive of it to the report.
TEST_F(MatchExperienceTest, AStandInGameIsWalkedDriveByDriveThroughOvertimeToTheReport) {
  server.ClearScripts();
  const std::int64_t own = OwnFranchiseId();
  SetFranchise(own);
  auto served = Result(client->GetAsync<nlohmann::ordered_json>("api/v1/matches/7701"));
  auto match = std::make_shared<MatchViewModel>();
  match->id = 7701;
  match->matchId = 7701;
  match->matchMode = Modes::MatchMode::QuickGame;
  match->homeFranchiseId = served["homeFranchiseId"].get<std::int64_t>();
  match->awayFranchiseId = served["awayFranchiseId"].get<std::int64_t>();
  match->homeScore = served["homeScore"].get<std::int32_t>();
  match->awayScore = served["awayScore"].get<std::int32_t>();
  match->isOwnMatch = true;
  match->hasWonMatch = match->homeFranchiseId == own && match->homeScore > match->awayScore;

  auto presenter = Orvex::Core::DependencyContainer::Instance().Resolve<IMatchExperiencePresenter>();
  auto object = Ui("Replay", nullptr);
  view = object->AddComponent<RecordingView>();
  view->log = log;
  view->onAdvance.Add([presenter](MatchExperienceMatchMode mode) { presenter->Advance(mode); });
  presenter->Bind(view);
  auto load = presenter->LoadDataAsync(match, false, false);
  ASSERT_TRUE(engine.PumpUntil([&] { return load.IsCompleted(); }));
  VersusDisappears();
  int drives = 0;
  for (int guard = 0; guard < 200 && presenter->GetState() != MatchExperienceState::Outro; ++guard) Advance();
  ASSERT_EQ(presenter->GetState(), MatchExperienceState::Outro);
  int halfTimes = 0, overtimes = 0, completed = 0;
  std::string clockAtOvertime;
  for (std::size_t i = 0; i < log->lines.size(); ++i) {
    const auto& line = log->lines[i];
    if (line.rfind("ShowDrive", 0) == 0) ++drives;
    if (line == "AnimateHalfTime") ++halfTimes;
    if (line == "AnimateOverTime") {
      ++overtimes;
      if (i + 2 < log->lines.size()) clockAtOvertime = log->lines[i + 2];
    }
    if (line.rfind("Completed", 0) == 0) ++completed;
  }
  EXPECT_GE(drives, 20) << "every drive of the game, kickoffs to tries";
  EXPECT_EQ(halfTimes, 1);
  EXPECT_EQ(overtimes, 1);
  EXPECT_EQ(clockAtOvertime, "SetTime 900") << "a quick game's overtime lasts 15 minutes";
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(log->lines[log->lines.size() - 3], "SetQuarter 5");
  EXPECT_EQ(log->lines[log->lines.size() - 2], "SetScore " + std::to_string(match->awayScore) + "-" + std::to_string(match->homeScore));
  presenter->Unbind();
  Engine::Destroy(object.get());
  engine.RunFrames(1);
}

}  // namespace
}  // namespace VNT::Match
