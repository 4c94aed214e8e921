// What mode screens show of a season (texts, switches, time bars, the countdown), the calendar
// cells, and the franchise tactical approach with its presenter against the stand-in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/time/ITimeTextFormatter.h"
#include "game/modes/presentation/FranchiseTacticalApproach.h"
#include "game/modes/presentation/SeasonBindings.h"
#include "game/modes/presentation/SeasonRewardTrack.h"
#include "game/modes/presentation/bootstrap/ModesPresentationRegistrators.h"
#include "game/modes/tests/ModesTestSupport.h"

namespace VNT::Modes {
namespace {

using Testing::Strings;

// The instant both clocks start from; the time windows below are offsets from it, so an expected
// span can be read off the offsets.
constexpr std::int64_t kNow = 1'700'000'000;

// "<seconds>s", so a countdown shows which span it counted.
class SecondsFormatter final : public Orvex::UI::ITimeTextFormatter {
 public:
  void UpdateLocalizedStrings() override {}
  std::string FormatSecondsToLocalizedText(int seconds, bool) override { return std::to_string(seconds) + "s"; }
  std::string FormatSecondsToLocalizedTextLimitedTimeUnits(int seconds, bool, int) override { return std::to_string(seconds) + "s"; }
  std::string FormatSecondsToLocalizedDaysText(int seconds, std::string, bool) override { return std::to_string(seconds) + "s"; }
};

// An engine, the English "Modes" table and the server clock at kNow.
class SeasonBindingTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the engine and the fixed device clock are
  // already in place here.
  SeasonBindingTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    auto table = std::make_shared<Engine::StringTable>("Modes", "en");
    table->AddEntry("WinLoss", "{0} W - {1} L");
    table->AddEntry("ActiveLeft", "Ends in {0}");
    table->AddEntry("UntilNext", "Next season in {0}");
    table->AddEntry("UntilStart", "Starts in {0}");
    table->AddEntry("Left", "{0} left");
    table->AddEntry("Ended", "Season over");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    // Offset 0 puts the server clock on the fixed device clock. It is process-wide state, so
    // setting it here also undoes a shift left by an earlier test.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::UI::ITimeTextFormatter>(std::make_shared<SecondsFormatter>());
    root = Engine::GameObject::Create("Root");
    Engine::RectTransform::GetOrAdd(*root);
  }
  // The body runs before the members are destroyed: the container and the tables are emptied while
  // the engine, the clock and the object tree still exist.
  ~SeasonBindingTest() override {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }
  // Makes a component on an object of its own under `root`, with the rect transform added before
  // the component.
  template <class T>
  std::shared_ptr<T> Ui(const std::string& name) {
    auto object = Engine::GameObject::Create(name, root.get());
    Engine::RectTransform::GetOrAdd(*object);
    return object->AddComponent<T>();
  }
  // 4 wins, 1 loss, 1 draw, 13 points, limit 7; the settings' window is kNow − 600 … kNow + 400 and
  // the next start kNow + 1400.
  static SeasonViewModelPtr Record(std::int64_t id = 311, std::int64_t start = kNow - 500, std::int64_t end = kNow + 400) {
    // Settings and season are new on each call, so a case may change the limit or the window
    // without touching another. The season's own start is 100 s later than the settings' start,
    // which lets a test tell which of the two windows was measured.
    auto settings = std::make_shared<SeasonSettingViewModel>();
    settings->startTimestamp = kNow - 600;
    settings->endTimestamp = kNow + 400;
    settings->nextStartTimestamp = kNow + 1400;
    settings->maxFixtures = 7;
    auto season = std::make_shared<SeasonViewModel>();
    season->id = id;
    season->wins = 4;
    season->losses = 1;
    season->draws = 1;
    season->points = 13;
    season->startTimestamp = start;
    season->endTimestamp = end;
    season->settingViewModel = settings;
    return season;
  }

  // The order counts: the engine is built first and destroyed last, so the clock and the object
  // tree live within its lifetime.
  Engine::Testing::EngineHarness engine;
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Engine::GameObject> root;
};

