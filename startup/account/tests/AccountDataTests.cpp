// The account records and their server access against the stand-in: the request of each
// operation, the creations' refresh grant, what is cached under which key and for how long.
#include <gtest/gtest.h>

#include <functional>

#include "startup/account/data/AccountCacheKeys.h"
#include "startup/account/data/Collections.h"
#include "startup/account/data/IDeviceDataSource.h"
#include "startup/account/data/IFranchiseDataSource.h"
#include "startup/account/data/IUserDataSource.h"
#include "startup/account/data/IUserPreferenceDataSource.h"
#include "startup/account/logic/UserActions.h"
#include "startup/account/tests/AccountTestSupport.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/api/ApiExceptions.h"

namespace VNT::Account::Testing {
namespace {

using Tools::ScriptedAnswer;

TEST(AccountRecordsTest, EqualityIsByIdForUsersAndPreferencesAndByIdAndOwnerForFranchises) {
  EXPECT_EQ((User{.id = 5, .name = "Ada"}), (User{.id = 5, .name = "Bo", .logoId = 3}));
  EXPECT_NE((User{.id = 5}), (User{.id = 6, .name = ""}));
  EXPECT_EQ((Franchise{.id = 7, .userId = 1, .name = "A"}), (Franchise{.id = 7, .userId = 1, .name = "B"}));
  EXPECT_NE((Franchise{.id = 7, .userId = 1}), (Franchise{.id = 7, .userId = 2}));
  EXPECT_EQ(std::hash<Franchise>()(Franchise{.id = 7, .userId = 1}), std::hash<Franchise>()(Franchise{.id = 7, .userId = 2}));
  EXPECT_EQ((UserPreference{.id = 3, .name = "a", .value = "x"}), (UserPreference{.id = 3, .name = "b", .value = "y"}));
  EXPECT_NE((UserPreference{.id = 3}), (UserPreference{.id = 4}));

  auto first = std::make_shared<User>(User{.id = 5, .name = "first"});
  auto second = std::make_shared<User>(User{.id = 5, .name = "second"});
  std::vector<UserPtr> users{nullptr, std::make_shared<User>(User{.id = 4}), first, second};
  EXPECT_EQ(UserCollection::GetById(users, 5), first) << "the first occurrence, nulls passed over";
  EXPECT_EQ(UserCollection::GetById(std::vector<UserPtr>{}, 5), nullptr);
  EXPECT_EQ(FranchiseCollection::GetById(FranchiseList{}, 7), nullptr);
}

TEST(AccountRecordsTest, RecordsDecodeByFieldNameAndRefuseWrongKinds) {
  auto user = Orvex::Core::DecodeJsonAs<UserPtr>(
      R"({"id":42,"name":"Ada","createdTimestamp":1700000000,"lastLoginTimestamp":1700086400,"collectionPoints":12,"logoId":3001,"extra":1})");
  EXPECT_EQ(user->id, 42);
  EXPECT_EQ(user->name, "Ada");
  EXPECT_EQ(user->lastLoginTimestamp, 1700086400);
  EXPECT_EQ(user->logoId, 3001);
  auto franchises = Orvex::Core::DecodeJsonAs<FranchiseList>(R"([{"id":7,"userId":42,"tierPoints":3,"highestTierPoints":9},null])");
  ASSERT_EQ(franchises->size(), 2u);
  EXPECT_EQ((*franchises)[0]->highestTierPoints, 9);
  EXPECT_EQ((*franchises)[1], nullptr);
  EXPECT_ANY_THROW(Orvex::Core::DecodeJsonAs<FranchisePtr>(R"({"tierPoints": 4294967296})")) << "32-bit field";
  EXPECT_ANY_THROW(Orvex::Core::DecodeJsonAs<UserPreferencePtr>(R"({"value": 3})"));
}

class AccountDataTest : public AccountFixture {
 public:
  std::shared_ptr<IUserDataSource> users = Resolve<IUserDataSource>();
  std::shared_ptr<IFranchiseDataSource> franchises = Resolve<IFranchiseDataSource>();
  std::shared_ptr<IUserPreferenceDataSource> preferences = Resolve<IUserPreferenceDataSource>();
};

// One operation, what reaches the server and what comes back.
struct RequestCase {
  const char* name;
  std::function<void(AccountDataTest&)> run;
  const char* method;
  const char* path;   // with the query
  nlohmann::ordered_json body;  // null: no body
};

TEST_F(AccountDataTest, EveryOperationSendsItsMethodPathAndBodyAndReadsTheReply) {
  SignIn();
  Run(users->CreateAsync("Ada"));
  Run(franchises->CreateAsync(server.AccountId("ada"), "Hawks", 9));
  const auto userId = std::to_string(server.AccountId("ada"));
  auto franchise = Run(franchises->GetAllAsync(server.AccountId("ada")));
  ASSERT_TRUE(franchise && franchise->size() == 1);
  const auto franchiseId = std::to_string(franchise->front()->id);
  cache->DeleteAll();
  server.ClearRecord();

  const std::vector<RequestCase> cases = {
      {"current user", [](auto& t) { EXPECT_EQ(t.Run(t.users->GetCurrentAsync())->name, "Ada"); }, "GET", "api/v1/user", nullptr},
      {"user by id", [&](auto& t) { EXPECT_EQ(t.Run(t.users->GetAsync(std::stoll(userId)))->name, "Ada"); }, "GET",
       "api/v1/users/", nullptr},
      {"user by franchise",
       [&](auto& t) { EXPECT_EQ(t.Run(t.users->GetByFranchiseAsync(std::stoll(franchiseId)))->name, "Ada"); }, "GET",
       "api/v1/franchises/{f}/user", nullptr},
      {"user rename", [&](auto& t) { EXPECT_EQ(t.Run(t.users->ChangeNameAsync(1, 2, "Bea"))->name, "Bea"); }, "PUT",
       "api/v1/user/name", {{"name", "Bea"}}},
      {"user name check", [](auto& t) { EXPECT_TRUE(t.Run(t.users->ValidateNameAsync("Bea"))); }, "POST",
       "api/v1/user/name/validate", {{"name", "Bea"}}},
      {"franchise by id", [&](auto& t) { EXPECT_EQ(t.Run(t.franchises->GetAsync(std::stoll(franchiseId)))->name, "Hawks"); },
       "GET", "api/v1/franchises/{f}", nullptr},
      {"franchise rename", [](auto& t) { EXPECT_EQ(t.Run(t.franchises->ChangeNameAsync(1, "Owls"))->name, "Owls"); }, "PUT",
       "api/v1/user/franchise/name", {{"name", "Owls"}}},
      {"franchise name check", [](auto& t) { EXPECT_FALSE(t.Run(t.franchises->ValidateNameAsync("support"))); }, "POST",
       "api/v1/user/franchise/name/validate", {{"name", "support"}}},
      {"preference list", [](auto& t) { EXPECT_EQ(t.Run(t.preferences->GetAllAsync())->size(), 0u); }, "GET",
       "api/v1/user/preferences", nullptr},
      {"preference add", [](auto& t) { EXPECT_EQ(t.Run(t.preferences->AddAsync("lang-code", "de"))->value, "de"); }, "POST",
       "api/v1/user/preferences", {{"name", "lang-code"}, {"value", "de"}}},
      {"device token", [](auto& t) { t.Run(t.template Resolve<IDeviceDataSource>()->RegisterAsync("tok")); }, "POST",
       "api/v1/user/devices", {{"DeviceToken", "tok"}}},
      {"attribution id", [](auto& t) { t.Run(t.template Resolve<IAppsFlyerIdDataSource>()->UpdateAsync("af-1")); }, "PUT",
       "api/v1/user/appsflyeruid", {{"uid", "af-1"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearRecord();
    c.run(*this);
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    std::string path = c.path;
    if (path == "api/v1/users/") path += userId;
    if (auto at = path.find("{f}"); at != std::string::npos) path.replace(at, 3, franchiseId);
    EXPECT_EQ(seen[0].method, c.method);
    EXPECT_EQ(seen[0].path, path);
    EXPECT_EQ(BodyOf(seen[0]), c.body);
  }
  server.ClearRecord();
  auto added = Run(preferences->GetAllAsync());
  Run(preferences->UpdateAsync(added->front()->id, "pl"));
  EXPECT_EQ(Requests(), std::vector<std::string>{"PUT api/v1/user/preferences/" + std::to_string(added->front()->id)});
  EXPECT_EQ(BodyOf(server.Requests()[0]), (nlohmann::ordered_json{{"value", "pl"}}));
}

TEST_F(AccountDataTest, CreationsPostTheirRecordThenRefreshTheTokensBeforeReturningIt) {
  SignIn();
  auto user = Run(users->CreateAsync("Ada"));
  EXPECT_EQ(user->id, server.AccountId("ada"));
  auto franchise = Run(franchises->CreateAsync(user->id, "Hawks", 9));
  EXPECT_EQ(franchise->userId, user->id);
  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].path, "api/v1/user");
  EXPECT_EQ(BodyOf(seen[0]), (nlohmann::ordered_json{{"name", "Ada"}}));
  EXPECT_EQ(seen[1].path, "api/token");
  EXPECT_EQ(seen[1].Field("grant_type"), "refresh_token");
  EXPECT_EQ(seen[2].path, "api/v1/user/franchise");
  EXPECT_EQ(seen[2].body, R"({"name":"Hawks","logoId":9})") << "logoId a JSON number; userId not sent";
  EXPECT_EQ(seen[3].Field("grant_type"), "refresh_token");

  // Cached as the Part says: the user under "User/current" only, the franchise in the user's list.
  EXPECT_EQ(cache->Get<UserPtr>("User/current"), user);
  EXPECT_EQ(cache->Get<UserPtr>(AccountCacheKeys::User(user->id)), nullptr);
  auto list = cache->Get<FranchiseList>(AccountCacheKeys::UserFranchises(user->id));
  ASSERT_TRUE(list && list->size() == 1);
  EXPECT_EQ(list->front(), franchise);
  EXPECT_EQ(cache->Get<FranchisePtr>(AccountCacheKeys::Franchise(franchise->id)), nullptr);
  server.ClearRecord();
  EXPECT_EQ(Run(users->GetCurrentAsync()), user);
  EXPECT_TRUE(server.Requests().empty()) << "the current user comes from the cache";

  server.Script("POST", "api/v1/user", ScriptedAnswer{.status = 400, .body = R"({"code":"user-alreadyexists"})"});
  EXPECT_EQ(FailureOf(users->CreateAsync("Ada")), Orvex::Core::ApiValidationException("user-alreadyexists").what());
  server.ClearScripts();
  EXPECT_NE(FailureOf(users->CreateAsync("Ada")), "") << "the stand-in refuses a second user";
}

TEST_F(AccountDataTest, ACreationWhoseRefreshFailsFailsAndCachesNothingThoughTheServerMadeTheRecord) {
  SignIn();
  server.Script("POST", "api/token", ScriptedAnswer{.status = 400, .body = R"({"code":"authentication-invalidgrant"})", .times = 1});
  EXPECT_NE(FailureOf(users->CreateAsync("Ada")), "");
  EXPECT_EQ(cache->Get<UserPtr>("User/current"), nullptr);
  EXPECT_EQ(Run(users->GetCurrentAsync())->name, "Ada") << "the next check finds the record the server made";

  server.Script("POST", "api/token", ScriptedAnswer{.status = 400, .body = R"({"code":"authentication-invalidgrant"})", .times = 1});
  EXPECT_NE(FailureOf(franchises->CreateAsync(server.AccountId("ada"), "Hawks", 0)), "");
  EXPECT_EQ(cache->Get<FranchiseList>(AccountCacheKeys::UserFranchises(server.AccountId("ada"))), nullptr);
}

TEST_F(AccountDataTest, OnlyTheCurrentUserRaisesOnNotFoundOtherReadsGiveNoneAndCacheNothing) {
  SignIn();
  auto current = Await(users->GetCurrentAsync());
  EXPECT_THROW(current.Result(), Orvex::Core::NotFoundException);
  EXPECT_EQ(Run(users->GetAsync(999)), nullptr);
  EXPECT_EQ(Run(users->GetByFranchiseAsync(999)), nullptr);
  EXPECT_EQ(Run(franchises->GetAsync(999)), nullptr);
  EXPECT_EQ(Run(franchises->GetAllAsync(std::int64_t{999})), nullptr);
  const std::size_t asked = server.Requests().size();
  EXPECT_EQ(Run(users->GetAsync(999)), nullptr);
  EXPECT_EQ(server.Requests().size(), asked + 1) << "none is not cached: the next read asks again";
  for (const auto& key : {"User/current", "User/999", "Franchise/999/User", "Franchise/999", "User/999/Franchise"})
    EXPECT_FALSE(cache->TryGet<Orvex::Core::Value>(key).has_value()) << key;
}

TEST_F(AccountDataTest, ReadsAreStoredUnderTheSharedKeysAndAChangeThroughOneHolderIsSeenByAll) {
  SignIn();
  server.Script("GET", "api/v1/user", ScriptedAnswer{.body = R"({"id":42,"name":"Ada","logoId":1})"});
  server.Script("GET", "api/v1/users/42", ScriptedAnswer{.body = R"({"id":42,"name":"Ada"})"});
  server.Script("GET", "api/v1/franchises/7/user", ScriptedAnswer{.body = R"({"id":42,"name":"Ada"})"});
  server.Script("GET", "api/v1/franchises/7", ScriptedAnswer{.body = R"({"id":7,"userId":42})"});
  server.Script("GET", "api/v1/users/42/franchises", ScriptedAnswer{.body = R"([{"id":7,"userId":42}])"});
  auto current = Run(users->GetCurrentAsync());
  Run(users->GetAsync(42));
  Run(users->GetByFranchiseAsync(7));
  Run(franchises->GetAsync(7));
  Run(franchises->GetAllAsync(std::int64_t{42}));
  EXPECT_EQ(cache->Get<UserPtr>("User/current"), current);
  EXPECT_EQ(cache->Get<UserPtr>("User/42")->id, 42);
  EXPECT_EQ(cache->Get<UserPtr>("Franchise/7/User")->id, 42);
  EXPECT_EQ(cache->Get<FranchisePtr>("Franchise/7")->id, 7);
  EXPECT_EQ(cache->Get<FranchiseList>("User/42/Franchise")->size(), 1u);
  server.ClearRecord();

  // The logo change writes into the shared record; every later reader sees it.
  auto changed = Run(Resolve<IUserLogoChangeAction>()->ProcessAsync({.userId = 5, .logoId = 3002}));
  EXPECT_EQ(changed, current);
  EXPECT_EQ(current->logoId, 3002);
  EXPECT_EQ(Run(users->GetCurrentAsync())->logoId, 3002);
  EXPECT_TRUE(server.Requests().empty()) << "the logo change sends nothing";
}

TEST_F(AccountDataTest, ABatchReadAsksOnceForTheMissingIdsAndGivesTheCachedOnesFirst) {
  SignIn();
  cache->AddOrUpdate("User/3", std::make_shared<User>(User{.id = 3, .name = "three"}), AccountCacheKeys::kLifetime);
  server.Script("GET", "api/v1/users/filter", ScriptedAnswer{.body = R"([{"id":8,"name":"eight"}])"});
  auto batch = Run(users->GetAllAsync({3, 8, 3}));
  EXPECT_EQ(Requests(), std::vector<std::string>{"GET api/v1/users/filter?ids=8"});
  ASSERT_EQ(batch->size(), 2u);
  EXPECT_EQ((*batch)[0]->id, 3);
  EXPECT_EQ((*batch)[1]->id, 8);
  EXPECT_EQ(cache->Get<UserPtr>("User/8")->name, "eight");

  server.ClearRecord();
  EXPECT_EQ(Run(users->GetAllAsync({8, 3}))->size(), 2u);
  EXPECT_EQ(Run(users->GetAllAsync({}))->size(), 0u);
  EXPECT_TRUE(server.Requests().empty()) << "all cached, or no ids: no request";

  // Left open by the design: a reply without a list gives the cached part.
  server.ClearScripts();
  server.Script("GET", "api/v1/franchises/filter", ScriptedAnswer{.status = 204});
  cache->AddOrUpdate("Franchise/1", std::make_shared<Franchise>(Franchise{.id = 1}), AccountCacheKeys::kLifetime);
  auto franchiseBatch = Run(franchises->GetAllAsync(std::vector<std::int64_t>{1, 2}));
  ASSERT_EQ(franchiseBatch->size(), 1u);
  EXPECT_EQ(franchiseBatch->front()->id, 1);
  EXPECT_EQ(Requests().back(), "GET api/v1/franchises/filter?ids=2");

  // Against the stand-in's own records: ids it does not know are left out.
  Run(users->CreateAsync("Ada"));
  const auto id = server.AccountId("ada");
  server.ClearScripts();
  auto mixed = Run(users->GetAllAsync({id, 424242}));
  ASSERT_EQ(mixed->size(), 1u);
  EXPECT_EQ(mixed->front()->name, "Ada");
}

TEST_F(AccountDataTest, NameChecksAnswerFalseOnAnyFailureAndNeverRaise) {
  SignIn();
  EXPECT_TRUE(Run(users->ValidateNameAsync("Ada")));
  EXPECT_FALSE(Run(users->ValidateNameAsync("ADMIN"))) << "a refused name of the data set";
  const std::vector<ScriptedAnswer> failures = {
      {.status = 500},
      {.body = R"({"valid":true})"},
      {.body = R"({"isValid":"true"})"},
      {.body = "[true]"},
      {.body = "{not json"},
      {.status = 404},
      {.noAnswer = true},
  };
  for (const auto& failure : failures) {
    server.ClearScripts();
    server.Script("POST", "api/v1/user/name/validate", failure);
    server.Script("POST", "api/v1/user/franchise/name/validate", failure);
    EXPECT_FALSE(Run(users->ValidateNameAsync("Ada"))) << failure.status << " " << failure.body;
    EXPECT_FALSE(Run(franchises->ValidateNameAsync("Hawks"))) << failure.status << " " << failure.body;
  }
}

TEST_F(AccountDataTest, DeletionIsConfirmedBy200Or204AndA404Raises) {
  SignIn();
  Run(users->CreateAsync("Ada"));
  server.Script("DELETE", "api/v1/user", ScriptedAnswer{.status = 202, .times = 1});
  EXPECT_FALSE(Run(users->DeleteAsync()));
  server.Script("DELETE", "api/v1/user", ScriptedAnswer{.status = 204, .contentType = "", .times = 1});
  EXPECT_TRUE(Run(users->DeleteAsync()));
  server.Script("DELETE", "api/v1/user", ScriptedAnswer{.status = 404, .times = 1});
  auto missing = Await(users->DeleteAsync());
  EXPECT_THROW(missing.Result(), Orvex::Core::NotFoundException);

  EXPECT_TRUE(Run(users->DeleteAsync())) << "the stand-in removes the account";
  cache->DeleteAll();
  auto after = Await(users->GetCurrentAsync());
  EXPECT_FALSE(after.IsCompletedSuccessfully()) << "its tokens are refused afterwards";
}

TEST_F(AccountDataTest, PreferencesReadLiveOneDayAndAYearOnceASaveMergedIntoThem) {
  Engine::ScopedDeviceClock clock(Engine::DateTime::FromUnixMicroseconds(1'700'000'000'000'000, Engine::DateTimeKind::Utc));
  SignIn();
  auto list = Run(preferences->GetAllAsync());
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->empty());
  clock.AdvanceSeconds(24 * 3600 - 1);
  Run(preferences->GetAllAsync());
  EXPECT_EQ(server.RequestsTo("api/v1/user/preferences").size(), 1u) << "still live";
  clock.AdvanceSeconds(2);
  Run(preferences->GetAllAsync());
  EXPECT_EQ(server.RequestsTo("api/v1/user/preferences").size(), 2u) << "a day later the list is read again";

  auto saved = Run(preferences->AddAsync("lang-code", "de"));
  clock.AdvanceSeconds(300 * 24 * 3600);
  auto merged = Run(preferences->GetAllAsync());
  EXPECT_EQ(server.RequestsTo("api/v1/user/preferences").size(), 3u) << "the merge kept the list for 365 days";
  ASSERT_EQ(merged->size(), 1u);
  EXPECT_EQ(merged->front(), saved);

  // A save after the list expired leaves a list of only the saved preference.
  clock.AdvanceSeconds(70 * 24 * 3600);
  auto again = Run(preferences->UpdateAsync(saved->id, "pl"));
  auto only = cache->Get<UserPreferenceList>("UserPreference");
  ASSERT_TRUE(only && only->size() == 1);
  EXPECT_EQ(only->front(), again);
}

TEST_F(AccountDataTest, ARenameStoresTheUserUnderTheCallersKeysAndMergesTheFranchiseIntoItsList) {
  SignIn();
  Run(users->CreateAsync("Ada"));
  const auto id = server.AccountId("ada");
  Run(franchises->CreateAsync(id, "Hawks", 0));
  cache->DeleteAll();
  auto renamed = Run(users->ChangeNameAsync(11, 22, "Bea"));
  EXPECT_EQ(cache->Get<UserPtr>("User/current"), renamed);
  EXPECT_EQ(cache->Get<UserPtr>("User/11"), renamed);
  EXPECT_EQ(cache->Get<UserPtr>("Franchise/22/User"), renamed);

  auto franchise = Run(franchises->ChangeNameAsync(id, "Owls"));
  EXPECT_EQ(cache->Get<FranchisePtr>(AccountCacheKeys::Franchise(franchise->id)), franchise);
  auto list = cache->Get<FranchiseList>(AccountCacheKeys::UserFranchises(id));
  ASSERT_TRUE(list && list->size() == 1) << "a list not cached before holds only the returned franchise";
  EXPECT_EQ(list->front()->name, "Owls");

  // Same id, another owner: the merge keeps both; same id and owner: replaced.
  auto other = std::make_shared<Franchise>(Franchise{.id = franchise->id, .userId = id + 1, .name = "Other"});
  list->push_back(other);
  Run(franchises->ChangeNameAsync(id, "Larks"));
  list = cache->Get<FranchiseList>(AccountCacheKeys::UserFranchises(id));
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0]->name, "Larks");
  EXPECT_EQ((*list)[1], other);
}

}  // namespace
}  // namespace VNT::Account::Testing
