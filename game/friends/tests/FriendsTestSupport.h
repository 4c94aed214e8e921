#pragma once
// What the friends tests share: the stand-in with its data set, the ready player signed in (its
// friends and requests come from the data set), the shared cache on a test clock, the signed-in
// user as 5501 unless a test says otherwise, the module's two registrators run into the global
// container, and a log of the friends' messages in arrival order.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/testing/EngineHarness.h"
#include "startup/account/tests/StandInSignIn.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "game/friends/bootstrap/FriendsRegistrators.h"
#include "game/friends/data/FriendCachedDataSources.h"
#include "game/friends/logic/FriendActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Friends::Testing {

using Strings = std::vector<std::string>;
using Tools::RecordedRequest;
using Tools::ScriptedAnswer;

inline std::string Who(const FriendPtr& f) { return f ? std::to_string(f->user ? f->user->id : -1) : "none"; }
inline std::string Who(const FriendRequestPtr& r) { return r ? std::to_string(r->id) : "none"; }

// "created:2207", "deleted:none", …: the friend's user id, the request's id, or none.
class MessageLog final : public Orvex::Core::ISubscriber<FriendCreatedMessage>,
                         public Orvex::Core::ISubscriber<FriendDeletedMessage>,
                         public Orvex::Core::ISubscriber<FriendRequestCreatedMessage>,
                         public Orvex::Core::ISubscriber<FriendRequestRejectedMessage>,
                         public Orvex::Core::ISubscriber<FriendRequestCancelledMessage> {
 public:
  void OnMessage(const FriendCreatedMessage& m) override { lines.push_back("created:" + Who(m.friend_)); }
  void OnMessage(const FriendDeletedMessage& m) override { lines.push_back("deleted:" + Who(m.friend_)); }
  void OnMessage(const FriendRequestCreatedMessage& m) override { lines.push_back("request created:" + Who(m.request)); }
  void OnMessage(const FriendRequestRejectedMessage& m) override { lines.push_back("request rejected:" + Who(m.request)); }
  void OnMessage(const FriendRequestCancelledMessage& m) override { lines.push_back("request cancelled:" + Who(m.request)); }
  Strings lines;
};

inline std::shared_ptr<Account::User> UserWithId(std::int64_t id) {
  auto user = std::make_shared<Account::User>();
  user->id = id;
  return user;
}
inline FriendPtr FriendOf(std::int64_t id, std::int64_t userId) {
  auto f = std::make_shared<Friend>();
  f->id = id;
  f->user = UserWithId(userId);
  return f;
}
inline FriendRequestPtr RequestOf(std::int64_t id, std::int64_t userId, std::int64_t expiration = 0) {
  auto r = std::make_shared<FriendRequest>();
  r->id = id;
  r->user = UserWithId(userId);
  r->expirationTimestamp = expiration;
  return r;
}
template <class TRecord>
std::shared_ptr<std::vector<std::shared_ptr<TRecord>>> ListOf(std::vector<std::shared_ptr<TRecord>> records) {
  return std::make_shared<std::vector<std::shared_ptr<TRecord>>>(std::move(records));
}
// The records' ids; -1 for a null element.
template <class TList>
std::vector<std::int64_t> Ids(const TList& list) {
  std::vector<std::int64_t> ids;
  if (list)
    for (const auto& r : *list) ids.push_back(r ? r->id : -1);
  return ids;
}
// The friends' user ids.
inline std::vector<std::int64_t> UserIds(const FriendList& list) {
  std::vector<std::int64_t> ids;
  if (list)
    for (const auto& f : *list) ids.push_back(f && f->user ? f->user->id : -1);
  return ids;
}

class FriendsTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kUser = 5501;
  static constexpr std::int64_t kDay = 24 * 3600;

  void SetUp() override {
    server.AddAccount("ready-player", "pw");
    server.Start();
    client = SignedIn("ready-player", "pw");
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IApiClient>(client);
    container.RegisterSingleton<Orvex::Core::ICache>(cache);
    container.RegisterSingleton<Account::IUser>(user);
    SetUser(kUser);
    VNTSocialFriendsDependencyRegistrator().Register(container);
    VNTSocialFriendsScriptableActionHandlerRegistrator().RegisterHandlers(container);
    Orvex::Core::MessageBus::Default()->Subscribe(messages);
    server.ClearRecord();
  }
  void TearDown() override {
    Orvex::Core::MessageBus::Default()->Unsubscribe(messages);
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // A client signed in as that account of the stand-in.
  std::shared_ptr<Orvex::Core::ApiClient> SignedIn(const std::string& name, const std::string& password) {
    return Account::Testing::SignInAtStandIn(engine, server.BaseUrl(), name, password);
  }
  // The signed-in user's id on the stand-in (its user id is its account's).
  std::int64_t StandInId(const std::shared_ptr<Orvex::Core::ApiClient>& of) {
    auto user = Await(of->GetAsync<nlohmann::ordered_json>("api/v1/user"));
    return user.Result()["id"].get<std::int64_t>();
  }
  void SetUser(std::int64_t id) {
    auto model = std::make_shared<Account::UserViewModel>();
    model->id = id;
    user->SetCurrent(model);
  }

  template <class T>
  std::shared_ptr<T> Get() {
    return Orvex::Core::DependencyContainer::Instance().Resolve<T>();
  }

  // Pumps until `task` completes (the stand-in answers on its own threads).
  template <class T>
  Engine::Task<T> Await(Engine::Task<T> task) {
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); })) << "the task never completed";
    return task;
  }
  template <class T>
  T Result(Engine::Task<T> task) {
    auto done = Await(std::move(task));
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    if constexpr (std::is_void_v<T>) {
      if (done.IsCompletedSuccessfully()) done.Result();
    } else {
      return done.IsCompletedSuccessfully() ? done.Result() : T{};
    }
  }

  // "METHOD path body" of every request since the last ClearRecord, token grants apart.
  Strings Calls() const {
    Strings lines;
    for (const auto& r : server.Requests())
      if (r.path != "api/token") lines.push_back(r.method + " " + r.path + (r.body.empty() ? "" : " " + r.body));
    return lines;
  }
  void Answer(const std::string& method, const std::string& path, std::string body, int status = 200) {
    server.Script(method, path, ScriptedAnswer{.status = status, .body = std::move(body)});
  }

  FriendList CachedFriends(std::int64_t userId) { return cache->Get<FriendList>(FriendCacheKeys::Friends(userId)); }
  FriendRequestList Cached(const char* key) { return cache->Get<FriendRequestList>(key); }

  // The device clock the cache's lifetimes run on, held still from the start of the test.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count(),
      Engine::DateTimeKind::Utc)};
  Engine::Testing::EngineHarness engine;
  Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::shared_ptr<Orvex::Core::ApiClient> client;
  std::shared_ptr<Orvex::Core::InMemoryCache> cache = std::make_shared<Orvex::Core::InMemoryCache>();
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<MessageLog> messages = std::make_shared<MessageLog>();
};

}  // namespace VNT::Friends::Testing