// Binds one text view to each record text in turn. The remaining matches are the limit less wins,
// losses and draws: 7 − (4 + 1 + 1) = 1.
TEST_F(SeasonBindingTest, TextsOfTheRecord) {
  auto text = Ui<Orvex::UI::UITextView>("Text");
  auto winLoss = std::make_shared<SeasonWinLossesTextBinding>();
  winLoss->_seasonWinLossFormat = Engine::LocalizedString("Modes", "WinLoss");
  struct Case {
    std::shared_ptr<Orvex::Presentation::TextBinding<SeasonViewModel>> binding;
    const char* expected;
  };
  const Case cases[] = {
      {std::make_shared<SeasonWinsTextBinding>(), "4"},
      {std::make_shared<SeasonLossesTextBinding>(), "1"},
      {std::make_shared<SeasonTiesTextBinding>(), "1"},
      {std::make_shared<SeasonPointsTextBinding>(), "13"},
      {std::make_shared<SeasonMatchesRemainingTextBinding>(), "1"},
      {std::make_shared<SeasonWinsAndMaxWinsTextBinding>(), "<size=+50>4</size>/NULL"},
      {winLoss, "4 W - 1 L"},
  };
  // Several neighbouring cases expect "1", so the text is overwritten before each binding;
  // otherwise a binding that wrote nothing would pass on the previous result.
  for (const auto& c : cases) {
    text->SetText("unset");
    c.binding->Bind(text, Record());
    EXPECT_EQ(text->text(), c.expected);
  }
  // The text is the plain difference of limit and played matches, 0 − 6 = −6, although
  // `CanPlayMatches` reads a limit of 0 as unlimited.
  auto unlimited = Record();
  unlimited->settingViewModel->maxFixtures = 0;
  SeasonMatchesRemainingTextBinding().Bind(text, unlimited);
  EXPECT_EQ(text->text(), "-6") << "no limit counts below zero";
}

// Each switch shows its group when the state equals its flag, so a cleared flag inverts it. The
// third case keeps the two apart: unregistered matches the cleared flag and gives 1, while
// playable does not and gives 0, which also shows that the opponent switch does not ask for
// registration.
TEST_F(SeasonBindingTest, SwitchesShowByRegistrationAndPlayableMatches) {
  auto group = Ui<Engine::CanvasGroup>("Group");
  struct Case {
    const char* name;
    bool registered;
    bool canPlay;
    bool flag;
    float registeredAlpha;
    float availableAlpha;
  };
  const Case cases[] = {
      {"registered, playable, flags set", true, true, true, 1, 1},
      {"registered, limit used up, flags set", true, false, true, 1, 0},
      {"not registered, playable, flags cleared", false, true, false, 1, 0},
      {"not registered, limit used up, flags cleared", false, false, false, 1, 1},
      {"registered, playable, flags cleared", true, true, false, 0, 0},
  };
  for (const auto& c : cases) {
    auto season = Record(c.registered ? 311 : 0);
    // Six matches are played, so a limit of 6 is used up (6 < 6 is false), while the record's
    // usual 7 leaves one.
    if (!c.canPlay) season->settingViewModel->maxFixtures = 6;
    // Both bindings write the alpha of the same group, so the first result has to be checked
    // before the second binding runs.
    SeasonIsRegisteredCanvasGroupBinding registered;
    registered._shouldBeRegistered = c.flag;
    registered.Bind(group, season);
    EXPECT_EQ(group->alpha(), c.registeredAlpha) << c.name;
    SeasonOpponentAvailableCanvasGroupBinding available;
    available.showOnCanPlayMatches = c.flag;
    available.Bind(group, season);
    EXPECT_EQ(group->alpha(), c.availableAlpha) << c.name;
  }
  // The flag is left untouched here: an id of 0 hides the group, so the default has to be set, not
  // cleared.
  SeasonIsRegisteredCanvasGroupBinding byDefault;
  byDefault.Bind(group, Record(0));
  EXPECT_EQ(group->alpha(), 0) << "by default shown to registered franchises only";
}

// Both bars take their range from the settings' schedule, not from the season's own window. The
// season bar runs from kNow − 600 to kNow + 400, a range of 1000 with 600 passed; the record's own
// start would give 900 and 500.
TEST_F(SeasonBindingTest, TimeBarsMeasureTheSeasonAndTheOffSeason) {
  auto bar = Ui<Orvex::View::Elements::UIStackedProgressBar>("Bar");
  // The bar needs its one segment before binding; the checks read the value at index 0.
  bar->_data.resize(1);
  SeasonTimeLeftStackedProgressBarBinding().Bind(bar, Record());
  EXPECT_EQ(bar->_maxValue, 1000) << "end − start";
  EXPECT_EQ(bar->GetValue(0), 600) << "now − start";
  // The next start is 1400 s away but the off-season lasts only 1400 − 400 = 1000 s, so while the
  // season still runs the value is held at the full range.
  SeasonTimeLeftOffSeasonStackedProgressBarBinding().Bind(bar, Record());
  EXPECT_EQ(bar->_maxValue, 1000) << "next start − end";
  EXPECT_EQ(bar->GetValue(0), 1000) << "next start − now, at most the range";
  // Moves the server clock alone to kNow + 700, which is 300 s past the end; 1400 − 700 = 700 s
  // remain. The device clock stays put, so the bar has to read the server's time.
  Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(700);
  SeasonTimeLeftOffSeasonStackedProgressBarBinding().Bind(bar, Record());
  EXPECT_EQ(bar->GetValue(0), 700) << "300 s into the off-season";
}

