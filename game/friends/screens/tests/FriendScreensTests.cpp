// The friend list, the friends tab and the report screen against the stand-in: the ranked list with
// the own row and its reloads, the look-up of a user id with the copy and paste, the reward panel,
// the first tab, and the report mail.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetRegistry.h"
#include "engine/core/ExternalBrowser.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/friends/screens/presentation/FriendListViews.h"
#include "startup/OrvexSettings.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/FakeClipboard.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/presentation/tests/PresenterTestSupport.h"
#include "game/friends/screens/bootstrap/FriendsPresentationRegistrators.h"
#include "game/friends/screens/presentation/FriendList.h"
#include "game/friends/screens/presentation/FriendTab.h"
#include "game/friends/screens/presentation/FriendScreenTemplates.h"
#include "game/friends/screens/presentation/ReportUser.h"
#include "game/friends/screens/tests/FriendScreensTestSupport.h"
#include "game/friends/tests/FriendsTestSupport.h"
#include "game/leagues/presentation/IFranchiseCompareView.h"
#include "game/modes/data/MatchMode.h"
#include "startup/account/bootstrap/VNTAccountDependencyRegistrator.h"

namespace VNT::Friends::Testing {
namespace {

using Orvex::Core::DependencyContainer;

// The own franchise in every test here: the base fixture puts it in the session, the list
// fixture's franchise answer repeats it as 77, and the expected routes name it as franchiseId.
constexpr std::int64_t kFranchise = 77;

// Every route asked for: "IFranchiseLeagueCompareView franchiseId=77 otherFranchiseId=15 matchType=3".
class RouteRecorder final : public RoutingRequestRunner {
 public:
  // In the order of the calls. Only RouteToViewType writes here, so an empty list says nothing
  // about the other router methods.
  Strings routes;
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> p, Completion) override {
    // The parameters are read without a null check, so a route recorded here must come with a
    // dictionary holding all three keys under these types. The match mode is written as its
    // number, which lets a test tell the list's route (3) from the look-up's (2).
    routes.push_back(type->ShortName() + " franchiseId=" + std::to_string(p->At("franchiseId").As<std::int64_t>()) +
                     " otherFranchiseId=" + std::to_string(p->At("otherFranchiseId").As<std::int64_t>()) +
                     " matchType=" + std::to_string(static_cast<int>(p->At("matchType").As<Modes::MatchMode>())));
    return *this;
  }
};

// Writes each presenter callback as one line, so that a test compares order and number of
// callbacks in a single expectation: a load that reports twice, or in the wrong order, fails as
// clearly as a wrong count.
class RecordingListView final : public IFriendListView {
 public:
  Strings calls;
  FriendViewModelList rows;
  void DidLoadFriendData(std::int32_t friends, std::int32_t sent) override {
    calls.push_back("friend data " + std::to_string(friends) + " " + std::to_string(sent));
  }
  void DidLoadData(FriendViewModelList models, std::int64_t maxFriends) override {
    calls.push_back("data " + std::to_string(models.size()) + " of " + std::to_string(maxFriends));
    // Moved only after the line above has read the size; the other way round the count would be
    // taken from a moved-from list.
    rows = std::move(models);
  }
  void DidAddFriend(FriendViewModelPtr) override { calls.push_back("add"); }
  void DidRemoveFriend(std::int64_t) override { calls.push_back("remove"); }
  void DidFailToRemoveFriend(std::int64_t) override { calls.push_back("fail remove"); }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

// Does for the tab what the list recorder does for the list. A load becomes user id, highlight and
// reward id, as in "data 5501 highlighted 105", with "none" standing for a null reward.
class RecordingTabView final : public IFriendTabView {
 public:
  Strings calls;
  Orvex::Content::RewardViewModelPtr reward;
  void DidLoadData(std::int64_t userId, bool hasReward, Orvex::Content::RewardViewModelPtr r) override {
    calls.push_back("data " + std::to_string(userId) + (hasReward ? " highlighted" : " plain") + " " +
                    (r ? std::to_string(r->id) : std::string("none")));
    // Comes last because the text above still reads the id through the pointer.
    reward = std::move(r);
  }
  void DidFindUser() override { calls.push_back("found"); }
  void DidFindNoUser() override { calls.push_back("no user"); }
  void DidFailToFindUser() override { calls.push_back("not found"); }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

// An action whose result the test sets by hand. The value is read when the output is generated,
// not when the action is registered, so a test can change it between two loads of the same
// presenter.
template <class TOut, class TInterface>
class ListAction final : public Orvex::Actions::ScriptableActionOutput<TOut>, public TInterface {
 public:
  TOut value;

