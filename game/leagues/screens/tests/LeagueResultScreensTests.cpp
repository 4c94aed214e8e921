// The league results against the stand-in (the ready player's two past seasons, ranks 1 and 11):
// the row bindings, the list and tile presenters, the list screen through its real view, the tile
// view, the season-end presenters, the world champion screen on a screen stack and the league
// presentation registrators.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/anim/Tweening.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/core/GameObject.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/components/UIButton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/progress/UIStackedProgressBar.h"
#include "game/leagues/bootstrap/LeagueRegistrators.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/screens/bootstrap/LeaguePresentationRegistrators.h"
#include "game/leagues/screens/presentation/LeagueResultBindings.h"
#include "game/leagues/screens/presentation/LeagueResultListView.h"
#include "game/leagues/screens/presentation/LeagueResultTileView.h"
#include "game/leagues/screens/presentation/LeagueSeasonEndViews.h"
#include "game/leagues/screens/presentation/LeagueResultPresenters.h"
#include "game/leagues/screens/presentation/LeagueSeasonEndPresenters.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/tests/StandInSignIn.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Leagues {
namespace {

using Orvex::Core::DependencyContainer;
using Tools::RecordedRequest;
using Tools::ScriptedAnswer;

// The default rank 20 lies in the regular season band, for tests that don't look at the rank.
// Points and timestamp keep the model's defaults unless the test sets them.
LeagueResultViewModelPtr Result(std::int32_t wins, std::int32_t losses, std::int32_t ties, std::int32_t rank = 20) {
  auto model = std::make_shared<LeagueResultViewModel>();
  model->wins = wins;
  model->losses = losses;
  model->ties = ties;
  model->rank = rank;
  return model;
}

// The rect transform is added here, so views and canvases placed on the object afterwards find one
// already present.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name) {
  auto object = Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// ---- bindings ------------------------------------------------------------------------------------

class LeagueResultBindingTest : public ::testing::Test {
 protected:
  // The placeholder text shows whether the binding wrote at all; the last check of the format
  // test, with no model, depends on it.
  std::string Write(BaseLeagueResultTextBinding& binding, const LeagueResultViewModelPtr& model) {
    text->SetText("unchanged");
    binding.Bind(text, model);
    return text->text();
  }
  Engine::Testing::EngineHarness engine;
  // Dates, decimals and the not-a-number text come from the current culture, so it is fixed to
  // keep the expected strings the same on any machine.
  Engine::ScopedCulture english{Engine::Culture("en-US")};
  std::shared_ptr<Engine::GameObject> object = Ui("Row");
  // The initializer uses the object declared just above, so these two members have to stay in this
  // order.
  std::shared_ptr<Orvex::UI::UITextView> text = object->AddComponent<Orvex::UI::UITextView>();
};

// Text and sprite are both chosen from the rank's band: 1 and 2 stand alone, anything else up to 4
// is championship, 5 to 8 division, 9 to 14 wild card and 15 upwards regular season. The test
// holds the two bindings to the same borders.
TEST_F(LeagueResultBindingTest, EachRankBandHasItsTextAndSprite) {
  LeagueResultFinishedTextBinding finished;
  // The keys are compared as references and not resolved to text, so the test needs no
  // LeagueResult table.
  finished._worldChampionshipLocalizedString = Engine::LocalizedString("LeagueResult", "World");
  finished._runnerUpLocalizedString = Engine::LocalizedString("LeagueResult", "RunnerUp");
  finished._championshipFinishedLocalizedString = Engine::LocalizedString("LeagueResult", "Championship");
  finished._divisionFinishedLocalizedString = Engine::LocalizedString("LeagueResult", "Division");
  finished._wildcardFinishedLocalizedString = Engine::LocalizedString("LeagueResult", "Wildcard");
  finished._regularSeasonFinishedLocalizedString = Engine::LocalizedString("LeagueResult", "Regular");
  LeagueResultRankSpriteBinding sprites;
  std::map<std::string, std::shared_ptr<Engine::Sprite>> named;
  // The sprite is stored under its name and returned in one step, so the later comparison is by
  // identity with the very object given to the binding.
  auto sprite = [&](const char* name) { return named[name] = Engine::Sprite::Create({.name = name}); };
  sprites._worldChampionshipSprite = sprite("world");
  sprites._runnerUpLocalizedSprite = sprite("runner-up");
  sprites._championshipFinishedSprite = sprite("championship");
  sprites._divisionFinishedSprite = sprite("division");
  sprites._wildcardFinishedSprite = sprite("wildcard");
  sprites._regularSeasonFinishedSprite = sprite("regular");
  auto image = Ui("Rank")->AddComponent<Orvex::UI::UIImageView>();

  // The ranks sit on both sides of the borders: 4 and 5, 8 and 9, 14 and 15. Ranks 0 and -3 show
  // that the championship band has no lower limit apart from the exact matches for 1 and 2.
  struct Case {
    std::int32_t rank;
    const char* key;
    const char* sprite;
  };
  const Case cases[] = {
      {1, "World", "world"},           {2, "RunnerUp", "runner-up"}, {0, "Championship", "championship"},
      {-3, "Championship", "championship"}, {3, "Championship", "championship"}, {4, "Championship", "championship"},
      {5, "Division", "division"},     {6, "Division", "division"},  {8, "Division", "division"},
      {9, "Wildcard", "wildcard"},     {11, "Wildcard", "wildcard"}, {14, "Wildcard", "wildcard"},
      {15, "Regular", "regular"},      {20, "Regular", "regular"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rank);
    const auto model = Result(1, 1, 0, c.rank);
    // The text binding is asked for its choice directly through For, while the sprite binding runs
    // a full Bind on the image.
    EXPECT_EQ(finished.For(BandOf(c.rank)).TableEntryReference(), c.key);
    sprites.Bind(image, model);
    // This stops the test before a missing sprite is compared with the named one.
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite(), named.at(c.sprite));
  }
}

