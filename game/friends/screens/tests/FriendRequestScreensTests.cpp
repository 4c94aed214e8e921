// The request list and the suggested list: their loads, operations and messages against the
// stand-in (scripted where a case needs exact expiries), their collection views and the countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/buttons/BaseButton.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/presentation/tests/PresenterTestSupport.h"
#include "framework/services/RemoteTextureDataSource.h"
#include "framework/services/memory/RemoteTextureCachedDataSource.h"
#include "framework/ui/components/UITextView.h"
#include "game/friends/screens/bootstrap/FriendsPresentationRegistrators.h"
#include "game/friends/screens/presentation/FriendRequestList.h"
#include "game/friends/screens/presentation/FriendSuggestedList.h"
#include "game/friends/screens/tests/FriendScreensTestSupport.h"
#include "game/friends/tests/FriendsTestSupport.h"
#include "game/leagues/presentation/IFranchiseCompareView.h"
#include "game/modes/data/MatchMode.h"
#include "startup/account/bootstrap/VNTAccountDependencyRegistrator.h"

namespace VNT::Friends::Testing {
namespace {

using Orvex::Core::DependencyContainer;
using Section = IFriendRequestListView::Section;

// The signed-in side of every comparison route: SetUp makes it the current franchise, so a
// recorded route starts with 77 and the tapped franchise's id follows.
constexpr std::int64_t kFranchise = 77;
// Unix seconds, like the expiries built from it. The scripted requests are placed around this
// moment, for instance kNow - 1 for a lapsed one and kNow + 60 for an open one.
constexpr std::int64_t kNow = 1'800'000'000;

// "IFranchiseCompareView 77 15 2" for every route asked for.
class Routes final : public RoutingRequestRunner {
 public:
  Strings routes;
  // Flattens the type name and three parameters into one string, so a test can compare a whole
  // route at once. The match type is written as its enum's number. The completion is left unnamed
  // and isn't called, so a caller waiting for the route to finish would get no answer from this
  // double.
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> p, Completion) override {
    routes.push_back(type->ShortName() + " " + std::to_string(p->At("franchiseId").As<std::int64_t>()) + " " +
                     std::to_string(p->At("otherFranchiseId").As<std::int64_t>()) + " " +
                     std::to_string(static_cast<int>(p->At("matchType").As<Modes::MatchMode>())));
    return *this;
  }
};

// A null row is written as -1 instead of being dereferenced, so rows 3, 4 and null give "3 4 -1".
// No rows give an empty string, which the data line shows as "[]".
std::string Ids(const FriendRequestViewModelList& rows) {
  std::string out;
  for (const auto& row : rows) out += (out.empty() ? "" : " ") + std::to_string(row ? row->id : -1);
  return out;
}

// Turns each callback into one string in order of arrival, so a single comparison checks which
// callbacks came, how often, in what order and with which arguments. A callback that should not
// have come shows up as an extra entry.
class RecordingRequestView final : public IFriendRequestListView {
 public:
  Strings calls;
  // Holds the rows of the latest load and nothing older. Tests look into it for details the
  // strings leave out, such as expiries, users and franchises.
  Sections sections;
  void DidLoadFriendData(std::int32_t friends, std::int32_t sent) override {
    calls.push_back("friend data " + std::to_string(friends) + " " + std::to_string(sent));
  }
  void DidLoadData(Sections models, std::int64_t max) override {
    // The string has to be built before the move on the next line, because afterwards the
    // parameter no longer holds the rows to be listed.
    calls.push_back("data [" + Ids(models[Section::Received]) + "] [" + Ids(models[Section::Sent]) + "] of " + std::to_string(max));
    sections = std::move(models);
  }
  void DidCreateRequest(FriendRequestViewModelPtr model) override { calls.push_back("created " + std::to_string(model ? model->id : -1)); }
  void DidCancelRequest(std::int64_t id) override { calls.push_back("cancelled " + std::to_string(id)); }
  void DidFailToCancelRequest(std::int64_t id) override { calls.push_back("cancel failed " + std::to_string(id)); }
  void DidAcceptRequest(std::int64_t id) override { calls.push_back("accepted " + std::to_string(id)); }
  void DidFailToAcceptRequest(std::int64_t id) override { calls.push_back("accept failed " + std::to_string(id)); }
  void DidRejectRequest(std::int64_t id) override { calls.push_back("rejected " + std::to_string(id)); }
  void DidFailToRejectRequest(std::int64_t id) override { calls.push_back("reject failed " + std::to_string(id)); }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

// Writes each section as its identifier and its rows as user id and rank, for example "league
// [3100#1 3400#2]". A section without rows still appears, as "friends []", so an emptied section
// can be told from one that isn't there. A row without a user prints -1, but the row pointer
// itself must not be null.
std::string Show(const FriendSuggestionSections& sections) {
  std::string out;
  for (const auto& [identifier, rows] : sections) {
    out += (out.empty() ? "" : " ") + identifier + " [";
    for (std::size_t i = 0; i < rows.size(); ++i)
      out += (i ? " " : "") + std::to_string(rows[i]->user ? rows[i]->user->id : -1) + "#" + std::to_string(rows[i]->rank);
    out += "]";
  }
  return out;
}

// The suggested list's counterpart of the recorder above. Its created and failed entries carry a
// user's id rather than a request's, since a suggestion has no request yet. Rows are kept as text
// alone, which is why the ranks are part of it.
class RecordingSuggestedView final : public IFriendSuggestedListView {
 public:
  Strings calls;
  void DidLoadFriendData(std::int32_t friends, std::int32_t sent) override {
    calls.push_back("friend data " + std::to_string(friends) + " " + std::to_string(sent));
  }
  void DidLoadData(FriendSuggestionSections models) override { calls.push_back("data " + Show(models)); }
  void DidCreateRequest(std::int64_t id) override { calls.push_back("created " + std::to_string(id)); }
  void DidFailToCreateRequest(std::int64_t id) override { calls.push_back("create failed " + std::to_string(id)); }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

// A provider answering fixed users.
class UsersProvider final : public Orvex::Actions::ScriptableActionOutput<FriendSuggestionList>, public IFriendSuggestionProvider {
 public:
  // The name is what the provider answers as its identifier, and it comes back as the section's
  // name in the loaded data. The order of the users is the order in which ranks are later counted.
  UsersProvider(std::string name, std::vector<std::int64_t> users) : _name(std::move(name)), _users(std::move(users)) {}
  std::string identifier() const override { return _name; }

