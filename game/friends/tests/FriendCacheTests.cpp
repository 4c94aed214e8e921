// The friends' cached sources on the test clock against the stand-in: how long each list serves,
// how each confirmed change patches the lists, and that a refusal or an unconfirmed deletion leaves
// no stale entry behind.
#include "framework/core/api/ApiExceptions.h"
#include "game/friends/tests/FriendsTestSupport.h"

namespace VNT::Friends::Testing {
namespace {

class FriendCacheTest : public FriendsTest {
 protected:
  // Finding out the player's id may itself ask the server, so the record is cleared after it and
  // the tests count from zero.
  void SetUp() override {
    FriendsTest::SetUp();
    friends = Get<IFriendDataSource>();
    requests = Get<IFriendRequestDataSource>();
    ownId = StandInId(client);
    server.ClearRecord();
  }
  // Requests of `path` since the last ClearRecord.
  std::size_t Asked(const std::string& path) const { return server.RequestsTo(path).size(); }

  // Both sources come from the container, so the tests run against the caching layer that the
  // actions use.
  std::shared_ptr<IFriendDataSource> friends;
  std::shared_ptr<IFriendRequestDataSource> requests;
  // The id of the signed-in player, whose lists the server has data for. Tests that fill the cache
  // and script the answers themselves use `kUser` instead.
  std::int64_t ownId = 0;
};

TEST_F(FriendCacheTest, TheFriendListServesForAYearAndTheRequestListsForAMinute) {
  const std::string friendsPath = "api/v1/users/" + std::to_string(ownId) + "/friends";
  // The ready player's three friends of the data set.
  EXPECT_EQ(Result(friends->GetAllFriendsAsync(ownId))->size(), 3u);
  (void)Result(requests->GetAllSentRequestsAsync());
  (void)Result(requests->GetAllReceivedRequestsAsync());
  EXPECT_EQ(Calls(), (Strings{"GET " + friendsPath, "GET api/v1/user/friends/sentrequests", "GET api/v1/user/friends/receivedrequests"}));

  // The numbers of reads are totals since the start, not per step, because the record is not
  // cleared between the steps.
  struct Step {
    std::int64_t after;  // seconds since the first reads
    std::size_t friendReads, sentReads, receivedReads;  // requests so far
  };
  // At 59 seconds everything is still cached; at 61 both request lists are read again. The friend
  // list outlasts 364 days and is read a second time one second after day 365.
  const Step steps[] = {{59, 1, 1, 1}, {61, 1, 2, 2}, {364 * kDay, 1, 3, 3}, {365 * kDay + 1, 2, 4, 4}};
  std::int64_t at = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.after);
    // `after` counts from the first reads, so the clock moves by the difference only: from 59 to
    // 61 it advances two seconds.
    clock.AdvanceSeconds(step.after - at);
    at = step.after;
    (void)Result(friends->GetAllFriendsAsync(ownId));
    (void)Result(requests->GetAllSentRequestsAsync());
    (void)Result(requests->GetAllReceivedRequestsAsync());
    EXPECT_EQ(Asked(friendsPath), step.friendReads);
    EXPECT_EQ(Asked("api/v1/user/friends/sentrequests"), step.sentReads);
    EXPECT_EQ(Asked("api/v1/user/friends/receivedrequests"), step.receivedReads);
  }
}