// Ties count as games but not as half wins: 12-4-1 is 12 / 17 = 0.70588, shown as 0.7059 and 71%.
// Counting the tie as half a win would give 0.7353. A record without ties drops the third number,
// so 9-8-0 reads with two.
TEST_F(LeagueResultBindingTest, RecordPercentagesPointsAndDateFollowTheirFormats) {
  LeagueResultWinLoseTiesTextBinding record;
  LeagueResultWinningPercentageTextBinding fraction;
  LeagueResultWinPercentageTextBinding percent;
  LeagueResultNetPointsTextBinding net;
  LeagueResultPointsScoredTextBinding scored;
  LeagueResultPointsAgainstTextBinding against;
  LeagueResultDateTextBinding date;
  LeagueResultWinsTextBinding wins;
  LeagueResultRankTextBinding rank;

  EXPECT_EQ(Write(record, Result(12, 4, 1)), "(12 \u2022 4 \u2022 1)");
  EXPECT_EQ(Write(record, Result(9, 8, 0)), "(9 \u2022 8)");
  EXPECT_EQ(Write(fraction, Result(12, 4, 1)), "0.7059");
  EXPECT_EQ(Write(percent, Result(12, 4, 1)), "71%");
  EXPECT_EQ(Write(fraction, Result(10, 6, 1)), "0.5882");
  EXPECT_EQ(Write(percent, Result(10, 6, 1)), "59%");
  EXPECT_EQ(Write(fraction, Result(0, 0, 0)), "NaN") << "no games: the culture's not-a-number";
  EXPECT_EQ(Write(percent, Result(0, 0, 0)), "NaN%");

  // One model feeds six bindings, with values that are hard to confuse: 12 wins, rank 6, and a net
  // of 310 - 355 = -45, which also shows that the sign is kept.
  auto points = Result(12, 4, 1, 6);
  points->pointsScored = 310;
  points->pointsAgainst = 355;
  // This is 14 November 2023, 22:13:20 UTC. The day is above 12, so a swap of day and month could
  // not go unnoticed.
  points->createdTimestamp = 1700000000;
  EXPECT_EQ(Write(net, points), "-45");
  EXPECT_EQ(Write(scored, points), "310");
  EXPECT_EQ(Write(against, points), "355");
  EXPECT_EQ(Write(date, points), "11/14/2023");
  EXPECT_EQ(Write(wins, points), "12");
  EXPECT_EQ(Write(rank, points), "6");
  {
    // The German culture is nested in the fixture's English one and ends with this block. The date
    // binding is the same object as before, so the format has to be read at the time of binding.
    Engine::ScopedCulture german(Engine::Culture("de-DE"));
    EXPECT_EQ(Write(date, points), "14.11.2023");
  }
  EXPECT_EQ(Write(record, nullptr), "unchanged");
}

// The share is wins over games scaled to the bar's range: 12 / 17 of 100 is 70.59. With no games
// the text bindings show the culture's not-a-number, but a bar cannot draw that, so its value has
// to be 0.
TEST_F(LeagueResultBindingTest, TheStackedBarFillsTheGreenSegmentWithTheWinShareAndZeroWithoutGames) {
  auto bar = Ui("Bar")->AddComponent<Orvex::View::Elements::UIStackedProgressBar>();
  // The binding writes to segment 0, which must exist before Bind.
  bar->_data.resize(1);
  bar->SetRange(0, 100);
  LeagueResultWinLoseRationStackedProgressBarBinding binding;
  binding.Bind(bar, Result(12, 4, 1));
  EXPECT_NEAR(bar->GetValue(0), 70.59f, 0.01f);
  EXPECT_EQ(bar->_data[0].color, Engine::Color(0, 1, 0, 1));
  // The bar still holds 70.59 from the first bind, so reading 0 proves that the value was written
  // and not just left out.
  binding.Bind(bar, Result(0, 0, 0));
  EXPECT_EQ(bar->GetValue(0), 0.0f);
  EXPECT_FALSE(std::isnan(bar->GetValue(0)));
}

// ---- presenters against the stand-in ---------------------------------------------------------------

class RecordingListView final : public ILeagueResultListView {
 public:
  // One entry per call keeps two loads apart from one load with more rows; the position inside an
  // entry is the order the presenter delivered.
  std::vector<std::vector<LeagueResultViewModelPtr>> loaded;
  int noData = 0, failed = 0;
  void DidLoadData(std::vector<LeagueResultViewModelPtr> results) override { loaded.push_back(std::move(results)); }
  void DidLoadNoData() override { ++noData; }
  void DidFailToLoadData() override { ++failed; }
};
class RecordingTileView final : public ILeagueResultTileView {
 public:
  // A triple holds world championships, play-offs and seasons, in the order of the call. The two
  // other callbacks record nothing, so a zero triple can come only from DidLoadData.
  std::vector<std::vector<std::int32_t>> counts;
  void DidLoadData(std::int32_t w, std::int32_t p, std::int32_t t) override { counts.push_back({w, p, t}); }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};
class RecordingClaimView final : public ILeagueRewardClaimView {
 public:
  // Results and rewards are kept in separate lists, because a load that finds rewards can still
  // fail to deliver a result.
  std::vector<LeagueResultViewModelPtr> results;
  std::vector<Progression::UserRewardsById> rewards;
  void DidLoadData(LeagueResultViewModelPtr result) override { results.push_back(std::move(result)); }
  void DidLoadRewards(const Progression::UserRewardsById& r) override { rewards.push_back(r); }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};