// Registration picks the window: without a season the settings' schedule decides between two
// texts, with one the season's own start and end decide between three. Each format has distinct
// wording, so a wrong choice shows even where the seconds would agree.
TEST_F(SeasonBindingTest, TheCountdownFollowsRegistrationAndTheWindows) {
  SeasonTimeLeftTimerTextBinding binding;
  binding._seasonNotRegisteredSeasonActiveTimeRemainingLocalizedString = Engine::LocalizedString("Modes", "ActiveLeft");
  binding._seasonNotRegisteredTimeUntilStartLocalizedString = Engine::LocalizedString("Modes", "UntilNext");
  binding._seasonRegisteredTimeUntilStartLocalizedString = Engine::LocalizedString("Modes", "UntilStart");
  binding._seasonActiveTimeRemainingLocalizedString = Engine::LocalizedString("Modes", "Left");
  binding._seasonEndedLocalizedString = Engine::LocalizedString("Modes", "Ended");
  auto text = Ui<Orvex::UI::UITextView>("Countdown");

  // A start 100 s ahead puts the present outside the settings' window. The text still counts to
  // `nextStartTimestamp`, 1400 s away, and not to this nearer start.
  auto outsideWindow = Record(0);
  outsideWindow->settingViewModel->startTimestamp = kNow + 100;
  outsideWindow->settingViewModel->serverDateTime = Orvex::Core::ServerDateTime::Instance();
  auto insideWindow = Record(0);
  insideWindow->settingViewModel->serverDateTime = Orvex::Core::ServerDateTime::Instance();
  struct Case {
    const char* name;
    SeasonViewModelPtr season;
    const char* expected;
  };
  // The registered cases keep the settings' window active throughout, so only their own window can
  // explain the different texts. The last one ends exactly at kNow: zero seconds left already
  // count as ended, as in `IsSeasonEnded`.
  const Case cases[] = {
      {"not registered, window active: its end", insideWindow, "Ends in 400s"},
      {"not registered, outside a window: the next start", outsideWindow, "Next season in 1400s"},
      {"registered before its start", Record(311, kNow + 250, kNow + 900), "Starts in 250s"},
      {"registered and running", Record(311, kNow - 10, kNow + 90), "90s left"},
      {"registered and ended", Record(311, kNow - 900, kNow), "Season over"},
  };
  for (const auto& c : cases) {
    text->SetText("unset");
    binding.Bind(text, c.season);
    EXPECT_EQ(text->text(), c.expected) << c.name;
  }
}

// ---- Calendar cells -----------------------------------------------------------------------------------

