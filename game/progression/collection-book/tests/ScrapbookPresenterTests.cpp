// The book's presenter through a recording book view: the load (the four reads together, the
// foreword preference, no cards, failures that close the book), claims (routed grants with a
// reload, a refused claim, a failed one), the messages that reload it, the market's player search,
// and the tile's presenter.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Exceptions.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/progression/collection-book/presentation/ScrapbookPresenter.h"
#include "game/progression/collection-book/tests/ScrapbookViewModelTestSupport.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"

namespace VNT::Progression {
namespace {

using namespace Testing;
using Orvex::Content::UserRewardClaimInput;
using Orvex::Content::UserRewardClaimResult;
using Orvex::Content::UserRewardList;
using Strings = std::vector<std::string>;

// A get-all that answers its value, fails, or waits until the test answers.
template <class TInterface, class T>
class FakeRead final : public TInterface {
 public:
  // Read when the answer is given, not when the read is asked: a held read picks up whatever this
  // holds at Answer().
  T value{};
  // Outranks the value, but a held read looks at hold first, so setting both leaves the task
  // waiting instead of failing.
  std::exception_ptr failure;
  bool hold = false;
  int runs = 0;
  // Empty until a held ProcessAsync has run. Answer() dereferences it without a check, so it may
  // only be called after such a run.
  std::optional<Engine::TaskCompletionSource<T>> pending;