class RecordingChampionView final : public ILeagueWorldChampionView {
 public:
  std::shared_ptr<Account::UserViewModel> user;
  std::shared_ptr<Account::FranchiseViewModel> franchise;
  // The counter shows whether a call arrived at all, which the two pointers cannot tell once they
  // are set.
  int loads = 0;
  void DidLoadData(std::shared_ptr<Account::UserViewModel> u, std::shared_ptr<Account::FranchiseViewModel> f) override {
    user = std::move(u);
    franchise = std::move(f);
    ++loads;
  }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

// One object listens to both message types through overloads and keeps counts alone. Tests that
// run several loads either reset the counts or expect them to add up.
class Bus final : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage>,
                  public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  int toasts = 0, routings = 0;
  void OnMessage(const Orvex::Presentation::DisplayToastMessage&) override { ++toasts; }
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage&) override { ++routings; }
};

// Waiting rewards, fixed by the test.
class FixedRewards final : public Orvex::Content::IUserRewardGetAllAction {
 public:
  // The container holds this same object, so a test can replace the list after SetUp and the next
  // load sees the new one.
  Orvex::Content::UserRewardList rewards;
  // The task is already complete when returned, so reading rewards sends nothing to the server and
  // the request record stays about results.
  Engine::Task<Orvex::Content::UserRewardList> ProcessAsync() override {
    return Engine::Task<Orvex::Content::UserRewardList>::FromResult(rewards);
  }
};
// The id is the one field copied, because the claim test looks the mapped reward up by it and
// reads nothing else.
class MapperById final : public Orvex::Content::IUserRewardViewModelMapper {
 public:
  std::vector<Orvex::Content::UserRewardViewModelPtr> MapMany(const std::vector<Orvex::Content::UserRewardPtr>& list) override {
    std::vector<Orvex::Content::UserRewardViewModelPtr> out;
    for (const auto& r : list) out.push_back(MapSingle(r));
    return out;
  }
  Orvex::Content::UserRewardViewModelPtr MapSingle(const Orvex::Content::UserRewardPtr& r) override {
    auto model = std::make_shared<Orvex::Content::UserRewardViewModel>();
    model->id = r->id;
    return model;
  }
};

// The claim is not reached by these tests.
class NoClaim final : public Orvex::Content::IUserRewardClaimAction {
 public:
  // Validation passes, so an unexpected claim would go on to ProcessAsync and fail the test there.
  Engine::Task<bool> ValidateAsync(Orvex::Content::UserRewardClaimInput) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<Orvex::Content::UserRewardClaimResult> ProcessAsync(Orvex::Content::UserRewardClaimInput) override {
    ADD_FAILURE() << "no claim expected";
    return Engine::Task<Orvex::Content::UserRewardClaimResult>::FromResult(Orvex::Content::UserRewardClaimResult{});
  }
};

// The ready player signed in, the league registrators in the container, the session's franchise set.
class LeagueResultPresenterTest : public ::testing::Test {
 protected:
  // The account must exist and the server must run before signing in. The container is then
  // rebuilt around the signed-in client, with cache, bus and session variables first, the league
  // registrators after them and the fixed reward actions before the reward registrator. The
  // franchise and user are set last, because their ids come from the server.
  void SetUp() override {
    server.AddAccount("ready-player", "pw");
    server.Start();
    client = Account::Testing::SignInAtStandIn(engine, server.BaseUrl(), "ready-player", "pw");
    auto& container = DependencyContainer::Instance();
    // The container instance is shared by the whole process, so registrations left by another test
    // have to go before new ones are made.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IApiClient>(client);
    container.RegisterSingleton<Orvex::Core::ICache>(cache);
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    container.RegisterSingleton<Account::IFranchise>(franchise);
    container.RegisterSingleton<Account::IUser>(user);
    VNTModesLeagueDependencyRegistrator().Register(container);
    VNTModesLeaguePresentationDependencyRegistrator().Register(container);
    container.RegisterSingleton<Orvex::Content::IUserRewardGetAllAction>(rewards);
    container.RegisterSingleton<Orvex::Content::IUserRewardViewModelMapper>(std::make_shared<MapperById>());
    container.RegisterSingleton<Orvex::Content::IUserRewardClaimAction>(std::make_shared<NoClaim>());
    VNTModesLeagueRewardPresentationDependencyRegistrator().Register(container);
    Orvex::Core::MessageBus::Default()->Subscribe(bus);

    // The franchises are listed under the user's id, so the user has to be read first. Both calls
    // use the signed-in client directly.
    auto me = Await(client->GetAsync<nlohmann::ordered_json>("api/v1/user")).Result();
    auto own = Await(client->GetAsync<nlohmann::ordered_json>(
                         "api/v1/users/" + std::to_string(me["id"].get<std::int64_t>()) + "/franchises")).Result();
    auto model = std::make_shared<Account::FranchiseViewModel>();
    // The answer is accepted as a list, whose first entry is used, or as a single object.
    model->id = (own.is_array() ? own[0] : own)["id"].get<std::int64_t>();
    model->name = "Own";
    franchise->SetCurrent(model);
    auto coach = std::make_shared<Account::UserViewModel>();
    coach->id = me["id"].get<std::int64_t>();
    user->SetCurrent(coach);
    // The same path serves twice: Answer scripts it, and the list test compares the recorded
    // request with it.
    resultsPath = "api/v1/franchises/" + std::to_string(model->id) + "/leagueresults";
    // Signing in and the two reads above were recorded too. Clearing them lets a test expect
    // exactly one request for its first load.
    server.ClearRecord();
  }
  void TearDown() override {
    // The default bus outlives the fixture, so the listener has to leave it or it would go on
    // counting messages from later tests.
    Orvex::Core::MessageBus::Default()->Unsubscribe(bus);
    DependencyContainer::Instance().ClearAll();
  }
  template <class T>
  std::shared_ptr<T> Get() {
    return DependencyContainer::Instance().Resolve<T>();
  }
  // The engine is pumped until the task ends, because continuations need frames to run. The
  // finished task is handed back so that the caller can read its result or state; running out of
  // time is recorded as a failure but does not stop the test.
  template <class T>
  Engine::Task<T> Await(Engine::Task<T> task) {
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); })) << "the task never completed";
    return task;
  }
  // The cache is emptied along with the change of answer, so a result kept from an earlier load
  // cannot hide the scripted one. Status and body are captured by value because the route is used
  // after this call has returned.
  void Answer(int status, const std::string& body) {
    cache->DeleteAll();
    server.Route("GET", resultsPath, [status, body](const RecordedRequest&) {
      return ScriptedAnswer{.status = status, .body = body};
    });
  }

  // The engine comes first and the server second, so on destruction the client, cache and listener
  // below go before the things they run on.
  Engine::Testing::EngineHarness engine;
  Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::shared_ptr<Orvex::Core::ApiClient> client;
  std::shared_ptr<Orvex::Core::InMemoryCache> cache = std::make_shared<Orvex::Core::InMemoryCache>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<FixedRewards> rewards = std::make_shared<FixedRewards>();
  std::shared_ptr<Bus> bus = std::make_shared<Bus>();
  std::string resultsPath;
};

