// The friends' records and server sources against the stand-in: what each operation sends, how each
// status comes back, how the records decode and compare.
#include <functional>

#include "engine/base/Exceptions.h"
#include "engine/json/JsonException.h"
#include "framework/core/api/ApiDecode.h"
#include "framework/core/api/ApiExceptions.h"
#include "game/friends/tests/FriendsTestSupport.h"

namespace VNT::Friends::Testing {
namespace {

// Completes `task` and says how it ended: "ok", or the failure's kind (and the code of a refusal).
template <class T>
std::string Outcome(Engine::Task<T>& task) {
  // Success is checked first, so Result() is read only from a task that did not succeed, where it
  // is expected to rethrow the stored failure.
  if (task.IsCompletedSuccessfully()) return "ok";
  try {
    (void)task.Result();
  } catch (const Orvex::Core::NotFoundException&) {
    return "not found";
  } catch (const Orvex::Core::ApiValidationException& e) {
    // A refusal without a code gives "refused " with nothing after it, so it matches no row that
    // names a code.
    return "refused " + e.errorCode().value_or("");
  } catch (...) {
    // No table below expects "other": an unplanned kind of failure shows up as a plain mismatch
    // with the case's name beside it instead of escaping the test.
    return "other";
  }
  // Reached only if Result() returned a value although the task did not report success.
  return "?";
}

// Both sources share the base fixture's `client`, so whatever they send is recorded by `server`
// and answered by what Answer() scripted for that method and path.
class FriendSourcesTest : public FriendsTest {
 protected:
  void SetUp() override {
    FriendsTest::SetUp();
    friends = std::make_shared<FriendDataSource>(client);
    requests = std::make_shared<FriendRequestDataSource>(client);
  }
  std::shared_ptr<FriendDataSource> friends;
  std::shared_ptr<FriendRequestDataSource> requests;
};

// The exact text of method, path and body is the contract here, including the case of the JSON
// keys: "userId" when adding a friend, but "ReceiverUserId" and "Id" for requests. The signed-in
// user's id is passed to several operations, yet only the friends GET puts it on the wire.
TEST_F(FriendSourcesTest, EachOperationSendsItsMethodPathAndExactBody) {
  struct Case {
    const char* name;
    std::function<std::string()> run;  // the outcome
    std::string call;                  // "METHOD path body"
  };
  // Takes a task of whatever result type and reduces it to its outcome, so operations giving
  // lists, records, flags and strings fit one table.
  auto run = [this](auto task) {
    auto done = Await(std::move(task));
    return Outcome(done);
  };
  Answer("GET", "api/v1/users/5501/friends", "[]");
  // Only "ok" is compared in this test, so a delete that gave false would pass too; the values
  // themselves are checked by the status table further down.
  Answer("DELETE", "api/v1/user/friends/88", "");
  Answer("POST", "api/v1/user/friends", R"({"id": 1, "user": {"id": 913}})");
  Answer("POST", "api/v1/user/friends/generatetoken", R"("t0k")");
  Answer("POST", "api/v1/user/friends/sentrequests", R"({"id": 5})");
  Answer("POST", "api/v1/user/friends/receivedrequests/accept", R"({"id": 6, "user": {"id": 2207}})");
  Answer("DELETE", "api/v1/user/friends/receivedrequests/64", "");
  // The two GETs of request lists have no script here and rest on the server's own answer; a list
  // and a 404 both end as "ok".
  Answer("DELETE", "api/v1/user/friends/sentrequests/65", "");
  const Case cases[] = {
      {"friends of 5501", [&] { return run(friends->GetAllFriendsAsync(kUser)); }, "GET api/v1/users/5501/friends"},
      {"delete friend record 88", [&] { return run(friends->DeleteFriendAsync(kUser, 88)); }, "DELETE api/v1/user/friends/88"},
      {"invite from 913", [&] { return run(friends->ForceAddFriendAsync(kUser, 913, "k/+=&")); },
       R"(POST api/v1/user/friends {"userId":913,"friendToken":"k/+=&"})"},
      {"a token", [&] { return run(friends->GenerateFriendTokenAsync()); }, "POST api/v1/user/friends/generatetoken {}"},
      {"sent requests", [&] { return run(requests->GetAllSentRequestsAsync()); }, "GET api/v1/user/friends/sentrequests"},
      {"received requests", [&] { return run(requests->GetAllReceivedRequestsAsync()); }, "GET api/v1/user/friends/receivedrequests"},
      {"request to 2207", [&] { return run(requests->CreateRequestAsync(kUser, 2207)); },
       R"(POST api/v1/user/friends/sentrequests {"ReceiverUserId":2207})"},
      {"accept 31", [&] { return run(requests->AcceptRequestAsync(kUser, 31)); },
       R"(POST api/v1/user/friends/receivedrequests/accept {"Id":31})"},
      {"reject 64", [&] { return run(requests->RejectRequestAsync(64)); }, "DELETE api/v1/user/friends/receivedrequests/64"},
      {"cancel 65", [&] { return run(requests->CancelRequestAsync(65)); }, "DELETE api/v1/user/friends/sentrequests/65"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the record per case leaves Calls() with this case's traffic alone, so a second or
    // repeated request would break the one-element comparison.
    server.ClearRecord();
    EXPECT_EQ(c.run(), "ok");
    EXPECT_EQ(Calls(), Strings{c.call});
    const auto sent = server.Requests();
    // Guards the back() below, which is undefined on an empty vector.
    ASSERT_FALSE(sent.empty());
    // A body goes as JSON, and only a POST has one.
    EXPECT_EQ(sent.back().Header("Content-Type").value_or(""), sent.back().method == "POST" ? "application/json" : "");
  }
}

// The friend list names no length: one longer than any friend limit is a bad answer, refused
// before a friend is decoded (the server could otherwise send a million).
TEST_F(FriendSourcesTest, AFriendListLongerThanTheCeilingIsRefused) {
  // Builds a list with ids 1 to count, so the last id equals the length: listOf(2) gives
  // [{"id":1},{"id":2}].
  auto listOf = [](std::size_t count) {
    std::string json = "[";
    for (std::size_t i = 1; i <= count; ++i) json += (i > 1 ? ",{\"id\":" : "{\"id\":") + std::to_string(i) + "}";
    return json + "]";
  };
  // Taken from the source itself, so the test follows the ceiling when it is changed.
  constexpr std::size_t kCeiling = FriendDataSource::kMaximumFriendListLength;
  // One above the ceiling is the shortest list that must be refused; the ceiling itself is tried
  // further down and must pass.
  Answer("GET", "api/v1/users/5501/friends", listOf(kCeiling + 1));
  auto refused = Await(friends->GetAllFriendsAsync(kUser));
  ASSERT_TRUE(refused.IsFaulted());
  // The assertion above ensures there is a failure to rethrow. One of another type is not caught
  // here and so fails the test.
  try {
    (void)refused.Result();
  } catch (const Engine::Json::JsonException& failure) {
    EXPECT_EQ(failure.Reason(), "expected at most " + std::to_string(kCeiling) + " elements, found " + std::to_string(kCeiling + 1));
  }

  // Drops the too long answer, since the next read asks for the same path.
  server.ClearScripts();
  Answer("GET", "api/v1/users/5501/friends", listOf(kCeiling));
  auto kept = Await(friends->GetAllFriendsAsync(kUser));
  ASSERT_TRUE(kept.IsCompletedSuccessfully());
  ASSERT_EQ(kept.Result()->size(), kCeiling);
  // The last id equals the ceiling only if the list came through whole and in order, with nothing
  // cut at the limit.
  EXPECT_EQ(kept.Result()->back()->id, static_cast<std::int64_t>(kCeiling));
}

TEST_F(FriendSourcesTest, AGetOf404IsNoneWhileAPostOrDeleteOf404FailsAndOnlyA200DeletesAnything) {
  struct Case {
    const char* name;
    const char* method;
    const char* path;
    int status;
    std::string body;
    std::function<std::string()> run;
    std::string outcome;
  };
  // Stays empty when the operation fails, so such a row expects the outcome alone ("not found"),
  // while a success expects both parts ("ok none").
  std::string value;  // what the operation gave: "none", "true", "false", a count
  // Describes the result only after success; asking a failed task for it would throw before
  // Outcome() could name the failure.
  auto give = [this, &value](auto task, auto describe) {
    auto done = Await(std::move(task));
    if (done.IsCompletedSuccessfully()) value = describe(done.Result());
    return Outcome(done);
  };
  // Tells a missing list ("none") from one that is there but empty ("0").
  auto list = [](const auto& l) { return l ? std::to_string(l->size()) : std::string("none"); };
  auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
  auto one = [](const auto& r) { return r ? std::to_string(r->id) : std::string("none"); };
  // The 204 and 202 rows show that a delete gives true for exactly 200, not for any success
  // status, and that the others give false without failing. The 400 rows check that the code in
  // the body reaches the exception.
  const Case cases[] = {
      {"friends of an unknown user", "GET", "api/v1/users/5501/friends", 404, "", [&] { return give(friends->GetAllFriendsAsync(kUser), list); }, "ok none"},
      {"no sent list", "GET", "api/v1/user/friends/sentrequests", 404, "", [&] { return give(requests->GetAllSentRequestsAsync(), list); }, "ok none"},
      {"no received list", "GET", "api/v1/user/friends/receivedrequests", 404, "", [&] { return give(requests->GetAllReceivedRequestsAsync(), list); }, "ok none"},
      {"an add of nobody", "POST", "api/v1/user/friends", 404, "", [&] { return give(friends->ForceAddFriendAsync(kUser, 1, "t"), one); }, "not found"},
      {"a token without a user", "POST", "api/v1/user/friends/generatetoken", 404, "", [&] { return give(friends->GenerateFriendTokenAsync(), [](const std::string& t) { return t; }); }, "not found"},
      {"a request to nobody", "POST", "api/v1/user/friends/sentrequests", 404, "", [&] { return give(requests->CreateRequestAsync(kUser, 1), one); }, "not found"},
      {"an accept of nothing", "POST", "api/v1/user/friends/receivedrequests/accept", 404, "", [&] { return give(requests->AcceptRequestAsync(kUser, 1), one); }, "not found"},
      {"a delete of nothing", "DELETE", "api/v1/user/friends/88", 404, "", [&] { return give(friends->DeleteFriendAsync(kUser, 88), flag); }, "not found"},
      {"a reject of nothing", "DELETE", "api/v1/user/friends/receivedrequests/64", 404, "", [&] { return give(requests->RejectRequestAsync(64), flag); }, "not found"},
      {"a cancel of nothing", "DELETE", "api/v1/user/friends/sentrequests/65", 404, "", [&] { return give(requests->CancelRequestAsync(65), flag); }, "not found"},
      {"a delete answered 204", "DELETE", "api/v1/user/friends/88", 204, "", [&] { return give(friends->DeleteFriendAsync(kUser, 88), flag); }, "ok false"},
      {"a reject answered 202", "DELETE", "api/v1/user/friends/receivedrequests/64", 202, "", [&] { return give(requests->RejectRequestAsync(64), flag); }, "ok false"},
      {"a cancel answered 204", "DELETE", "api/v1/user/friends/sentrequests/65", 204, "", [&] { return give(requests->CancelRequestAsync(65), flag); }, "ok false"},
      {"a delete answered 200", "DELETE", "api/v1/user/friends/88", 200, "", [&] { return give(friends->DeleteFriendAsync(kUser, 88), flag); }, "ok true"},
      {"a refused request", "POST", "api/v1/user/friends/sentrequests", 400, R"({"code":"friendrequest-limitreached"})", [&] { return give(requests->CreateRequestAsync(kUser, 1), one); }, "refused friendrequest-limitreached"},
      {"a refused delete", "DELETE", "api/v1/user/friends/88", 400, R"({"code":"friends-notfriends"})", [&] { return give(friends->DeleteFriendAsync(kUser, 88), flag); }, "refused friends-notfriends"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Several rows script the same path with different statuses, DELETE of friend 88 for one, so
    // earlier scripts must go first.
    server.ClearScripts();
    Answer(c.method, c.path, c.body, c.status);
    // `value` is shared by the rows; a failing case would otherwise be compared with the previous
    // row's value attached.
    value.clear();
    const std::string outcome = c.run();
    EXPECT_EQ(value.empty() ? outcome : outcome + " " + value, c.outcome);
  }
}

TEST(FriendRecordTest, AFriendIsItsUserAndARequestItsId) {
  const auto a = FriendOf(1, 40), b = FriendOf(2, 40), other = FriendOf(1, 41);
  EXPECT_EQ(*a, *b) << "records 1 and 2 of user 40";
  // Equal friends must hash alike, or hashed containers would keep user 40 twice.
  EXPECT_EQ(std::hash<Friend>()(*a), std::hash<Friend>()(*b));
  EXPECT_NE(*a, *other) << "the same record id, another user";
  Friend without{.id = 1};
  Friend alsoWithout{.id = 7};
  Friend ofUserZero{.id = 1, .user = UserWithId(0)};
  // Checked from both sides, because the missing user may be on the left or the right of the
  // comparison.
  EXPECT_NE(*a, without);
  EXPECT_NE(without, *a);
  EXPECT_NE(without, ofUserZero) << "a user of id 0 is still a user";
  // Without users the record ids 1 and 7 play no part: two friends lacking a user are equal.
  EXPECT_EQ(without, alsoWithout);
  EXPECT_EQ(std::hash<Friend>()(without), 0u);

  // The second request shares only the id 31 with the first; the third shares everything but the
  // id.
  const auto r = RequestOf(31, 40, 100), later = RequestOf(31, 99, 900), next = RequestOf(32, 40, 100);
  EXPECT_EQ(*r, *later) << "by id alone";
  EXPECT_EQ(std::hash<FriendRequest>()(*r), std::hash<FriendRequest>()(*later));
  EXPECT_NE(*r, *next);
  // A suggestion also compares by id, whatever its user. The extra parentheses keep the macro from
  // splitting its argument at the comma inside the braces.
  EXPECT_TRUE((FriendSuggestion{.id = 3} == FriendSuggestion{.id = 3, .user = UserWithId(8)}));
}

TEST(FriendRecordTest, NestedUsersAndFranchisesMayBeMissingOrNull) {
  const auto list = Orvex::Core::DecodeJsonAs<FriendList>(R"([
    {"id": 1, "user": {"id": 40, "name": "Ada"}, "franchise": {"id": 7, "userId": 40, "name": "Hawks"}},
    {"id": 2, "user": null, "franchise": null},
    {"id": 3},
    null])");
  // Ids() shows a null element as -1: the null keeps its place in the list, so code walking a
  // decoded list must expect null pointers.
  ASSERT_EQ(Ids(list), (std::vector<std::int64_t>{1, 2, 3, -1}));
  EXPECT_EQ((*list)[0]->user->name, "Ada");
  EXPECT_EQ((*list)[0]->franchise->name, "Hawks");
  // A null member and an absent one both decode to a null pointer, so neither can be told from the
  // other afterwards.
  EXPECT_EQ((*list)[1]->user, nullptr);
  EXPECT_EQ((*list)[2]->franchise, nullptr);
  const auto request = Orvex::Core::DecodeJsonAs<FriendRequestPtr>(R"({"id": 9, "expirationTimestamp": 1700086400, "user": {"id": 2207}})");
  EXPECT_EQ(request->expirationTimestamp, 1700086400);
  EXPECT_EQ(request->user->id, 2207);
  // Only null or absence is tolerated: a value of the wrong type is an error and does not turn
  // into a missing user.
  EXPECT_THROW(Orvex::Core::DecodeJsonAs<FriendPtr>(R"({"id": 1, "user": 5})"), Engine::Json::JsonException);
  // A bare JSON string is a whole document of its own, the form in which the token operation is
  // answered.
  EXPECT_EQ(Orvex::Core::DecodeJsonAs<std::string>(R"("a/b+c")"), "a/b+c");
}

}  // namespace
}  // namespace VNT::Friends::Testing