TEST_F(FriendCacheTest, AnAcceptanceAddsTheFriendForAMinuteAndTakesTheRequestOut) {
  cache->AddOrUpdate(FriendCacheKeys::Friends(kUser), ListOf<Friend>({FriendOf(1, 40)}), std::chrono::hours(365 * 24));
  // Leaving most of the year on the entry makes it visible below that the acceptance shortens the
  // lifetime and does not keep the remaining time.
  clock.AdvanceSeconds(65 * kDay);  // 300 days left
  // Stored after the clock has moved, since a list that lives for a minute would have lapsed
  // during the 65 days.
  cache->AddOrUpdate(FriendCacheKeys::kReceivedRequests, ListOf<FriendRequest>({RequestOf(30, 12), RequestOf(31, 2207)}), std::chrono::minutes(1));
  Answer("POST", "api/v1/user/friends/receivedrequests/accept", R"({"id": 77, "user": {"id": 2207}})");

  const FriendPtr added = Result(requests->AcceptRequestAsync(kUser, 31));
  ASSERT_NE(added, nullptr);
  // The new friend goes to the end of the list, and only request 31 leaves the other one.
  EXPECT_EQ(UserIds(CachedFriends(kUser)), (std::vector<std::int64_t>{40, 2207}));
  EXPECT_EQ(Ids(Cached(FriendCacheKeys::kReceivedRequests)), (std::vector<std::int64_t>{30}));
  EXPECT_EQ(Calls(), (Strings{R"(POST api/v1/user/friends/receivedrequests/accept {"Id":31})"})) << "both lists were cached";
  clock.AdvanceSeconds(59);
  EXPECT_NE(CachedFriends(kUser), nullptr);
  // 59 and 2 seconds make 61, just past the minute, although the list had 300 days left before the
  // acceptance.
  clock.AdvanceSeconds(2);
  EXPECT_EQ(CachedFriends(kUser), nullptr) << "the whole list now lapses a minute after the acceptance";

  // Without a cached list the entry holds the new friend alone, for that minute; the received list
  // is read from the server to take the request out.
  cache->DeleteAll();
  server.ClearRecord();
  server.ClearScripts();
  Answer("POST", "api/v1/user/friends/receivedrequests/accept", R"({"id": 78, "user": {"id": 2208}})");
  // Nothing is cached now, so the friend entry is made from the answer alone, while the received
  // list has to be fetched.
  ASSERT_NE(Result(requests->AcceptRequestAsync(kUser, 32)), nullptr);
  EXPECT_EQ(UserIds(CachedFriends(kUser)), (std::vector<std::int64_t>{2208}));
  EXPECT_EQ(Asked("api/v1/user/friends/receivedrequests"), 1u);
  clock.AdvanceSeconds(61);
  EXPECT_EQ(CachedFriends(kUser), nullptr);
}

// The two merges go by different keys: friends by the id of the user, requests by the id of the
// request.
TEST_F(FriendCacheTest, AForcedAddReplacesTheSameUsersEntryAndACreatedRequestItsId) {
  cache->AddOrUpdate(FriendCacheKeys::Friends(kUser), ListOf<Friend>({FriendOf(1, 40), FriendOf(2, 41)}), std::chrono::hours(24));
  // The answer has a new record id, 9, for user 40, who is already listed under record 1. Matching
  // by record id would have left two entries for the same user.
  Answer("POST", "api/v1/user/friends", R"({"id": 9, "user": {"id": 40, "name": "Ada"}})");
  ASSERT_NE(Result(friends->ForceAddFriendAsync(kUser, 40, "token")), nullptr);
  EXPECT_EQ(Ids(CachedFriends(kUser)), (std::vector<std::int64_t>{9, 2})) << "in place, one entry per user";
  // The entry was stored for 24 hours only, so its presence after 364 days shows that the add
  // stored the list anew with the full lifetime.
  clock.AdvanceSeconds(364 * kDay);
  EXPECT_NE(CachedFriends(kUser), nullptr) << "the lifetime starts again at a year";

  cache->AddOrUpdate(FriendCacheKeys::kSentRequests, ListOf<FriendRequest>({RequestOf(31, 12, 100), RequestOf(32, 13)}), std::chrono::minutes(1));
  // The answer repeats id 31 with a different expiry. The cached request must be replaced in its
  // place, not joined by a second one.
  Answer("POST", "api/v1/user/friends/sentrequests", R"({"id": 31, "expirationTimestamp": 500, "user": {"id": 12}})");
  ASSERT_NE(Result(requests->CreateRequestAsync(kUser, 12)), nullptr);
  const auto sent = Cached(FriendCacheKeys::kSentRequests);
  EXPECT_EQ(Ids(sent), (std::vector<std::int64_t>{31, 32}));
  EXPECT_EQ((*sent)[0]->expirationTimestamp, 500);
}

