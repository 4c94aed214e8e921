// The quick game's smaller screens: the recent-match list and the explanation against the stand-in
// (answers scripted for franchise 42), the list screen's setting, the reward track's mode and
// dismiss toggle, the opponent choice's screen view, and the presentation registrator.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "game/modes/quickgame/QuickGamePickOpponent.h"
#include "game/modes/quickgame/QuickGamePresenter.h"
#include "game/modes/quickgame/QuickGameSmallScreens.h"
#include "game/modes/quickgame/QuickGameTiles.h"
#include "game/modes/quickgame/bootstrap/QuickGameRegistrators.h"
#include "game/modes/quickgame/tests/QuickGameTestSupport.h"
#include "game/modes/tests/ModesTestSupport.h"

namespace VNT::Modes {
namespace {

using Testing::Strings;

// The scripted season's bounds in Unix seconds. Both fall on midnight UTC, and the 432000 seconds
// between them are five days, which agrees with the Monday-to-Saturday schedules in the settings
// answer that SetUp scripts.
constexpr std::int64_t kStart = 1736121600;
constexpr std::int64_t kEnd = 1736553600;

// Writes each callback as one line in order, so comparing calls with an expected list also catches
// a callback that came twice or should not have come.
class ListView final : public IQuickGameListView {
 public:
  Strings calls;
  // Kept so a test can look into the mapped models and hand one back to OpenMatchReport.
  std::vector<VNT::Match::MatchViewModelPtr> last;
  void DidLoadData(const std::vector<VNT::Match::MatchViewModelPtr>& models) override {
    last = models;
    std::string line = "loaded";
    // A null model is written as 0, so a bad mapping shows up as a text mismatch instead of a
    // crash. Matches 61 and 60 give "loaded 61 60".
    for (const auto& m : models) line += " " + std::to_string(m ? m->id : 0);
    calls.push_back(line);
  }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

// Logs callbacks the same way as ListView, and keeps the season because the tick test reads the
// next start from its settings.
class ExplanationView final : public IQuickGameExplanationView {
 public:
  Strings calls;
  SeasonViewModelPtr season;
  void DidLoadData(const SeasonViewModelPtr& viewModel) override {
    season = viewModel;
    calls.push_back("loaded " + std::to_string(viewModel ? viewModel->id : 0));
  }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

// Takes the place of the tactical approach's presenter and notes what it was asked to load. It
// drops the view it is bound to, so no callback ever reaches that view from here.
class RecordingApproachPresenter final : public IFranchiseTacticalApproachPresenter {
 public:
  Strings asked;
  void Bind(std::shared_ptr<IFranchiseTacticalApproachView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync(std::int64_t franchiseId, std::vector<MatchMode> modes) override {
    // The modes are written as their numeric values in the order received, so a change of order
    // fails too: franchise 17 with modes 2, 1, 4, 3 becomes "17: 2 1 4 3".
    std::string line = std::to_string(franchiseId) + ":";
    for (MatchMode mode : modes) line += " " + std::to_string(static_cast<int>(mode));
    asked.push_back(line);
    return Engine::CompletedTask();
  }
};

// Wires real presenters and mappers to scripted server answers, a ticker moved by hand and a bus
// that records routes. A test adds its own answers, binds a presenter, loads, and then compares
// what the view and the bus recorded.
class SmallScreenTest : public Testing::ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container gets the same object the fixture holds, so a setting a test adds later is
    // visible to the screen that looks it up.
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    container.RegisterSingleton<Account::IUser>(std::make_shared<Account::UserSessionVariable>());
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(ticker);
    container.Register<Account::IFranchiseViewModelMapper, Account::FranchiseViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    container.Register<Account::IUserViewModelMapper, Account::UserViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    // The modes' mappers; the tactical approach's presenter is the choice screen test's own.
    container.RegisterSingleton<IFranchiseTacticalApproachPresenter>(approach);
    container.Register<IMatchViewModelMapper, MatchViewModelMapper>(Orvex::Core::DependencyScope::PerResolve);
    container.Register<ISeasonViewModelMapper, SeasonViewModelMapper>(Orvex::Core::DependencyScope::PerResolve);
    container.Register<ISeasonSettingViewModelMapper, SeasonSettingViewModelMapper>(Orvex::Core::DependencyScope::PerResolve);
    // The presenters are given this same default bus, so what they publish ends up in
    // bus->router.routes. The default bus is shared beyond one test, which is why TearDown has to
    // unsubscribe.
    Orvex::Core::MessageBus::Default()->Subscribe(bus);
    // Puts the clock 1000 seconds into the season, so it is running when a test loads it.
    SetServerNow(kStart + 1000);
    Answer("GET", "api/v1/configuration/season/settings",
           R"([{"id": 20, "matchMode": 2, "startSchedule": "0 0 * * 1", "endSchedule": "0 0 * * 6"}])");
    // The path carries franchise 42 and match mode 2. The timestamps are spliced in from the
    // constants so that the answer and the expectations cannot drift apart.
    Answer("GET", "api/v1/franchises/42/seasons/2",
           R"({"id": 311, "franchiseId": 42, "startTimestamp": )" + std::to_string(kStart) + R"(, "endTimestamp": )" + std::to_string(kEnd) +
               R"(, "matchMode": 2})");
  }
  void TearDown() override {
    // Tests bind at most one of the two presenters, and some bind neither, hence the null checks.
    // Unbinding comes before the base teardown, while what the presenters were built with is still
    // in place.
    if (list) list->Unbind();
    if (explanation) explanation->Unbind();
    Orvex::Core::MessageBus::Default()->Unsubscribe(bus);
    ModesTest::TearDown();
  }
  // Binds without loading. The tests call LoadDataAsync themselves, so they can script answers or
  // clear the request record in between.
  void BindList() {
    list = std::make_shared<QuickGameListPresenter>(Orvex::Core::MessageBus::Default(), Get<IMatchViewModelMapper>(), franchise,
                                                    Get<IMatchGetRecentAction>());
    list->Bind(listView);
  }
  // Uses the fixture's own ticker, so time passes for the presenter only when a test calls Tick.
  void BindExplanation() {
    explanation = std::make_shared<QuickGameExplanationPresenter>(Orvex::Core::MessageBus::Default(), ticker, serverClock, franchise,
                                                                  Get<ISeasonGetAction>(), Get<ISeasonViewModelMapper>());
    explanation->Bind(explanationView);
  }