  Engine::Task<T> ProcessAsync() override {
    // Counted before any branch, so held and failing runs count too; the test of the four reads
    // depends on that.
    ++runs;
    if (hold) {
      // Each held run builds a new source in place of the last one, so Answer() reaches only the
      // latest task.
      pending.emplace();
      return pending->Task();
    }
    if (failure) return Engine::Task<T>::FromException(failure);
    return Engine::Task<T>::FromResult(value);
  }
  // Completes the held task with the current value. Failure plays no part here, so a held read can
  // only succeed.
  void Answer() { pending->TrySetResult(value); }
};

// Validation accepts every input, so a refusal has to come from ProcessAsync: a default result is
// the refused claim, a set failure is the failed one.
class FakeClaim final : public Orvex::Content::IUserRewardClaimAction {
 public:
  UserRewardClaimResult result;
  std::exception_ptr failure;
  std::vector<UserRewardClaimInput> inputs;
  Engine::Task<bool> ValidateAsync(UserRewardClaimInput) override { return Engine::CompletedTask(true); }
  Engine::Task<UserRewardClaimResult> ProcessAsync(UserRewardClaimInput input) override {
    // Recorded before the failure check, so a claim that fails still leaves its input here.
    inputs.push_back(input);
    if (failure) return Engine::Task<UserRewardClaimResult>::FromException(failure);
    return Engine::Task<UserRewardClaimResult>::FromResult(result);
  }
};

// Keeps what the presenter hands over, one entry per load, so tests can check both the number of
// loads and their arguments. Failure callbacks leave no trace; a failed load shows instead as an
// empty list here and a removal in the router.
class RecordingBookView final : public IScrapbookView {
 public:
  // Filled by position in DidLoadData, so the order of these fields has to match the braces there.
  struct Load {
    std::vector<ScrapbookViewModelPtr> groups;
    std::vector<ScrapbookRewardViewModelPtr> track;
    bool reload;
    bool hasSeenForeword;
  };
  std::vector<Load> loads;
  // Counted rather than flagged, so a second report for one load or claim would fail the
  // comparisons with 0 and 1.
  int noData = 0;
  void DidLoadData(std::vector<ScrapbookViewModelPtr> groups, std::vector<ScrapbookRewardViewModelPtr> track, bool reload,
                   bool hasSeenForeword) override {
    loads.push_back({std::move(groups), std::move(track), reload, hasSeenForeword});
  }
  void DidLoadNoData() override { ++noData; }
  void DidFailToLoadData() override {}
};

// Writes what routing requests ask for: "remove[, animated]" and "route {keys}".
class RecordingRouter final : public Orvex::Presentation::IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  // One text per routing call in order of arrival. Route by name, Force, RouteToViewType and
  // ReplaceViewType add nothing, so an empty list does not rule those calls out.
  Strings heard;
  // The link and parameters of the latest Route call that carries a link; a second such call
  // overwrites both.
  std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> deeplink;
  std::shared_ptr<Orvex::Core::Dictionary> parameters;
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    // The request carries a function that drives a router. Running it against this object turns
    // the request into calls that can be recorded.
    if (message.builder) message.builder(*this);
  }
  // Returning this object keeps a chained builder on the recorder, so the calls after Force() are
  // still written down.
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> link, std::shared_ptr<Orvex::Core::Dictionary> routeParameters,
                 Completion completion) override {
    // Joins the keys in the dictionary's own iteration order: one key "filter" gives "route
    // {filter}", and null or empty parameters give "route {}".
    std::string keys;
    if (routeParameters)
      for (const auto& entry : *routeParameters) keys += (keys.empty() ? "" : ", ") + entry.first;
    // The suffix appears only when a completion was passed, so an expected text without it also
    // checks that there was none. The completion itself is not run.
    heard.push_back("route {" + keys + "}" + (completion ? " with completion" : ""));
    deeplink = std::move(link);
    parameters = std::move(routeParameters);
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override { return *this; }
  IRouter& RemoveViewType(ViewTest, bool animated, Completion completion) override {
    // The view test is neither run nor written down, so this text shows that a removal was asked
    // for and how, not which view it would match.
    heard.push_back(std::string("remove") + (animated ? ", animated" : "") + (completion ? " with completion" : ""));
    return *this;
  }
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

// Stores copies of the messages, so a test can call a request's onComplete later, at the moment it
// wants the presentation to end.
class RewardRequests final : public Orvex::Core::ISubscriber<RoutingRewardRequestMessage> {
 public:
  std::vector<RoutingRewardRequestMessage> heard;
  void OnMessage(const RoutingRewardRequestMessage& message) override { heard.push_back(message); }
};

using GroupsRead = FakeRead<IBaseCollectibleGroupGetAllAction, BaseCollectibleGroupList>;
using UserGroupsRead = FakeRead<ICollectionGroupGetAllAction, CollectionGroupList>;
using UserRewardsRead = FakeRead<Orvex::Content::IUserRewardGetAllAction, UserRewardList>;
using CardsRead = FakeRead<Players::IPlayerGetAllAction, Players::PlayerList>;

// The members are public because the failure cases are lambdas that reach them through a
// ScrapbookPresenterTest reference; from the derived test class, protected members would not be
// accessible that way.
class ScrapbookPresenterTest : public ::testing::Test {
 public:
  ScrapbookPresenterTest() {
    // Cleared before and after each test, because the preference is stored by a successful read
    // and would otherwise make the next first opening report the foreword as seen.
    prefs->DeleteKey(kScrapbookForewordPreference);
    // Both recorders join the bus before the presenter exists, so no request it publishes can be
    // missed.
    bus->Subscribe(router);
    bus->Subscribe(rewardRequests);
    auto userNow = std::make_shared<Account::UserViewModel>();
    // Exactly the threshold of reward 3, which tests the boundary: 400 belongs to the range 400 to
    // 900 that starts there, not to 150 to 400 that ends there.
    userNow->collectionPoints = 400;
    user->SetCurrent(userNow);
    auto franchiseNow = std::make_shared<Account::FranchiseViewModel>();
    // Comes back as the owner id of a claim.
    franchiseNow->id = 31;
    franchise->SetCurrent(franchiseNow);
    // The ids must agree across the fakes: 11 ties the group to the user group, the definition and
    // reward 4, and 501 ties collectible 1101 to its card. The failure cases break the load by
    // upsetting these links.
    groups->value = ListOf<BaseCollectibleGroup>({BookGroup(11, kNow - 1, {Collectible(1101, 501, 11, 20)})});
    userGroups->value = ListOf<CollectionGroup>({UserGroup(11, {1101})});
    cards->value = {Card(501, 70)};
    // User reward 71 points at 1001, the last argument of reward 1 below, which is what makes the
    // first step of the track claimable.
    userRewards->value = UserRewards({{71, 1001}});
    // The points rewards go in as 150, 900, 400, out of order on purpose of the track check: the
    // expected 150, 400, 900 can only come from sorting by threshold.
    rewards->Add(1, Reward(1, 150, {kScrapbookPointsRewardTag}, 1001));
    rewards->Add(2, Reward(2, 900, {kScrapbookPointsRewardTag}, 1002));
    rewards->Add(3, Reward(3, 400, {kScrapbookPointsRewardTag}, 1003));
    // Carries the group tag instead of the points tag, so it belongs to group 11 and must stay out
    // of the track.
    rewards->Add(4, Reward(4, 11, {kScrapbookGroupRewardTag}));
    mapper->SetDefinitions(Definitions({Definition(11, 1)}));
    // Built last, once the session variables, reads and definitions are filled, and bound so that
    // loads reach the recording view.
    presenter = MakePresenter();
    presenter->Bind(view);
  }
  ~ScrapbookPresenterTest() override { prefs->DeleteKey(kScrapbookForewordPreference); }

  // Makes a new presenter over the same fakes and leaves it unbound; the caller has to bind a view
  // before a load can report anything.
  std::shared_ptr<ScrapbookPresenter> MakePresenter() {
    return std::make_shared<ScrapbookPresenter>(bus, user, franchise, groups, userGroups, userRewards, claim, cards, rewards, mapper, rewardMapper,
                                                prefs);
  }
  // Starts a load and runs the engine until the task ends, up to a bound of 10. The fatal
  // assertion leaves only this helper, not the calling test, so callers still check the view
  // themselves.
  void Load(bool reload = false) {
    auto task = presenter->LoadDataAsync(reload);
    ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 10));
  }
  // The groups read alone stands for a whole load, since one load asks each of the four reads
  // once.
  int Reads() const { return groups->runs; }

  // Members are initialised in the order written, and several use earlier ones: the mappers need
  // the clock, the rewards and userRewardMapper. Moving a declaration above what it uses would
  // hand on an unbuilt object.
  Engine::Testing::EngineHarness engine;
  ServerClockAtNow clock;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
  std::shared_ptr<RewardRequests> rewardRequests = std::make_shared<RewardRequests>();
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<GroupsRead> groups = std::make_shared<GroupsRead>();
  std::shared_ptr<UserGroupsRead> userGroups = std::make_shared<UserGroupsRead>();
  std::shared_ptr<UserRewardsRead> userRewards = std::make_shared<UserRewardsRead>();
  std::shared_ptr<CardsRead> cards = std::make_shared<CardsRead>();
  std::shared_ptr<FakeClaim> claim = std::make_shared<FakeClaim>();
  std::shared_ptr<Orvex::Content::RewardViewModelCollection> rewards = std::make_shared<Orvex::Content::RewardViewModelCollection>();
  // Shared by the book mapper and the track mapper, both of which resolve user rewards against the
  // same reward collection.
  std::shared_ptr<Orvex::Content::UserRewardViewModelMapper> userRewardMapper =
      std::make_shared<Orvex::Content::UserRewardViewModelMapper>(rewards);
  std::shared_ptr<ScrapbookViewModelMapper> mapper =
      std::make_shared<ScrapbookViewModelMapper>(clock.clock, std::make_shared<CardMapper>(), userRewardMapper, rewards);
  std::shared_ptr<ScrapbookRewardViewModelMapper> rewardMapper = std::make_shared<ScrapbookRewardViewModelMapper>(userRewardMapper);
  std::shared_ptr<Orvex::Core::PlayerPrefWrapper> prefs = std::make_shared<Orvex::Core::PlayerPrefWrapper>();
  std::shared_ptr<RecordingBookView> view = std::make_shared<RecordingBookView>();
  // Assigned in the constructor body, not here, because the fakes need their data first; the
  // failure cases replace it for each row.
  std::shared_ptr<ScrapbookPresenter> presenter;
};

