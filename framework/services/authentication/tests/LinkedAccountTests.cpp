#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/json/Adapter.h"
#include "framework/core/api/ApiExceptions.h"
#include "engine/time/DeviceClock.h"
#include "framework/services/authentication/data/ExternalConnectionCachedDataSource.h"
#include "framework/services/authentication/logic/ExternalConnectionCreateAction.h"
#include "framework/services/authentication/logic/ExternalConnectionDeleteAction.h"
#include "framework/services/authentication/logic/ExternalConnectionGetAllAction.h"
#include "framework/services/authentication/tests/AuthenticationTestSupport.h"

namespace Orvex::Authentication {
namespace {

using Testing::AuthenticationFixture;

// The credentials map in the shape an Apple sign-in yields; the code is a fixed filler, as these
// tests look only at the identity.
Credentials AppleCredentials(const std::string& identity) {
  return std::make_shared<nlohmann::ordered_json>(
      nlohmann::ordered_json{{"userIdentity", identity}, {"authorizationCode", "code"}});
}

// Leaves userId at its default, which does not matter where links are compared, since equality
// looks at the id alone.
ExternalConnection Link(std::int64_t id, AuthenticationPlatform platform, std::string externalUserId) {
  ExternalConnection link;
  link.id = id;
  link.platformId = platform;
  link.externalUserId = std::move(externalUserId);
  return link;
}

class LinkedAccountTest : public AuthenticationFixture {
 protected:
  // Link requests act on the signed-in account, so each test needs one before it starts.
  void SetUp() override { SignInAs("ada"); }