// One presenter and one view go through three loads: data, an empty list and a server error. The
// counters are not reset between them, so the last checks also show that an empty or failed load
// hands over no rows.
TEST_F(LeagueResultPresenterTest, TheListShowsTheStandInSeasonsNewestFirstAndAnEmptyListTheEmptyStateWithoutAToast) {
  auto presenter = Get<ILeagueResultPresenter>();
  auto view = std::make_shared<RecordingListView>();
  presenter->Bind(view);
  ASSERT_TRUE(Await(presenter->LoadDataAsync()).IsCompletedSuccessfully());
  ASSERT_EQ(view->loaded.size(), 1u);
  ASSERT_EQ(view->loaded[0].size(), 2u);
  EXPECT_EQ(view->loaded[0][0]->rank, 1) << "the newest season first";
  EXPECT_EQ(view->loaded[0][1]->rank, 11);
  // The order comes from the creation time, not from the rank; in this data the newer season just
  // happens to have the better rank.
  EXPECT_GT(view->loaded[0][0]->createdTimestamp, view->loaded[0][1]->createdTimestamp);
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].path, resultsPath);

  // An empty list is a successful answer: the view is told there is no data, and no toast is sent.
  Answer(200, "[]");
  Await(presenter->LoadDataAsync());
  EXPECT_EQ(view->noData, 1);
  EXPECT_EQ(bus->toasts, 0);

  // An error reaches the view through the failure callback, and the toast goes over the bus.
  Answer(500, "");
  Await(presenter->LoadDataAsync());
  EXPECT_EQ(view->failed, 1);
  EXPECT_EQ(bus->toasts, 1) << "a failure toasts, then the empty state";
  EXPECT_EQ(view->loaded.size(), 1u);
}

// ---- the list screen through its real view ------------------------------------------------------

class ResultRowCell : public LeagueResultCollectionViewCell {
 protected:
  // The row is built when the cell wakes, so a cell made from the sleeping template gets a
  // bindable view of its own. The base class wakes first, and the row object keeps the view alive.
  void Awake() override {
    LeagueResultCollectionViewCell::Awake();
    auto row = Engine::GameObject::Create("Result", GetGameObject());
    Engine::RectTransform::GetOrAdd(*row);
    _bindableView = row->AddComponent<LeagueResultBindableView>().get();
  }
};

// The using declarations open inherited members to the test, which sets the layout and reads the
// press animation flag and the empty state.
class ResultList : public LeagueResultCollectionView {
 public:
  using LeagueResultCollectionView::_animateCellPress;
  using LeagueResultCollectionView::_layout;
  using LeagueResultCollectionView::IsEmpty;
};