TEST_F(SeasonBindingTest, ACalendarCellSeenFromAFranchiseBindsTheOpponentAndItsOwner) {
  auto cell = Ui<MatchCalendarPastCell>("Cell");
  auto match = Ui<VNT::Match::MatchBindableView>("Match");
  auto user = Ui<Account::UserBindableView>("User");
  auto franchise = Ui<Account::FranchiseBindableView>("Franchise");
  // The cell is given raw pointers; the shared pointers above keep the views alive until the test
  // ends.
  cell->_matchBindableView = match.get();
  cell->_userBindableView = user.get();
  cell->_franchiseBindableView = franchise.get();

  // A franchise names its owner by user id only; the cell has to find the matching user among the
  // match's two.
  auto side = [](std::int64_t id, std::int64_t userId) {
    auto f = std::make_shared<Account::FranchiseViewModel>();
    f->id = id;
    f->userId = userId;
    return f;
  };
  auto owner = [](std::int64_t id) {
    auto u = std::make_shared<Account::UserViewModel>();
    u->id = id;
    return u;
  };
  auto model = std::make_shared<VNT::Match::MatchViewModel>();
  model->homeFranchiseId = 42;
  model->awayFranchiseId = 8;
  model->homeFranchise = side(42, 500);
  model->awayFranchise = side(8, 108);
  model->homeUser = owner(500);
  model->awayUser = owner(108);

  const Orvex::CollectionView::IndexPath path{};
  // The first argument is the franchise whose calendar is shown. For 42, the home side, the
  // opponent is 8, whose owner 108 is the away user.
  cell->Configure(42, model, path, false);
  EXPECT_EQ(match->model, model);
  EXPECT_EQ(franchise->model, model->awayFranchise) << "seen from the home side: the away franchise";
  EXPECT_EQ(user->model, model->awayUser);

  cell->Configure(8, model, path, false);
  EXPECT_EQ(franchise->model, model->homeFranchise) << "seen from the away side: the home franchise";
  EXPECT_EQ(user->model, model->homeUser);

  // An owner that is not the home user falls to the away user.
  model->homeFranchise = side(42, 999);
  // The opponent of 8 is now home franchise 42 with owner 999. That is neither 500 nor 108, yet
  // the away user is bound: only the home user's id decides, and anything else takes the away
  // user.
  cell->Configure(8, model, path, false);
  EXPECT_EQ(user->model, model->awayUser);

  // No opponent: nothing is bound.
  auto bye = std::make_shared<VNT::Match::MatchViewModel>();
  bye->homeFranchiseId = 42;
  cell->Configure(42, bye, path, false);
  EXPECT_EQ(match->model, model) << "the earlier match stays";

  auto byeCell = Ui<MatchCalendarByeWeekCell>("Bye");
  auto border = Ui<Engine::CanvasGroup>("Border");
  byeCell->_currentBorderCanvasGroup = border.get();
  byeCell->_matchBindableView = match.get();
  // The bye cell takes no franchise id and does bind a match without an opponent, which the past
  // cell passes over. Its last argument alone switches the border between 1 and 0.
  byeCell->Configure(bye, path, false, true);
  EXPECT_EQ(border->alpha(), 1);
  EXPECT_EQ(match->model, bye);
  byeCell->Configure(bye, path, false, false);
  EXPECT_EQ(border->alpha(), 0);
}

// ---- Tactical approach --------------------------------------------------------------------------------

TEST_F(SeasonBindingTest, TheVisualIsTheFirstRangeHoldingTheApproach) {
  auto collection = std::make_shared<FranchiseTacticalApproachVisualDefinitionCollection>();
  // Each visual gets a sprite of its own and its key as title entry, so the binding checks further
  // down can tell which one was chosen.
  auto item = [](float min, float max, const std::string& key) {
    auto visual = std::make_shared<FranchiseTacticalApproachVisualDefinition>();
    visual->normalizedRangeMin = min;
    visual->normalizedRangeMax = max;
    visual->titleLocalizedString = Engine::LocalizedString("Modes", key);
    visual->iconSprite = Engine::Sprite::Create({.name = key});
    return visual;
  };
  auto running = item(0, 0.35f, "Running");
  auto balanced = item(0.35f, 0.65f, "Balanced");
  auto passing = item(0.65f, 1, "Passing");
  auto fallback = item(2, 3, "Fallback");
  // List order matters because neighbouring ranges share their end: 0.35 belongs to both the
  // running and the balanced range, and the earlier entry wins.
  collection->GetAll() = {running, balanced, passing, fallback};
  collection->_fallback = fallback;
  struct Case {
    float approach;
    std::shared_ptr<FranchiseTacticalApproachVisualDefinition> expected;
  };
  // 0.35 shows that the upper end counts, 1.0 the same for the last range. 1.2 lies in no range
  // and gets the fallback; 2.5 gets it too, being inside the fallback's own 2 to 3.
  for (const Case& c : {Case{0.35f, running}, Case{0.6f, balanced}, Case{1.0f, passing}, Case{1.2f, fallback}, Case{2.5f, fallback}})
    EXPECT_EQ(collection->GetByNormalizedTacticalApproach(c.approach), c.expected) << c.approach << " (the fallback is no range)";

  struct Yards {
    std::int32_t running;
    std::int32_t passing;
    float approach;
  };
  // The approach is the passing share of all yards: 120 / (120 + 80) = 0.6, and 80 / 200 = 0.4.
  // Without any yards the division has no meaning, and the model answers the middle, 0.5.
  for (const Yards& y : {Yards{80, 120, 0.6f}, Yards{120, 80, 0.4f}, Yards{0, 0, 0.5f}, Yards{0, 5, 1.0f}}) {
    FranchiseTacticalApproachViewModel model;
    model.totalRushingYards = y.running;
    model.totalPassingYards = y.passing;
    EXPECT_FLOAT_EQ(model.GetNormalizedTacticalApproach(), y.approach) << y.running << " running, " << y.passing << " passing";
  }

  // 120 passing and 80 running yards give 0.6, inside 0.35 to 0.65, so both bindings have to
  // arrive at the balanced visual through the same collection.
  auto model = std::make_shared<FranchiseTacticalApproachViewModel>();
  model->totalPassingYards = 120;
  model->totalRushingYards = 80;
  auto image = Ui<Orvex::UI::UIImageView>("Icon");
  FranchiseTacticalApproachSpriteBinding sprite;
  sprite._assetReference = collection;
  sprite.Bind(image, model);
  EXPECT_EQ(image->sprite(), balanced->iconSprite);
  auto title = Ui<Orvex::UI::LocalizeStringEvent>("Title");
  FranchiseTacticalApproachLocalizedTextBinding text;
  text._collection = collection;
  text.Bind(title, model);
  // Compares the entry's key and not the shown text, as the fixture adds no "Balanced" entry to
  // its table.
  EXPECT_EQ(title->StringReference().TableEntryReference(), "Balanced");
}