// Holds all four reads and answers the groups last, so the test sees the state before any answer,
// after three of them, and after the last.
TEST_F(ScrapbookPresenterTest, TheFourReadsRunTogetherAndTheFirstOpeningReportsTheForewordUnseen) {
  groups->hold = userGroups->hold = userRewards->hold = cards->hold = true;
  auto task = presenter->LoadDataAsync(false);
  // Reads asked one after another would stop at the first held one and give a sum of 1 instead of
  // 4.
  EXPECT_EQ(groups->runs + userGroups->runs + userRewards->runs + cards->runs, 4) << "all four asked before any answer";
  userGroups->Answer();
  cards->Answer();
  userRewards->Answer();
  // Three of four answers are in, and the view must still have heard nothing: there is no partial
  // load.
  EXPECT_TRUE(view->loads.empty());
  groups->Answer();
  ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 10));
  ASSERT_EQ(view->loads.size(), 1u);
  const auto& first = view->loads[0];
  EXPECT_FALSE(first.reload);
  // False here although the preference is true on the next line: the view gets the value from
  // before this load stored it.
  EXPECT_FALSE(first.hasSeenForeword);
  EXPECT_TRUE(prefs->GetBool(kScrapbookForewordPreference)) << "stored on the first load";
  ASSERT_EQ(first.groups.size(), 1u);
  // Reward 4 reaches group 11 through its group tag and its second argument, 11.
  EXPECT_EQ(first.groups[0]->reward->reward->id, 4);
  ASSERT_EQ(first.track.size(), 3u) << "the points rewards only, by threshold";
  // Each range runs from the previous threshold to its own, starting at 0: 150, 400 and 900 give 0
  // to 150, 150 to 400 and 400 to 900.
  EXPECT_EQ(first.track[0]->collectionPointsRange, (std::pair<std::int32_t, std::int32_t>{0, 150}));
  EXPECT_TRUE(first.track[0]->isClaimAble) << "its user reward is held";
  EXPECT_EQ(first.track[1]->collectionPointsRange, (std::pair<std::int32_t, std::int32_t>{150, 400}));
  EXPECT_EQ(first.track[2]->collectionPointsRange, (std::pair<std::int32_t, std::int32_t>{400, 900}));
  EXPECT_TRUE(first.track[2]->isCurrent) << "the user's 400 collection points";
  // A removal here would mean the load had failed and closed the book.
  EXPECT_TRUE(router->heard.empty());

  // Holding has to end before the second load, or Load() would wait for answers nobody gives and
  // run into its bound.
  groups->hold = userGroups->hold = userRewards->hold = cards->hold = false;
  Load(true);
  ASSERT_EQ(view->loads.size(), 2u);
  EXPECT_TRUE(view->loads[1].reload);
  // The second load reads the preference the first one stored.
  EXPECT_TRUE(view->loads[1].hasSeenForeword);
}