 protected:
  // Builds new suggestions on each run, so nothing a load does to them carries over into the next
  // one. The task is already completed when returned. Rank is left unset here, which makes the
  // ranks seen in the view the work of the code under test.
  Engine::Task<FriendSuggestionList> GenerateOutputAsync() override {
    auto list = std::make_shared<std::vector<FriendSuggestionPtr>>();
    for (auto id : _users) {
      auto s = std::make_shared<FriendSuggestion>();
      s->user = UserWithId(id);
      s->franchise = std::make_shared<Account::Franchise>();
      // Same convention as in the JSON helpers: the franchise's id is the user's plus one, so user
      // 3400 has franchise 3401. Different numbers make a mix-up of the two ids visible.
      s->franchise->id = id + 1;
      list->push_back(s);
    }
    return Engine::Task<FriendSuggestionList>::FromResult(list);
  }

 private:
  std::string _name;
  std::vector<std::int64_t> _users;
};

std::string RequestJson(std::int64_t id, std::int64_t userId, std::int64_t expires) {
  // The franchise id is derived from the user, so user 3003 comes with franchise 3004. Ids are
  // joined in as plain numbers, and the closing braces end first the franchise and then the
  // request.
  return R"({"id": )" + std::to_string(id) + R"(, "expirationTimestamp": )" + std::to_string(expires) + R"(, "user": {"id": )" +
         std::to_string(userId) + R"(}, "franchise": {"id": )" + std::to_string(userId + 1) + "}}";
}
std::string FriendJson(std::int64_t id, std::int64_t userId) {
  // A friend has the shape of a request without the expiry; the leading id is the friendship's own
  // and differs from the user's.
  return R"({"id": )" + std::to_string(id) + R"(, "user": {"id": )" + std::to_string(userId) + R"(}, "franchise": {"id": )" +
         std::to_string(userId + 1) + "}}";
}
// Shared ground for both lists. It registers the presentation layer over test-owned collaborators
// in the process-wide container, and keeps those collaborators as members so that a test can
// change settings, add providers or read toasts and routes while the presenter uses the same
// objects.
class RequestScreensTest : public FriendsTest {
 protected:
  void SetUp() override {
    FriendsTest::SetUp();
    auto& container = DependencyContainer::Instance();
    // The default bus is registered itself, not a fresh one, so messages the tests publish on the
    // default bus reach the presenters resolved from the container.
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    container.RegisterSingleton<Account::IUserViewModelMapper>(std::make_shared<Account::UserViewModelMapper>(user));
    container.RegisterSingleton<Account::IFranchiseViewModelMapper>(std::make_shared<Account::FranchiseViewModelMapper>(franchise));
    container.RegisterSingleton<Account::IFranchise>(franchise);
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(Orvex::Core::ServerDateTime::Instance());
    // Fixes the server's time at kNow before anything is loaded, so a request with an expiry of
    // kNow - 1 counts as lapsed whatever the machine's date is.
    SetServerNow(kNow);
    // The ids are chosen to fit the suggested list's scripted connections: 2207 becomes a friend,
    // 3200 has been sent a request and 3300 has sent one. That leaves 3100 and 3400. User 3400 is
    // in the second provider too, to show how one user in two sections is handled.
    providers->Add(std::make_shared<UsersProvider>("league", std::vector<std::int64_t>{2207, 3100, 3200, 3300, 3400}));
    providers->Add(std::make_shared<UsersProvider>("other", std::vector<std::int64_t>{3400}));
    container.RegisterSingleton<IFriendSuggestionProviderCollection>(providers);
    Account::VNTAccountDependencyRegistrator().Register(container);
    VNTSocialPresentationDependencyRegistrator().Register(container);
    auto own = std::make_shared<Account::FranchiseViewModel>();
    own->id = kFranchise;
    franchise->SetCurrent(own);
    // The two limits, 50 friends and 20 open sent requests. Further tests count on these numbers:
    // 20 is the "of 20" in the recorded loads, and the button tests place their counts exactly at
    // or just below each limit. Both the setting's name and its key in the collection are filled.
    for (auto [name, value] : {std::pair{"MaxFriends", 50}, std::pair{"MaxFriendRequests", 20}}) {
      auto setting = std::make_shared<Orvex::Content::SettingViewModel>();
      setting->name = name;
      setting->value = value;
      settings->Add(setting->name, setting);
    }
    // Toasts and routes travel over the bus as messages, so the recorders see them by subscribing.
    // Each subscription here needs its match in TearDown, as the bus outlives the test.
    Orvex::Core::MessageBus::Default()->Subscribe(toasts);
    Orvex::Core::MessageBus::Default()->Subscribe(router);
  }
  // Undoes what was done to process-wide objects: the two subscriptions and the server clock's
  // offset. Left in place, they would carry this test's recorders and its kNow into the next test.
  // The base fixture is torn down last, in reverse of SetUp.
  void TearDown() override {
    Orvex::Core::MessageBus::Default()->Unsubscribe(toasts);
    Orvex::Core::MessageBus::Default()->Unsubscribe(router);
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    FriendsTest::TearDown();
  }
  // The server clock at `now` (the device clock is held still).
  void SetServerNow(std::int64_t now) {
    // The server clock is the device clock plus an offset in seconds, so the offset is the
    // difference. With the device at 1,799,999,000 and now at kNow the offset is 1,000; passing
    // the device's own time gives 0.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(now - DeviceNow());
  }
  // Whole seconds, the unit of the expiries; the integer division drops the fraction.
  static std::int64_t DeviceNow() { return Engine::DeviceClock::UtcNow().UnixMicroseconds() / Engine::DateTime::kMicrosecondsPerSecond; }
  void Run(Engine::Task<void> task) { Await(std::move(task)); }

  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<FriendSuggestionProviderCollection> providers = std::make_shared<FriendSuggestionProviderCollection>();
  std::shared_ptr<Orvex::Presentation::Testing::ToastRecorder> toasts = std::make_shared<Orvex::Presentation::Testing::ToastRecorder>();
  std::shared_ptr<Routes> router = std::make_shared<Routes>();
};

// ---- Request list -------------------------------------------------------------------------------

class FriendRequestListTest : public RequestScreensTest {
 protected:
  // The presenter can be resolved only after the base SetUp has registered everything it is built
  // from. It is bound here but not loaded, so each test scripts its answers first and starts with
  // an empty record.
  void SetUp() override {
    RequestScreensTest::SetUp();
    presenter = Get<IFriendRequestListPresenter>();
    presenter->Bind(view);
  }
  std::shared_ptr<RecordingRequestView> view = std::make_shared<RecordingRequestView>();
  std::shared_ptr<IFriendRequestListPresenter> presenter;
};

// The clock stands at kNow. Of the received requests, 2 expired a second ago and drops out; 3
// expires right now and stays. Sorted by expiry that gives 3 (+0), 4 and 5 (+60 each) and 1
// (+7200). Of the sent ones 12 drops out, and 13 (+0) comes before 11 (+60).
TEST_F(FriendRequestListTest, OpenRequestsAreListedSoonestFirstKeepingAnExpiryEqualToNow) {
  Answer("GET", "api/v1/users/5501/friends", "[]");
  Answer("GET", "api/v1/user/friends/receivedrequests",
         "[" + RequestJson(1, 3001, kNow + 7200) + "," + RequestJson(2, 3002, kNow - 1) + "," + RequestJson(3, 3003, kNow) + "," +
             RequestJson(4, 3004, kNow + 60) + "," + RequestJson(5, 3005, kNow + 60) + "]");
  Answer("GET", "api/v1/user/friends/sentrequests",
         "[" + RequestJson(11, 3011, kNow + 60) + "," + RequestJson(12, 3012, kNow - 1) + "," + RequestJson(13, 3013, kNow) + "]");
  Run(presenter->LoadDataAsync());
  EXPECT_EQ(view->calls, (Strings{"friend data 0 3", "data [3 4 5 1] [13 11] of 20"}))
      << "the friend data counts every sent request; the list only open ones; equal expiries keep the server's order";
  ASSERT_EQ(view->sections.begin()->first, Section::Received) << "Received is the first section";
  EXPECT_EQ(view->sections[Section::Received][0]->expirationTimestamp, kNow);
  EXPECT_EQ(view->sections[Section::Received][0]->user->id, 3003);
  EXPECT_EQ(view->sections[Section::Received][0]->franchise->id, 3004);
  // The screens' lifetimes matter here: a presenter holds the view bound to it, so two screens
  // must not share one, while the mapper is the same object for everybody.
  EXPECT_NE(Get<IFriendRequestListPresenter>(), presenter) << "a new presenter for every screen";
  EXPECT_EQ(Get<IFriendRequestViewModelMapper>(), Get<IFriendRequestViewModelMapper>()) << "one mapper";
}

TEST_F(FriendRequestListTest, AFailedReadEndsInTheEmptyStateAndTheTapOpensTheQuickGameComparison) {
  Answer("GET", "api/v1/users/5501/friends", "[]");
  Answer("GET", "api/v1/user/friends/sentrequests", "[]");
  // Only the received read fails. The friends and sent reads succeed, so the friend data is still
  // reported before the load ends as failed.
  Answer("GET", "api/v1/user/friends/receivedrequests", "", 500);
  Run(presenter->LoadDataAsync());
  EXPECT_EQ(view->calls, (Strings{"friend data 0 0", "failed"}));
  // The tap works after a failed load as well. The route names the current franchise first and the
  // tapped one second.
  presenter->OpenFranchiseCompare(15);
  EXPECT_EQ(router->routes, (Strings{"IFranchiseCompareView 77 15 2"}));
}

TEST_F(FriendRequestListTest, AMissingRequestLimitFailsTheLoadWithoutAToast) {
  // The fixture's limits go, while all three reads below answer normally, so the missing limit is
  // the one possible cause of the failure.
  settings->Clear();
  Answer("GET", "api/v1/users/5501/friends", "[]");
  Answer("GET", "api/v1/user/friends/sentrequests", "[]");
  Answer("GET", "api/v1/user/friends/receivedrequests", "[]");
  Run(presenter->LoadDataAsync());
  EXPECT_EQ(view->calls, (Strings{"friend data 0 0", "failed"})) << "no \"MaxFriendRequests\": a logged failure";
  EXPECT_TRUE(toasts->toasts.empty());
}

// Accepting the stand-in's pending request: the row leaves, then the created friend's message
// reloads the whole list from the patched caches without asking the server again.
TEST_F(FriendRequestListTest, AcceptingAtTheStandInRemovesTheRowAndReloadsFromThePatchedCaches) {
  SetServerNow(DeviceNow());
  SetUser(StandInId(client));
  Run(presenter->LoadDataAsync());
  // One load makes two calls, the friend data and then the rows. The section checks below read
  // what the second one stored.
  ASSERT_EQ(view->calls.size(), 2u);
  ASSERT_EQ(view->sections[Section::Received].size(), 1u) << "the lapsed request is not listed";
  ASSERT_EQ(view->sections[Section::Sent].size(), 1u) << "the sent one lapses in an hour";
  // The data set's expiries count from the stand-in's load on its own clock (7,200 s and 3,600 s),
  // however long this machine took since: judged against each other and the clock read around the call.
  const auto pending = view->sections[Section::Received][0];
  const auto sent = view->sections[Section::Sent][0];
  // Subtracting one expiry from the other cancels the unknown moment the data was loaded, which
  // leaves exactly 3,600 seconds.
  EXPECT_EQ(pending->expirationTimestamp - sent->expirationTimestamp, 7200 - 3600);
  EXPECT_GT(pending->expirationTimestamp, DeviceNow());
  // The call reads the clock somewhere between these two readings, so its result must lie between
  // expiry - after and expiry - before. With an expiry of 3,700 and readings of 100 and 101, both
  // 3,600 and 3,599 pass. An exact comparison would fail whenever a second ticks over in between.
  const auto before = DeviceNow();
  const auto remaining = sent->GetTimeRemaining();
  const auto after = DeviceNow();
  EXPECT_LE(remaining, sent->expirationTimestamp - before) << "the time left counts on the device clock";
  EXPECT_GE(remaining, sent->expirationTimestamp - after);
  EXPECT_GT(remaining, 0) << "listed while open";
  ASSERT_TRUE(pending->user);
  EXPECT_EQ(pending->user->name, "Dee Marsh");
  EXPECT_EQ(view->calls[0], "friend data 3 1");
  // Clears the requests of the first load, so that the check at the end sees just what accepting
  // caused.
  server.ClearRecord();
  view->calls.clear();
  Run(presenter->AcceptRequestAsync(pending->id));
  // Three calls are due: the accept's own answer, then the friend data and the rows of the reload
  // that the created friend's message starts. The reload isn't part of the awaited task, hence the
  // pumping.
  EXPECT_TRUE(engine.PumpUntil([&] { return view->calls.size() == 3; }));
  // The caches answer the reload at once, so it may end before the accept's own answer.
  std::sort(view->calls.begin(), view->calls.end());
  // The strings were sorted first, so the order here is alphabetical and says nothing about
  // arrival. The received section is empty now, the sent one is unchanged, and the friend count
  // went from 3 to 4.
  EXPECT_EQ(view->calls, (Strings{"accepted " + std::to_string(pending->id), "data [] [" + Ids(view->sections[Section::Sent]) + "] of 20", "friend data 4 1"}));
  EXPECT_EQ(Calls(), (Strings{"POST api/v1/user/friends/receivedrequests/accept {\"Id\":" + std::to_string(pending->id) + "}"}))
      << "the reload reads the patched caches";
}

TEST_F(FriendRequestListTest, AFailedAcceptToastsAndReloadsThatRowAndEmptyRequestMessagesChangeNothing) {
  // A refusal with an error code, as opposed to a broken connection. The view has to hear the id
  // it asked for, and the user gets exactly one toast.
  Answer("POST", "api/v1/user/friends/receivedrequests/accept", R"({"code": "friend-limit"})", 400);
  Run(presenter->AcceptRequestAsync(31));
  EXPECT_EQ(view->calls, (Strings{"accept failed 31"}));
  EXPECT_EQ(toasts->toasts.size(), 1u);
  view->calls.clear();
  auto bus = Orvex::Core::MessageBus::Default();
  // These three carry no request. The presenter must skip them rather than read an id from
  // nothing, and the expected calls below hold no entry for them.
  bus->Publish(FriendRequestCreatedMessage{});
  bus->Publish(FriendRequestRejectedMessage{});
  bus->Publish(FriendRequestCancelledMessage{});
  FriendRequestCreatedMessage created;
  // Already expired by five seconds and still passed on as "created 41": the expiry filter belongs
  // to a load, and a request arriving by message isn't put through it.
  created.request = RequestOf(41, 3041, kNow - 5);
  bus->Publish(created);
  FriendRequestCancelledMessage cancelled;
  cancelled.request = RequestOf(41, 3041);
  bus->Publish(cancelled);
  FriendRequestRejectedMessage rejected;
  // No row 42 was ever loaded or created in this test. The presenter passes the id on without
  // checking, so the view has to cope with ids it doesn't list.
  rejected.request = RequestOf(42, 3042);
  bus->Publish(rejected);
  EXPECT_EQ(view->calls, (Strings{"created 41", "cancelled 41", "rejected 42"}));
}

// A reload adds two calls, friend data and rows, so the record grows to 2, 4 and 6. Each reload is
// waited for before the next message goes out, which ties every step to a single message. The
// messages are empty, so a reload doesn't depend on their content.
TEST_F(FriendRequestListTest, FriendMessagesReloadWhileBoundAndNothingAfterTheUnbind) {
  Answer("GET", "api/v1/users/5501/friends", "[]");
  Answer("GET", "api/v1/user/friends/sentrequests", "[]");
  Answer("GET", "api/v1/user/friends/receivedrequests", "[]");
  auto bus = Orvex::Core::MessageBus::Default();
  bus->Publish(FriendCreatedMessage{});
  EXPECT_TRUE(engine.PumpUntil([&] { return view->calls.size() == 2; }));
  bus->Publish(FriendRequestAcceptedMessage{});
  EXPECT_TRUE(engine.PumpUntil([&] { return view->calls.size() == 4; }));
  bus->Publish(FriendDeletedMessage{});
  EXPECT_TRUE(engine.PumpUntil([&] { return view->calls.size() == 6; }));
  presenter->Unbind();
  // The record is cleared after the unbind, so any request seen from here on would come from a
  // presenter that no longer has a view.
  server.ClearRecord();
  bus->Publish(FriendCreatedMessage{});
  FriendRequestCreatedMessage created;
  created.request = RequestOf(41, 3041);
  bus->Publish(created);
  // Proving that nothing happens needs some time for it to happen in: ten frames give a wrongly
  // started reload the chance to show itself before the checks.
  engine.RunFrames(10);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(view->calls.size(), 6u);
}

// The third case is 2^32 + 7 seconds ahead, 4,294,967,303 in all; its low 32 bits are 7, and 7 is
// what the countdown returns. The second one is five seconds past its expiry and gives -5, so
// callers have to expect values below zero.
TEST(FriendRequestViewModelTest, TheCountdownRunsOnTheDeviceClockIntoNegativeAndTruncatesTo32Bits) {
  struct Case {
    std::int64_t expiry, device;
    std::int32_t remaining;
  } cases[] = {
      {kNow, kNow - 100, 100},
      {kNow, kNow + 5, -5},
      {kNow + (std::int64_t{1} << 32) + 7, kNow, 7},
  };
  for (const auto& c : cases) {
    // Holds the device clock at the case's second until the end of this pass through the loop, so
    // the exact comparison can't be upset by a second ticking over.
    Engine::ScopedDeviceClock clock(Engine::DateTime::FromUnixSeconds(c.device, Engine::DateTimeKind::Utc));
    FriendRequestViewModel model;
    model.expirationTimestamp = c.expiry;
    EXPECT_EQ(model.GetTimeRemaining(), c.remaining) << c.expiry << " at " << c.device;
  }
}

// ---- Request list's collection view -------------------------------------------------------------

FriendRequestViewModelPtr RequestRow(std::int64_t id, std::int64_t expiry = kNow) {
  // Carries just an id and an expiry, with no user and no franchise. Code handed such a row must
  // get by without them.
  auto row = std::make_shared<FriendRequestViewModel>();
  row->id = id;
  row->expirationTimestamp = expiry;
  return row;
}

TEST(FriendRequestListViewTest, RowsAreAddedUnsortedRemovedOnceByIdAndSizedAsTheSettings) {
  // Comes first because the objects below are created in the engine it sets up. This test has no
  // fixture, container or server; the view is driven directly, as a presenter would do it.
  Engine::Testing::EngineHarness engine;
  auto object = Engine::GameObject::Create("List");
  object->AddComponent<Engine::RectTransform>();
  auto viewObject = Engine::GameObject::Create("View");
  auto view = viewObject->AddComponent<FriendRequestListView>();
  auto list = object->AddComponent<FriendRequestListCollectionView>();
  // The link normally made in the editor. The view hands what it is told to this collection view,
  // which is where the test reads the results.
  view->collectionView = list.get();
  IFriendRequestListView::Sections sections;
  sections[Section::Received] = {RequestRow(1), RequestRow(2)};
  sections[Section::Sent] = {RequestRow(11, kNow + 60)};
  view->DidLoadData(sections, 20);
  view->DidLoadFriendData(50, 7);
  EXPECT_EQ(list->maxSentRequests(), 20);
  EXPECT_EQ(list->currentFriendCount(), 50);
  // This row expires at kNow and row 11 sixty seconds later, so a sorted insert would have put 12
  // in front. The result "11 12" shows that it is simply appended; sorting is left to the next
  // load.
  view->DidCreateRequest(RequestRow(12, kNow));
  EXPECT_EQ(Ids(list->Rows(Section::Sent)), "11 12") << "appended at the end, not sorted";
  view->DidCancelRequest(11);
  // The second call finds no row 11 any more and has to leave row 12 alone. A cancel can reach the
  // view twice, once as the operation's answer and once as a message.
  view->DidCancelRequest(11);
  EXPECT_EQ(Ids(list->Rows(Section::Sent)), "12");
  view->DidAcceptRequest(2);
  // An id that isn't listed: there is no row to reload, and the received rows must stay as they
  // are.
  view->DidFailToAcceptRequest(99);
  EXPECT_EQ(Ids(list->Rows(Section::Received)), "1");
  Orvex::CollectionView::IndexPath path{.section = 0, .row = 0, .index = 0, .type = Orvex::CollectionView::UICollectionViewCellType::Cell};
  std::vector<std::int64_t> selected;
  list->onFriendSelected.Add([&](FriendRequestViewModelPtr row) { selected.push_back(row->id); });
  // The same position with another cell type. The height depends on that type, 96 for a row and 70
  // for a header.
  auto header = path;
  header.type = Orvex::CollectionView::UICollectionViewCellType::Header;
  EXPECT_FLOAT_EQ(list->SizeForItemAtIndexPath(path).y, 96.0f);
  EXPECT_FLOAT_EQ(list->SizeForItemAtIndexPath(header).y, 70.0f);
  Engine::DestroyImmediate(object.get());
  Engine::DestroyImmediate(viewObject.get());
}

FriendSuggestionViewModelPtr SuggestionRowView(std::int64_t userId) {
  // Sets the user's id and nothing else. The user must exist, since the tests and their handlers
  // read its id without checking.
  auto row = std::make_shared<FriendSuggestionViewModel>();
  row->user = std::make_shared<Account::UserViewModel>();
  row->user->id = userId;
  return row;
}

Orvex::CollectionView::IndexPath RowAt(std::int32_t section, std::int32_t row) {
  return {.section = section, .row = row, .index = 0, .type = Orvex::CollectionView::UICollectionViewCellType::Cell};
}

// Covers rows the server sent without a user or franchise: mapping has to keep them as rows with
// empty members instead of dropping or failing on them, and a cell has to take such a row.
TEST_F(RequestScreensTest, RowsWithoutAUserOrFranchiseMapToNoneThereAndTheOwnSuggestionIsMarked) {
  auto bare = std::make_shared<FriendRequest>();
  bare->id = 7;
  bare->expirationTimestamp = kNow;
  const auto request = Get<IFriendRequestViewModelMapper>()->MapSingle(bare);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->id, 7);
  EXPECT_FALSE(request->user);
  EXPECT_FALSE(request->franchise);
  auto cellObject = Engine::GameObject::Create("Cell");
  Engine::RectTransform::GetOrAdd(*cellObject);
  auto cell = cellObject->AddComponent<FriendRequestSentCollectionViewCell>();
  // The cell has neither a user to show nor any of its parts assigned. No expectation follows, as
  // the point of the step is that it returns.
  cell->Configure(request, RowAt(1, 0), false);
  Engine::DestroyImmediate(cellObject.get());