 protected:
  Engine::Task<TOut> GenerateOutputAsync() override { return Engine::Task<TOut>::FromResult(value); }
};
using UserRewards = ListAction<Orvex::Content::UserRewardList, Orvex::Content::IUserRewardGetAllAction>;
using Balances = ListAction<Orvex::Economy::BalanceList, Orvex::Economy::IBalanceGetAllAction>;

// One entry of the friends answer. The three ids differ on purpose: id is the friendship, the
// other two the user and the franchise. FriendJson(1, 2201, 11, 900) gives friendship 1 with user
// 2201 named "U2201" and franchise 11 at 900 tier points.
std::string FriendJson(std::int64_t id, std::int64_t userId, std::int64_t franchiseId, int tierPoints) {
  return R"({"id": )" + std::to_string(id) + R"(, "user": {"id": )" + std::to_string(userId) + R"(, "name": "U)" + std::to_string(userId) +
         R"("}, "franchise": {"id": )" + std::to_string(franchiseId) + R"(, "tierPoints": )" + std::to_string(tierPoints) + "}}";
}

// Common ground for the screen tests: real mappers and presenters out of the container, fed by
// collections and actions that the fixture holds itself. Because the container gets the same
// pointers the fixture keeps, a test can still change settings, rewards or balances after its
// presenter exists.
class FriendScreensTest : public FriendsTest {
 protected:
  void SetUp() override {
    FriendsTest::SetUp();
    auto& container = DependencyContainer::Instance();
    // The container gets the very bus that the recorders subscribe to further down; with another
    // one, toasts and routes published through the container would never reach them.
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    container.RegisterSingleton<Account::IUserViewModelMapper>(std::make_shared<Account::UserViewModelMapper>(user));
    container.RegisterSingleton<Account::IFranchiseViewModelMapper>(std::make_shared<Account::FranchiseViewModelMapper>(franchise));
    container.RegisterSingleton<Account::IFranchise>(franchise);
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    container.RegisterSingleton<Orvex::Content::IUserRewardGetAllAction>(userRewards);
    container.RegisterSingleton<Orvex::Content::IRewardViewModelCollection>(rewards);
    container.RegisterSingleton<Orvex::Economy::IBalanceGetAllAction>(balances);
    Account::VNTAccountDependencyRegistrator().Register(container);
    VNTSocialPresentationDependencyRegistrator().Register(container);
    // The own side of the comparisons. The 300 points equal those of two friends in the ranking
    // test, which is what puts the tie rule to work there.
    auto own = std::make_shared<Account::FranchiseViewModel>();
    own->id = kFranchise;
    own->tierPoints = 300;
    franchise->SetCurrent(own);
    // The limit behind "of 50" in the list's expectations. It is found by its name, and the test
    // of a failing load takes it away again.
    auto maxFriends = std::make_shared<Orvex::Content::SettingViewModel>();
    maxFriends->name = "MaxFriends";
    maxFriends->value = 50;
    settings->Add(maxFriends->name, maxFriends);
    Orvex::Core::MessageBus::Default()->Subscribe(toasts);
    Orvex::Core::MessageBus::Default()->Subscribe(router);
    Engine::Clipboard().Install(clipboard);
    // The list of opened addresses is static and outlives a test, so it is emptied here; the
    // report tests count its entries.
    Engine::ExternalBrowser::Reset();
  }
  void TearDown() override {
    // Undoes the global hooks of SetUp before the base fixture is taken down, so the next test
    // does not meet this test's clipboard or have its messages recorded by old subscribers.
    Engine::Clipboard().Install(nullptr);
    Orvex::Core::MessageBus::Default()->Unsubscribe(toasts);
    Orvex::Core::MessageBus::Default()->Unsubscribe(router);
    FriendsTest::TearDown();
  }
  // Joins id and text, so one comparison covers both, as in "Toast_Friend_Compare_Self
  // Friends/Toast_Friend_Compare_Self".
  Strings ToastIds() const {
    Strings ids;
    for (const auto& t : toasts->toasts) ids.push_back(t.message.id + " " + t.content.text);
    return ids;
  }
  // Waits for the task to end, so the expectations after it see the callbacks of the whole load.
  void Run(Engine::Task<void> task) { Await(std::move(task)); }

  // GoogleTest builds a new fixture object for each test, so these start empty every time and
  // nothing set by one test is left for the next.
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<UserRewards> userRewards = std::make_shared<UserRewards>();
  std::shared_ptr<Orvex::Content::RewardViewModelCollection> rewards = std::make_shared<Orvex::Content::RewardViewModelCollection>();
  std::shared_ptr<Balances> balances = std::make_shared<Balances>();
  std::shared_ptr<Orvex::Presentation::Testing::ToastRecorder> toasts = std::make_shared<Orvex::Presentation::Testing::ToastRecorder>();
  std::shared_ptr<RouteRecorder> router = std::make_shared<RouteRecorder>();
  std::shared_ptr<Engine::FakeClipboard> clipboard = std::make_shared<Engine::FakeClipboard>();
};