// The stored preference shows how far each load got. With no cards or a failed read it stays
// unset; with a missing card or doubled user group the reads succeed, so it is stored before the
// mapping fails and the book closes.
TEST_F(ScrapbookPresenterTest, NoCardsIsNoDataAndFailuresCloseTheBook) {
  struct Case {
    const char* name;
    // Takes the fixture as a parameter, so one table can hold changes to different fakes.
    std::function<void(ScrapbookPresenterTest&)> arrange;
    int noData;
    Strings routed;
    bool forewordStored;
  };
  const std::vector<Case> cases = {
      {"no content cards", [](ScrapbookPresenterTest& t) { t.cards->value.clear(); }, 1, {}, false},
      {"a read fails",
       [](ScrapbookPresenterTest& t) { t.userRewards->failure = std::make_exception_ptr(Engine::Exception("down")); }, 0,
       {"remove, animated"}, false},
      {"a card missing from the cards", [](ScrapbookPresenterTest& t) { t.cards->value = {Card(999, 1)}; }, 0, {"remove, animated"},
       true},
      {"two user groups of one id",
       [](ScrapbookPresenterTest& t) { t.userGroups->value = ListOf<CollectionGroup>({UserGroup(11, {}), UserGroup(11, {1101})}); }, 0,
       {"remove, animated"}, true},
  };
  for (const auto& c : cases) {
    // The last two cases store the preference, so it is cleared for each row rather than once.
    prefs->DeleteKey(kScrapbookForewordPreference);
    // A new view starts with no loads and a zero count, which keeps the numbers of one row out of
    // the next.
    view = std::make_shared<RecordingBookView>();
    presenter = MakePresenter();
    presenter->Bind(view);
    router->heard.clear();
    // Covers just the three fields the cases change. A new case that alters anything else must add
    // it here and to the restore below, or the change leaks into later rows.
    auto saved = std::make_tuple(cards->value, userGroups->value, userRewards->failure);
    c.arrange(*this);
    Load();
    // Holds for every row: neither the empty book nor a failure may also deliver a load.
    EXPECT_TRUE(view->loads.empty()) << c.name;
    EXPECT_EQ(view->noData, c.noData) << c.name;
    EXPECT_EQ(router->heard, c.routed) << c.name;
    EXPECT_EQ(prefs->GetBool(kScrapbookForewordPreference), c.forewordStored) << c.name;
    // The fields must stand in the same order as in the saved tuple.
    std::tie(cards->value, userGroups->value, userRewards->failure) = saved;
  }
}