TEST_F(FriendCacheTest, DeletionsTakeOnlyTheirEntryOutAndKeepTheListsLifetime) {
  cache->AddOrUpdate(FriendCacheKeys::Friends(kUser), ListOf<Friend>({FriendOf(1, 40), FriendOf(2, 41)}), std::chrono::hours(24));
  cache->AddOrUpdate(FriendCacheKeys::kReceivedRequests, ListOf<FriendRequest>({RequestOf(64, 12)}), std::chrono::minutes(1));
  cache->AddOrUpdate(FriendCacheKeys::kSentRequests, ListOf<FriendRequest>({RequestOf(65, 13), RequestOf(66, 14)}), std::chrono::minutes(1));
  for (const char* path : {"api/v1/user/friends/1", "api/v1/user/friends/99", "api/v1/user/friends/receivedrequests/64",
                           "api/v1/user/friends/sentrequests/65"})
    Answer("DELETE", path, "");
  // The result says that the server confirmed the deletion, not that the list changed. That is why
  // record 99 gives true as well.
  EXPECT_TRUE(Result(friends->DeleteFriendAsync(kUser, 1)));
  EXPECT_TRUE(Result(friends->DeleteFriendAsync(kUser, 99))) << "a record the list lacks: nothing to take out";
  EXPECT_TRUE(Result(requests->RejectRequestAsync(64)));
  EXPECT_TRUE(Result(requests->CancelRequestAsync(65)));
  EXPECT_EQ(Ids(CachedFriends(kUser)), (std::vector<std::int64_t>{2}));
  EXPECT_EQ(Ids(Cached(FriendCacheKeys::kReceivedRequests)), (std::vector<std::int64_t>{}));
  EXPECT_EQ(Ids(Cached(FriendCacheKeys::kSentRequests)), (std::vector<std::int64_t>{66}));
  EXPECT_EQ(Calls().size(), 4u) << "only the deletions: every list was cached";
  // The sent list was stored for one minute and changed by the cancellation. It still lapses after
  // that minute, while the friend list lives on with its 24 hours.
  clock.AdvanceSeconds(61);
  EXPECT_EQ(Cached(FriendCacheKeys::kSentRequests), nullptr) << "a removal keeps the list's own lifetime";
  EXPECT_NE(CachedFriends(kUser), nullptr);
}