  auto suggestion = std::make_shared<FriendSuggestion>();
  suggestion->context.Set("entry", Orvex::Core::Value(std::int64_t{3}));
  FriendSuggestionsByProvider byProvider;
  auto own = std::make_shared<FriendSuggestion>();
  own->user = UserWithId(kUser);
  // The suggestion without a user comes first on purpose. It keeps its place and its context, and
  // the own suggestion behind it therefore gets rank 2.
  byProvider.Set("league", std::make_shared<std::vector<FriendSuggestionPtr>>(std::vector<FriendSuggestionPtr>{suggestion, own}));
  const auto mapped = Get<IFriendSuggestionViewModelMapper>()->MapMany(byProvider);
  FriendSuggestionViewModelList rows;
  ASSERT_TRUE(mapped.TryGetValue("league", rows));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FALSE(rows[0]->user);
  EXPECT_FALSE(rows[0]->isOwn);
  EXPECT_TRUE(rows[0]->context.ContainsKey("entry"));
  EXPECT_TRUE(rows[1]->isOwn);
  // Ranks count from 1 by position, and the row without a user uses up number 1.
  EXPECT_EQ(rows[1]->rank, 2);
}

// ---- The cells' buttons ------------------------------------------------------------------------

using ButtonState = IFriendRequestButtonView::State;

// A request button under `parent` as the editor lays it out, woken (it reads the two limits).
std::shared_ptr<FriendRequestButtonView> ButtonUnder(Engine::GameObject& parent) {
  // Three levels are built: the object with the view, the button shown beneath it and the button's
  // content. Both of the lower ones have a canvas group, and the button is given one as root and
  // the other as content.
  auto object = Engine::GameObject::Create("Button", &parent);
  Engine::RectTransform::GetOrAdd(*object);
  auto buttonObject = Engine::GameObject::Create("Shown", object.get());
  Engine::RectTransform::GetOrAdd(*buttonObject);
  auto rootGroup = buttonObject->AddComponent<Engine::CanvasGroup>();
  auto content = Engine::GameObject::Create("Content", buttonObject.get());
  auto contentGroup = content->AddComponent<Engine::CanvasGroup>();
  auto button = buttonObject->AddComponent<UI::BaseButton>();
  button->_rootCanvasGroup = rootGroup.get();
  button->_contentCanvasGroup = contentGroup.get();
  // One entry for each colour value from 0 to 7, so whichever colour a state asks for has a style
  // to be found.
  for (int color = 0; color <= 7; ++color) button->_styles.push_back({static_cast<UI::BaseButton::ButtonColor>(color), nullptr});
  auto view = object->AddComponent<FriendRequestButtonView>();
  view->button = button.get();
  // Every state from 0 to 6 gets an entry, since a test may bring the view into any of them. The
  // tests compare states and interactability, so one colour for all is enough.
  for (int s = 0; s <= 6; ++s)
    view->_stateData.push_back({static_cast<ButtonState>(s), Engine::LocalizedString("Friends", "State" + std::to_string(s)),
                                UI::BaseButton::ButtonColor::Green});
  // These must match the names of the two settings the fixture adds, or the view would find no
  // limits to compare its counts with.
  view->_maxFriendsSettingIndentifier.identifier = "MaxFriends";
  view->_maxFriendRequestSettingIdentifier.identifier = "MaxFriendRequests";
  // The callers keep just the raw pointer taken from this result, so the button has to live on
  // through the parent it was created under.
  return view;
}

TEST_F(RequestScreensTest, AtTheFriendLimitAcceptIsInertRejectWorksAndSentCellsCancel) {
  auto listObject = Engine::GameObject::Create("List");
  Engine::RectTransform::GetOrAdd(*listObject);
  auto list = listObject->AddComponent<FriendRequestListCollectionView>();
  auto sections = std::make_shared<FriendRequestListCollectionView::DataSource>();
  sections->Add(Section::Received, std::make_shared<FriendRequestViewModelList>(FriendRequestViewModelList{RequestRow(31), RequestRow(32)}));
  sections->Add(Section::Sent, std::make_shared<FriendRequestViewModelList>(FriendRequestViewModelList{RequestRow(41)}));
  list->SetDataSource(sections);
  // Exactly the limit of 50: reaching it is enough to block accepting. It has to be set before the
  // cells are set up, as they take their state from it.
  list->SetCurrentFriendCount(50);
  std::vector<std::int64_t> rejected, accepted, cancelled;
  list->onFriendRejectRequest.Add([&](FriendRequestViewModelPtr row) { rejected.push_back(row->id); });
  list->onFriendAcceptRequest.Add([&](FriendRequestViewModelPtr row) { accepted.push_back(row->id); });
  list->onFriendCancelRequest.Add([&](FriendRequestViewModelPtr row) { cancelled.push_back(row->id); });
  std::vector<std::shared_ptr<Engine::GameObject>> cells;
  for (std::int32_t row = 0; row < 2; ++row) {
    auto object = Engine::GameObject::Create("Received");
    Engine::RectTransform::GetOrAdd(*object);
    // The cell's object stays inactive while it is put together. It is switched on once both
    // buttons are assigned, so its components wake with everything in place and the button views
    // read their limits then.
    object->SetActive(false);
    auto cell = object->AddComponent<FriendRequestReceivedCollectionViewCell>();
    cell->acceptRequestButtonView = ButtonUnder(*object).get();
    cell->rejectRequestButtonView = ButtonUnder(*object).get();
    object->SetActive(true);
    // Section 0 is Received, because it was added first; the loop's two rows are 31 and 32.
    list->SetUpReceivedCell(*cell, RowAt(0, row));
    auto* accept = cell->acceptRequestButtonView.get();
    auto* reject = cell->rejectRequestButtonView.get();
    EXPECT_EQ(accept->state, ButtonState::MaxFriendsReached);
    EXPECT_FALSE(accept->button.get()->interactable());
    EXPECT_EQ(reject->state, ButtonState::RejectRequest);
    EXPECT_TRUE(reject->button.get()->interactable());
    // Two cells are clicked in turn so that each has to report its own row. Had they shared one,
    // the list below would not read 31, 32.
    reject->button.get()->onClick.Raise();
    // Keeps the first cell alive while the second is set up; they are destroyed together at the
    // end.
    cells.push_back(object);
  }
  EXPECT_EQ(rejected, (std::vector<std::int64_t>{31, 32}));
  EXPECT_TRUE(accepted.empty());
  auto sentObject = Engine::GameObject::Create("Sent");
  Engine::RectTransform::GetOrAdd(*sentObject);
  sentObject->SetActive(false);
  auto sent = sentObject->AddComponent<FriendRequestSentCollectionViewCell>();
  sent->cancelRequestButtonView = ButtonUnder(*sentObject).get();
  sentObject->SetActive(true);
  // Section 1 is Sent, so this is row 41. The friend limit is still reached here, yet cancelling
  // stays possible because it adds no friend.
  list->SetUpSentCell(*sent, RowAt(1, 0));
  EXPECT_EQ(sent->cancelRequestButtonView.get()->state, ButtonState::CancelRequest);
  sent->cancelRequestButtonView.get()->button.get()->onClick.Raise();
  EXPECT_EQ(cancelled, (std::vector<std::int64_t>{41}));
  for (auto& object : cells) Engine::DestroyImmediate(object.get());
  Engine::DestroyImmediate(sentObject.get());
  Engine::DestroyImmediate(listObject.get());
}

// Each case has one count exactly at its limit and the other one below. With 49 friends and 20
// sent the button is inert; with 50 friends and 19 sent it still works. Together they show that
// the sent count alone decides about adding.
TEST_F(RequestScreensTest, AtTheSentLimitEveryAddButtonIsInertButTheFriendLimitDoesNotStopAdding) {
  struct Case {
    std::int32_t friends, sent;
    ButtonState state;
    bool interactable;
  } cases[] = {{49, 20, ButtonState::MaxFriendSentRequestsReached, false}, {50, 19, ButtonState::CreateRequest, true}};
  for (const auto& c : cases) {
    auto listObject = Engine::GameObject::Create("List");
    Engine::RectTransform::GetOrAdd(*listObject);
    auto list = listObject->AddComponent<FriendSuggestedListCollectionView>();
    auto sections = std::make_shared<FriendSuggestedListCollectionView::DataSource>();
    sections->Add("league", std::make_shared<FriendSuggestionViewModelList>(FriendSuggestionViewModelList{SuggestionRowView(3100)}));
    list->SetDataSource(sections);
    // Both counts go in before the cell is set up, since the button's state is worked out from
    // them at that point.
    list->SetCurrentFriendCount(c.friends);
    list->SetCurrentSentRequestCount(c.sent);
    std::vector<std::int64_t> added;
    list->onFriendCreateRequest.Add([&](FriendSuggestionViewModelPtr row) { added.push_back(row->user->id); });
    auto object = Engine::GameObject::Create("Suggested");
    Engine::RectTransform::GetOrAdd(*object);
    object->SetActive(false);
    auto cell = object->AddComponent<LeaderboardFriendSuggestedListCollectionViewCell>();
    cell->createRequestButtonView = ButtonUnder(*object).get();
    object->SetActive(true);
    list->SetUpSuggestedCell(*cell, RowAt(0, 0));
    auto* add = cell->createRequestButtonView.get();
    EXPECT_EQ(add->state, c.state) << c.friends << " friends, " << c.sent << " sent";
    EXPECT_EQ(add->button.get()->interactable(), c.interactable);
    // The inert case ends with its state. A click is raised just where adding is allowed, and it
    // must report the user of the row the cell was set up with.
    if (c.interactable) {
      add->button.get()->onClick.Raise();
      EXPECT_EQ(added, (std::vector<std::int64_t>{3100}));
    }
    Engine::DestroyImmediate(object.get());
    Engine::DestroyImmediate(listObject.get());
  }
}

// ---- Suggested list -----------------------------------------------------------------------------

// The suggestion's two binding components hand a row's suggestion to designers' binding assets: a
// text and a picture from the loopback picture host.
class SuggestionRankText final : public Orvex::Presentation::TextBinding<FriendSuggestionViewModel> {
 public:
  // The text gets the rank and, for the user's own row, a suffix: rank 2 gives "#2 you". The model
  // is read without a null check, so a row has to be bound.
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<FriendSuggestionViewModel> model) override {
    text->SetText("#" + std::to_string(model->rank) + (model->isOwn ? " you" : ""));
  }
};
class SuggestionPicture final : public Orvex::Services::RemoteSpriteBinding<FriendSuggestionViewModel> {
 public:
  explicit SuggestionPicture(std::string base) : _base(std::move(base)) {}
  // The path is joined straight to the base, which therefore has to end in a slash. Loading isn't
  // awaited: the task is let go, and the picture turns up in the view some frames later. Which of
  // the two pictures is asked for depends on the own flag.
  void Bind(std::shared_ptr<Orvex::Services::RemoteImageView> view, std::shared_ptr<FriendSuggestionViewModel> model) override {
    view->Bind(_base + (model->isOwn ? "images/portrait-green.png" : "images/banner-blue.png"), nullptr, nullptr).Forget();
  }