TEST_F(ScrapbookPresenterTest, AnAnswerAfterTheScreenWasUnboundReachesNoView) {
  // Only the groups wait; the other three reads answer at once. That places the Unbind between the
  // start of the load and its last answer.
  groups->hold = true;
  auto task = presenter->LoadDataAsync(false);
  presenter->Unbind();
  groups->Answer();
  // The task must still end without a view, rather than hang or be left waiting.
  ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 10));
  EXPECT_TRUE(view->loads.empty());
  EXPECT_TRUE(prefs->GetBool(kScrapbookForewordPreference)) << "the preference still changes on the successful read";
}

// Follows a claim through its stages: the input sent, the request for presenting the grants, and
// the reload, which waits until that presentation reports its end.
TEST_F(ScrapbookPresenterTest, AClaimRoutesTheGrantsAndReloadsWhenTheirPresentationEnds) {
  auto granted = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>();
  granted->push_back(std::make_shared<Orvex::Content::UserEntityReference>());
  // The grants are kept in a shared pointer so the later comparison can check that the very same
  // list is passed on, not an equal one.
  claim->result = UserRewardClaimResult{UserRewards({{71, 1001}}), granted};
  auto task = presenter->ClaimAsync(71, std::make_shared<Orvex::Core::Dictionary>());
  ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 10));
  ASSERT_EQ(claim->inputs.size(), 1u);
  EXPECT_EQ(claim->inputs[0].ownerId, 31) << "the current franchise";
  EXPECT_EQ(claim->inputs[0].userRewardIds, std::vector<std::int64_t>{71});
  ASSERT_EQ(rewardRequests->heard.size(), 1u);
  const auto& request = rewardRequests->heard[0];
  EXPECT_EQ(request.entityReferences, granted);
  // A dictionary was given to ClaimAsync, yet the request carries no context.
  EXPECT_EQ(request.context, nullptr) << "no context";
  ASSERT_TRUE(request.onComplete);
  // No read has started: reloading now would run ahead of the presentation of the grants.
  EXPECT_EQ(Reads(), 0);
  // Plays the end of the presentation. The reload it starts has no task the test can hold, so the
  // next line waits for the view to hear of it.
  request.onComplete();
  ASSERT_TRUE(engine.RunUntil([&] { return view->loads.size() == 1; }, 10));
  EXPECT_TRUE(view->loads[0].reload);
}