  // Writes under the data source's own key, so the module takes the list for one it cached itself.
  void Cache(std::vector<ExternalConnection> links) {
    cache->AddOrUpdate(ExternalConnectionCachedDataSource::kCacheKey,
                       std::make_shared<std::vector<ExternalConnection>>(std::move(links)), std::chrono::hours(1));
  }
  ExternalConnectionList Cached() { return cache->Get<ExternalConnectionList>(ExternalConnectionCachedDataSource::kCacheKey); }
  // Reduces the list to "id:identity" strings, such as "4021:apple-1", because comparing links
  // directly would only compare ids. No cached list gives an empty vector.
  std::vector<std::string> CachedIdentities() {
    std::vector<std::string> out;
    if (auto list = Cached())
      for (const auto& link : *list) out.push_back(std::to_string(link.id) + ":" + link.externalUserId);
    return out;
  }
  Engine::Task<ExternalConnectionPtr> Create(std::string identity) {
    return Await(Resolve<IExternalConnectionCreateAction>()->ProcessAsync(
        {AuthenticationPlatform::Apple, AppleCredentials(std::move(identity))}));
  }
};

// A link whose id is already in the list takes that entry's place; any other is added at the end.
TEST_F(LinkedAccountTest, ANewLinkIsMergedIntoTheCachedListByItsId) {
  struct Case {
    const char* name;
    std::optional<std::vector<ExternalConnection>> cached;
    std::vector<std::string> after;
  };
  // The stand-in numbers links from 4021.
  const std::vector<Case> cases = {
      {"nothing cached: a list of one", std::nullopt, {"4021:apple-1"}},
      {"the same id cached: replaced", std::vector{Link(4022, AuthenticationPlatform::Apple, "stale")}, {"4022:apple-2"}},
      {"another id cached: appended", std::vector{Link(7, AuthenticationPlatform::Google, "g")}, {"7:g", "4023:apple-3"}},
  };
  // Counts on across the cases, as the server's link ids do: the first case gets 4021, the second
  // 4022 and the third 4023. The expected ids therefore depend on the order of the cases.
  int n = 0;
  for (const auto& c : cases) {
    // Emptied each time, or the link made by one case would still be in the list of the next.
    cache->DeleteAll();
    if (c.cached) Cache(*c.cached);
    auto created = Create("apple-" + std::to_string(++n));
    ASSERT_TRUE(created.IsCompletedSuccessfully()) << c.name;
    EXPECT_EQ(CachedIdentities(), c.after) << c.name;
  }
}

TEST_F(LinkedAccountTest, TheCachedListLivesFor365Days) {
  // Takes over the device clock, so the entry's age can be moved by days without waiting.
  Engine::ScopedDeviceClock clock(Engine::DeviceClock::UtcNow());
  ASSERT_TRUE(Create("apple-1").IsCompletedSuccessfully());
  // Day 364: one day short of the limit, so the list is still there.
  clock.AdvanceSeconds(364 * 86400);
  EXPECT_EQ(CachedIdentities(), std::vector<std::string>{"4021:apple-1"});
  // Day 366 in total, one past the limit, so the entry has expired.
  clock.AdvanceSeconds(2 * 86400);
  EXPECT_FALSE(Cached());
}

// The cached list answers repeated calls, and since each caller gets its own array, changing one
// leaves the cache as it was.
TEST_F(LinkedAccountTest, GetAllReadsTheServerOnceAndHandsOutCopies) {
  server.AddPlatformIdentity("googleplaygames", "g-ada", "ada");
  auto action = Resolve<IExternalConnectionGetAllAction>();
  auto first = Await(action->ProcessAsync());
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  ASSERT_TRUE(first.Result());
  ASSERT_EQ(first.Result()->size(), 1u);
  const auto& link = (*first.Result())[0];
  EXPECT_EQ(link.platformId, AuthenticationPlatform::Google);
  EXPECT_EQ(link.externalUserId, "g-ada");
  EXPECT_EQ(link.userId, server.AccountId("ada"));
  // Empties the caller's array; if it were the cached one, the second call would answer no links.
  first.Result()->clear();
  auto second = Await(action->ProcessAsync());
  EXPECT_EQ(second.Result()->size(), 1u) << "the cached list is not the caller's to change";
  // Two calls, one request: the second was answered from the cache.
  EXPECT_EQ(server.RequestsTo("api/v1/user/externalconnections").size(), 1u);

  // Forces the next call back to the server, which then answers 204 without a body.
  cache->DeleteAll();
  server.Script("GET", "api/v1/user/externalconnections", {.status = 204, .times = 1});
  auto none = Await(action->ProcessAsync());
  ASSERT_TRUE(none.IsCompletedSuccessfully());
  EXPECT_EQ(none.Result(), nullptr) << "no list from the server, no array";
}

// With an empty cache the removal costs two requests: one to learn the link's id, one to delete
// it. The list fetched on the way is cached and then loses only the removed link.
TEST_F(LinkedAccountTest, ADeleteWithNothingCachedFetchesTheListThenDeletesByIdAndAnnounces) {
  server.AddPlatformIdentity("googleplaygames", "g-ada", "ada");  // id 4021
  server.AddPlatformIdentity("apple", "apple-ada", "ada");        // id 4022
  // Leaves only the removal's own traffic for the check below.
  server.ClearRecord();
  auto removed = Await(Resolve<IExternalConnectionDeleteAction>()->ProcessAsync(AuthenticationPlatform::Google));
  ASSERT_TRUE(removed.IsCompletedSuccessfully());
  EXPECT_EQ(removed.Result()->id, 4021);
  EXPECT_EQ(Paths(), (std::vector<std::string>{"GET api/v1/user/externalconnections",
                                                "DELETE api/v1/user/externalconnections/4021"}));
  EXPECT_EQ(CachedIdentities(), std::vector<std::string>{"4022:apple-ada"});
  EXPECT_EQ(recorder->heard, std::vector<std::string>{"Deleted Google"});
}

// The seeded list holds just an Apple link, so the search for Google fails. The list came from the
// cache, so not even a GET is recorded.
TEST_F(LinkedAccountTest, DeletingAPlatformWithoutALinkSendsNothing) {
  Cache({Link(9, AuthenticationPlatform::Apple, "a")});
  auto removed = Await(Resolve<IExternalConnectionDeleteAction>()->ProcessAsync(AuthenticationPlatform::Google));
  ASSERT_TRUE(removed.IsFaulted());
  // An exception of another type would leave this try block and fail the test.
  try {
    std::rethrow_exception(removed.Exception());
  } catch (const Engine::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), "Sequence contains no matching element");
  }
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(recorder->heard.empty());
}