// ---- Friend list --------------------------------------------------------------------------------

class FriendListTest : public FriendScreensTest {
 protected:
  // The base fixture must be set up first, since the container is filled there. These answers are
  // the same for every load; the friends answer itself is left to each test, which must give it
  // before a load is started.
  void SetUp() override {
    FriendScreensTest::SetUp();
    Answer("GET", "api/v1/users/5501", R"({"id": 5501, "name": "Me"})");
    Answer("GET", "api/v1/users/5501/franchises", R"([{"id": 77, "tierPoints": 300}])");
    Answer("GET", "api/v1/user/friends/sentrequests", "[]");
    presenter = Get<IFriendListPresenter>();
    presenter->Bind(view);
  }
  std::shared_ptr<RecordingListView> view = std::make_shared<RecordingListView>();
  std::shared_ptr<IFriendListPresenter> presenter;
};

// Three friends make four rows because the own row is added to them. With 900, 300, 300 and the
// own 300 points, franchise 11 leads, 15 and 16 follow in the order of the answer, and 77 comes
// last: on equal points the own row gives way. "friend data" still counts three, as it reports
// friends and not rows.
TEST_F(FriendListTest, FriendsAreRankedByTierPointsWithTheOwnRowBehindEqualPoints) {
  Answer("GET", "api/v1/users/5501/friends",
         "[" + FriendJson(1, 2201, 11, 900) + "," + FriendJson(2, 2202, 15, 300) + "," + FriendJson(3, 2203, 16, 300) + "]");
  Run(presenter->LoadDataAsync());
  EXPECT_EQ(view->calls, (Strings{"friend data 3 0", "data 4 of 50"}));
  ASSERT_EQ(view->rows.size(), 4u);
  std::vector<std::int64_t> franchises;
  // A row without a franchise becomes -1, so the comparison below fails with a readable list
  // instead of a null access.
  for (const auto& row : view->rows) franchises.push_back(row->franchise ? row->franchise->id : -1);
  EXPECT_EQ(franchises, (std::vector<std::int64_t>{11, 15, 16, 77}));
  EXPECT_TRUE(view->rows[3]->isOwn);
  // The own row stands for no friendship, hence the id 0.
  EXPECT_EQ(view->rows[3]->id, 0);
  EXPECT_FALSE(view->rows[1]->isOwn);
  EXPECT_NE(Get<IFriendListPresenter>(), presenter) << "a new presenter for every screen";
}

// The own row is added only when there is at least one friend; otherwise this would read "data 1
// of 50". The friend counts are reported all the same, ahead of the empty state.
TEST_F(FriendListTest, NoFriendsShowTheEmptyStateNotTheOwnRowAlone) {
  Answer("GET", "api/v1/users/5501/friends", "[]");
  Run(presenter->LoadDataAsync());
  EXPECT_EQ(view->calls, (Strings{"friend data 0 0", "no data"}));
}

// The counts reach the view before the limit is needed, so "friend data 1 0" still appears and
// only the list itself fails. A view must therefore cope with counts that are followed by a
// failure.
TEST_F(FriendListTest, AMissingFriendLimitFailsTheLoadWithoutAToast) {
  settings->Clear();
  Answer("GET", "api/v1/users/5501/friends", "[" + FriendJson(1, 2201, 11, 900) + "]");
  Run(presenter->LoadDataAsync());
  EXPECT_EQ(view->calls, (Strings{"friend data 1 0", "failed"}));
  EXPECT_TRUE(toasts->toasts.empty()) << "logged, no toast";
}

TEST_F(FriendListTest, TappingOpensTheDuelComparisonExceptForTheOwnRow) {
  // The tapped id is the session's own franchise, so the tap ends in a toast and nothing is
  // routed. The second tap, on 15, does the reverse: a route, and the toast count stays at one.
  presenter->OpenFranchiseCompare(kFranchise);
  EXPECT_EQ(ToastIds(), (Strings{"Toast_Friend_Compare_Self Friends/Toast_Friend_Compare_Self"}));
  EXPECT_TRUE(router->routes.empty());
  presenter->OpenFranchiseCompare(15);
  EXPECT_EQ(router->routes, (Strings{"IFranchiseCompareView franchiseId=77 otherFranchiseId=15 matchType=3"}));
  EXPECT_EQ(toasts->toasts.size(), 1u);
}