TEST_F(ScrapbookPresenterTest, ARefusedClaimIsNoDataAndAFailedOneReloads) {
  // A default result, with no grants set, is what the presenter takes as a refusal.
  claim->result = UserRewardClaimResult{};
  auto refused = presenter->ClaimAsync(71, nullptr);
  ASSERT_TRUE(engine.RunUntil([&] { return refused.IsCompleted(); }, 10));
  EXPECT_EQ(view->noData, 1);
  EXPECT_TRUE(rewardRequests->heard.empty()) << "nothing routed";
  // A refusal reports no data and leaves the book unread, unlike the failure below.
  EXPECT_EQ(Reads(), 0);

  // The refused result is still set, but the fake checks the failure first.
  claim->failure = std::make_exception_ptr(Engine::Exception("refused by the server"));
  auto failed = presenter->ClaimAsync(71, nullptr);
  ASSERT_TRUE(engine.RunUntil([&] { return failed.IsCompleted(); }, 10));
  EXPECT_TRUE(rewardRequests->heard.empty());
  // Checked right after the claim's task ends, with no extra frames, so the reload has to be
  // finished by then.
  ASSERT_EQ(view->loads.size(), 1u);
  EXPECT_TRUE(view->loads[0].reload);
}

// Each of the three messages causes its own reload: three messages give three reads and three
// loads, none merged.
TEST_F(ScrapbookPresenterTest, PointsClaimsAndRefreshesReloadWhileBound) {
  CollectionPointsUpdatedMessage points;
  points.previousPoints = 1;
  points.currentPoints = 2;
  bus->Publish(points);
  bus->Publish(Orvex::Content::UserRewardsClaimedMessage{});
  bus->Publish(Orvex::Content::UserRewardsRefreshedMessage{});
  engine.RunFrames(2);
  EXPECT_EQ(Reads(), 3);
  ASSERT_EQ(view->loads.size(), 3u);
  for (const auto& load : view->loads) EXPECT_TRUE(load.reload);
  presenter->Unbind();
  // Published after Unbind, so the count staying at 3 shows that the presenter no longer listens.
  bus->Publish(Orvex::Content::UserRewardsRefreshedMessage{});
  engine.RunFrames(2);
  EXPECT_EQ(Reads(), 3) << "unbound: not subscribed";
}

TEST_F(ScrapbookPresenterTest, ThePlayerFilterRoutesTheDeepLinkWithTheFilterAndCloseRemovesTheBook) {
  auto deeplink = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
  auto filter = std::make_shared<Players::PlayerFilterViewModel>();
  presenter->OpenPlayerFilter(filter, deeplink);
  // The exact text also checks that no completion was passed, since that would add a suffix.
  ASSERT_EQ(router->heard, Strings{"route {filter}"});
  EXPECT_EQ(router->deeplink, deeplink);
  // Compares pointers: the screen that opens must get the caller's own filter object.
  EXPECT_EQ(router->parameters->At("filter").As<Players::PlayerFilterViewModelPtr>(), filter);
  presenter->Close();
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(router->heard, (Strings{"route {filter}", "remove, animated"}));
}

// The tile's presenter reads user rewards from this data source rather than through a get-all
// action. Its claim answers null and no tile case uses it.
class FakeUserRewardSource final : public Orvex::Content::IUserRewardDataSource {
 public:
  UserRewardList list;
  std::exception_ptr failure;
  Engine::Task<UserRewardList> GetAllAsync() override {
    if (failure) return Engine::Task<UserRewardList>::FromException(failure);
    return Engine::Task<UserRewardList>::FromResult(list);
  }
  Engine::Task<Orvex::Content::UserEntityReferenceList> ClaimAsync(std::vector<std::int64_t>) override {
    return Engine::Task<Orvex::Content::UserEntityReferenceList>::FromResult(nullptr);
  }
};