// The listing that precedes the delete fills the cache, so link 4021 must still be there after the
// unconfirmed removal.
TEST_F(LinkedAccountTest, ADeleteTheServerDidNotConfirmFailsKeepsTheCacheAndAnnouncesNothing) {
  server.AddPlatformIdentity("apple", "apple-ada", "ada");
  // A 304 is no confirmation, so the action has to fail although the server did answer.
  server.Script("DELETE", "api/v1/user/externalconnections/4021", {.status = 304, .times = 1});
  auto removed = Await(Resolve<IExternalConnectionDeleteAction>()->ProcessAsync(AuthenticationPlatform::Apple));
  ASSERT_TRUE(removed.IsFaulted());
  EXPECT_THROW(std::rethrow_exception(removed.Exception()), Engine::InvalidOperationException);
  EXPECT_EQ(CachedIdentities(), std::vector<std::string>{"4021:apple-ada"});
  EXPECT_TRUE(recorder->heard.empty());
}

// A 404 for the list reaches the caller as NotFoundException, not as an empty list. Guest has no
// path for links, so creating one fails before anything is sent.
TEST_F(LinkedAccountTest, ServerFailuresPassAndALinkWithoutAPathIsRefusedBeforeSending) {
  server.Script("GET", "api/v1/user/externalconnections", {.status = 404, .times = 1});
  auto missing = Await(Resolve<IExternalConnectionGetAllAction>()->ProcessAsync());
  ASSERT_TRUE(missing.IsFaulted());
  EXPECT_THROW(std::rethrow_exception(missing.Exception()), Core::NotFoundException);

  // Forgets the failed GET, so the empty record below speaks for the Guest attempt alone.
  server.ClearRecord();
  auto guest = Await(Resolve<IExternalConnectionCreateAction>()->ProcessAsync(
      {AuthenticationPlatform::Guest, AppleCredentials("x")}));
  ASSERT_TRUE(guest.IsFaulted());
  try {
    std::rethrow_exception(guest.Exception());
  } catch (const Engine::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "authenticationPlatform");
  }
  EXPECT_TRUE(server.Requests().empty());
  // Neither the failed read nor the refused link left a list behind.
  EXPECT_FALSE(Cached());
}

// The second record has only an id, so its other members must come out as defaults: an empty
// identity and the Guest platform.
TEST(ExternalConnectionDecodingTest, ReadsTheServerRecordWithDefaultsForMissingMembers) {
  auto links = Engine::Json::Decode<std::vector<ExternalConnection>>(
      R"([{"id":4021,"userId":17,"platformId":2,"externalUserId":"g"},{"id":5}])");
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].userId, 17);
  EXPECT_EQ(links[0].platformId, AuthenticationPlatform::Google);
  EXPECT_EQ(links[1].externalUserId, "");
  EXPECT_EQ(links[1].platformId, AuthenticationPlatform::Guest);
  // Platform and identity differ on purpose; the same id 4021 is enough for equality.
  EXPECT_EQ(links[0], Link(4021, AuthenticationPlatform::Apple, "other")) << "equal by id";
  // 4294967296 is 2 to the power of 32, one more than 32 bits can hold, so decoding must throw
  // instead of wrapping round to 0.
  EXPECT_THROW(Engine::Json::Decode<ExternalConnection>(R"({"userId":4294967296})"), Engine::Exception)
      << "a 32-bit user id";
}

}  // namespace
}  // namespace Orvex::Authentication