// The list screen over the real presenter: a 140 x 1000 scroll view (20 insets left and right) with
// the row and header templates, under the screen's controller; nothing wakes until Open.
class LeagueResultListScreenTest : public LeagueResultPresenterTest {
 protected:
  // The objects are wired from the inside out while the screen is inactive: scroll view,
  // templates, list, view and finally controller. Waking the screen earlier would start components
  // whose references are not set yet.
  void SetUp() override {
    LeagueResultPresenterTest::SetUp();
    // ASSERT failures in the base SetUp just return from it, so this stops the set-up from going
    // on with a half-built fixture.
    if (HasFatalFailure()) return;
    Engine::Screen::SetSize(600, 1000);
    canvas = Engine::GameObject::Create("Canvas");
    Engine::RectTransform::GetOrAdd(*canvas);
    canvas->AddComponent<Engine::Canvas>();
    // The parent is inactive, so the row and header templates under it stay asleep and serve as
    // patterns only.
    auto templates = Engine::GameObject::Create("Templates", canvas.get());
    templates->SetActive(false);
    screen = Engine::GameObject::Create("LeagueResults", canvas.get());
    Engine::RectTransform::GetOrAdd(*screen);
    screen->SetActive(false);

    auto scrollObject = Part("Scroll");
    auto& viewport = Engine::RectTransform::GetOrAdd(*scrollObject);
    // With both anchors and the pivot at the corner, the size delta is the actual size: 140 wide
    // and 1000 high.
    viewport.SetAnchorMin({0, 0});
    viewport.SetAnchorMax({0, 0});
    viewport.SetPivot({0, 0});
    viewport.SetSizeDelta({140, 1000});
    auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    // With inertia off and movement unrestricted, the scroll view adds no motion of its own, such
    // as gliding or springing back, to the measured positions.
    scroll->inertia = false;
    scroll->movementType = Engine::ScrollRect::MovementType::Unrestricted;
    auto contentObject = Engine::GameObject::Create("Content", scrollObject.get());
    auto& content = Engine::RectTransform::GetOrAdd(*contentObject);
    // The content is stretched along the viewport's top edge. With a size delta of 0 it takes the
    // full width of 140 and starts with no height of its own.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    content.SetPivot({0, 1});
    content.SetSizeDelta({0, 0});
    scroll->content = &content;

    auto rowObject = Engine::GameObject::Create("Row", templates.get());
    Engine::RectTransform::GetOrAdd(*rowObject);
    auto row = rowObject->AddComponent<ResultRowCell>();
    auto headerObject = Engine::GameObject::Create("Header", templates.get());
    Engine::RectTransform::GetOrAdd(*headerObject);
    auto header = headerObject->AddComponent<LeagueResultCollectionViewHeaderCell>();

    list = Part("List")->AddComponent<ResultList>();
    list->scrollView = scroll.get();
    auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
    // The insets leave 140 - 20 - 20 = 100 for a row, which is the width the list test expects.
    layout->contentInsets.left = 20;
    layout->contentInsets.right = 20;
    list->_layout = layout;
    // The limit is far above the two rows of this data, so the first fill is not spread over
    // several frames.
    list->_initialCellsPerFrameInstantiateLimit = 100;
    // The template is registered under the base cell type although it is a ResultRowCell. The list
    // works with the base type, and the test casts back to reach the row.
    list->Register<LeagueResultCollectionViewCell>(row, 4);
    list->Register<LeagueResultCollectionViewHeaderCell>(header, 2);
    status = Part("Status")->AddComponent<Orvex::UI::UITextView>();
    list->_statusTextView = status.get();

    view = screen->AddComponent<LeagueResultListView>();
    view->collectionView = list.get();
    // The canvas and the canvas group are on the screen's object before its controller is added.
    screen->AddComponent<Engine::Canvas>();
    screen->AddComponent<Engine::CanvasGroup>();
    controller = screen->AddComponent<LeagueResultListViewController>();
    controller->view = view;
  }
  // The screen is destroyed first, while the container and the engine it uses still exist. The
  // canvas check covers a SetUp that returned early. The screen size is static and has to be put
  // back for other tests.
  void TearDown() override {
    if (canvas) Engine::DestroyImmediate(canvas.get());
    canvas.reset();
    Engine::Screen::Reset();
    LeagueResultPresenterTest::TearDown();
  }
  // Parts hang below the inactive screen, so their components stay asleep until Open.
  std::shared_ptr<Engine::GameObject> Part(const std::string& name) {
    auto object = Engine::GameObject::Create(name, screen.get());
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  }
  // Shows the screen: it wakes, its controller loads the stand-in's two seasons, and the list settles.
  void Open() {
    screen->SetActive(true);
    // The condition runs a frame on each poll, because the rows reach the list over frames and not
    // at the moment the answer arrives.
    ASSERT_TRUE(engine.PumpUntil([&] {
      engine.RunFrames(1);
      return !list->IsEmpty();
    })) << "the stand-in's seasons never reached the list";
    engine.RunFrames(5);
    // A list that has rows can still be busy placing them. Rectangles and bound cells are read
    // after it has settled, with a few frames on either side for work that is queued late.
    ASSERT_TRUE(engine.RunUntil([&] { return !Orvex::CollectionView::CollectionViewTestPeer::Busy(*list); }, 100));
    engine.RunFrames(2);
  }
  // The flat index stays 0 for any row, so lookups through this path rest on section and row.
  static Orvex::CollectionView::IndexPath Row(int row) {
    return {.section = 0, .row = row, .index = 0, .type = Orvex::CollectionView::UICollectionViewCellType::Cell};
  }

  std::shared_ptr<Engine::GameObject> canvas, screen;
  std::shared_ptr<ResultList> list;
  std::shared_ptr<Orvex::UI::UITextView> status;
  std::shared_ptr<LeagueResultListView> view;
  std::shared_ptr<LeagueResultListViewController> controller;
};

// This runs the whole path: the screen wakes, its controller loads through the real presenter, and
// the view hands the seasons to the list. The row size comes from the list and its layout: 100 is
// the viewport less its insets, 96 the height of a row.
TEST_F(LeagueResultListScreenTest, TheScreenListsTheSeasonsNewestFirstInRowsOf96WithoutPressAnimation) {
  Open();
  EXPECT_FALSE(list->_animateCellPress);
  ASSERT_EQ(list->GetValuesInSection(0)->size(), 2u);
  EXPECT_EQ(list->GetValue(Row(0))->rank, 1) << "the newest season first";
  EXPECT_EQ(list->GetValue(Row(1))->rank, 11);
  for (int row : {0, 1}) {
    SCOPED_TRACE(row);
    const auto rect = list->GetRectForIndexPath(Row(row));
    EXPECT_FLOAT_EQ(rect.width, 100);
    EXPECT_FLOAT_EQ(rect.height, 96);
    // The cell on screen is fetched through the test peer and cast to the type that carries the
    // row. A null here means that the row has no cell or one made from another template.
    auto cell = std::dynamic_pointer_cast<ResultRowCell>(Orvex::CollectionView::CollectionViewTestPeer::Bound(*list, Row(row)));
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->_bindableView.get(), nullptr);
    // The models are compared as pointers, so a cell bound to another season with equal numbers
    // would fail.
    EXPECT_EQ(cell->_bindableView->model, list->GetValue(Row(row))) << "each row binds its own result";
  }
  // With rows present the status text must be fully transparent, and a successful load sends no
  // toast.
  EXPECT_FLOAT_EQ(status->color().a, 0.0f);
  EXPECT_EQ(bus->toasts, 0);
}