// Records the presenter's callbacks in order. Tests compare the whole list, so an extra or
// repeated callback fails them as surely as a missing one.
class TacticalApproachView final : public IFranchiseTacticalApproachView {
 public:
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  void DidLoadData(const FranchiseTacticalApproachViewModelPtr& m) override {
    calls.push_back("passing " + std::to_string(m->totalPassingYards) + ", running " + std::to_string(m->totalRushingYards));
    approach = m->GetNormalizedTacticalApproach();
  }
  Strings calls;
  // Below the 0 to 1 range of a real approach, so a view that was never given data can be told
  // apart. `Rescript` clears the calls but leaves this value.
  float approach = -1;
};

class TacticalApproachTest : public Testing::ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The settings mapper takes this collection as a dependency, so it has to be registered before
    // anything resolves that mapper; an empty one is enough here.
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(std::make_shared<Orvex::Content::SettingViewModelCollection>());
    container.RegisterSingleton<Orvex::Content::IRewardViewModelCollection>(std::make_shared<Orvex::Content::RewardViewModelCollection>());
    // Runs the real registrator, so the presenter under test and the lifetimes checked in the last
    // test are those the game registers.
    VNTModesCorePresentationDependencyRegistrator().Register(container);
    // The presenter is made per resolve: this very instance has to be kept and bound, as a second
    // `Get` would return one without the view.
    presenter = Get<IFranchiseTacticalApproachPresenter>();
    presenter->Bind(view);
    Rescript();
  }
  // A fresh cache and server script with the two franchises and their owners.
  void Rescript() {
    // The cache goes first, so that a later step asks the server again and is not served the
    // answers of the step before.
    cache->DeleteAll();
    server.ClearScripts();
    Answer("GET", "api/v1/franchises/filter", R"([{"id": 42, "userId": 500}, {"id": 8, "userId": 108}])");
    Answer("GET", "api/v1/users/filter", R"([{"id": 500}, {"id": 108}])");
    // Request counts start from zero after this, so a step counts only its own reads.
    server.ClearRecord();
    view->calls.clear();
  }
  void TearDown() override {
    presenter->Unbind();
    ModesTest::TearDown();
  }
  // Waits for a load that is expected to complete, also when the view is told of a failure. A load
  // that itself fails goes through `Failure` instead.
  void Load(std::int64_t franchiseId) { Result(presenter->LoadDataAsync(franchiseId, {MatchMode::QuickGame})); }
  std::size_t StatisticsReads() const { return server.RequestsTo("api/v1/matches/filter/statistics").size(); }

  std::shared_ptr<IFranchiseTacticalApproachPresenter> presenter;
  std::shared_ptr<TacticalApproachView> view = std::make_shared<TacticalApproachView>();
};