// Binding is enough to listen: no load is started by hand here. Each reload makes two callbacks,
// "friend data 1 0" and "data 2 of 50", which is why the counts go 2, 4, 6.
TEST_F(FriendListTest, EachFriendMessageReloadsWhileBoundAndNoneAfterTheUnbind) {
  Answer("GET", "api/v1/users/5501/friends", "[" + FriendJson(1, 2201, 11, 900) + "]");
  auto bus = Orvex::Core::MessageBus::Default();
  bus->Publish(FriendCreatedMessage{});
  // Each reload is waited for before the next message goes out, so every message has to account
  // for its own two callbacks and loads cannot overlap.
  EXPECT_TRUE(engine.PumpUntil([&] { return view->calls.size() == 2; }));
  bus->Publish(FriendDeletedMessage{});
  EXPECT_TRUE(engine.PumpUntil([&] { return view->calls.size() == 4; }));
  bus->Publish(FriendRequestAcceptedMessage{});
  EXPECT_TRUE(engine.PumpUntil([&] { return view->calls.size() == 6; }));
  EXPECT_EQ(view->calls.back(), "data 2 of 50");
  presenter->Unbind();
  // Clears the requests of the three reloads, so that whatever is recorded from here on comes from
  // messages after the unbind.
  server.ClearRecord();
  bus->Publish(FriendCreatedMessage{});
  bus->Publish(FriendDeletedMessage{});
  bus->Publish(FriendRequestAcceptedMessage{});
  // Something that must not happen cannot be waited for, so a few frames are run to give an
  // unwanted reload time to show up as a request or a callback.
  engine.RunFrames(10);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(view->calls.size(), 6u);
}

// ---- Friends tab --------------------------------------------------------------------------------

class FriendTabTest : public FriendScreensTest {
 protected:
  void SetUp() override {
    FriendScreensTest::SetUp();
    presenter = Get<IFriendTabPresenter>();
    presenter->Bind(view);
  }
  std::shared_ptr<RecordingTabView> view = std::make_shared<RecordingTabView>();
  std::shared_ptr<IFriendTabPresenter> presenter;
};

// Walks through the three ends of a look-up on one presenter. The own id is caught before any
// request, an unknown id costs one request and a toast, and a hit opens the comparison without a
// toast, so just two toasts are left at the end.
TEST_F(FriendTabTest, ALookUpFindsAnotherUsersFranchiseAndNeverAsksForTheOwnId) {
  Run(presenter->FindUserAsync(kUser));
  EXPECT_EQ(view->calls, (Strings{"no user"}));
  EXPECT_TRUE(Calls().empty());

  Run(presenter->FindUserAsync(8888));  // the stand-in knows no such user: 404
  EXPECT_EQ(Calls(), (Strings{"GET api/v1/users/8888/franchises"}));
  EXPECT_EQ(view->calls.back(), "not found");

  // The user id serves only for the request. The route takes the franchise id from the answer, so
  // looking up user 2207 opens a comparison with 15.
  Answer("GET", "api/v1/users/2207/franchises", R"([{"id": 15, "name": "Bears"}])");
  Run(presenter->FindUserAsync(2207));
  EXPECT_EQ(view->calls.back(), "found");
  EXPECT_EQ(router->routes, (Strings{"IFranchiseCompareView franchiseId=77 otherFranchiseId=15 matchType=2"}));
  EXPECT_EQ(ToastIds(), (Strings{"Toast_Friend_Same_User Friends/Toast_Friend_Same_User",
                                 "Toast_Friend_User_Not_Found Friends/Toast_Friend_User_Not_Found"}));
}

