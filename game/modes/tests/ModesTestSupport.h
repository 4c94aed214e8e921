#pragma once
// What the season-mode tests share: the stand-in with its data set and the ready player signed in,
// the shared cache on a device clock held still, a server clock set by the test, the account's,
// consumables' and modes core's registrators run into the global container with the modes' apply
// handlers in the consumable table, the session's franchise (42 unless a test says otherwise), a
// video purchase that answers the grants a test gives it, and a log of the season messages.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/testing/EngineHarness.h"
#include "startup/account/tests/StandInSignIn.h"
#include "engine/time/DeviceClock.h"
#include "framework/content/consumables/OrvexConsumablesRegistrators.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/ads/ProductVideoPurchaseAction.h"
#include "game/modes/bootstrap/ModesModule.h"
#include "game/modes/bootstrap/ModesRegistrators.h"
#include "game/modes/data/SeasonModeCachedDataSources.h"
#include "game/modes/logic/ConsumableApplyHandlers.h"
#include "game/modes/logic/FixtureActions.h"
#include "game/modes/logic/ModesMessages.h"
#include "game/modes/logic/SeasonActions.h"
#include "startup/account/bootstrap/VNTAccountDependencyRegistrator.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Modes::Testing {

using Strings = std::vector<std::string>;
using Tools::ScriptedAnswer;

// "joined:season 311/settings 20", "joined:season none/settings none".
class SeasonMessageLog final : public Orvex::Core::ISubscriber<SeasonJoinedMessage> {
 public:
  void OnMessage(const SeasonJoinedMessage& m) override {
    lines.push_back("joined:season " + (m.season ? std::to_string(m.season->id) : "none") + "/settings " +
                    (m.settings ? std::to_string(m.settings->id) : "none"));
  }
  Strings lines;
};

// The rewarded video cannot play here: the purchase answers the grants of the test, or fails.
class ScriptedVideoPurchase final
    : public Orvex::Actions::ScriptableActionInputOutput<Orvex::Economy::ProductVideoPurchaseInput, Orvex::Content::UserEntityReferenceList>,
      public Orvex::Economy::IProductVideoPurchaseAction {
 public:
  Orvex::Content::UserEntityReferenceList grants;
  bool refuse = false;
  std::vector<Orvex::Economy::ProductVideoPurchaseInput> asked;

 protected:
  Engine::Task<Orvex::Content::UserEntityReferenceList> GenerateOutputAsync(Orvex::Economy::ProductVideoPurchaseInput input) override {
    asked.push_back(input);
    if (refuse) return Engine::Task<Orvex::Content::UserEntityReferenceList>::FromException(
        std::make_exception_ptr(std::runtime_error("the video was not watched to the end")));
    return Engine::Task<Orvex::Content::UserEntityReferenceList>::FromResult(grants);
  }
};

inline Orvex::Content::UserEntityReferencePtr Grant(std::int64_t id, std::int32_t typeId, std::int64_t entityId) {
  auto entity = std::make_shared<Orvex::Content::EntityReference>();
  entity->id = entityId;
  entity->typeId = typeId;
  auto reference = std::make_shared<Orvex::Content::UserEntityReference>();
  reference->id = id;
  reference->entity = entity;
  return reference;
}

template <class TList>
std::vector<std::int64_t> Ids(const TList& list) {
  std::vector<std::int64_t> ids;
  if (list)
    for (const auto& r : *list) ids.push_back(r ? r->id : -1);
  return ids;
}

class ModesTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kFranchise = 42;

  void SetUp() override {
    server.AddAccount(accountName, "pw");
    server.Start();
    client = SignedIn(accountName, "pw");
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IApiClient>(client);
    container.RegisterSingleton<Orvex::Core::ICache>(cache);
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(serverClock);
    container.RegisterSingleton<Account::IFranchise>(franchise);
    container.RegisterSingleton<Orvex::Economy::IProductVideoPurchaseAction>(video);
    Account::VNTAccountDependencyRegistrator().Register(container);
    Orvex::Content::OrvexConsumablesDependencyRegistrator().Register(container);
    VNTModesCoreDependencyRegistrator().Register(container);
    ModesModule().AddTableEntries();
    SetFranchise(kFranchise);
    SetServerNow(1'700'000'000);
    Orvex::Core::MessageBus::Default()->Subscribe(messages);
    server.ClearRecord();
  }
  void TearDown() override {
    Orvex::Core::MessageBus::Default()->Unsubscribe(messages);
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  std::shared_ptr<Orvex::Core::ApiClient> SignedIn(const std::string& name, const std::string& password) {
    return Account::Testing::SignInAtStandIn(engine, server.BaseUrl(), name, password);
  }
  void SetFranchise(std::int64_t id) {
    auto model = std::make_shared<Account::FranchiseViewModel>();
    model->id = id;
    franchise->SetCurrent(model);
  }
  // The ready player's franchise on the stand-in.
  std::int64_t OwnFranchiseId() {
    auto user = Result(client->GetAsync<nlohmann::ordered_json>("api/v1/user"));
    auto own = Result(client->GetAsync<nlohmann::ordered_json>("api/v1/users/" + std::to_string(user["id"].get<std::int64_t>()) + "/franchises"));
    if (own.is_array() && !own.empty()) return own[0]["id"].get<std::int64_t>();
    return own.is_object() ? own["id"].get<std::int64_t>() : 0;
  }
  // The client's server clock reads `seconds` (the device clock stands still).
  void SetServerNow(std::int64_t seconds) {
    const std::int64_t device = Engine::DeviceClock::UtcNow().UnixMicroseconds() / 1'000'000;
    serverClock->UpdateServerTimeOffset(seconds - device);
  }

  template <class T>
  std::shared_ptr<T> Get() {
    return Orvex::Core::DependencyContainer::Instance().Resolve<T>();
  }
  template <class T>
  Engine::Task<T> Await(Engine::Task<T> task) {
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); })) << "the task never completed";
    return task;
  }
  template <class T>
  T Result(Engine::Task<T> task) {
    auto done = Await(std::move(task));
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    if constexpr (!std::is_void_v<T>) return done.IsCompletedSuccessfully() ? done.Result() : T{};
  }
  // The failure's text of a task that must fail.
  template <class T>
  std::string Failure(Engine::Task<T> task) {
    auto done = Await(std::move(task));
    EXPECT_TRUE(done.IsFaulted());
    try {
      if (done.IsFaulted()) std::rethrow_exception(done.Exception());
    } catch (const std::exception& failure) {
      return failure.what();
    }
    return "";
  }

  // "METHOD path?query body" of every request since the last ClearRecord, token grants apart.
  Strings Calls() const {
    Strings lines;
    for (const auto& r : server.Requests())
      if (r.path != "api/token")
        lines.push_back(r.method + " " + r.path + (r.query.empty() ? "" : "?" + r.query) + (r.body.empty() ? "" : " " + r.body));
    return lines;
  }
  void Answer(const std::string& method, const std::string& path, std::string body, int status = 200) {
    server.Script(method, path, ScriptedAnswer{.status = status, .body = std::move(body)});
  }
  // Answers the next request only; later ones fall through to the next script or the routes.
  void AnswerOnce(const std::string& method, const std::string& path, std::string body, int status = 200) {
    server.Script(method, path, [body, status](const Tools::RecordedRequest&) { return ScriptedAnswer{.status = status, .body = body}; },
                  std::size_t{1});
  }

  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count(),
      Engine::DateTimeKind::Utc)};
  // The data set's account the fixture signs in (set by a derived fixture's constructor).
  std::string accountName = "ready-player";
  Engine::Testing::EngineHarness engine;
  Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::shared_ptr<Orvex::Core::ApiClient> client;
  std::shared_ptr<Orvex::Core::InMemoryCache> cache = std::make_shared<Orvex::Core::InMemoryCache>();
  std::shared_ptr<Orvex::Core::ServerDateTime> serverClock = std::make_shared<Orvex::Core::ServerDateTime>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<ScriptedVideoPurchase> video = std::make_shared<ScriptedVideoPurchase>();
  std::shared_ptr<SeasonMessageLog> messages = std::make_shared<SeasonMessageLog>();
};

}  // namespace VNT::Modes::Testing