// Match 61 has the franchise's own row, 140 passing and 60 running. Match 62 has only the
// opponent's row, whose yards against, 100 and 100, are the franchise's own. The averages are (140
// + 100) / 2 = 120 and (60 + 100) / 2 = 80, hence 120 / 200 = 0.6.
TEST_F(TacticalApproachTest, TheAverageOfTheRecentMatchesTurnedTowardsTheFranchise) {
  Answer("GET", "api/v1/matches/recent",
         R"([{"id": 62, "matchMode": 2, "homeFranchiseId": 8, "awayFranchiseId": 42},
             {"id": 61, "matchMode": 2, "homeFranchiseId": 42, "awayFranchiseId": 8}])");
  Answer("GET", "api/v1/matches/filter/statistics",
         R"([{"id": 611, "matchId": 61, "franchiseId": 42, "passingYards": 140, "runningYards": 60},
             {"id": 622, "matchId": 62, "franchiseId": 8, "passingYardsAgainst": 100, "runningYardsAgainst": 100}])");
  Load(42);
  EXPECT_EQ(view->calls, Strings{"passing 120, running 80"});
  EXPECT_FLOAT_EQ(view->approach, 0.6f);
  const auto recent = server.RequestsTo("api/v1/matches/recent");
  ASSERT_EQ(recent.size(), 1u);
  // Three matches are asked for but two come back, and the average divides by those two; dividing
  // by three would give 80 passing yards.
  EXPECT_NE(recent[0].query.find("amount=3"), std::string::npos) << recent[0].query;
  const auto statistics = server.RequestsTo("api/v1/matches/filter/statistics");
  ASSERT_EQ(statistics.size(), 1u);
  EXPECT_EQ(statistics[0].query, "matchIds=62&matchIds=61") << "the match ids in the recent order";
}

// Walks through the ways a load can end without usable yards, in the order the presenter meets
// them: no franchise, no matches, no statistics, failed statistics, failed matches. `Rescript`
// separates the steps once answers have been given.
TEST_F(TacticalApproachTest, NoFranchiseNoMatchesAndNoStatistics) {
  Load(0);
  EXPECT_EQ(view->calls, Strings{"no data"});
  EXPECT_TRUE(Calls().empty()) << "no request for franchise 0";

  view->calls.clear();
  // An empty match list is not "no data": the view gets a model with zero yards, which reads as
  // 0.5, and the statistics are not requested at all.
  Answer("GET", "api/v1/matches/recent", "[]");
  Load(42);
  EXPECT_EQ(view->calls, Strings{"passing 0, running 0"});
  EXPECT_FLOAT_EQ(view->approach, 0.5f) << "balanced";
  EXPECT_EQ(StatisticsReads(), 0u);

  Rescript();
  Answer("GET", "api/v1/matches/recent", R"([{"id": 61, "matchMode": 2, "homeFranchiseId": 42, "awayFranchiseId": 8}])");
  // Here a match exists but has no row, and this time the view is told there is no data, unlike
  // the empty match list above.
  Answer("GET", "api/v1/matches/filter/statistics", "[]");
  Load(42);
  EXPECT_EQ(view->calls, Strings{"no data"}) << "no statistics of the matches";

  Rescript();
  Answer("GET", "api/v1/matches/recent", R"([{"id": 61, "matchMode": 2, "homeFranchiseId": 42, "awayFranchiseId": 8}])");
  // A failure at this second stage is reported to the view and the load still completes.
  Answer("GET", "api/v1/matches/filter/statistics", "", 500);
  Load(42);
  EXPECT_EQ(view->calls, Strings{"failed"});

  Rescript();
  // One stage earlier the same status is not turned into a callback: the error leaves through the
  // load's result and the view hears nothing, so the caller has to handle it.
  Answer("GET", "api/v1/matches/recent", "", 500);
  const std::string failure = Failure(presenter->LoadDataAsync(42, {MatchMode::QuickGame}));
  EXPECT_FALSE(failure.empty()) << "a failing recent read fails the load itself";
  EXPECT_TRUE(view->calls.empty());
}

// Both pointers of a comparison are alive at the same time, so a second instance cannot reuse the
// address of the first and unequal pointers do mean two objects. The seasons have to be one
// object, since messages write to it and screens read it.
TEST_F(TacticalApproachTest, PresentationServicesAreMadePerResolveButTheSeasons) {
  EXPECT_NE(Get<IFranchiseTacticalApproachPresenter>(), Get<IFranchiseTacticalApproachPresenter>());
  EXPECT_NE(Get<IFranchiseTacticalApproachViewModelMapper>(), Get<IFranchiseTacticalApproachViewModelMapper>());
  EXPECT_NE(Get<ISeasonRewardTrackRewardViewModelMapper>(), Get<ISeasonRewardTrackRewardViewModelMapper>());
  EXPECT_NE(Get<ISeasonSettingViewModelMapper>(), Get<ISeasonSettingViewModelMapper>());
  EXPECT_EQ(Get<IUserSeasons>(), Get<IUserSeasons>());
}

}  // namespace
}  // namespace VNT::Modes
