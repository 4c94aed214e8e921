// The match report and its statistics and line-up tabs: the header's compare buttons and quarter
// columns, the stacked bars and side texts, the tabs' loads against the stand-in (plays, players and
// line-ups of the match) and the formation pictures with their side switches.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "engine/ui/Canvas.h"
#include "framework/presentation/navigation/IContentRestrictionHandler.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/presentation/tests/OpenContentRestrictions.h"
#include "framework/ui/progress/UIProgressBar.h"
#include "game/leagues/screens/presentation/MatchLineupTab.h"
#include "game/leagues/screens/presentation/MatchReport.h"
#include "game/leagues/screens/presentation/MatchStatisticsTab.h"
#include "game/match/tests/MatchTestSupport.h"
#include "game/modes/tests/ModesTestSupport.h"
#include "game/playbook/data/PlaybookDataSources.h"
#include "game/players/data/PlayerDataSources.h"
#include "game/players/logic/PlayerReadActions.h"

namespace VNT::Leagues {
namespace {

using Match::MatchViewModel;
using Orvex::Core::Dictionary;
using Orvex::Core::Value;
using Orvex::Presentation::IRouter;
using Position = Players::Player::Position;
using Strings = std::vector<std::string>;

// Makes an object that already has a RectTransform, which the layout and the components added by
// the tests build on. Without a parent it becomes a root that the test must destroy itself.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// ---- stacked bars and texts ---------------------------------------------------------------------

class StatisticsViewTest : public ::testing::Test {
 protected:
  // The progress bar sits on the same object as the stacked bar, the two texts on children. The
  // returned pointer is not owning: the object lives under `root` and goes away with it.
  MatchStatisticsStackedBarView* Bar(const char* name) {
    auto object = Ui(name, root.get());
    auto* bar = object->AddComponent<MatchStatisticsStackedBarView>().get();
    bar->_progressBar = object->AddComponent<Orvex::UI::UIProgressBar>().get();
    bar->_awayValue = Ui("away", object.get())->AddComponent<Orvex::UI::UITextView>().get();
    bar->_homeValue = Ui("home", object.get())->AddComponent<Orvex::UI::UITextView>().get();
    return bar;
  }
  // The frame after Destroy gives the engine the chance to carry the removal out before the
  // harness itself goes.
  void TearDown() override {
    Engine::Destroy(root.get());
    engine.RunFrames(1);
  }
  // Must stay above `root`, whose initialiser already creates an object and so needs a running
  // engine.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> root = Ui("Statistics");
};

TEST_F(StatisticsViewTest, ABarSpansBothSidesAndStandsAtHalfWhenNeitherHasAny) {
  auto* bar = Bar("bar");
  struct Case {
    std::int32_t away, home;
    float max, fraction;
  };
  // The range is the sum of both sides and the value is the away share: 3 and 1 give 3 / 4 = 0.75.
  // With 0 and 0 the range is 1 and the bar stands at 0.5, which avoids a division by zero. The
  // last pair sums to 4294967294, beyond a 32-bit signed integer, so the sum must be formed in a
  // wider type.
  const Case cases[] = {{3, 1, 4, 0.75f}, {0, 0, 1, 0.5f}, {0, 5, 5, 0}, {2147483647, 2147483647, 4294967294.0f, 0.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.away) + "/" + std::to_string(c.home));
    bar->Attach(c.away, c.home);
    const auto* progress = bar->_progressBar.get();
    EXPECT_EQ(progress->range().min, 0.0f);
    EXPECT_FLOAT_EQ(progress->range().max, c.max);
    EXPECT_FLOAT_EQ(progress->value, c.fraction);
  }
}

TEST_F(StatisticsViewTest, PossessionAndAverageTextsRoundAsTheScreenShowsThem) {
  struct Time {
    std::int32_t seconds;
    const char* text;
  };
  // Minutes wrap at 60 and hours are dropped: 3754 seconds are 62 minutes and 34 seconds and show
  // as 02:34, while 3600 shows as 00:00.
  for (const auto& t : {Time{3599, "59:59"}, Time{3600, "00:00"}, Time{754, "12:34"}, Time{1954, "32:34"}, Time{3754, "02:34"}, Time{0, "00:00"}})
    EXPECT_EQ(PossessionText(t.seconds), t.text) << t.seconds;
  struct Average {
    float value;
    std::int32_t shown;
  };
  // Halves go to the even neighbour, so 6.5 gives 6 but 7.5 gives 8, and -2.5 gives -2. Plain
  // rounding away from zero would fail on 6.5, 4.5 and -2.5. NaN and infinity have no integer
  // value and are shown as 0.
  const Average averages[] = {{6.5f, 6}, {7.5f, 8}, {4.5f, 4}, {5.5f, 6}, {5.4f, 5}, {-2.5f, -2},
                              {std::numeric_limits<float>::quiet_NaN(), 0}, {std::numeric_limits<float>::infinity(), 0}};
  for (const auto& a : averages) EXPECT_EQ(RoundedAverage(a.value), a.shown) << a.value;
}

TEST_F(StatisticsViewTest, TheLoadedViewFillsBarsTextsAndLeadersAndShowsItsContent) {
  // Inactive while the references are set, so the view wakes up with its bars, texts and canvas
  // group assigned and can hide the content at once.
  root->SetActive(false);
  auto* view = root->AddComponent<MatchStatisticsView>().get();
  auto* content = root->AddComponent<Engine::CanvasGroup>().get();
  view->_contentCanvasGroup = content;
  view->_averageYardsPerPlayStackedBarView = Bar("average");
  view->_passLeaderAttemptsStackBarView = Bar("pass attempts");
  view->_rushLeaderYardsStackBarView = Bar("rush yards");
  view->_penaltiesStackedView = Bar("penalties");
  auto* bindable = Ui("texts", root.get())->AddComponent<MatchStatisticsBindableView>().get();
  view->_statisticsBindableView = bindable;
  view->_yardsAbbreviationLocalizedString = Engine::LocalizedString("", "");
  root->SetActive(true);
  EXPECT_EQ(content->alpha(), 0.0f) << "hidden until a load arrives";
  EXPECT_FALSE(content->interactable());

  auto statistics = std::make_shared<Match::MatchStatisticsViewModel>();
  statistics->awayAverageYardsPerPlay = 6.5f;
  statistics->homeAverageYardPerPlay = 7.5f;
  // Completions and attempts differ on purpose: the text shows both as "22-31", while the bar uses
  // the completions alone, 22 + 18 = 40. A bar built from attempts would have a range of 58.
  statistics->awayPassingLeader.completions = 22;
  statistics->awayPassingLeader.attempts = 31;
  statistics->homePassingLeader.completions = 18;
  statistics->homePassingLeader.attempts = 27;
  statistics->awayRushingLeader.yards = 40;
  statistics->homeRushingLeader.yards = 60;
  view->DidLoadData(std::make_shared<MatchViewModel>(Match::Testing::LeagueMatch()), statistics);

  auto* average = view->_averageYardsPerPlayStackedBarView.get();
  EXPECT_FLOAT_EQ(average->_progressBar->range().max, 14.0f) << "6 and 8 on the bar";
  // The value is what proves the rounding. The range would be 14 for the raw 6.5 and 7.5 as well,
  // but the raw share would be 6.5 / 14 and not 6 / 14.
  EXPECT_FLOAT_EQ(average->_progressBar->value, 6.0f / 14.0f);
  MatchStatisticsAwayAverageYardsPerPlayTextBinding awayAverage;
  MatchStatisticsHomeAverageYardsPerPlayTextBinding homeAverage;
  EXPECT_EQ(awayAverage.Text(*statistics), "6");
  EXPECT_EQ(homeAverage.Text(*statistics), "8");
  // A copy, so that the statistics the view has already been given stay as they are for the checks
  // that follow.
  auto noPlays = std::make_shared<Match::MatchStatisticsViewModel>(*statistics);
  noPlays->awayAverageYardsPerPlay = std::numeric_limits<float>::quiet_NaN();  // a side without offensive plays
  EXPECT_EQ(awayAverage.Text(*noPlays), "0");

  auto* attempts = view->_passLeaderAttemptsStackBarView.get();
  EXPECT_EQ(attempts->_awayValue->text(), "22-31");
  EXPECT_EQ(attempts->_homeValue->text(), "18-27");
  EXPECT_FLOAT_EQ(attempts->_progressBar->range().max, 40.0f) << "the bar compares completions";
  EXPECT_FLOAT_EQ(attempts->_progressBar->value, 22.0f / 40.0f);
  // The penalties were not set above, so this bar takes the path for two zeros.
  EXPECT_FLOAT_EQ(view->_penaltiesStackedView->_progressBar->value, 0.5f) << "no penalties on either side: half";
  EXPECT_FLOAT_EQ(view->_rushLeaderYardsStackBarView->_progressBar->value, 0.4f);

  engine.Advance(0.3);
  EXPECT_FLOAT_EQ(content->alpha(), 1.0f) << "faded in after a successful load";
  EXPECT_TRUE(content->interactable());
}

// ---- the tabs' loads against the stand-in -------------------------------------------------------

class RoutingLog final : public IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  // What was asked of the router, one line per request. The calls return the router itself, so a
  // chain built by a message runs to its end without any screen being opened or closed.
  Strings lines;
  std::shared_ptr<Orvex::Presentation::UIViewController> reportScreen;
  // A routing message carries a function that makes its requests on a router. Running it against
  // this object turns the requests into log lines at the moment the message is published.
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    if (message.builder) message.builder(*this);
  }
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Dictionary>, Completion) override { return *this; }
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Dictionary>, Completion) override {
    lines.push_back("route " + type->ShortName());
    return *this;
  }
  // The test passed in decides whether `reportScreen` is the one to remove. With no screen set it
  // is not called and the line reads "remove another screen", the text the statistics test
  // expects.
  IRouter& RemoveViewType(ViewTest isView, bool animated, Completion) override {
    lines.push_back(std::string("remove ") + (reportScreen && isView(*reportScreen) ? "the report" : "another screen") +
                    (animated ? ", animated" : ""));
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion, Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                                          Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

// The real statistics mapper, noting the quarters of the plays it was given.
class QuarterNotingMapper final : public Match::IMatchStatisticsViewModelMapper {
 public:
  // The quarters of the latest Map call, as the list is cleared at its start. Runs are collapsed:
  // plays in quarters 1, 1, 2, 2, 3, 3 are noted as 1, 2, 3. A quarter that came back later would
  // be listed again, so plays out of order would show.
  std::vector<std::int32_t> quarters;
  Match::MatchStatisticsViewModelPtr Map(const MatchViewModel& match, std::int64_t home, std::int64_t away,
                                         const std::vector<Modes::MatchPlayPtr>& plays,
                                         const std::vector<Players::UserPlayerViewModelPtr>& players) override {
    quarters.clear();
    for (const auto& play : plays)
      if (quarters.empty() || quarters.back() != play->quarterNumber) quarters.push_back(play->quarterNumber);
    // Passes everything on unchanged, so the statistics the view receives are computed for real.
    return real.Map(match, home, away, plays, players);
  }
  Match::MatchStatisticsViewModelMapper real;
};

// Keeps the loads and counts the failures. The no-data hook leaves no trace here; the tests
// recognise a match without data by empty `loads`, a zero `failed` and the router's log.
class RecordingStatisticsView final : public IMatchStatisticsView {
 public:
  std::vector<Match::MatchStatisticsViewModelPtr> loads;
  int failed = 0;
  void DidLoadData(const MatchViewModelPtr&, const Match::MatchStatisticsViewModelPtr& statistics) override { loads.push_back(statistics); }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { ++failed; }
};

// Keeps the two lists in the order of the hook, away first and home second, which is how the depth
// test reads them.
class RecordingLineupView final : public IMatchLineupView {
 public:
  std::vector<std::pair<LineupPairs, LineupPairs>> loads;
  int failed = 0;
  void DidLoadData(LineupPairs away, LineupPairs home, const MatchViewModelPtr&) override { loads.emplace_back(std::move(away), std::move(home)); }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { ++failed; }
};

class RecordingReportView final : public Match::IMatchReportView {
 public:
  std::vector<std::pair<std::vector<std::int64_t>, std::vector<std::int64_t>>> scores;
  int failed = 0;
  void DidLoadScoresPerQuarter(const std::vector<std::int64_t>& away, const std::vector<std::int64_t>& home) override {
    scores.emplace_back(away, home);
  }
  void DidFailToLoadScoresPerQuarter() override { ++failed; }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

// Home 7 against away 8: one drive a quarter, quarters 1 to 5 (overtime), each scoring for the
// offence: away 3 + 7 + 3 = 13, home 7 + 3 = 10 after regulation... then home's overtime touchdown.
struct DriveScore {
  // Both scores are running totals after the drive, not the points it brought.
  int quarter;
  std::int64_t offense;
  int home, away;  // the score after the drive
};
// The points of a quarter are the difference to the row before. Away gains 3, 0, 7, 0, 0 and ends
// on 10; home gains 0, 7, 0, 3, 6 and ends on 16. The overtime test expects exactly these two
// lists.
const std::vector<DriveScore> kDrives = {{1, 8, 0, 3}, {2, 7, 7, 3}, {3, 8, 7, 10}, {4, 7, 10, 10}, {5, 7, 16, 10}};

class MatchReportLoadTest : public Modes::Testing::ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // Players are read through a cache that outlives a single load. A test that changes the
    // players' answer halfway has to empty the cache first, or it would get the earlier players
    // again.
    container.RegisterSingleton<Players::IUserPlayerDataSource>(std::make_shared<Players::UserPlayerCachedDataSource>(
        std::make_shared<Players::UserPlayerDataSource>(client), cache));
    container.Register<Players::IUserPlayerGetAllInMatchAction, Players::UserPlayerGetAllInMatchAction>(Orvex::Core::DependencyScope::Singleton);
    container.RegisterSingleton<Players::IUserPlayerViewModelMapper>(cards);
    container.RegisterSingleton<Playbook::ILineupDataSource>(std::make_shared<Playbook::LineupDataSource>(client));
    container.Register<Playbook::ILineupGetAllInMatchAction, Playbook::LineupGetAllInMatchAction>(Orvex::Core::DependencyScope::Singleton);
    container.Register<Match::IMatchPlayViewModelMapper, Match::MatchPlayViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    container.RegisterSingleton<Match::IMatchStatisticsViewModelMapper>(statisticsMapper);
    // The presenters are made anew at each resolve, so two loads in one test share no state except
    // through the data sources, the cache and the statistics mapper.
    container.Register<IMatchStatisticsPresenter, MatchStatisticsPresenter>(Orvex::Core::DependencyScope::PerResolve);
    container.Register<IMatchLineupPresenter, MatchLineupPresenter>(Orvex::Core::DependencyScope::PerResolve);
    container.Register<IMatchReportTabPresenter, MatchReportTabPresenter>(Orvex::Core::DependencyScope::PerResolve);
    // The default bus is shared by the whole process, which is why TearDown takes this router off
    // again before the fixture is gone.
    Orvex::Core::MessageBus::Default()->Subscribe(router);
    AnswerPlays(kDrives);
    // Five players belong to the away franchise 8 and two to the home franchise 7. The order of
    // the away players, 12, 7, 30, 31, 40, also shows in the line-up test, where equal depths keep
    // it.
    Answer("GET", "api/v3/matches/900/players", R"([{"id": 12, "franchiseId": 8}, {"id": 7, "franchiseId": 8}, {"id": 30, "franchiseId": 8},
      {"id": 31, "franchiseId": 8}, {"id": 40, "franchiseId": 8}, {"id": 50, "franchiseId": 7}, {"id": 51, "franchiseId": 7}])");
    // Away: quarterbacks 12 then 7; receivers list only 31 (30 is missing); no kicker entry.
    Answer("GET", "api/v1/matches/900/lineups", R"([{"franchiseId": 7, "positions": [{"position": 3, "playerIds": [50]}]},
      {"franchiseId": 8, "positions": [{"position": 1, "playerIds": [12, 7]}, {"position": 3, "playerIds": [31]}]}])");
    // The answer for the players carries ids and franchises only; the position that decides where
    // a player is looked up in the line-up comes from these cards.
    cards->cards = {{12, {"Quarterback A", Position::QB, 80}}, {7, {"Quarterback B", Position::QB, 70}},
                    {30, {"Receiver X", Position::WR, 60}},    {31, {"Receiver Y", Position::WR, 65}},
                    {40, {"Kicker", Position::K, 50}},         {50, {"Home receiver", Position::WR, 70}},
                    {51, {"Home linebacker", Position::LB, 70}}};
  }
  void TearDown() override {
    Orvex::Core::MessageBus::Default()->Unsubscribe(router.get());
    ModesTest::TearDown();
  }
  void AnswerPlays(const std::vector<DriveScore>& drives) {
    // Builds the plays from the drives, numbering them from 1 without gaps. The scores start at 0
    // and are carried from drive to drive.
    nlohmann::json plays = nlohmann::json::array();
    int id = 1, home = 0, away = 0;
    for (std::size_t d = 0; d < drives.size(); ++d) {
      const auto& drive = drives[d];
      for (int i = 0; i < 2; ++i) {
        // The first play of a drive still has the score from before it and the second has the new
        // one. Drive 2 therefore gives one play at 0:3 and one at 7:3, so the points fall into the
        // drive's own quarter.
        if (i == 1) home = drive.home, away = drive.away;
        plays.push_back({{"id", id++}, {"matchId", 900}, {"drive", d + 1}, {"quarterNumber", drive.quarter}, {"quarterTimeInSeconds", 100 + 300 * i},
                         {"down", 1 + i}, {"lineOfScrimmage", 25}, {"yardsToGo", 10}, {"yardsGained", 5}, {"eventYards", 5},
                         {"eventType", 12}, {"playStrategyType", 4}, {"offensiveFranchiseId", drive.offense},
                         {"defensiveFranchiseId", drive.offense == 7 ? 8 : 7}, {"homeScore", home}, {"awayScore", away},
                         {"involvedPlayers", nlohmann::json::array()}, {"penalty", nullptr}});
      }
    }
    Answer("GET", "api/v1/matches/900/plays", plays.dump());
  }
  static MatchViewModelPtr Match() {
    // The function shares its name with the namespace. In front of `::` the lookup skips
    // functions, so `Match::Testing` still finds the namespace here.
    auto match = std::make_shared<MatchViewModel>(Match::Testing::LeagueMatch(5));
    // Equal to the score after the last drive, so that the match and its plays tell the same
    // story.
    match->homeScore = 16;
    match->awayScore = 10;
    return match;
  }
  // One whole load with a presenter and a view of its own. The presenter is unbound before
  // returning, so what the view recorded is final when the test looks at it. A `tillQuarter` of 0
  // sets no limit.
  std::shared_ptr<RecordingStatisticsView> LoadStatistics(std::int32_t tillQuarter) {
    auto presenter = Get<IMatchStatisticsPresenter>();
    auto view = std::make_shared<RecordingStatisticsView>();
    presenter->Bind(view);
    Result(presenter->LoadDataAsync(Match(), nullptr, tillQuarter));
    presenter->Unbind();
    return view;
  }

  std::shared_ptr<Match::Testing::CardMapper> cards = std::make_shared<Match::Testing::CardMapper>();
  std::shared_ptr<QuarterNotingMapper> statisticsMapper = std::make_shared<QuarterNotingMapper>();
  std::shared_ptr<RoutingLog> router = std::make_shared<RoutingLog>();
};