  std::shared_ptr<RecordingApproachPresenter> approach = std::make_shared<RecordingApproachPresenter>();
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<Testing::DrivenTicker> ticker = std::make_shared<Testing::DrivenTicker>();
  std::shared_ptr<Testing::RoutingBus> bus = std::make_shared<Testing::RoutingBus>();
  std::shared_ptr<ListView> listView = std::make_shared<ListView>();
  std::shared_ptr<ExplanationView> explanationView = std::make_shared<ExplanationView>();
  // Both presenters stay null until their Bind helper runs.
  std::shared_ptr<QuickGameListPresenter> list;
  std::shared_ptr<QuickGameExplanationPresenter> explanation;
};

// ---- list ----------------------------------------------------------------------------------------------

TEST_F(SmallScreenTest, TheListAsksForTheRecentQuickGamesUpToItsLimitAndOpensTheTappedReport) {
  // The matches name their sides only by franchise id. The two filter answers supply the rest:
  // franchise 8 belongs to user 108, franchise 9 to user 109, and 42 to user 142.
  Answer("GET", "api/v1/matches/recent",
         R"([{"id": 61, "matchMode": 2, "homeFranchiseId": 42, "awayFranchiseId": 8}, {"id": 60, "matchMode": 2, "homeFranchiseId": 42, "awayFranchiseId": 9}])");
  Answer("GET", "api/v1/franchises/filter", R"([{"id": 42, "userId": 142}, {"id": 8, "userId": 108}, {"id": 9, "userId": 109}])");
  Answer("GET", "api/v1/users/filter", R"([{"id": 142}, {"id": 108}, {"id": 109}])");
  BindList();
  // Drops whatever was requested up to here, so the count below covers the load alone.
  server.ClearRecord();
  Result(list->LoadDataAsync(20));
  const auto asked = server.RequestsTo("api/v1/matches/recent");
  // An assertion rather than an expectation, because front() on an empty list would be undefined.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked.front().query, "franchiseId=42&amount=20&matchModes=2") << "quick games only";
  EXPECT_EQ(listView->calls, Strings{"loaded 61 60"});
  ASSERT_EQ(listView->last.size(), 2u);
  EXPECT_EQ(listView->last[0]->awayFranchise->id, 8) << "mapped as seen from 42";

  // Opens the second match, so a presenter that always reported the first one would give 61 and
  // fail.
  list->OpenMatchReport(listView->last[1]);
  EXPECT_EQ(bus->router.routes, Strings{"route IMatchReportView match=60"});
}

// An empty answer and a failed request must reach the view as different callbacks. No franchises
// or users are scripted, since neither case yields a match to map.
TEST_F(SmallScreenTest, TheListShowsTheEmptyStateWithoutMatchesOrWhenTheReadFails) {
  struct Case {
    const char* what;
    const char* body;
    int status;
    const char* call;
  };
  const Case cases[] = {{"none", "[]", 200, "no data"}, {"a failed read", "", 500, "failed"}};
  BindList();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Scripts and cache are both emptied, so the first case's "[]" cannot answer the second case's
    // request.
    server.ClearScripts();
    cache->DeleteAll();
    listView->calls.clear();
    Answer("GET", "api/v1/matches/recent", c.body, c.status);
    Result(list->LoadDataAsync(20));
    EXPECT_EQ(listView->calls, Strings{c.call});
  }
}

// The list screen on engine components: its presenter recorded, its setting from the collection.
class RecordingListPresenter final : public IQuickGameListPresenter {
 public:
  // A list rather than a last value, so that "never asked" is told apart from any limit.
  std::vector<std::int32_t> limits;
  void Bind(std::shared_ptr<IQuickGameListView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync(std::int32_t limit) override {
    limits.push_back(limit);
    return Engine::CompletedTask();
  }
  void OpenMatchReport(const VNT::Match::MatchViewModelPtr&) override {}
};

// Counts the empty state instead of displaying it, so the view needs no child objects set up.
class EmptyStateListView final : public QuickGameListView {
 public:
  int emptyStates = 0;
  void DidLoadNoData() override { ++emptyStates; }
};

TEST_F(SmallScreenTest, TheListScreenLoadsWithItsSettingsValueAndShowsTheEmptyStateWithoutIt) {
  auto presenter = std::make_shared<RecordingListPresenter>();
  // Registered before any screen is created, because the controller is never handed a presenter
  // here and takes it from the container.
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<IQuickGameListPresenter>(presenter);
  auto limit = std::make_shared<Orvex::Content::SettingViewModel>();
  limit->name = "QuickGameRecentMatchesLimit";
  limit->value = 20;
  settings->Add(limit->name, limit);

  struct Case {
    const char* what;
    const char* setting;
    std::vector<std::int32_t> limits;
    int emptyStates;
  };
  // With the setting, the value 20 reaches the presenter once and no empty state appears. With an
  // unknown name the presenter is not asked at all, and the view is told once that there is no
  // data.
  const Case cases[] = {{"the setting present", "QuickGameRecentMatchesLimit", {20}, 0}, {"the setting missing", "NoSuchSetting", {}, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // One presenter serves both cases, so the 20 from the first would otherwise still be there in
    // the second.
    presenter->limits.clear();
    auto object = Engine::GameObject::Create("List");
    // Inactive until the view and the setting name are assigned, so the screen is fully wired when
    // it becomes active.
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    auto shown = object->AddComponent<EmptyStateListView>();
    auto screen = object->AddComponent<QuickGameListViewController>();
    screen->view = shown;
    screen->_maxLimitRecentMatches.identifier = c.setting;
    object->SetActive(true);
    screen->ViewDidLoad();
    EXPECT_EQ(presenter->limits, c.limits);
    EXPECT_EQ(shown->emptyStates, c.emptyStates);
    Engine::DestroyImmediate(object.get());
  }
}

// ---- explanation ---------------------------------------------------------------------------------------

TEST_F(SmallScreenTest, TheExplanationRemovesItselfFromTheFirstTickAtTheNextSeasonStart) {
  BindExplanation();
  // The ticker is subscribed by Bind, before any load, so ticks can arrive while there is no
  // season yet.
  EXPECT_EQ(ticker->modes, std::vector{Orvex::Core::TimestampTickerUpdateMode::Always});
  // Roughly 115 days past the season's end, so only the missing season can explain the silence.
  ticker->Tick(kEnd + 10'000'000);
  EXPECT_TRUE(bus->router.routes.empty()) << "nothing loaded yet";

  Result(explanation->LoadDataAsync());
  ASSERT_EQ(explanationView->calls, Strings{"loaded 311"});
  // The next lines dereference both pointers, so the test stops here if either is null.
  ASSERT_TRUE(explanationView->season && explanationView->season->settingViewModel);
  // Taken from the mapped model rather than written out, so the ticks below are measured against
  // the very value the presenter holds.
  const std::int64_t next = explanationView->season->settingViewModel->nextStartTimestamp;
  ASSERT_GT(next, kStart);

  // Checks both sides of the boundary: one second early does nothing, and the exact start second
  // already counts.
  ticker->Tick(next - 1);
  EXPECT_TRUE(bus->router.routes.empty());
  ticker->Tick(next);
  EXPECT_EQ(bus->router.routes, Strings{"remove"}) << "not animated";
  ticker->Tick(next + 1);
  EXPECT_EQ(bus->router.routes, (Strings{"remove", "remove"})) << "asked again every second until gone";

  explanation->Unbind();
  ticker->Tick(next + 2);
  EXPECT_EQ(bus->router.routes.size(), 2u) << "no ticks once unbound";
}

TEST_F(SmallScreenTest, AnExplanationWhoseLoadFailedNeverClosesItself) {
  // Removes the answers from SetUp, so the failing settings request is the only one scripted.
  server.ClearScripts();
  Answer("GET", "api/v1/configuration/season/settings", "", 500);
  BindExplanation();
  Result(explanation->LoadDataAsync());
  EXPECT_EQ(explanationView->calls, Strings{"failed"});
  // The same far-off time as in the previous test: without a loaded season there is no next start
  // to reach.
  ticker->Tick(kEnd + 10'000'000);
  EXPECT_TRUE(bus->router.routes.empty());
}

// ---- reward track, opponent choice screen, registrations ----------------------------------------------

std::shared_ptr<Engine::GameObject> Object(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

TEST_F(SmallScreenTest, TheRewardTrackIsTheQuickGamesAndItsDismissToggleShowsTheRewardButton) {
  // GetMatchMode is the only call made on this presenter, so the last three dependencies can be
  // null.
  auto presenter = std::make_shared<QuickGameRewardTrackPresenter>(
      Orvex::Core::MessageBus::Default(), ticker, serverClock, Get<Account::IUser>(), franchise, Get<ISeasonGetAction>(),
      Get<ISeasonViewModelMapper>(), Get<IFixtureGetPendingAction>(), nullptr, nullptr, nullptr);
  EXPECT_EQ(presenter->GetMatchMode(), MatchMode::QuickGame);

  auto root = Object("Track");
  auto view = root->AddComponent<QuickGameRewardTrackView>();
  auto button = Object("ShowReward", root.get());
  view->_showRewardButton = button->AddComponent<Orvex::UI::UIButton>().get();
  // Going off, on and off again checks both directions; a toggle that could only show the button
  // would fail on the last step.
  for (bool enabled : {false, true, false}) {
    view->ToggleDismiss(enabled);
    EXPECT_EQ(button->ActiveSelf(), enabled);
  }
}


// Builds two complete entries by hand and offers three opponents, then follows one load through to
// the entries, their approach requests and the events raised by taps.
TEST_F(SmallScreenTest, TheChoiceScreenShowsAsManyOpponentsAsItHasEntriesAndRaisesTheTappedOne) {
  auto root = Object("Choice");
  root->SetActive(false);
  auto view = root->AddComponent<QuickGamePickOpponentView>();
  // The view and its entries are given raw pointers, so these shared pointers also hold on to the
  // components while the test uses them.
  struct Entry {
    std::shared_ptr<QuickGamePickOpponentEntryView> entry;
    std::shared_ptr<Orvex::UI::UIButton> compare;
    std::shared_ptr<UI::BaseButton> choose;
    std::shared_ptr<UI::UserStrengthViewController> strength;
  };
  std::vector<Entry> entries;
  for (int i = 0; i < 2; ++i) {
    auto object = Object("Entry" + std::to_string(i), root.get());
    Entry e;
    e.entry = object->AddComponent<QuickGamePickOpponentEntryView>();
    e.compare = Object("Compare", object.get())->AddComponent<Orvex::UI::UIButton>();
    e.choose = Object("Choose", object.get())->AddComponent<UI::BaseButton>();
    e.choose->_styles.push_back({UI::BaseButton::ButtonColor::Gray, std::make_shared<Orvex::UI::SpriteStyleDefinition>()});
    e.strength = Object("Strength", object.get())->AddComponent<UI::UserStrengthViewController>();
    auto approachObject = Object("Approach", object.get());
    auto approachView = approachObject->AddComponent<FranchiseTacticalApproachView>();
    // Each entry has a real approach controller, whose requests end up in the fixture's recording
    // presenter; that is where the asked lines below come from.
    auto approachScreen = approachObject->AddComponent<FranchiseTacticalApproachViewController>();
    approachScreen->view = approachView;
    e.entry->compareButton = e.compare.get();
    e.entry->chooseOpponentButton = e.choose.get();
    e.entry->_userStrengthViewController = e.strength.get();
    e.entry->_franchiseTacticalApproachView = approachScreen.get();
    view->entryViews.push_back(e.entry.get());
    entries.push_back(e);
  }
  // Activated only after every entry is wired and listed in entryViews.
  root->SetActive(true);
  // Both handlers capture this by reference, so the events may only be raised while it is in
  // scope.
  Strings raised;
  view->onCompareButtonClicked.Add([&](std::int64_t id) { raised.push_back("compare " + std::to_string(id)); });
  view->onChooseOpponentClicked.Add([&](std::int64_t id) { raised.push_back("choose " + std::to_string(id)); });

  std::vector<PickOpponentEntry> opponents;
  // Deliberately unsorted: sorting would put 15 and 16 in the two entries instead of 17 and 15.
  // User ids are offset by 100, so a user id used as a franchise id would show as 117 instead of
  // 17.
  for (int id : {17, 15, 16}) {
    auto user = std::make_shared<Account::UserViewModel>();
    user->id = id + 100;
    auto side = std::make_shared<Account::FranchiseViewModel>();
    side->id = id;
    opponents.emplace_back(user, side);
  }
  // Being busy disables the choose buttons. Nothing calls SetLoading(false) afterwards, so
  // DidLoadData has to enable them again itself.
  view->SetLoading(true);
  EXPECT_FALSE(entries[0].choose->interactable());
  view->DidLoadData(opponents);
  EXPECT_TRUE(entries[0].choose->interactable()) << "the load ends the busy state";
  EXPECT_EQ(entries[0].entry->GetFranchiseId(), 17);
  EXPECT_EQ(entries[1].entry->GetFranchiseId(), 15) << "in the list's order; the third has no entry";
  // Compares pointers, so the strength view must hold the very model from the list and not an
  // equal copy.
  EXPECT_EQ(entries[1].strength->franchise(), opponents[1].second);
  // Exactly two lines also proves that nothing was requested for franchise 16, which has no entry.
  EXPECT_EQ(approach->asked, (Strings{"17: 2 1 4 3", "15: 2 1 4 3"})) << "quick game, league, weekend league, duel";

  // Different buttons on different entries, tapped against list order, show that each event
  // carries the id of its own entry.
  entries[1].compare->onClick.Raise();
  entries[0].choose->onClick.Raise();
  EXPECT_EQ(raised, (Strings{"compare 15", "choose 17"}));

  // One opponent left: the second entry is put away.
  view->DidLoadData({opponents[0]});
  EXPECT_TRUE(entries[0].entry->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(entries[1].entry->GetGameObject()->ActiveSelf());
  Engine::DestroyImmediate(root.get());
}

TEST_F(SmallScreenTest, ThePresentationRegistratorMakesEachPresenterAnewPerResolve) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // Registers into the container SetUp has filled, so the resolves below find the mappers and
  // other dependencies there.
  VNTModesQuickGamePresentationDependencyRegistrator().Register(container);
  // These checks only show that a registration exists. Whether a presenter can really be
  // constructed is tested by the resolves further down.
  EXPECT_TRUE(container.IsRegistered(Engine::TypeOf<IQuickGamePresenter>()));
  EXPECT_TRUE(container.IsRegistered(Engine::TypeOf<IQuickGameExplanationPresenter>()));
  EXPECT_TRUE(container.IsRegistered(Engine::TypeOf<IQuickGameNextOpponentTilePresenter>()));
  EXPECT_TRUE(container.IsRegistered(Engine::TypeOf<IQuickGameListPresenter>()));
  EXPECT_TRUE(container.IsRegistered(Engine::TypeOf<IQuickGameRewardTilePresenter>()));
  EXPECT_TRUE(container.IsRegistered(Engine::TypeOf<IQuickGameRewardTrackPresenter>()));
  EXPECT_TRUE(container.IsRegistered(Engine::TypeOf<IQuickGamePickOpponentPresenter>()));
  EXPECT_TRUE(container.IsRegistered(Engine::TypeOf<IQuickGameSeasonRewardClaimPresenter>()));
  auto first = container.Resolve<IQuickGameExplanationPresenter>();
  auto second = container.Resolve<IQuickGameExplanationPresenter>();
  // The cast yields null for any other implementation, so this pins the concrete type behind the
  // interface.
  EXPECT_TRUE(std::dynamic_pointer_cast<QuickGameExplanationPresenter>(first));
  EXPECT_NE(first, second);
  auto list = container.Resolve<IQuickGameListPresenter>();
  EXPECT_TRUE(std::dynamic_pointer_cast<QuickGameListPresenter>(list));
  // The earlier instance is still held by list, so a new presenter cannot happen to reuse its
  // address.
  EXPECT_NE(list, container.Resolve<IQuickGameListPresenter>());
}

}  // namespace
}  // namespace VNT::Modes