TEST_F(FriendTabTest, SearchTextThatIsNoUserIdEndsTheSearchAsAnUnknownUserWithoutARequest) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> id;
  };
  // The largest 64-bit value, 9223372036854775807, is still an id. The 20-digit number is beyond
  // it and must give no id rather than wrap round to some other user. An empty text, a letter
  // after the digits and a minus sign are refused as well.
  const std::vector<Case> cases = {{"2207", 2207},
                                   {"9223372036854775807", 9223372036854775807},
                                   {"12345678901234567890", std::nullopt},
                                   {"", std::nullopt},
                                   {"12a", std::nullopt},
                                   {"-5", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(FriendSearch::ParseUserId(c.text), c.id) << c.text;
  server.ClearRecord();
  // Text that gives no id is passed on as 0, which the presenter treats as an unknown user: same
  // callback and toast as after a 404, but no request.
  Run(presenter->FindUserAsync(FriendSearch::ParseUserId("12345678901234567890").value_or(0)));
  EXPECT_EQ(view->calls, (Strings{"not found"}));
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(ToastIds(), (Strings{"Toast_Friend_User_Not_Found Friends/Toast_Friend_User_Not_Found"}));
}

TEST_F(FriendTabTest, CopyPutsThePlainUserIdOnTheClipboardAndPasteKeepsTheDigitsWithinTheLimit) {
  presenter->DidTapCopyUserId();
  EXPECT_EQ(clipboard->Copies(), (Strings{"5501"}));
  EXPECT_EQ(ToastIds(), (Strings{"Toast_Friend_CopyUserId Friends/Toast_Friend_CopyUserId"}));
  // The limit is applied to the pasted text first and the digits are picked out afterwards: six
  // characters of "ab12cd3456" are "ab12cd", which leaves "12". Filtering first would give
  // "123456".
  EXPECT_EQ(FriendSearch::DigitsOfPaste("ab12cd3456", 6), "12");
  EXPECT_EQ(FriendSearch::DigitsOfPaste("none here", 6), "");
  EXPECT_EQ(FriendSearch::DigitsOfPaste("x 1 2 3 4", 20), "1234");
  // In UTF-8 each ä takes two bytes, so a limit of three bytes would end inside the second ä and
  // leave no digit at all. Three characters reach as far as the 1.
  EXPECT_EQ(FriendSearch::DigitsOfPaste("ää12", 3), "1") << "the limit counts characters";
}

// Two sources compete for one panel. A reward waiting for the user is shown highlighted; without
// one, the invite balance picks the first milestone it has not gone beyond, shown plain. The table
// below covers both, and the case where neither has anything to show.
TEST_F(FriendTabTest, TheRewardPanelShowsAWaitingRewardFirstElseTheNextMilestone) {
  auto reward = [&](std::int64_t id, const char* tag, int result, std::int64_t definitionId = 0) {
    auto model = std::make_shared<Orvex::Content::RewardViewModel>();
    model->id = id;
    model->tags = {tag};
    model->result = result;
    // With definitionId left at 0 the definition stays null, as for the invite milestones. Only
    // the register reward gets one, so it can be found by a definition id that differs from its
    // own id.
    if (definitionId) {
      model->definition = std::make_shared<Orvex::Content::RewardDefinition>();
      model->definition->id = definitionId;
    }
    rewards->Add(id, model);
  };
  reward(101, "Friend:Invite", 1);
  reward(103, "Friend:Invite", 3);
  reward(105, "Friend:Invite", 5);
  reward(200, "Friend:Register", 0, 900);
  // Gives a list even when no ids are passed: "nothing waiting" is an empty list, not a null one.
  // Only rewardId differs between the entries.
  auto waiting = [&](std::vector<std::int64_t> ids) {
    auto list = std::make_shared<std::vector<Orvex::Content::UserRewardPtr>>();
    for (auto id : ids) list->push_back(std::make_shared<Orvex::Content::UserReward>(Orvex::Content::UserReward{.id = 1, .rewardId = id}));
    userRewards->value = list;
  };
  auto invites = [&](std::int64_t amount) {
    auto balance = std::make_shared<Orvex::Economy::Balance>(1, 14);
    balance->amount = amount;
    balances->value = std::make_shared<std::vector<Orvex::Economy::BalancePtr>>(1, balance);
  };
  struct Case {
    const char* name;
    std::vector<std::int64_t> waiting;
    std::int64_t invites;
    std::string shown;
  };
  // Balance 3 shows 103, whose result is 3, so a milestone just reached still counts as the next.
  // In the third case 900 is the definition id of reward 200, and that reward goes before the
  // waiting 105. Balance 6 lies beyond the last milestone, 5, so the panel gets no reward.
  const std::vector<Case> cases = {
      {"balance 3, nothing waiting", {}, 3, "data 5501 plain 103"},
      {"milestone 5 waiting", {105}, 3, "data 5501 highlighted 105"},
      {"register reward waiting too", {105, 900}, 3, "data 5501 highlighted 200"},
      {"all passed", {}, 6, "data 5501 plain none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    waiting(c.waiting);
    invites(c.invites);
    // The same presenter serves all cases, so old callbacks are cleared, and each load has to
    // follow the values set just above rather than what the load before it found.
    view->calls.clear();
    Run(presenter->LoadDataAsync());
    EXPECT_EQ(view->calls, (Strings{c.shown}));
  }
}

// The number 2 and the text "1" both name a tab. A missing entry and a text that is not a number
// give no tab at all instead of falling back to the first, so the choice of a default stays with
// the caller.
TEST_F(FriendTabTest, TheFirstTabComesFromTheRoutesNumberOrText) {
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  EXPECT_EQ(FriendSearch::InitialTab(context), std::nullopt);
  context->Set("initialtabindex", Orvex::Core::Value(std::int32_t{2}));
  EXPECT_EQ(FriendSearch::InitialTab(context), IFriendTabView::Tabs::Requests);
  context->Set("initialtabindex", Orvex::Core::Value(std::string("1")));
  EXPECT_EQ(FriendSearch::InitialTab(context), IFriendTabView::Tabs::Suggested);
  context->Set("initialtabindex", Orvex::Core::Value(std::string("one")));
  EXPECT_EQ(FriendSearch::InitialTab(context), std::nullopt);
}

// ---- Report -------------------------------------------------------------------------------------

TEST(ReportUserTest, SendingNeedsMoreThanTwentyUtf16UnitsAndTheMailIsEscapedAsUriData) {
  // Each of these characters is one code point, four UTF-8 bytes and two UTF-16 units. Twelve of
  // them make 24 units and pass the minimum; counted as code points they would be 12 and fail.
  std::string outside;
  for (int i = 0; i < 12; ++i) outside += "\xF0\x9F\x98\x80";  // U+1F600, two units each
  EXPECT_EQ(Report::Utf16Length(outside), 24u);
  EXPECT_GE(Report::Utf16Length(outside), Report::kMinimumDescriptionLength);
  EXPECT_LT(Report::Utf16Length("short"), Report::kMinimumDescriptionLength);
  // Twenty units are too few and twenty-one are enough, so these two lines together pin the
  // minimum at 21.
  EXPECT_LT(Report::Utf16Length("12345678901234567890"), Report::kMinimumDescriptionLength);
  EXPECT_GE(Report::Utf16Length("123456789012345678901"), Report::kMinimumDescriptionLength);

  // The names and the description contain the characters that have a meaning in an address: &, ?,
  // = and a line break. Left as they are, "Ann & Bob?" would cut the body short at its &. The ä
  // has to appear as its two UTF-8 bytes, %C3%A4.
  const std::string address = Report::MailAddress("moderation@quorvane.com", 5501, 2207, "Ann & Bob?", "Q=1", "Spam\nlinks \xC3\xA4");
  EXPECT_EQ(address.rfind("mailto:moderation@quorvane.com?subject=VNT%20Report%20objectionable%20content&body=", 0), 0u) << address;
  // The 6 is the length of "&body=", so the body starts right behind the equals sign.
  const std::string body = address.substr(address.find("&body=") + 6);
  EXPECT_EQ(body.rfind("Reporter%20Id%3A%205501%0A%20Reported%20Id%3A%202207%20%0A", 0), 0u) << body;
  for (const char* piece : {"Ann%20%26%20Bob%3F", "Q%3D1", "Spam%0Alinks%20%C3%A4"}) EXPECT_NE(body.find(piece), std::string::npos) << piece;
  // The first ? and the first & in the whole address must be the ones that begin the subject and
  // the body, so nothing ahead of them starts a field too early.
  EXPECT_EQ(address.find('?'), address.find("?subject="));
  EXPECT_EQ(address.find('&'), address.find("&body="));

  Engine::ExternalBrowser::Reset();
  // Ties the two halves together: what the report composes must also be accepted by the browser's
  // own check of mail addresses. The refused ones show what that check rejects: two recipients, a
  // raw space, a recipient without @ and one with two.
  EXPECT_TRUE(Engine::ExternalBrowser::OpenURL(address));
  EXPECT_EQ(Engine::ExternalBrowser::OpenedURLs(), (Strings{address}));
  for (const char* refused : {"mailto:a@b.invalid,c@d.invalid", "mailto:a@b.invalid?subject=a b", "mailto:nobody", "mailto:a@b@c.invalid"})
    EXPECT_FALSE(Engine::ExternalBrowser::OpenURL(refused)) << refused;
  // This test has no fixture to tidy up after it, so it clears the static record itself.
  Engine::ExternalBrowser::Reset();
}

}  // namespace
}  // namespace VNT::Friends::Testing