// Each change is patched into the lists only after the server has agreed, so a refusal must leave
// all three alone, including those the operation is not about.
TEST_F(FriendCacheTest, ARefusedChangeLeavesEveryEntryAsItWas) {
  struct Case {
    const char* name;
    const char* method;
    const char* path;
    // Kept as a function so that the request starts inside the loop, after the cache and the
    // answer are prepared, and not while the table is built.
    std::function<Engine::Task<bool>()> run;  // completes with whether it succeeded
  };
  // Gives the cases one result type although the operations return different ones. Only the
  // validation exception counts as a refusal; another exception passes through and fails the test.
  // The task is taken by value, so it lives as long as the coroutine.
  auto failed = [](auto task) -> Engine::Task<bool> {
    try {
      (void)co_await task;
    } catch (const Orvex::Core::ApiValidationException&) {
      co_return false;
    }
    co_return true;
  };
  const Case cases[] = {
      {"accept", "POST", "api/v1/user/friends/receivedrequests/accept", [&] { return failed(requests->AcceptRequestAsync(kUser, 31)); }},
      {"create", "POST", "api/v1/user/friends/sentrequests", [&] { return failed(requests->CreateRequestAsync(kUser, 12)); }},
      {"forced add", "POST", "api/v1/user/friends", [&] { return failed(friends->ForceAddFriendAsync(kUser, 40, "t")); }},
      {"delete", "DELETE", "api/v1/user/friends/1", [&] { return failed(friends->DeleteFriendAsync(kUser, 1)); }},
      {"reject", "DELETE", "api/v1/user/friends/receivedrequests/31", [&] { return failed(requests->RejectRequestAsync(31)); }},
      {"cancel", "DELETE", "api/v1/user/friends/sentrequests/65", [&] { return failed(requests->CancelRequestAsync(65)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cache->DeleteAll();
    server.ClearScripts();
    auto ownFriends = ListOf<Friend>({FriendOf(1, 40)});
    auto received = ListOf<FriendRequest>({RequestOf(31, 2207)});
    auto sent = ListOf<FriendRequest>({RequestOf(65, 13)});
    cache->AddOrUpdate(FriendCacheKeys::Friends(kUser), ownFriends, std::chrono::hours(24));
    cache->AddOrUpdate(FriendCacheKeys::kReceivedRequests, received, std::chrono::minutes(1));
    cache->AddOrUpdate(FriendCacheKeys::kSentRequests, sent, std::chrono::minutes(1));
    // The same code serves for every operation: what counts is the status 400, which reaches the
    // caller as a validation exception.
    Answer(c.method, c.path, R"({"code":"friends-limitreached"})", 400);
    EXPECT_FALSE(Result(c.run()));
    // This compares the list objects, so a list that was replaced is noticed. The check of the ids
    // that follows catches a change made inside the same object.
    EXPECT_EQ(CachedFriends(kUser), ownFriends);
    EXPECT_EQ(Ids(ownFriends), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(Cached(FriendCacheKeys::kReceivedRequests), received);
    EXPECT_EQ(Ids(received), (std::vector<std::int64_t>{31}));
    EXPECT_EQ(Cached(FriendCacheKeys::kSentRequests), sent);
    EXPECT_EQ(Ids(sent), (std::vector<std::int64_t>{65}));
  }
}

// Mended: an unconfirmed deletion (a successful status other than 200) still answers false, and
// drops the list concerned so that the next read asks the server rather than show a stale entry.
TEST_F(FriendCacheTest, AnUnconfirmedDeletionDropsTheListConcernedSoTheNextReadAsks) {
  // `listGone` looks into the cache without reading through the source, so it can tell a dropped
  // entry from one that would be fetched again. `read` then goes through the source.
  struct Case {
    const char* name;
    const char* path;
    std::function<Engine::Task<bool>()> run;
    std::function<bool()> listGone;
    std::function<void()> read;
    std::string readPath;
  };
  const std::string own = std::to_string(ownId);
  // The lists come from the server in this test, so the ids are those of the data set's own
  // records, under the signed-in player's id.
  const Case cases[] = {
      {"delete", "api/v1/user/friends/9001", [&] { return friends->DeleteFriendAsync(ownId, 9001); },
       [&] { return CachedFriends(ownId) == nullptr; }, [&] { (void)Result(friends->GetAllFriendsAsync(ownId)); },
       "api/v1/users/" + own + "/friends"},
      {"reject", "api/v1/user/friends/receivedrequests/9501", [&] { return requests->RejectRequestAsync(9501); },
       [&] { return Cached(FriendCacheKeys::kReceivedRequests) == nullptr; }, [&] { (void)Result(requests->GetAllReceivedRequestsAsync()); },
       "api/v1/user/friends/receivedrequests"},
      {"cancel", "api/v1/user/friends/sentrequests/9503", [&] { return requests->CancelRequestAsync(9503); },
       [&] { return Cached(FriendCacheKeys::kSentRequests) == nullptr; }, [&] { (void)Result(requests->GetAllSentRequestsAsync()); },
       "api/v1/user/friends/sentrequests"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // After the reset the three reads fill the cache, so each case starts with the list that its
    // deletion has to drop.
    cache->DeleteAll();
    (void)Result(friends->GetAllFriendsAsync(ownId));
    (void)Result(requests->GetAllReceivedRequestsAsync());
    (void)Result(requests->GetAllSentRequestsAsync());
    server.Script("DELETE", c.path, ScriptedAnswer{.status = 204, .contentType = "", .times = 1});
    // The filling reads are forgotten here. The count at the end of the loop then holds only what
    // the deletion and the read after it asked for.
    server.ClearRecord();
    EXPECT_FALSE(Result(c.run()));
    // Checked before the read, which would store the list again.
    EXPECT_TRUE(c.listGone());
    c.read();
    EXPECT_EQ(Asked(c.readPath), 1u);
  }
}

TEST_F(FriendCacheTest, AFailedListReadAfterAConfirmedChangeFailsTheOperation) {
  // Kept as designed: the server made the change, the operation still fails, nothing is stored.
  server.Script("GET", "api/v1/user/friends/receivedrequests", ScriptedAnswer{.status = 500});
  // The deletion itself is confirmed. With no received list in the cache, the source must then
  // read it to take the request out, and that read gets the 500.
  Answer("DELETE", "api/v1/user/friends/receivedrequests/9501", "");
  auto rejected = Await(requests->RejectRequestAsync(9501));
  EXPECT_FALSE(rejected.IsCompletedSuccessfully());
  // The failed read leaves no entry, not even an empty one, so a later read has to ask the server
  // again.
  EXPECT_EQ(Cached(FriendCacheKeys::kReceivedRequests), nullptr);
}

TEST_F(FriendCacheTest, TheTokenIsAskedForEveryTimeAndNeverCached) {
  const std::string first = Result(friends->GenerateFriendTokenAsync());
  const std::string second = Result(friends->GenerateFriendTokenAsync());
  // Two empty texts would be equal anyway, but this check tells a missing token apart from a
  // repeated one.
  EXPECT_FALSE(first.empty());
  EXPECT_NE(first, second);
  EXPECT_EQ(Asked("api/v1/user/friends/generatetoken"), 2u);
}

}  // namespace
}  // namespace VNT::Friends::Testing