 private:
  std::string _base;
};

TEST_F(RequestScreensTest, TheSuggestionBindingComponentsBindTheRowsTextAndPicture) {
  // Has to be registered before the picture is bound, as the image view gets its textures from
  // this source. It uses the fixture's client and cache, so the picture really travels over the
  // loopback connection.
  DependencyContainer::Instance().RegisterSingleton<Orvex::Services::IRemoteTextureDataSource>(std::make_shared<Orvex::Services::RemoteTextureCachedDataSource>(
      std::make_shared<Orvex::Services::RemoteTextureDataSource>(client), cache));
  auto row = Engine::GameObject::Create("Row");
  Engine::RectTransform::GetOrAdd(*row);
  auto textObject = Engine::GameObject::Create("Rank", row.get());
  auto text = std::make_shared<FriendSuggestionTextBindingWrapper>();
  text->component = textObject->AddComponent<Orvex::UI::UITextView>();
  text->binding = std::make_shared<SuggestionRankText>();
  auto pictureObject = Engine::GameObject::Create("Picture", row.get());
  Engine::RectTransform::GetOrAdd(*pictureObject);
  auto picture = std::make_shared<FriendSuggestionRemoteBindingWrapper>();
  picture->component = pictureObject->AddComponent<Orvex::Services::RemoteImageView>();
  picture->binding = std::make_shared<SuggestionPicture>(server.BaseUrl());

  auto own = std::make_shared<FriendSuggestionViewModel>();
  own->rank = 2;
  own->isOwn = true;
  using Wrapper = Orvex::Presentation::BaseBindingWrapper<FriendSuggestionViewModel>;
  // Both wrappers are driven through their common base, the way a row handles them without knowing
  // what they bind. The casts give the list a single element type. Initialize comes before Bind.
  for (Wrapper* wrapper : {static_cast<Wrapper*>(text.get()), static_cast<Wrapper*>(picture.get())}) {
    wrapper->Initialize();
    wrapper->Bind(own);
  }
  // The text is there as soon as Bind returns, whereas the picture below has to be waited for.
  EXPECT_EQ(text->component->text(), "#2 you");
  ASSERT_TRUE(engine.PumpUntil([&] { return picture->component->sprite() != nullptr; })) << "the picture never arrived";
  // The stand-in's portrait stands 3 to 5.
  const auto& texture = picture->component->sprite()->texture();
  ASSERT_TRUE(texture);
  // Compares the proportions without dividing, so no rounding can creep in: a picture of 300 by
  // 500 gives 1,500 on both sides. It also ties the result to the portrait, the picture the own
  // row asks for.
  EXPECT_EQ(texture->Width() * 5, texture->Height() * 3);
  Engine::DestroyImmediate(row.get());
}

class FriendSuggestedListTest : public RequestScreensTest {
 protected:
  // Bound without a load, as in the request list's fixture. Tests can still script answers or add
  // providers before the first load reads them.
  void SetUp() override {
    RequestScreensTest::SetUp();
    presenter = Get<IFriendSuggestedListPresenter>();
    presenter->Bind(view);
  }
  // One connection of each kind, taken from the users the providers suggest: friend 2207, a
  // request sent to 3200 and one received from 3300. The received one lapsed an hour ago, so the
  // tests also cover whether a lapsed request still counts as a connection.
  void ScriptConnections() {
    Answer("GET", "api/v1/users/5501/friends", "[" + FriendJson(1, 2207) + "]");
    Answer("GET", "api/v1/user/friends/sentrequests", "[" + RequestJson(11, 3200, kNow + 60) + "]");
    Answer("GET", "api/v1/user/friends/receivedrequests", "[" + RequestJson(21, 3300, kNow - 3600) + "]");
  }
  std::shared_ptr<RecordingSuggestedView> view = std::make_shared<RecordingSuggestedView>();
  std::shared_ptr<IFriendSuggestedListPresenter> presenter;
};

TEST_F(FriendSuggestedListTest, ConnectedUsersAreLeftOutOfEverySectionAndRanksCountAfterThat) {
  ScriptConnections();
  Run(presenter->LoadDataAsync());
  // Of the five in "league" 2207, 3200 and 3300 fall out, the last in spite of its lapsed request.
  // The remaining 3100 and 3400 are numbered 1 and 2, not 2 and 5 as their places among all five
  // would give. Each section counts for itself, so 3400 has rank 1 in "other".
  EXPECT_EQ(view->calls, (Strings{"friend data 1 1", "data league [3100#1 3400#2] other [3400#1]"}));
  view->calls.clear();
  // Added after the first load and picked up by the second, so providers are asked anew on each
  // load. Both of its users are connected, which leaves the section without rows.
  providers->Add(std::make_shared<UsersProvider>("friends", std::vector<std::int64_t>{2207, 3300}));
  Run(presenter->LoadDataAsync());
  EXPECT_EQ(view->calls.back(), "data league [3100#1 3400#2] other [3400#1] friends []") << "an emptied section stays";
  EXPECT_EQ(Get<IFriendSuggestionViewModelMapper>(), Get<IFriendSuggestionViewModelMapper>()) << "one mapper";
  EXPECT_NE(Get<IFriendSuggestedListPresenter>(), presenter) << "a new presenter for every screen";
  // Here the id is a franchise's, not a user's: 3401 belongs to user 3400.
  presenter->OpenFranchiseCompare(3401);
  EXPECT_EQ(router->routes, (Strings{"IFranchiseCompareView 77 3401 2"}));
}

// Adding at the stand-in: the request goes out, both rows go, and the created message's reload
// reads the sent list the caches extended, so the user stays out.
TEST_F(FriendSuggestedListTest, AddingAtTheStandInSendsTheRequestAndTheReloadKeepsTheUserOut) {
  SetUser(StandInId(client));
  // The data set's accounts take consecutive ids: Gil Novak comes six after Ada Lane, a friend.
  auto friends = Result(Get<IFriendGetAllAction>()->ProcessAsync(StandInId(client)));
  ASSERT_TRUE(friends && !friends->empty());
  std::int64_t ada = 0;
  for (const auto& f : *friends)
    if (f->user && f->user->name == "Ada Lane") ada = f->user->id;
  const std::int64_t stranger = ada + 6;
  // Asks the server who has the computed id before building on it. If the accounts' order ever
  // changed, the test would stop at this name instead of failing later for no visible reason.
  auto gil = Await(client->GetAsync<nlohmann::ordered_json>("api/v1/users/" + std::to_string(stranger)));
  ASSERT_TRUE(gil.IsCompletedSuccessfully());
  ASSERT_EQ(gil.Result().value("name", ""), "Gil Novak");
  // A provider with this one user alone, so its section must go from one row to none. The
  // fixture's own sections are loaded along with it, which is why the text is searched instead of
  // compared whole.
  providers->Add(std::make_shared<UsersProvider>("stand-in", std::vector<std::int64_t>{stranger}));
  Run(presenter->LoadDataAsync());
  ASSERT_EQ(view->calls.size(), 2u);
  EXPECT_NE(view->calls[1].find("stand-in [" + std::to_string(stranger) + "#1]"), std::string::npos) << view->calls[1];
  server.ClearRecord();
  view->calls.clear();
  Run(presenter->AddFriendAsync(stranger));
  // The add's answer and the reload's two calls make three. The created message starts the reload
  // outside the awaited task, so it may still be running when Run returns.
  EXPECT_TRUE(engine.PumpUntil([&] { return view->calls.size() == 3; }));
  // The caches answer the reload at once, so it may end before the add's own answer.
  ASSERT_EQ(view->calls.size(), 3u);
  EXPECT_NE(std::find(view->calls.begin(), view->calls.end(), "created " + std::to_string(stranger)), view->calls.end());
  EXPECT_NE(std::find(view->calls.begin(), view->calls.end(), "friend data 3 2"), view->calls.end()) << "the sent count grew by one";
  // Exactly one load was reported, and the user is already missing from it. Had the sent list not
  // been extended by then, the provider would have brought the user back as a row.
  EXPECT_EQ(std::count_if(view->calls.begin(), view->calls.end(), [](const std::string& c) { return c.find("stand-in []") != std::string::npos; }), 1);
  // One POST and no reads: everything the reload needed came from the caches.
  EXPECT_EQ(Calls(), (Strings{"POST api/v1/user/friends/sentrequests {\"ReceiverUserId\":" + std::to_string(stranger) + "}"}));
}

TEST_F(FriendSuggestedListTest, AFailedAddToastsAndAnswersTheUser) {
  Answer("POST", "api/v1/user/friends/sentrequests", R"({"code": "request-limit"})", 400);
  Run(presenter->AddFriendAsync(3400));
  // The failure carries the user's id, because no request came into being that could have one.
  EXPECT_EQ(view->calls, (Strings{"create failed 3400"}));
  EXPECT_EQ(toasts->toasts.size(), 1u);
}

TEST_F(FriendSuggestedListTest, EachOfTheSevenMessagesReloadsWhileBound) {
  ScriptConnections();
  auto bus = Orvex::Core::MessageBus::Default();
  std::size_t expected = 0;
  // Publishes one message and waits until two more calls have arrived. The parameter is generic
  // because the messages are unrelated types. The running total is captured by reference, so after
  // the seventh message it stands at 14.
  const auto reloads = [&](auto message) {
    bus->Publish(message);
    expected += 2;
    return engine.PumpUntil([&] { return view->calls.size() == expected; });
  };
  EXPECT_TRUE(reloads(FriendCreatedMessage{}));
  EXPECT_TRUE(reloads(FriendDeletedMessage{}));
  EXPECT_TRUE(reloads(FriendRequestCreatedMessage{}));
  EXPECT_TRUE(reloads(FriendRequestRejectedMessage{}));
  EXPECT_TRUE(reloads(FriendRequestCancelledMessage{}));
  // Connecting or removing an external account changes whom the providers may suggest, so these
  // two reload the list just like the friend messages.
  EXPECT_TRUE(reloads(Orvex::Authentication::ExternalConnectionCreatedMessage{}));
  EXPECT_TRUE(reloads(Orvex::Authentication::ExternalConnectionDeletedMessage{}));
  presenter->Unbind();
  bus->Publish(Orvex::Authentication::ExternalConnectionCreatedMessage{});
  engine.RunFrames(10);
  // Seven reloads of two calls each make 14. The message published after the unbind added nothing
  // in the ten frames it was given.
  EXPECT_EQ(view->calls.size(), 14u);
}

TEST(FriendSuggestedListViewTest, AddingRemovesTheUsersRowsInEverySectionAndCountsAreKept) {
  Engine::Testing::EngineHarness engine;
  auto object = Engine::GameObject::Create("List");
  object->AddComponent<Engine::RectTransform>();
  auto viewObject = Engine::GameObject::Create("View");
  auto view = viewObject->AddComponent<FriendSuggestedListView>();
  auto list = object->AddComponent<FriendSuggestedListCollectionView>();
  view->collectionView = list.get();
  FriendSuggestionSections sections;
  // User 3400 is placed in all three sections at differing rows: second, first and second. Code
  // that stopped at the first match or used one row number for every section would be caught.
  sections.Set("league", {SuggestionRowView(3100), SuggestionRowView(3400)});
  sections.Set("other", {SuggestionRowView(3400)});
  sections.Set("third", {SuggestionRowView(3500), SuggestionRowView(3400)});
  view->DidLoadData(sections);
  view->DidLoadFriendData(50, 20);
  EXPECT_EQ(list->currentFriendCount(), 50);
  EXPECT_EQ(list->currentSentRequestCount(), 20);
  std::vector<std::string> reloaded;
  // Writes each position as section and row, both counted from 0, so the last row of "third" is
  // "2:1".
  for (const auto& path : list->RowsOfUser(3400)) reloaded.push_back(std::to_string(path.section) + ":" + std::to_string(path.row));
  EXPECT_EQ(reloaded, (Strings{"0:1", "1:0", "2:1"})) << "a failed add reloads the user's row in every section";
  EXPECT_TRUE(list->RowsOfUser(3100).size() == 1);
  // A successful add takes the user out everywhere, without a reload. The sections shrink from 2,
  // 1 and 2 rows to 1, 0 and 1, and the emptied middle one stays, so the section numbers after it
  // don't shift.
  view->DidCreateRequest(3400);
  std::vector<std::size_t> sizes;
  for (std::int32_t s = 0; s < 3; ++s) sizes.push_back(list->GetValuesInSection(s)->size());
  EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 0, 1}));
  Engine::DestroyImmediate(object.get());
  Engine::DestroyImmediate(viewObject.get());
}

}  // namespace
}  // namespace VNT::Friends::Testing