TEST_F(MatchReportLoadTest, StatisticsCountTheQuartersUpToTheTabsLastAndCloseTheReportWithoutPlaysOrPlayers) {
  auto view = LoadStatistics(3);
  ASSERT_EQ(view->loads.size(), 1u);
  EXPECT_EQ(statisticsMapper->quarters, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(view->loads[0]->awayPlayers.size(), 5u) << "the players mapped and split by side";
  LoadStatistics(0);
  EXPECT_EQ(statisticsMapper->quarters, (std::vector<std::int32_t>{1, 2, 3, 4, 5})) << "0: the whole match, overtime included";
  EXPECT_TRUE(router->lines.empty());

  struct Case {
    const char* name;
    const char* plays;
    const char* players;
  };
  // A null `plays` means that the full set of drives is answered, so the second case lacks nothing
  // but players. Either gap alone has to close the report.
  const Case cases[] = {{"no plays", "[]", R"([{"id": 12, "franchiseId": 8}])"}, {"no players", nullptr, "[]"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cache and the scripted answers are both emptied, as either could still serve data from
    // SetUp or from the previous case. What the case needs is then scripted again.
    cache->DeleteAll();
    server.ClearScripts();
    if (c.plays) Answer("GET", "api/v1/matches/900/plays", c.plays);
    else AnswerPlays(kDrives);
    Answer("GET", "api/v3/matches/900/players", c.players);
    router->lines.clear();
    auto closed = LoadStatistics(0);
    // A match without plays or players is neither shown nor reported as a failure: the view hears
    // of no load and no error, and the one thing that happens is the request to remove the report.
    EXPECT_TRUE(closed->loads.empty());
    EXPECT_EQ(closed->failed, 0);
    EXPECT_EQ(router->lines, (Strings{"remove another screen, animated"})) << "Remove<IMatchReportView>, nothing else";
  }
}

TEST_F(MatchReportLoadTest, LineupSidesAreOrderedByTheirDepthInTheMatchLineup) {
  auto presenter = Get<IMatchLineupPresenter>();
  auto view = std::make_shared<RecordingLineupView>();
  presenter->Bind(view);
  Result(presenter->LoadDataAsync(Match()));
  presenter->Unbind();
  ASSERT_EQ(view->loads.size(), 1u);
  // Writes a pair as id and depth, such as "7@1", so that the order and the depth are compared in
  // one go.
  auto describe = [](const LineupPairs& pairs) {
    Strings out;
    for (const auto& [player, depth] : pairs) out.push_back(std::to_string(player->id) + "@" + std::to_string(depth));
    return out;
  };
  // 30 is missing from the receivers' list: -1, first; 12 and the kicker (no entry) at 0; 7 at 1.
  EXPECT_EQ(describe(view->loads[0].first), (Strings{"30@-1", "12@0", "31@0", "40@0", "7@1"}));
  EXPECT_EQ(describe(view->loads[0].second), (Strings{"50@0", "51@0"})) << "the home line-up has no linebacker entry";
}

// Runs from the plays to the columns: the presenter splits the running score into points per
// quarter, and the same two lists are then given to a header, so both halves are held to one final
// score.
TEST_F(MatchReportLoadTest, AnOvertimeMatchFillsFiveColumnsWhoseTotalsAreTheFinalScore) {
  auto presenter = Get<IMatchReportTabPresenter>();
  auto view = std::make_shared<RecordingReportView>();
  presenter->Bind(view);
  Result(presenter->LoadScoresPerQuarterAsync(Match()));
  presenter->Unbind();
  ASSERT_EQ(view->scores.size(), 1u);
  const auto& [away, home] = view->scores[0];
  // The fifth entry comes from the overtime drive. The quarters in which a side does not score are
  // present as 0, so both lists have the same length and can be paired up column by column.
  EXPECT_EQ(away, (std::vector<std::int64_t>{3, 0, 7, 0, 0}));
  EXPECT_EQ(home, (std::vector<std::int64_t>{0, 7, 0, 3, 6}));

  // The header: five columns and the totals.
  Engine::Testing::EngineHarness& harness = engine;
  auto root = Ui("Result");
  auto* result = root->AddComponent<MatchResultView>().get();
  std::vector<MatchResultScorePerQuarterView*> columns;
  auto column = [&](const std::string& name) {
    auto object = Ui(name, root.get());
    auto* view = object->AddComponent<MatchResultScorePerQuarterView>().get();
    view->_AwayScoreTextView = Ui("away", object.get())->AddComponent<Orvex::UI::UITextView>().get();
    view->_HomeScoreTextView = Ui("home", object.get())->AddComponent<Orvex::UI::UITextView>().get();
    // Starts hidden, so that a visible fifth column later proves that Configure switched it on.
    object->SetActive(false);
    return view;
  };
  for (int i = 1; i <= 5; ++i) {
    columns.push_back(column("Q" + std::to_string(i)));
    result->_matchResultScorePerQuarterViews.push_back(columns.back());
  }
  result->_quarterTotalView = column("Total");
  // Reads the five columns and the total as "away-home" texts, whether or not a column is visible
  // at the moment.
  auto texts = [&] {
    Strings out;
    for (auto* c : columns) out.push_back(c->_AwayScoreTextView->text() + "-" + c->_HomeScoreTextView->text());
    out.push_back(result->_quarterTotalView->_AwayScoreTextView->text() + "-" + result->_quarterTotalView->_HomeScoreTextView->text());
    return out;
  };
  result->Configure(away, home, false);
  EXPECT_EQ(texts(), (Strings{"3-0", "0-7", "7-0", "0-3", "0-6", "10-16"}));
  EXPECT_TRUE(columns[4]->GetGameObject()->ActiveSelf()) << "the overtime column is filled";
  result->Configure(away, home, true);
  EXPECT_EQ(texts(), (Strings{"0-3", "7-0", "0-7", "3-0", "6-0", "16-10"})) << "reversed: the rows swap";
  // Two away values against three home values make two pairs. The third column is left alone and
  // still shows 0-7 from the reversed call before, so a caller must pass lists of equal length to
  // refresh all columns.
  result->Configure({1, 2}, {3, 4, 5}, false);
  EXPECT_EQ(texts()[0], "1-3");
  EXPECT_EQ(texts()[2], "0-7") << "a column without a pair keeps what it showed";
  // This root belongs to the test and not to the fixture, so TearDown would not remove it.
  Engine::Destroy(root.get());
  harness.RunFrames(1);
}

// ---- the report on a screen stack ---------------------------------------------------------------

class SuppliedReport final : public MatchReportTabViewController {
 public:
  // Lets the test set the root canvas and its group on the controller directly, through a derived
  // class, in place of the template that would bring them.
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }
};

class MatchReportScreenTest : public MatchReportLoadTest {
 protected:
  void SetUp() override {
    MatchReportLoadTest::SetUp();
    // Every tab is available (the report here has no tab definitions to ask about).
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
        std::make_shared<Orvex::Presentation::Testing::OpenContentRestrictions>());
    // The navigation is inactive until its template is set, so the controller does not start
    // without one.
    navigation->SetActive(false);
    auto template_ = Ui("View", navigation.get());
    stack = navigation->AddComponent<Orvex::Presentation::UINavigationController>();
    stack->SetTemplate(Engine::RectTransform::Of(template_.get())->SharedAs<Engine::RectTransform>(), nullptr, {}, true);
    navigation->SetActive(true);
    // The screen the report opens over (a stack keeps its last screen).
    auto homeObject = Ui("Home");
    // TearDown destroys what is listed here, so a screen made by a test has to be added, as Open
    // does.
    objects.push_back(homeObject);
    auto home = homeObject->AddComponent<Orvex::Presentation::UIViewController>();
    stack->Add(home, false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
    engine.RunFrames(3);
  }
  void TearDown() override {
    // Screens go first and the stack after them; the frames then let the engine finish before the
    // base fixture takes away the services the screens used.
    for (auto& object : objects) Engine::Destroy(object.get());
    Engine::Destroy(navigation.get());
    engine.RunFrames(2);
    MatchReportLoadTest::TearDown();
  }
  // The report as its template makes it, opened with `context` over the stack.
  std::shared_ptr<SuppliedReport> Open(std::shared_ptr<Dictionary> context) {
    auto object = Ui("Report");
    objects.push_back(object);
    // Inactive until the references and the context are set. The context has to be there before
    // activation and before the report joins the stack, since it holds the match to load.
    object->SetActive(false);
    auto canvas = object->AddComponent<Engine::Canvas>();
    auto group = object->AddComponent<Engine::CanvasGroup>();
    auto view = object->AddComponent<MatchReportView>();
    auto resultObject = Ui("Result", object.get());
    auto* result = resultObject->AddComponent<MatchResultView>().get();
    // Five columns are needed for the overtime match; with four there would be no place for the
    // home side's 6 points, which the replay test waits for.
    for (int i = 0; i < 5; ++i) {
      auto columnObject = Ui("Q", resultObject.get());
      auto* column = columnObject->AddComponent<MatchResultScorePerQuarterView>().get();
      column->_AwayScoreTextView = Ui("away", columnObject.get())->AddComponent<Orvex::UI::UITextView>().get();
      column->_HomeScoreTextView = Ui("home", columnObject.get())->AddComponent<Orvex::UI::UITextView>().get();
      result->_matchResultScorePerQuarterViews.push_back(column);
    }
    view->_resultView = result;
    auto report = object->AddComponent<SuppliedReport>();
    report->Supply(canvas, group);
    report->view = view;
    report->_watchReplayButton = Ui("Watch replay", object.get())->AddComponent<UI::BaseButton>().get();
    report->SetContext(std::move(context));
    object->SetActive(true);
    stack->Add(report, false, Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
    return report;
  }
  bool OnStack(const std::shared_ptr<SuppliedReport>& report) const {
    for (const auto& shown : stack->allViewControllers())
      if (shown == report) return true;
    return false;
  }
  // Leaves a key out altogether when it is not wanted. A missing "replay" and one that is false
  // are different cases: the first shows the watch button, the second hides it.
  static std::shared_ptr<Dictionary> Context(bool withMatch, std::optional<bool> replay) {
    auto context = std::make_shared<Dictionary>();
    if (withMatch) context->Set("match", Value(Match()));
    if (replay) context->Set("replay", Value(*replay));
    return context;
  }

  std::shared_ptr<Engine::GameObject> navigation = Ui("Navigation");
  std::shared_ptr<Orvex::Presentation::UINavigationController> stack;
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

TEST_F(MatchReportScreenTest, AfterTheReplayThereIsNoWatchButtonAndFromAListItsPressClosesTheReportAFrameLater) {
  auto afterReplay = Open(Context(true, false));
  engine.RunFrames(3);
  ASSERT_TRUE(OnStack(afterReplay));
  EXPECT_FALSE(afterReplay->_watchReplayButton->GetGameObject()->ActiveSelf()) << "\"replay\" false: no watch-replay button";
  // The load goes through the scripted answers and ends some frames later, so the test waits for
  // the text. The value 6 is the home side's overtime gain, 16 - 10.
  EXPECT_TRUE(engine.PumpUntil([&] {
    return afterReplay->view->_resultView->_matchResultScorePerQuarterViews[4]->_HomeScoreTextView->text() == "6";
  })) << "the per-quarter load fills the overtime column";

  // The second report opens on top of the first, which stays on the stack. The last check relies
  // on this: the press must close the report it belongs to and no other.
  auto fromList = Open(Context(true, std::nullopt));
  engine.RunFrames(3);
  auto* watch = fromList->_watchReplayButton.get();
  ASSERT_TRUE(watch->GetGameObject()->ActiveSelf()) << "\"replay\" defaults to true";
  watch->onClick.Raise();
  // Looked at directly after the press, with no frame run in between, so it tells a delayed close
  // from an immediate one.
  EXPECT_TRUE(OnStack(fromList)) << "the press closes the report only at the end of the frame";
  EXPECT_TRUE(engine.PumpUntil([&] { return !OnStack(fromList); }));
  EXPECT_TRUE(OnStack(afterReplay));
}

TEST_F(MatchReportScreenTest, AReportOpenedWithoutAMatchRemovesItself) {
  // Forgets the calls made up to here, so the empty list at the end speaks for this report alone.
  server.ClearRecord();
  auto report = Open(Context(false, true));
  EXPECT_TRUE(engine.PumpUntil([&] { return !OnStack(report); }));
  EXPECT_TRUE(Calls().empty()) << "nothing was loaded";
}

// ---- the report's header ------------------------------------------------------------------------

class ReportHeaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    // The header takes the own franchise from this session variable, which Open fills with a
    // different id for each case before the view is built.
    franchise = std::make_shared<Account::FranchiseSessionVariable>();
    container.RegisterSingleton<Account::IFranchise>(franchise);
  }
  void TearDown() override {
    // A test that destroyed its header has reset `root`, so there may be nothing left to remove.
    if (root) Engine::Destroy(root.get());
    engine.RunFrames(1);
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }
  // A header as its template makes it, opened by the franchise `own`.
  MatchReportView* Open(std::int64_t own) {
    auto model = std::make_shared<Account::FranchiseViewModel>();
    model->id = own;
    franchise->SetCurrent(model);
    root = Ui("Report");
    root->SetActive(false);
    auto* view = root->AddComponent<MatchReportView>().get();
    auto button = [&](const char* name) { return Ui(name, root.get())->AddComponent<Orvex::Presentation::BaseDeeplinkButton>().get(); };
    view->_compareAwayFranchiseButton = button("Compare away");
    view->_compareHomeFranchiseButton = button("Compare home");
    view->_deeplinkButton = button("Replay");
    auto animation = [&](const char* name) { return Ui(name, root.get())->AddComponent<Orvex::UI::SelectableInteractionAnimation>().get(); };
    view->_compareAwayFranchiseSelectableInteractionAnimation = animation("Away press");
    view->_compareHomeFranchiseSelectableInteractionAnimation = animation("Home press");
    auto resultObject = Ui("Result", root.get());
    auto* result = resultObject->AddComponent<MatchResultView>().get();
    result->_defaultViewCanvasGroup = Ui("Default", resultObject.get())->AddComponent<Engine::CanvasGroup>().get();
    result->_scorePerQuarterCanvasGroup = Ui("Per quarter", resultObject.get())->AddComponent<Engine::CanvasGroup>().get();
    view->_resultView = result;
    root->SetActive(true);
    return view;
  }
  // Adds a part only for a key that is there, so an empty text means a button without any
  // comparison data. A full one reads "franchise 42 other 8 mode 1".
  static std::string Data(const Orvex::Presentation::BaseDeeplinkButton& button) {
    std::string out;
    Value value;
    if (button.data()->TryGetValue("franchiseId", value)) out += "franchise " + std::to_string(value.As<std::int64_t>());
    if (button.data()->TryGetValue("otherFranchiseId", value)) out += " other " + std::to_string(value.As<std::int64_t>());
    if (button.data()->TryGetValue("matchType", value)) out += " mode " + std::to_string(static_cast<int>(value.As<Modes::MatchMode>()));
    return out;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Account::FranchiseSessionVariable> franchise;
  std::shared_ptr<Engine::GameObject> root;
};

TEST_F(ReportHeaderTest, OnlyTheOtherSidesCompareButtonsComeAliveWithTheComparisonsData) {
  struct Case {
    const char* name;
    std::int64_t own;
    bool away, home;
  };
  // The league match: home 7, away 8, mode League (1).
  const Case cases[] = {{"own franchise away", 8, false, true}, {"own franchise at home", 7, true, false}, {"two other franchises", 42, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* view = Open(c.own);
    EXPECT_EQ(view->ownFranchiseId(), c.own);
    auto* away = view->_compareAwayFranchiseButton.get();
    auto* home = view->_compareHomeFranchiseButton.get();
    // Empty before the load, which shows that the data below comes from DidLoadData and not from
    // building the header.
    EXPECT_EQ(Data(*away), "");
    view->DidLoadData(std::make_shared<MatchViewModel>(Match::Testing::LeagueMatch()), false);
    EXPECT_EQ(Data(*away), c.away ? "franchise " + std::to_string(c.own) + " other 8 mode 1" : "");
    EXPECT_EQ(Data(*home), c.home ? "franchise " + std::to_string(c.own) + " other 7 mode 1" : "");
    EXPECT_EQ(view->_compareAwayFranchiseSelectableInteractionAnimation->Enabled(), c.away);
    EXPECT_EQ(view->_compareHomeFranchiseSelectableInteractionAnimation->Enabled(), c.home);
    Value replay;
    ASSERT_TRUE(view->_deeplinkButton->data()->TryGetValue("replay", replay));
    EXPECT_FALSE(replay.As<bool>()) << "the replay link carries the report's \"replay\"";
    // Open makes a new header and overwrites `root`, so the old one has to be destroyed first or
    // nobody would hold it any more.
    Engine::Destroy(root.get());
    root.reset();
    engine.RunFrames(1);
  }
}

TEST_F(ReportHeaderTest, TheEventsTabShowsThePerQuarterBlockOnlyWhenTheHeaderIsDesignedWithIt) {
  for (bool designed : {true, false}) {
    SCOPED_TRACE(designed ? "designed with it" : "without");
    auto* view = Open(42);
    auto* result = view->_resultView.get();
    result->_showScorePerQuarter = designed;
    struct Step {
      std::int32_t tab;
      bool perQuarter;
    };
    // Tab 1 is visited twice with others in between, so the block must come back and not just
    // appear the first time. No time passes between a selection and the checks, so the switch has
    // to be instant.
    for (const auto& step : {Step{1, designed}, Step{0, false}, Step{2, false}, Step{1, designed}, Step{3, false}}) {
      view->HandleOnTabSelected(step.tab);
      EXPECT_EQ(result->_scorePerQuarterCanvasGroup->alpha(), step.perQuarter ? 1.0f : 0.0f) << "tab " << step.tab;
      EXPECT_EQ(result->_defaultViewCanvasGroup->alpha(), step.perQuarter ? 0.0f : 1.0f) << "tab " << step.tab;
    }
    Engine::Destroy(root.get());
    root.reset();
    engine.RunFrames(1);
  }
}

// ---- the line-up pictures -----------------------------------------------------------------------

Players::UserPlayerViewModelPtr Player(std::int64_t id, Position position) {
  // The position lies on the inner content model, not on the player, and that is the part the
  // formation slots are matched against.
  auto player = std::make_shared<Players::UserPlayerViewModel>();
  player->id = id;
  auto content = std::make_shared<Players::PlayerViewModel>();
  content->position = position;
  player->content = content;
  return player;
}

std::shared_ptr<Playbook::FormationDefinition> Formation(std::vector<Position> slots) {
  auto formation = std::make_shared<Playbook::FormationDefinition>();
  // A slot is described by its position alone here; its other field keeps its default value.
  for (auto position : slots) formation->positions.push_back({{}, position});
  return formation;
}

std::vector<std::int64_t> IdsOf(const std::vector<Players::UserPlayerViewModelPtr>& players) {
  std::vector<std::int64_t> ids;
  // An empty slot is written as 0, so the tests give their players ids from 1 upwards.
  for (const auto& p : players) ids.push_back(p ? p->id : 0);
  return ids;
}

TEST(MatchLineupFillTest, SlotsTakeTheFirstPlayerOfTheirPositionAndConsumeHim) {
  LineupPairs pairs = {{Player(1, Position::QB), 0}, {Player(2, Position::QB), 1}, {Player(3, Position::WR), 0},
                       {Player(4, Position::LB), 0}, {Player(5, Position::CB), 0}};
  pairs.push_back(pairs[3]);  // the same player twice leaves with his first placement
  // The list is taken by reference and shrinks: quarterback 1 and receiver 3 leave it, and 2, 4, 5
  // and the second 4 remain. The defence below is filled from this rest, so the order of the two
  // calls matters.
  const auto offense = MatchLineupView::GeneratePlayers(pairs, Formation({Position::QB, Position::RB, Position::WR, Position::WR}).get());
  EXPECT_EQ(IdsOf(offense), (std::vector<std::int64_t>{1, 0, 3, 0})) << "no RB and one receiver: two empty slots";
  const auto defense = MatchLineupView::GeneratePlayers(pairs, Formation({Position::LB, Position::CB, Position::S, Position::LB}).get());
  EXPECT_EQ(IdsOf(defense), (std::vector<std::int64_t>{4, 5, 0, 0})) << "filled from what is left; 4 placed once";
  // Placing linebacker 4 removes both of his entries, which is why the last linebacker slot stays
  // empty, and corner 5 leaves as well. The safety slot finds nobody.
  EXPECT_EQ(pairs.size(), 1u) << "only the second quarterback is left";
  EXPECT_TRUE(MatchLineupView::GeneratePlayers(pairs, nullptr).empty());
}

class MatchLineupViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root->SetActive(false);
    view = root->AddComponent<MatchLineupView>().get();
    auto group = [&](const char* name) { return Ui(name, root.get())->AddComponent<Engine::CanvasGroup>().get(); };
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    auto button = [&](const char* name) {
      auto object = Ui(name, root.get());
      auto* made = object->AddComponent<UI::BaseButton>().get();
      made->_backgroundImageView = Ui("Background", object.get())->AddComponent<Orvex::UI::UIImageView>().get();
      // The styles map to two different sprites, which is how a test can later tell the colours
      // apart.
      made->_styles = {{UI::BaseButton::ButtonColor::Gray, gray}, {UI::BaseButton::ButtonColor::LightBlue, lightBlue}};
      return made;
    };
    view->_offenseAwayButton = button("Offense away");
    view->_offenseHomeButton = button("Offense home");
    view->_defenseAwayButton = button("Defense away");
    view->_defenseHomeButton = button("Defense home");
    view->_offenseFranchiseAwayCanvasGroup = group("Offense away franchise");
    view->_offenseFranchiseHomeCanvasGroup = group("Offense home franchise");
    view->_defenseFranchiseAwayCanvasGroup = group("Defense away franchise");
    view->_defenseFranchiseHomeCanvasGroup = group("Defense home franchise");
    view->_offensivePlayersCanvasGroup = group("Offense players");
    view->_defensivePlayersCanvasGroup = group("Defense players");
    // Small formations keep the expected lists short: two slots for the offence and one for the
    // defence. A side without a quarterback or a receiver leaves a 0 at that place.
    view->_offensiveFormationDefinition = Formation({Position::QB, Position::WR});
    view->_defensiveFormationDefinition = Formation({Position::LB});
    // The test waits for exactly this alpha on the side that is not shown, and looks at the fade
    // after 0.1 of its 0.25 seconds.
    view->_inactiveAlpha = 0.4f;
    view->_duration = 0.25f;
    root->SetActive(true);
  }
  void TearDown() override {
    Engine::Destroy(root.get());
    engine.RunFrames(1);
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }
  static std::shared_ptr<Orvex::UI::SpriteStyleDefinition> Style(const char* name) {
    auto style = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
    style->sprite = Engine::Sprite::Create({.name = name});
    return style;
  }
  // The colour a button shows, by its background.
  std::string Look(const Engine::ComponentRef<UI::BaseButton>& button) const {
    // Goes by the identity of the sprite on the background. A button that has not been styled yet
    // gives "none", so a missing restyle is not mistaken for a colour.
    const auto sprite = button->_backgroundImageView->sprite();
    return sprite == gray->sprite ? "Gray" : sprite == lightBlue->sprite ? "LightBlue" : "none";
  }
  Engine::Testing::EngineHarness engine;
  // Made after the engine, in member order, as creating the sprites belongs to a running engine.
  std::shared_ptr<Orvex::UI::SpriteStyleDefinition> gray = Style("gray"), lightBlue = Style("light blue");
  std::shared_ptr<Engine::GameObject> root = Ui("Line-up");
  MatchLineupView* view = nullptr;
};

TEST_F(MatchLineupViewTest, OpeningShowsAwayOffenceAndHomeDefenceAndASwitchRestylesAndFades) {
  using Color = MatchLineupView::ButtonColor;
  EXPECT_EQ(view->_offensivePlayersCanvasGroup->alpha(), 0.0f) << "transparent until the first switch";
  view->DidLoadData({{Player(1, Position::QB), 0}, {Player(2, Position::LB), 0}}, {{Player(11, Position::WR), 0}, {Player(12, Position::LB), 0}},
                    std::make_shared<MatchViewModel>(Match::Testing::LeagueMatch()));
  EXPECT_TRUE(view->isOffensiveAway());
  EXPECT_FALSE(view->isDefensiveAway());
  // The away side has a quarterback but no receiver, hence 1 and an empty slot. The defence opens
  // on the home side and shows linebacker 12.
  EXPECT_EQ(IdsOf(view->ShownOffense()), (std::vector<std::int64_t>{1, 0}));
  EXPECT_EQ(IdsOf(view->ShownDefense()), (std::vector<std::int64_t>{12}));
  // The pairs are ordered away, then home, and Gray marks the side being shown.
  EXPECT_EQ(view->offenseColors(), std::pair(Color::Gray, Color::LightBlue));
  EXPECT_EQ(view->defenseColors(), std::pair(Color::LightBlue, Color::Gray));
  EXPECT_EQ(Look(view->_offenseAwayButton), "Gray");
  EXPECT_EQ(Look(view->_offenseHomeButton), "LightBlue");
  EXPECT_EQ(Look(view->_defenseHomeButton), "Gray");

  view->_offenseHomeButton->onClick.Raise();
  EXPECT_FALSE(view->isOffensiveAway());
  EXPECT_EQ(IdsOf(view->ShownOffense()), (std::vector<std::int64_t>{0, 11}));
  EXPECT_EQ(view->offenseColors(), std::pair(Color::LightBlue, Color::Gray)) << "home Gray, away LightBlue";
  EXPECT_EQ(Look(view->_offenseHomeButton), "Gray");
  EXPECT_EQ(Look(view->_offenseAwayButton), "LightBlue");
  engine.Advance(0.1);
  EXPECT_GT(view->_offenseFranchiseAwayCanvasGroup->alpha(), 0.4f) << "still fading";
  // The comparison is exact on purpose: the fade has to end on the inactive alpha itself and not
  // merely close to it.
  EXPECT_TRUE(engine.PumpUntil([&] { return view->_offenseFranchiseAwayCanvasGroup->alpha() == 0.4f; }));
  EXPECT_FLOAT_EQ(view->_offenseFranchiseHomeCanvasGroup->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(view->_offensivePlayersCanvasGroup->alpha(), 1.0f);

  // Filling a formation consumes the list it is given, so showing the same players twice proves
  // that the view keeps its own lists intact between switches.
  view->_offenseHomeButton->onClick.Raise();  // again: the same list and colours
  EXPECT_EQ(IdsOf(view->ShownOffense()), (std::vector<std::int64_t>{0, 11}));
  EXPECT_EQ(view->offenseColors(), std::pair(Color::LightBlue, Color::Gray));
  // The defence switches without touching the offence's choice and finds linebacker 2 in the away
  // list it was given at the load.
  view->_defenseAwayButton->onClick.Raise();
  EXPECT_EQ(IdsOf(view->ShownDefense()), (std::vector<std::int64_t>{2}));
  EXPECT_EQ(view->defenseColors(), std::pair(Color::Gray, Color::LightBlue));
}

}  // namespace
}  // namespace VNT::Leagues