// Both outcomes look alike on the screen, with no rows and the status text visible; the toast is
// what tells a failure from an empty history.
TEST_F(LeagueResultListScreenTest, NoResultsOrAFailedLoadShowTheEmptyStateAndOnlyTheFailureToasts) {
  struct Case {
    int status;
    const char* body;
    int toasts;
  };
  Open();
  // The controller has its presenter once the screen has woken, which is why Open comes first.
  ASSERT_NE(controller->presenter(), nullptr);
  for (const Case& c : {Case{200, "[]", 0}, Case{500, "", 1}}) {
    SCOPED_TRACE(c.status);
    Answer(c.status, c.body);
    bus->toasts = 0;
    server.ClearRecord();
    // A row is put in through the view before each load. Without it the second case would start
    // from the list the first one emptied, and finding it empty would prove nothing.
    view->DidLoadData({Result(1, 1, 0)});
    engine.RunFrames(3);
    // The check asks for completion and not for success, so it holds for the server error as well.
    ASSERT_TRUE(Await(controller->presenter()->LoadDataAsync()).IsCompleted());
    engine.RunFrames(3);
    EXPECT_TRUE(list->IsEmpty()) << "no rows left";
    // The text fades in over several frames, so the test waits for full alpha within a limit
    // instead of reading it at once.
    EXPECT_TRUE(engine.RunUntil([&] { return status->color().a == 1.0f; }, 200)) << "the empty state fades in";
    EXPECT_EQ(bus->toasts, c.toasts);
  }
}

// ---- the tile view and the world champion screen on a screen stack --------------------------------

// Records whether it is shown.
class RecordingIndicator final : public Orvex::UI::UIActivityIndicator {
 public:
  // The overrides below ignore their argument and set this flag at once, so the test sees the
  // request to show or hide and not an animation.
  bool shown = false;

 protected:
  void Show(bool) override { shown = true; }
  void Hide(bool) override { shown = false; }
};

// The tile is wired while inactive, because waking it is the first thing under test: the indicator
// must be on before any presenter is bound. Loading then fills the three counts, turns the
// indicator off and starts the fade of the content.
TEST_F(LeagueResultPresenterTest, TheTileIsBusyFromItsWakeThenShowsTheStandInCountsAndFadesItsContentIn) {
  auto object = Ui("LeagueResultTile");
  object->SetActive(false);
  auto tile = object->AddComponent<LeagueResultTileView>();
  auto text = [&](const char* name) {
    auto part = Engine::GameObject::Create(name, object.get());
    Engine::RectTransform::GetOrAdd(*part);
    return part->AddComponent<Orvex::UI::UITextView>();
  };
  tile->_worldChampionshipCountTextView = text("World");
  tile->_playoffsCountTextView = text("Playoffs");
  tile->_totalCountTextView = text("Total");
  auto indicatorObject = Engine::GameObject::Create("Indicator", object.get());
  Engine::RectTransform::GetOrAdd(*indicatorObject);
  auto indicator = indicatorObject->AddComponent<RecordingIndicator>();
  tile->_indicator = indicator;
  auto contentObject = Engine::GameObject::Create("Content", object.get());
  Engine::RectTransform::GetOrAdd(*contentObject);
  auto content = contentObject->AddComponent<Engine::CanvasGroup>();
  tile->_contentCanvasGroup = content.get();
  object->SetActive(true);
  EXPECT_TRUE(indicator->shown) << "busy from its wake";

  // The presenter is built by hand from the session's franchise, the shared bus and the registered
  // action, so the counts come from the server's two seasons.
  auto presenter = std::make_shared<LeagueResultTilePresenter>(franchise, Orvex::Core::MessageBus::Default(),
                                                               Get<ILeagueResultGetAllAction>());
  presenter->Bind(tile);
  ASSERT_TRUE(Await(presenter->LoadDataAsync()).IsCompletedSuccessfully());
  EXPECT_EQ(tile->_worldChampionshipCountTextView->text(), "1");
  EXPECT_EQ(tile->_playoffsCountTextView->text(), "2") << "ranks 1 and 11 both reached the play-offs";
  EXPECT_EQ(tile->_totalCountTextView->text(), "2");
  // The indicator is off as soon as the load has completed, while the content still needs frames
  // to reach full alpha.
  EXPECT_FALSE(indicator->shown);
  EXPECT_TRUE(engine.RunUntil([&] { return content->alpha() == 1.0f; }, 200)) << "the content fades in";
  // Unbinding comes before the tile is destroyed, so the presenter does not hold on to a dead
  // view.
  presenter->Unbind();
  Engine::DestroyImmediate(object.get());
}

// The prompt lasts five seconds, longer than the time the test advances after the timeline ends,
// so it is still running when the close button is pressed. The counter shows how often the view
// asked for it.
class TimedTapPrompt final : public Engine::Testing::SequenceControllerStub {
 public:
  Engine::Sequence GenerateSequence() override {
    ++generated;
    auto sequence = Engine::Tweening::Sequence();
    sequence.AppendInterval(5);
    return sequence;
  }
  int generated = 0;
};

// A screen with its root canvas and group, as the screen template supplies them; counts appearances.
template <class TScreen>
class Supplied : public TScreen {
 public:
  // The canvas and group have to be supplied before the screen goes onto a stack. The members live
  // in a base that depends on the template parameter, so they are found only through this->.
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    this->_rootCanvas = std::move(canvas);
    this->_rootCanvasGroup = std::move(group);
  }
  // The count goes up before the base runs, so it includes an appearance that is still being
  // handled.
  void ViewDidAppear(bool animated) override {
    ++appearances;
    TScreen::ViewDidAppear(animated);
  }
  int appearances = 0;
};

