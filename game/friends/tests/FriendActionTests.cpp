// The friend actions with the module's handlers against the stand-in: the records a deletion or
// rejection needs, the cancellation that goes on without one, the mutual add and its validator,
// the messages (also without an output), and two accounts that befriend each other.
#include <filesystem>
#include <fstream>

#include "engine/base/Exceptions.h"
#include "framework/core/api/ApiExceptions.h"
#include "game/friends/tests/FriendsTestSupport.h"

namespace VNT::Friends::Testing {
namespace {

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class FriendActionTest : public FriendsTest {};

// A deletion and a rejection return the record they removed, so they look it up in the list first
// and fail if it is not there. The cancellation in the next test behaves differently.
TEST_F(FriendActionTest, ADeletionOrRejectionOfARecordTheListLacksFailsBeforeAnyRequest) {
  // The first number is the id of the friend record, the second the id of the befriended user.
  // Deletions go by the record's id, so 99 matches nothing here.
  cache->AddOrUpdate(FriendCacheKeys::Friends(kUser), ListOf<Friend>({FriendOf(1, 40)}), std::chrono::hours(24));
  cache->AddOrUpdate(FriendCacheKeys::kReceivedRequests, ListOf<FriendRequest>({RequestOf(31, 2207)}), std::chrono::minutes(1));
  auto deletion = Await(Get<IFriendDeleteAction>()->ProcessAsync({kUser, 99}));
  // Await only waits for the task; the failure is thrown when its result is taken.
  EXPECT_THROW((void)deletion.Result(), Engine::InvalidOperationException);
  auto rejection = Await(Get<IFriendRequestRejectAction>()->ProcessAsync(64));
  EXPECT_THROW((void)rejection.Result(), Engine::InvalidOperationException);
  // Without a list at all (the server has none): the same, before any change is asked.
  Answer("GET", "api/v1/users/5501/friends", "", 404);
  // Without this the cached friend list would serve the lookup, and the scripted 404 would not be
  // reached.
  cache->DeleteAll();
  auto noList = Await(Get<IFriendDeleteAction>()->ProcessAsync({kUser, 1}));
  // A list that is absent gives another exception than a list that lacks the record, so callers
  // can tell the two apart.
  EXPECT_THROW((void)noList.Result(), Engine::ArgumentNullException);
  // This covers all three runs: the first two found their lists in the cache, and the third sent
  // its list read but no DELETE.
  EXPECT_EQ(Calls(), Strings{"GET api/v1/users/5501/friends"});
  EXPECT_TRUE(messages->lines.empty());
}

TEST_F(FriendActionTest, ACancellationTheSentListLacksStillAsksAndAnnouncesNoRequest) {
  cache->AddOrUpdate(FriendCacheKeys::kSentRequests, ListOf<FriendRequest>({RequestOf(65, 13)}), std::chrono::minutes(1));
  Answer("DELETE", "api/v1/user/friends/sentrequests/77", "");
  Answer("DELETE", "api/v1/user/friends/sentrequests/65", "");
  // Request 77 is not in the cached sent list, so there is no record to return. The DELETE goes
  // out all the same, and the null result does not mean that the server refused.
  EXPECT_EQ(Result(Get<IFriendRequestCancelAction>()->ProcessAsync(77)), nullptr);
  EXPECT_EQ(Who(Result(Get<IFriendRequestCancelAction>()->ProcessAsync(65))), "65");
  EXPECT_EQ(Calls(), (Strings{"DELETE api/v1/user/friends/sentrequests/77", "DELETE api/v1/user/friends/sentrequests/65"}));
  // The handler is told in both cases. A listener must therefore accept a cancellation that
  // carries no request.
  EXPECT_EQ(messages->lines, (Strings{"request cancelled:none", "request cancelled:65"}));
}

TEST_F(FriendActionTest, EveryCompletedChangeIsAnnouncedAlsoWithoutAnOutput) {
  cache->AddOrUpdate(FriendCacheKeys::Friends(kUser), ListOf<Friend>({FriendOf(1, 40), FriendOf(2, 41)}), std::chrono::hours(24));
  // Two received requests are needed, as the test accepts 31 and then rejects 64. The acceptance
  // takes only its own request out, so the rejection still finds its record.
  cache->AddOrUpdate(FriendCacheKeys::kReceivedRequests, ListOf<FriendRequest>({RequestOf(31, 2207), RequestOf(64, 12)}),
                     std::chrono::minutes(1));
  // Status 204 is a success to HTTP but no confirmation to a deletion, which expects 200. Record 1
  // thus covers a run that completes without an output.
  server.Script("DELETE", "api/v1/user/friends/1", ScriptedAnswer{.status = 204, .contentType = ""});
  Answer("DELETE", "api/v1/user/friends/2", "");
  Answer("POST", "api/v1/user/friends/receivedrequests/accept", R"({"id": 3, "user": {"id": 2207}})");
  Answer("DELETE", "api/v1/user/friends/receivedrequests/64", "");
  Answer("POST", "api/v1/user/friends/sentrequests", R"({"id": 70, "user": {"id": 14}})");

  // Record 2 goes first on purpose. The unconfirmed deletion of record 1 drops the cached friend
  // list, and a deletion after it would have to read the list from the server.
  EXPECT_EQ(Who(Result(Get<IFriendDeleteAction>()->ProcessAsync({kUser, 2}))), "41");
  EXPECT_EQ(Result(Get<IFriendDeleteAction>()->ProcessAsync({kUser, 1})), nullptr) << "answered 204: not done";
  // Accepting request 31 yields a friend, not a request. It is therefore announced as "created"
  // with the user's id 2207.
  EXPECT_EQ(Who(Result(Get<IFriendRequestAcceptAction>()->ProcessAsync({kUser, 31}))), "2207");
  EXPECT_EQ(Who(Result(Get<IFriendRequestRejectAction>()->ProcessAsync(64))), "64");
  EXPECT_EQ(Who(Result(Get<IFriendRequestCreateAction>()->ProcessAsync({kUser, 14}))), "70");
  // The lines stand in the order of the runs. The second one shows that a completed run is
  // announced even when its output is null.
  EXPECT_EQ(messages->lines, (Strings{"deleted:41", "deleted:none", "created:2207", "request rejected:64", "request created:70"}));
  // A failed run announces nothing.
  messages->lines.clear();
  // Drops the success scripted for the same POST above, so that the 400 is the answer in force.
  server.ClearScripts();
  Answer("POST", "api/v1/user/friends/sentrequests", R"({"code":"friendrequest-alreadypending"})", 400);
  EXPECT_FALSE(Await(Get<IFriendRequestCreateAction>()->ProcessAsync({kUser, 14})).IsCompletedSuccessfully());
  EXPECT_TRUE(messages->lines.empty());
}

// Two checks keep the add from being asked for: the validator turns down the signed-in user and
// existing friends, and the add itself does nothing when nobody is signed in.
TEST_F(FriendActionTest, AMutualAddBefriendsOnlySomeoneElseWhoIsNotAFriendYet) {
  // `calls` and `lines` are the complete expected requests and announcements, so an empty list
  // means that none may occur. `output` is the added user's id as text, or "none" for a null
  // result.
  struct Case {
    const char* name;
    std::optional<std::int64_t> signedIn;  // IUser's id; none: nobody signed in
    std::int64_t inviter;
    Strings calls;
    Strings lines;
    std::string output;
  };
  const std::string post = R"(POST api/v1/user/friends {"userId":913,"friendToken":"invalid-friend-token"})";
  // The announcements tell the two kinds of empty result apart. A validator's refusal announces
  // nothing, while the run without a signed-in user passes the validator, completes with null and
  // is announced as "created:none".
  const Case cases[] = {
      {"the inviter is the signed-in user", kUser, kUser, {}, {}, "none"},
      {"the inviter is a friend already", kUser, 40, {}, {}, "none"},
      // Mended: with nobody signed in the add has no one to befriend; it asks nothing.
      {"nobody is signed in", std::nullopt, 913, {}, {"created:none"}, "none"},
      {"someone new", kUser, 913, {post}, {"created:913"}, "913"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so cache, record, scripts and announcements are all reset.
    // Otherwise the friend added by one case could change the validator's verdict in the next.
    cache->DeleteAll();
    server.ClearRecord();
    server.ClearScripts();
    messages->lines.clear();
    if (c.signedIn) SetUser(*c.signedIn);
    else user->Reset();
    // With the list cached, the validator needs no request of its own. That is why the expected
    // calls hold the POST at most.
    cache->AddOrUpdate(FriendCacheKeys::Friends(kUser), ListOf<Friend>({FriendOf(1, 40)}), std::chrono::hours(24));
    // The answer is scripted for every case, including those that must not ask. An empty call list
    // there is the action's own decision, not the effect of a missing answer.
    Answer("POST", "api/v1/user/friends", R"({"id": 5, "user": {"id": 913}})");
    // The placeholder token of an invite made without one goes as it is: the server decides.
    const FriendPtr added = Result(Get<IFriendMutualAddAction>()->ProcessAsync({kUser, c.inviter, "invalid-friend-token"}));
    EXPECT_EQ(Who(added), c.output);
    EXPECT_EQ(Calls(), c.calls);
    EXPECT_EQ(messages->lines, c.lines);
  }
}

// The input names user 6000 while `kUser` is signed in, which separates the two roles: the
// validator checks the list of the input's user, and the new friend is stored in the list of the
// signed-in one.
TEST_F(FriendActionTest, TheValidatorReadsTheInputsOwnListAndTheAddMergesUnderTheSignedInUser) {
  Answer("GET", "api/v1/users/6000/friends", "[]");
  Answer("POST", "api/v1/user/friends", R"({"id": 5, "user": {"id": 913}})");
  // The token holds characters that have a meaning in URLs. It travels in the JSON body, so it
  // must arrive unescaped.
  ASSERT_NE(Result(Get<IFriendMutualAddAction>()->ProcessAsync({6000, 913, "k/+=&"})), nullptr);
  EXPECT_EQ(Calls(), (Strings{"GET api/v1/users/6000/friends", R"(POST api/v1/user/friends {"userId":913,"friendToken":"k/+=&"})"}));
  // No list was cached for the signed-in user, so the entry holds the new friend alone.
  EXPECT_EQ(UserIds(CachedFriends(kUser)), (std::vector<std::int64_t>{913}));
  EXPECT_EQ(UserIds(CachedFriends(6000)), (std::vector<std::int64_t>{}));
}

// Two runs in a row must give two tokens and two requests, which shows that neither the action nor
// the source below it reuses the first one.
TEST_F(FriendActionTest, EachTokenRunAsksTheServer) {
  auto generate = Get<IFriendGenerateTokenAction>();
  const std::string first = Result(generate->ProcessAsync());
  const std::string second = Result(generate->ProcessAsync());
  EXPECT_NE(first, second);
  EXPECT_EQ(Calls(), (Strings{"POST api/v1/user/friends/generatetoken {}", "POST api/v1/user/friends/generatetoken {}"}));
}

TEST_F(FriendActionTest, TheReadsGiveTheirOwnListsAndLapsedRequestsAsTheyCame) {
  // The server works with real time here, so the expected expiry is computed from the system
  // clock, in seconds since the epoch.
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  const FriendRequestList received = Result(Get<IFriendRequestGetReceivedAction>()->ProcessAsync());
  ASSERT_EQ(Ids(received), (std::vector<std::int64_t>{9501, 9502}));
  // The minute of tolerance absorbs the time that passes between the server's reading of the clock
  // and this one.
  EXPECT_NEAR((*received)[0]->expirationTimestamp, now + 2 * 3600, 60) << "two hours from expiry";
  EXPECT_LT((*received)[1]->expirationTimestamp, now) << "lapsed, and still passed on";
  EXPECT_EQ((*received)[0]->user->name, "Dee Marsh");
  const FriendRequestList sent = Result(Get<IFriendRequestGetSentAction>()->ProcessAsync());
  ASSERT_EQ(sent->size(), 1u);
  EXPECT_EQ((*sent)[0]->franchise->name, "Granite Giants");
  // The action's list is the caller's own: changing it leaves the cached one as it was.
  received->clear();
  // Clearing the returned list would empty the cached one too if both were the same object; the
  // two entries still being there proves the copy.
  EXPECT_EQ(Cached(FriendCacheKeys::kReceivedRequests)->size(), 2u);
}

// Two accounts of the stand-in: a request of one is the other's received request; its acceptance
// makes them friends on both sides; an invite token befriends only with the inviter's own token.
TEST_F(FriendActionTest, TwoAccountsBecomeFriendsByRequestOrByInvite) {
  const std::int64_t ready = StandInId(client);
  // The actions take the current user from the fixture's user object, so it has to match the
  // account that `client` is signed in with.
  SetUser(ready);
  server.AddAccount("coach", "pw");
  // The coach gets a client of its own, so both accounts can act in turn against the same server.
  auto coach = SignedIn("coach", "pw");
  nlohmann::ordered_json name{{"name", "Coach"}};
  ASSERT_TRUE(Await(coach->PostAsync<nlohmann::ordered_json>("api/v1/user", &name)).IsCompletedSuccessfully());
  nlohmann::ordered_json team{{"name", "Coach Colts"}, {"logoId", 1}};
  ASSERT_TRUE(Await(coach->PostAsync<nlohmann::ordered_json>("api/v1/user/franchise", &team)).IsCompletedSuccessfully());
  const std::int64_t coachId = StandInId(coach);
  // The coach's side uses the plain source, without the cache. The fixture's cache belongs to the
  // ready player, and the coach's lists must not mix with it.
  FriendRequestDataSource coachRequests(coach);

  const FriendRequestPtr sent = Result(Get<IFriendRequestCreateAction>()->ProcessAsync({ready, coachId}));
  ASSERT_NE(sent, nullptr);
  // A request names the other party: the sender sees the coach in it, and the coach, below, sees
  // the sender and the sender's franchise.
  EXPECT_EQ(sent->user->id, coachId);
  const FriendRequestList received = Result(coachRequests.GetAllReceivedRequestsAsync());
  ASSERT_EQ(Ids(received), std::vector<std::int64_t>{sent->id});
  EXPECT_EQ((*received)[0]->user->id, ready);
  EXPECT_EQ((*received)[0]->franchise->name, "Harbor Hawks");
  auto again = Await(Get<IFriendRequestCreateAction>()->ProcessAsync({ready, coachId}));
  EXPECT_FALSE(again.IsCompletedSuccessfully()) << "pending already";

  const FriendPtr accepted = Result(coachRequests.AcceptRequestAsync(coachId, sent->id));
  ASSERT_NE(accepted, nullptr);
  EXPECT_EQ(accepted->user->id, ready);
  // The acceptance went through the coach's uncached source, so the ready player's cache knows
  // nothing of it and would still show the request as pending.
  cache->DeleteAll();
  EXPECT_EQ(UserIds(Result(Get<IFriendGetAllAction>()->ProcessAsync(ready))).back(), coachId);
  // The accepted request has left the sent list; what remains is the one the data set started
  // with.
  EXPECT_EQ(Ids(Result(Get<IFriendRequestGetSentAction>()->ProcessAsync())), (std::vector<std::int64_t>{9503}));

  // The friendship ends; an invite brings it back only with a token the inviter was issued.
  ASSERT_NE(Result(Get<IFriendDeleteAction>()->ProcessAsync({ready, accepted->id})), nullptr);
  // Again a plain source for the coach. The deletion above used the id from the coach's answer, so
  // both sides know the friendship by one record id.
  FriendDataSource coachFriends(coach);
  // The first token is issued to the ready player and the second to the coach. Only their owner
  // differs, which is what the two attempts below put to the test.
  const std::string token = Result(Get<IFriendGenerateTokenAction>()->ProcessAsync());
  const std::string coachsOwn = Result(coachFriends.GenerateFriendTokenAsync());
  // The coach is the one adding and the ready player the inviter. The token must be one issued to
  // the inviter, so the coach's own is refused.
  auto wrong = Await(coachFriends.ForceAddFriendAsync(coachId, ready, coachsOwn));
  EXPECT_FALSE(wrong.IsCompletedSuccessfully()) << "a token of the coach's is no invite of the ready player's";
  const FriendPtr invited = Result(coachFriends.ForceAddFriendAsync(coachId, ready, token));
  ASSERT_NE(invited, nullptr);
  EXPECT_EQ(invited->user->id, ready);
}

}  // namespace
}  // namespace VNT::Friends::Testing

namespace VNT::Friends::Testing {
namespace {

// The server's limits, from its settings: one pending request and one friend per account here.
TEST(FriendLimitTest, TheServerRefusesRequestsAndAcceptancesPastItsLimitsWithACode) {
  // Declared first and so destroyed last, after the server and the clients, which work while the
  // engine is pumped.
  Engine::Testing::EngineHarness engine;
  namespace fs = std::filesystem;
  const fs::path data = fs::path(engine.PersistentPath()) / "standin-data";
  fs::create_directories(data / "get/api/v1/configuration");
  fs::create_directories(data / "accounts");
  // The stream is a temporary that closes at the end of the statement, so the file is complete on
  // disk before the server is created.
  std::ofstream(data / "get/api/v1/configuration/settings.json")
      << R"([{"id": 3, "name": "MaxFriends", "value": 1}, {"id": 4, "name": "MaxFriendRequests", "value": 1}])";
  // The order of the accounts matters, because the ids used below follow from it.
  std::ofstream(data / "accounts/friends.json") << R"({"accounts": [
      {"username": "a", "user": {"name": "A"}, "franchise": {"name": "FA"}},
      {"username": "b", "user": {"name": "B"}, "franchise": {"name": "FB"}},
      {"username": "c", "user": {"name": "C"}, "franchise": {"name": "FC"}}]})";
  Tools::StandInServer server({.clientId = "vnt-test", .clientSecret = "test-secret", .dataDirectory = data.string()});
  // The names match the user names in the file, which lets each of the three accounts sign in with
  // a password.
  for (const char* name : {"a", "b", "c"}) server.AddAccount(name, "pw");
  server.Start();
  // Returns an uncached request source for one account. The sign-in is pumped to its end first, so
  // a caller can send requests at once. With no cache in between, each outcome below is the
  // server's own.
  auto signedIn = [&](const std::string& name) {
    auto client = Orvex::Core::ApiClient::Create(
        "vnt-test", "test-secret", server.BaseUrl(), 1,
        std::make_shared<Orvex::Core::TokenDataSource>(std::make_shared<Orvex::Core::PlayerPrefWrapper>()),
        std::make_shared<Orvex::Core::ApiRequestFactory>(), std::make_shared<Orvex::Core::MessageBus>(), "u");
    auto token = client->AuthenticateAsync(name, "pw");
    EXPECT_TRUE(engine.PumpUntil([&] { return token.IsCompleted(); }));
    return std::make_shared<FriendRequestDataSource>(client);
  };
  // Reduces a task to a text that can be compared: "ok", the error code of a validation failure,
  // or "other" for a different exception. A validation failure without a code gives an empty text,
  // which cannot pass for a success.
  auto outcome = [&](auto task) -> std::string {
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); }));
    if (task.IsCompletedSuccessfully()) return "ok";
    try {
      (void)task.Result();
    } catch (const Orvex::Core::ApiValidationException& e) {
      return e.errorCode().value_or("");
    } catch (...) {
    }
    return "other";
  };
  auto a = signedIn("a"), b = signedIn("b"), c = signedIn("c");
  // Without ready players the data set's accounts are numbered from 1001 in its order.
  const std::int64_t idA = 1001, idB = 1002, idC = 1003;
  // This pending request uses up the single one that account a may have, so the next one, to c, is
  // refused.
  EXPECT_EQ(outcome(a->CreateRequestAsync(idA, idB)), "ok");
  EXPECT_EQ(outcome(a->CreateRequestAsync(idA, idC)), "friendrequest-limitreached");
  // The pair counts as pending in both directions. Account b has sent nothing itself, so its own
  // limit cannot be the reason.
  EXPECT_EQ(outcome(b->CreateRequestAsync(idB, idA)), "friendrequest-alreadypending") << "pending the other way";
  // Account a is still at its limit here, yet gets the "self" code: that check takes precedence
  // over the limit.
  EXPECT_EQ(outcome(a->CreateRequestAsync(idA, idA)), "friendrequest-self");
  auto received = b->GetAllReceivedRequestsAsync();
  ASSERT_TRUE(engine.PumpUntil([&] { return received.IsCompleted(); }));
  ASSERT_EQ(Ids(received.Result()).size(), 1u);
  // The acceptance turns the pending request into a friendship. Accounts a and b now each have the
  // one friend the settings allow.
  EXPECT_EQ(outcome(b->AcceptRequestAsync(idB, (*received.Result())[0]->id)), "ok");
  EXPECT_EQ(outcome(a->CreateRequestAsync(idA, idB)), "friendrequest-alreadyfriends");
  // Asking someone whose friend list is full is still allowed; the limit on friends applies at the
  // acceptance, as the last step shows.
  EXPECT_EQ(outcome(c->CreateRequestAsync(idC, idA)), "ok");
  auto toA = a->GetAllReceivedRequestsAsync();
  ASSERT_TRUE(engine.PumpUntil([&] { return toA.IsCompleted(); }));
  ASSERT_EQ(Ids(toA.Result()).size(), 1u);
  // Account a already has b as a friend, so accepting c would make two where the maximum is one.
  EXPECT_EQ(outcome(a->AcceptRequestAsync(idA, (*toA.Result())[0]->id)), "friends-limitreached");
}

}  // namespace
}  // namespace VNT::Friends::Testing