// Records only successful loads. An expected list of one false therefore shows that a missing list
// or failed read still arrives as a load, with the tile unlit, not through the other two
// callbacks.
class RecordingTile final : public IScrapbookTileView {
 public:
  std::vector<bool> heard;
  void DidLoadData(bool hasUnclaimedRewards) override { heard.push_back(hasUnclaimedRewards); }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

TEST(ScrapbookTilePresenter, LightsOnlyForAHeldBookRewardByTheTilesOwnTags) {
  Engine::Testing::EngineHarness engine;
  auto bus = std::make_shared<Orvex::Core::MessageBus>();
  auto source = std::make_shared<FakeUserRewardSource>();
  auto rewards = std::make_shared<Orvex::Content::RewardViewModelCollection>();
  // Rewards 1 and 3 carry tags that light the tile. Reward 2 is a book reward too, but its group
  // tag is not one the tile looks for, and reward 4 has nothing to do with the book.
  rewards->Add(1, Reward(1, 150, {kScrapbookPointsRewardTag}));
  rewards->Add(2, Reward(2, 11, {kScrapbookGroupRewardTag}));
  rewards->Add(3, Reward(3, 12, {kScrapbookTileGroupTag}));
  rewards->Add(4, Reward(4, 1, {"Season:Reset"}));
  struct Case {
    const char* name;
    UserRewardList list;
    bool fails;
    bool lit;
  };
  // The first row mixes an unrelated reward with a matching one, so one match is enough. The
  // failing row holds the same reward 1, so only the failure can explain its unlit tile.
  const std::vector<Case> cases = {
      {"a held points reward", UserRewards({{70, 4}, {71, 1}}), false, true},
      {"a group reward tagged only with the group tag", UserRewards({{72, 2}}), false, false},
      {"a reward with the tile's colon tag", UserRewards({{73, 3}}), false, true},
      {"another kind of reward", UserRewards({{74, 4}}), false, false},
      {"none held", UserRewards({}), false, false},
      {"no list", nullptr, false, false},
      {"a failed read", UserRewards({{71, 1}}), true, false},
  };
  for (const auto& c : cases) {
    auto tile = std::make_shared<RecordingTile>();
    auto presenter = std::make_shared<ScrapbookTilePresenter>(bus, source, rewards);
    presenter->Bind(tile);
    source->list = c.list;
    // Set on every row, so a failure does not carry over to the next one.
    source->failure = c.fails ? std::make_exception_ptr(Engine::Exception("down")) : nullptr;
    auto task = presenter->LoadDataAsync();
    ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 10)) << c.name;
    // Compares the whole list, so a second report from one load would fail as well.
    EXPECT_EQ(tile->heard, std::vector<bool>{c.lit}) << c.name;
    // The presenters share one bus, so each is unbound before the next row binds its own.
    presenter->Unbind();
  }

  auto tile = std::make_shared<RecordingTile>();
  auto presenter = std::make_shared<ScrapbookTilePresenter>(bus, source, rewards);
  presenter->Bind(tile);
  // The last row left a failure set; with it, the reloads below would report false.
  source->failure = nullptr;
  source->list = UserRewards({{71, 1}});
  // LoadDataAsync is not called for this tile, so both entries in its list come from the two
  // messages.
  bus->Publish(Orvex::Content::UserRewardsClaimedMessage{});
  bus->Publish(Orvex::Content::UserRewardsRefreshedMessage{});
  engine.RunFrames(2);
  EXPECT_EQ(tile->heard, (std::vector<bool>{true, true})) << "claims and refreshes reload the tile";
}

}  // namespace
}  // namespace VNT::Progression