// The view plays a timeline of two seconds on its first appearance and keeps the close button
// disabled until it ends. The test follows that order: appear, appear again while running, let the
// timeline finish, then close and look for the screen on the stack.
TEST_F(LeagueResultPresenterTest, TheWorldChampionScreenPlaysOnlyOnItsFirstAppearanceAndCloseWorksOnceTheTimelineEnded) {
  // The league presentation registrator gives the screen its presenter.
  auto part = [](const char* name, Engine::GameObject* parent) {
    auto object = Engine::GameObject::Create(name, parent);
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  };
  auto navigation = Ui("Navigation");
  // The navigation object stays inactive until the stack has its template, so the stack does not
  // wake without one.
  navigation->SetActive(false);
  auto template_ = part("View", navigation.get());
  auto stack = navigation->AddComponent<Orvex::Presentation::UINavigationController>();
  stack->SetTemplate(Engine::RectTransform::Of(template_.get())->SharedAs<Engine::RectTransform>(), nullptr, {}, true);
  navigation->SetActive(true);
  // A plain screen goes onto the stack first, so the champion screen is laid over another one and
  // closing it does not empty the stack.
  auto homeObject = Ui("Home");
  auto home = homeObject->AddComponent<Supplied<Orvex::Presentation::UIViewController>>();
  home->Supply(homeObject->AddComponent<Engine::Canvas>(), homeObject->AddComponent<Engine::CanvasGroup>());
  stack->Add(home, false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
  engine.RunFrames(3);

  auto object = Ui("WorldChampion");
  // The same rule holds here: view, button, timeline and controller are connected before the
  // object is activated.
  object->SetActive(false);
  auto canvas = object->AddComponent<Engine::Canvas>();
  auto group = object->AddComponent<Engine::CanvasGroup>();
  auto view = object->AddComponent<LeagueWorldChampionView>();
  view->closeButton = part("Close", object.get())->AddComponent<Orvex::UI::UIButton>();
  view->_contentCanvasGroup = part("Content", object.get())->AddComponent<Engine::CanvasGroup>();
  view->_timelineDirector = part("Director", object.get())->AddComponent<Engine::PlayableDirector>();
  auto timeline = std::make_shared<Engine::TimelineAsset>();
  // The single clip starts at 0 and lasts 2, which sets the length of the timeline; advancing by
  // 2.5 later goes past its end.
  timeline->CreateTrack("Main")->CreateClip(nullptr, 0, 2);
  view->_timelineDirector->SetPlayableAsset(timeline);
  auto tap = std::make_shared<TimedTapPrompt>();
  view->_tapToContinueSequenceController = tap;
  int played = 0;
  // The listener is added before the screen is shown, so the very first play is counted.
  view->onPlay.Add([&] { ++played; });
  auto champion = object->AddComponent<Supplied<LeagueWorldChampionViewController>>();
  champion->Supply(canvas, group);
  champion->view = view;
  object->SetActive(true);
  stack->Add(champion, true, Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
  engine.RunFrames(3);
  // The exact number of appearances is left open. The test needs at least one and later compares
  // with the count it has read itself.
  ASSERT_GE(champion->appearances, 1);
  EXPECT_NE(champion->presenter(), nullptr) << "resolved from the league presentation registrator";
  EXPECT_EQ(played, 1) << "the first appearance plays";
  EXPECT_TRUE(view->IsPlaying());
  EXPECT_FALSE(view->closeButton->interactable());

  // The screen is looked for by identity among all controllers of the stack, both before and after
  // closing.
  auto onStack = [&] {
    for (const auto& shown : stack->allViewControllers())
      if (shown == champion) return true;
    return false;
  };
  ASSERT_TRUE(onStack());

  // A later appearance (the stack shows the screen again) does not replay.
  const int before = champion->appearances;
  // The appearance is called directly, once without and once with animation, so both forms are
  // shown not to restart the timeline.
  champion->ViewDidAppear(false);
  engine.RunFrames(2);
  champion->ViewDidAppear(true);
  EXPECT_EQ(champion->appearances, before + 2);
  EXPECT_EQ(played, 1) << "only the first appearance plays";
  EXPECT_TRUE(view->IsPlaying()) << "the running timeline is left alone";

  // Half a second past the end, playing has stopped, the button can be pressed and the tap prompt
  // has been requested exactly once.
  engine.Advance(2.5);
  EXPECT_FALSE(view->IsPlaying());
  EXPECT_TRUE(view->closeButton->interactable());
  EXPECT_EQ(tap->generated, 1);
  EXPECT_EQ(played, 1);

  // Closing runs through the stack, so frames and a further second are given for the transition
  // before the screen is looked for.
  view->closeButton->onClick.Raise();
  engine.RunFrames(5);
  engine.Advance(1.0);
  engine.RunFrames(5);
  EXPECT_FALSE(onStack()) << "close removes the screen from its stack";
  Engine::DestroyImmediate(navigation.get());
  Engine::DestroyImmediate(homeObject.get());
  // The stack may already have destroyed the closed screen, so the object is destroyed here only
  // if the controller is still alive.
  if (!champion->isNullOrDestroyed()) Engine::DestroyImmediate(object.get());
}

// A season counts as a championship at rank 1 and as a play-off season up to rank 14, and the last
// number is the total. Ranks 1, 6, 17 and 22 give 1, 2 and 4; ranks 14 and 15 give 0, 1 and 2,
// which pins the border.
TEST_F(LeagueResultPresenterTest, TheTileCountsChampionshipsPlayoffsAndSeasonsAndZerosWithoutResultsOrOnFailure) {
  auto presenter = std::make_shared<LeagueResultTilePresenter>(franchise, Orvex::Core::MessageBus::Default(),
                                                               Get<ILeagueResultGetAllAction>());
  auto view = std::make_shared<RecordingTileView>();
  presenter->Bind(view);
  using Counts = std::vector<std::int32_t>;
  struct Case {
    const char* name;
    int status;
    std::string body;
    Counts counts;
    int toasts;
  };
  // A row carries just id, rank and creation time, so the mapping has to accept a result without
  // wins, losses or points.
  auto row = [](int id, int rank, int created) {
    return nlohmann::json{{"id", id}, {"rank", rank}, {"createdTimestamp", created}}.dump();
  };
  const Case cases[] = {
      {"ranks 1, 6, 17, 22", 200, "[" + row(1, 1, 4) + "," + row(2, 6, 3) + "," + row(3, 17, 2) + "," + row(4, 22, 1) + "]",
       {1, 2, 4}, 0},
      {"ranks 14 and 15", 200, "[" + row(1, 14, 2) + "," + row(2, 15, 1) + "]", {0, 1, 2}, 0},
      {"no results", 200, "[]", {0, 0, 0}, 0},
      {"a failed load", 500, "", {0, 0, 0}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Answer(c.status, c.body);
    // Counts and toasts start fresh for each case, so the checks below concern a single load.
    view->counts.clear();
    bus->toasts = 0;
    Await(presenter->LoadDataAsync());
    // Exactly one report is expected in every case. Without results or after an error the tile
    // gets zeros through the same callback as data, and the toast is the difference between the
    // two.
    ASSERT_EQ(view->counts.size(), 1u);
    EXPECT_EQ(view->counts[0], c.counts);
    EXPECT_EQ(bus->toasts, c.toasts);
  }
  // The view still holds the one report of the last case, so a call after unbinding would make it
  // two.
  presenter->Unbind();
  Await(presenter->LoadDataAsync());
  EXPECT_TRUE(view->counts.size() == 1u) << "an unbound tile hears nothing";
}

// A load first reads the waiting rewards and goes on to the result only if there are some. The
// view gets the rewards, then the newest season or a result of zeros; with no reward or after a
// failed read, a routing message leads away from the screen.
TEST_F(LeagueResultPresenterTest, TheClaimScreenShowsTheNewestResultZerosWithoutOneAndClosesOnAFailedLoad) {
  auto waiting = std::make_shared<Orvex::Content::UserReward>();
  // The two ids differ on purpose: finding the entry under 700 shows that the map is keyed by the
  // user's reward and not by the reward it refers to.
  waiting->id = 700;
  waiting->rewardId = 16;
  rewards->rewards = std::make_shared<std::vector<Orvex::Content::UserRewardPtr>>(std::vector{waiting});
  auto presenter = Get<ILeagueRewardClaimPresenter>();
  auto view = std::make_shared<RecordingClaimView>();
  presenter->Bind(view);

  ASSERT_TRUE(Await(presenter->LoadDataAsync()).IsCompletedSuccessfully());
  ASSERT_EQ(view->rewards.size(), 1u);
  ASSERT_TRUE(view->rewards[0].Find(700)) << "keyed by the user reward id";
  ASSERT_EQ(view->results.size(), 1u) << "after the rewards, the result";
  EXPECT_EQ(view->results[0]->rank, 1) << "the season that has just ended, not the oldest";
  EXPECT_EQ(bus->routings, 0);

  // Rewards can be waiting without any past season. The screen then gets a result with zeros
  // instead of a no-data call, so it still has something to bind.
  Answer(200, "[]");
  Await(presenter->LoadDataAsync());
  ASSERT_EQ(view->results.size(), 2u);
  EXPECT_EQ(view->results[1]->rank, 0);
  EXPECT_EQ(view->results[1]->wins + view->results[1]->losses + view->results[1]->ties, 0);
  EXPECT_EQ(BandOf(view->results[1]->rank), LeagueResultBand::Championship) << "rank 0 reads as the championship band";

  // The rewards still load, but the result fails: nothing is added to the results, one toast is
  // sent and one routing message follows.
  Answer(500, "");
  Await(presenter->LoadDataAsync());
  EXPECT_EQ(view->results.size(), 2u);
  EXPECT_EQ(bus->toasts, 1);
  EXPECT_EQ(bus->routings, 1) << "the claim screen is routed away after the toast";

  // The list is empty but not null. The server still answers with an error here, so the cleared
  // record is what proves that the result was not requested.
  rewards->rewards = std::make_shared<std::vector<Orvex::Content::UserRewardPtr>>();
  server.ClearRecord();
  Await(presenter->LoadDataAsync());
  EXPECT_EQ(bus->routings, 2) << "no waiting reward closes the screen";
  EXPECT_TRUE(server.Requests().empty()) << "without rewards no result is read";
}

// LoadData runs synchronously from the session variables, so nothing is awaited and no server
// answer matters. The view receives the same objects the session holds, and after Unbind the count
// stays at 1.
TEST_F(LeagueResultPresenterTest, TheWorldChampionScreenGetsTheCurrentUserAndFranchiseWhileBound) {
  auto presenter = Get<ILeagueWorldChampionPresenter>();
  auto view = std::make_shared<RecordingChampionView>();
  presenter->Bind(view);
  presenter->LoadData();
  EXPECT_EQ(view->loads, 1);
  EXPECT_EQ(view->user, user->current());
  EXPECT_EQ(view->franchise, franchise->current());
  presenter->Unbind();
  presenter->LoadData();
  EXPECT_EQ(view->loads, 1);
}

// The test uses a container of its own and starts neither engine nor server. Nothing else is
// registered in it, so registering must not depend on the client, cache or bus being there
// already.
TEST(LeaguePresentationRegistration, TheLeagueRegistratorHoldsBothPresentersAndTheRewardRegistratorTheClaim) {
  DependencyContainer container;
  VNTModesLeaguePresentationDependencyRegistrator().Register(container);
  for (auto type : {Engine::TypeOf<ILeagueResultPresenter>(), Engine::TypeOf<ILeagueWorldChampionPresenter>(),
                    Engine::TypeOf<ILeagueResultViewModelMapper>(), Engine::TypeOf<ILeagueRunTimerViewModelMapper>(),
                    Engine::TypeOf<ILeagueViewModelMapper>(), Engine::TypeOf<ILeague>()})
    EXPECT_TRUE(container.IsRegistered(type)) << type->ShortName();
  // The claim presenter belongs to the second registrator. Checking that it is absent first shows
  // that the first one does not bring it along.
  EXPECT_FALSE(container.IsRegistered(Engine::TypeOf<ILeagueRewardClaimPresenter>()));
  VNTModesLeagueRewardPresentationDependencyRegistrator().Register(container);
  EXPECT_TRUE(container.IsRegistered(Engine::TypeOf<ILeagueRewardClaimPresenter>()));
}

}  // namespace
}  // namespace VNT::Leagues