// ---- Views --------------------------------------------------------------------------------------

namespace VNT::Friends::Testing {
namespace {

// Without a parent the object is a root, which the caller has to destroy; with one, it belongs to
// the tree of that root.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Notes which state the cell asks for, in order. The list is held by a shared pointer, so the test
// can read it through its own handle on the style.
class RecordingStyle final : public Orvex::UI::StyleBootstrap::BaseStyleData {
 public:
  std::shared_ptr<std::vector<Orvex::UI::StyleBootstrap::State>> states = std::make_shared<std::vector<Orvex::UI::StyleBootstrap::State>>();
  void ApplyStyles(Orvex::UI::StyleBootstrap::State state) override { states->push_back(state); }
};

FriendViewModelPtr Row(std::int64_t id, std::int64_t franchiseId, bool own = false) {
  auto row = std::make_shared<FriendViewModel>();
  row->id = id;
  row->isOwn = own;
  row->franchise = std::make_shared<Account::FranchiseViewModel>();
  row->franchise->id = franchiseId;
  return row;
}

TEST(FriendListViewTest, RowsAreRankedTheOwnRowHighlightedAndOnlyItemsRaiseASelection) {
  // These tests use no fixture, so the engine is started here. It is declared first and therefore
  // outlives the objects below, which are destroyed by hand at the end.
  Engine::Testing::EngineHarness engine;
  auto root = Ui("Cell");
  auto cell = root->AddComponent<FriendListCollectionViewCell>();
  auto style = root->AddComponent<Orvex::UI::StyleBootstrap>();
  auto recording = std::make_shared<RecordingStyle>();
  // The style and the rank text are wired by hand because no template builds this cell; both must
  // be in place before the first Configure.
  style->_styleData = std::vector<std::shared_ptr<Orvex::UI::StyleBootstrap::BaseStyleData>>{recording};
  cell->_styleBootstrap = style.get();
  cell->_rankTextView = Ui("Rank", root.get())->AddComponent<Orvex::UI::UITextView>().get();
  Orvex::CollectionView::IndexPath path;
  path.type = Orvex::CollectionView::UICollectionViewCellType::Cell;
  path.row = 3;
  cell->Configure(Row(0, kFranchise, true), path, false);
  path.row = 1;
  // The same cell is configured a second time, as happens when a list reuses it. The highlight of
  // the own row must be taken back, hence Default after Highlighted.
  cell->Configure(Row(2, 15), path, false);
  EXPECT_EQ(*recording->states, (std::vector<Orvex::UI::StyleBootstrap::State>{Orvex::UI::StyleBootstrap::State::Highlighted,
                                                                                Orvex::UI::StyleBootstrap::State::Default}));
  // Rows count from 0 and ranks from 1, so row 1 shows "2".
  EXPECT_EQ(cell->_rankTextView.get()->text(), "2");

  auto listObject = Ui("List");
  auto list = listObject->AddComponent<FriendListCollectionView>();
  auto rows = std::make_shared<std::vector<FriendViewModelPtr>>(std::vector<FriendViewModelPtr>{Row(1, 11), Row(2, 15), Row(0, kFranchise, true)});
  list->SetDataSource(rows);
  std::vector<std::int64_t> selected;
  list->onFriendSelected.Add([&](FriendViewModelPtr row) { selected.push_back(row->franchise->id); });
  Orvex::CollectionView::IndexPath header;
  header.type = Orvex::CollectionView::UICollectionViewCellType::Header;
  // The header goes first, while nothing has been selected, so a wrongly raised event cannot be
  // mistaken for the selection of the row.
  list->DidSelectItem(*cell, header);
  EXPECT_TRUE(selected.empty()) << "a header does nothing";
  list->DidSelectItem(*cell, path);
  EXPECT_EQ(selected, (std::vector<std::int64_t>{15}));
  EXPECT_FLOAT_EQ(list->SizeForItemAtIndexPath(path).y, 96.0f);
  EXPECT_FLOAT_EQ(list->SizeForItemAtIndexPath(header).y, 70.0f);
  Engine::DestroyImmediate(root.get());
  Engine::DestroyImmediate(listObject.get());
}

class ReportScreenTest : public FriendScreensTest {
 protected:
  // A report screen opened with `context`, its send button and description woken.
  void Open(std::shared_ptr<Orvex::Core::Dictionary> context) {
    // Kept inactive while it is put together. SetActive(true) comes last, when the fields are
    // wired and the context is set, so the screen does not start half built; the two frames after
    // it let it settle before a test looks at the button.
    root = Ui("Report");
    root->SetActive(false);
    auto buttonObject = Ui("Send", root.get());
    auto rootGroup = buttonObject->AddComponent<Engine::CanvasGroup>();
    auto contentGroup = Ui("Content", buttonObject.get())->AddComponent<Engine::CanvasGroup>();
    send = buttonObject->AddComponent<UI::BaseButton>();
    send->_rootCanvasGroup = rootGroup.get();
    send->_contentCanvasGroup = contentGroup.get();
    // Gives the button an entry for each colour from 0 to 7, with no style behind it.
    for (int color = 0; color <= 7; ++color) send->_styles.push_back({static_cast<UI::BaseButton::ButtonColor>(color), nullptr});
    view = root->AddComponent<ReportUserView>();
    view->sendReportButton = send.get();
    input = Ui("Description", root.get())->AddComponent<Orvex::UI::BaseInputView>();
    view->descriptionInputView = input.get();
    controller = root->AddComponent<ReportUserViewController>();
    controller->view = view;
    controller->SetContext(std::move(context));
    root->SetActive(true);
    engine.RunFrames(2);
  }
  void TearDown() override {
    // The screen goes before the container, bus and clipboard that the base fixtures take down.
    // The root is null when a test never opened a screen.
    if (root) Engine::DestroyImmediate(root.get());
    FriendScreensTest::TearDown();
  }
  // The names contain &, ? and =, so a report sent from the screen also exercises the escaping. A
  // new dictionary is made on each call, so a test may remove an entry from its own copy.
  std::shared_ptr<Orvex::Core::Dictionary> Reported() {
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    auto reported = std::make_shared<Account::UserViewModel>();
    reported->id = 2207;
    reported->name = "Ann & Bob?";
    auto franchiseModel = std::make_shared<Account::FranchiseViewModel>();
    franchiseModel->name = "Q=1";
    context->Set("user", Orvex::Core::Value(reported));
    context->Set("franchise", Orvex::Core::Value(franchiseModel));
    return context;
  }
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<UI::BaseButton> send;
  std::shared_ptr<ReportUserView> view;
  std::shared_ptr<Orvex::UI::BaseInputView> input;
  std::shared_ptr<ReportUserViewController> controller;
};

TEST_F(ReportScreenTest, ALongEnoughDescriptionEnablesSendingWhichOpensTheMail) {
  // The recipient comes from these settings, so they must be registered before the report is sent;
  // the expectation below reads the address from the same place.
  Engine::AssetRegistry::Register<Startup::OrvexSettings>("OrvexSettings", [] { return std::make_shared<Startup::OrvexSettings>(); });
  Open(Reported());
  EXPECT_FALSE(send->interactable());
  input->SetText("short");
  EXPECT_FALSE(send->interactable());
  // 26 UTF-16 units with the line break and the ä, so above the minimum of 21.
  input->SetText("Spam\nlinks \xC3\xA4 and more text");
  EXPECT_TRUE(send->interactable());
  controller->HandleOnSendReport();
  const auto opened = Engine::ExternalBrowser::OpenedURLs();
  ASSERT_EQ(opened.size(), 1u);
  // rfind with position 0 is a test for the beginning: it finds the text only if the address
  // starts with it.
  EXPECT_EQ(opened[0].rfind("mailto:" + Startup::OrvexSettings::instance()->emailAddress + "?subject=", 0), 0u) << opened[0];
  EXPECT_NE(opened[0].find("Reporter%20Id%3A%205501%0A%20Reported%20Id%3A%202207%20%0A"), std::string::npos) << opened[0];
}

// The screen made from its template: whom it reports shown by name, sending off until the
// description is longer than 20 characters, and a quick second tap on send composing nothing more.
TEST_F(ReportScreenTest, TheTemplateShowsWhomItReportsAndTwoQuickTapsHandOverOneReport) {
  Engine::AssetRegistry::Register<Startup::OrvexSettings>("OrvexSettings", [] { return std::make_shared<Startup::OrvexSettings>(); });
  // Uses the fixture's own pointers, so TearDown destroys this tree as it would one made by Open.
  root = MakeReportUserTemplate();
  view = root->GetComponent<ReportUserView>();
  controller = root->GetComponent<ReportUserViewController>();
  ASSERT_TRUE(view && controller);
  // Stops here if the template left a reference unset, since the lines below use the button and
  // the input without checking them.
  ASSERT_TRUE(view->sendReportButton.get() && view->descriptionInputView.get() && view->_userBindableView.get() &&
              view->_franchiseBindableView.get());
  controller->SetContext(Reported());
  engine.RunFrames(2);
  Strings names;
  // Asks for inactive children too, and keeps only the texts on objects called "Name": the user's
  // comes first, then the franchise's.
  for (const auto& text : root->GetComponentsInChildren<Orvex::UI::UITextView>(true))
    if (text->GetGameObject()->Name() == "Name") names.push_back(text->text());
  EXPECT_EQ(names, (Strings{"Ann & Bob?", "Q=1"}));
  auto* sendButton = view->sendReportButton.get();
  auto* description = view->descriptionInputView.get();
  EXPECT_FALSE(sendButton->interactable());
  description->SetText(std::string(20, 'x'));
  EXPECT_FALSE(sendButton->interactable()) << "twenty characters are not enough";
  description->SetText(std::string(21, 'x'));
  EXPECT_TRUE(sendButton->interactable());
  // No frame runs between the two clicks, so the second has to be stopped by something the first
  // click changed at once, not by a later refresh of the button.
  sendButton->onClick.Raise();
  sendButton->onClick.Raise();
  const auto opened = Engine::ExternalBrowser::OpenedURLs();
  ASSERT_EQ(opened.size(), 1u) << "one report per screen";
  EXPECT_NE(opened[0].find("Reported%20Id%3A%202207%20%0AHead%20Coach%20Name%3A%20Ann%20%26%20Bob%3F"), std::string::npos) << opened[0];
}

TEST_F(ReportScreenTest, WithoutAUserOrFranchiseSendingStaysOff) {
  auto context = Reported();
  context->Remove("franchise");
  Open(context);
  // 41 characters, well above the minimum, so only the missing franchise can be what keeps the
  // button off.
  input->SetText("a description that is long enough to send");
  EXPECT_FALSE(send->interactable());
  // Called directly, past the disabled button: the handler has to check for itself that there is
  // someone to report, and must open no mail.
  controller->HandleOnSendReport();
  EXPECT_TRUE(Engine::ExternalBrowser::OpenedURLs().empty());
}

}  // namespace
}  // namespace VNT::Friends::Testing
