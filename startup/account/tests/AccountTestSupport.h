#pragma once
// The account tests' world: an engine, the loopback stand-in game server, a real API client, the
// core registrations (preferences in the engine's SQLite file, the default bus, the in-memory
// cache, the listener registry, the server clock), the real country-code action pointed at the
// stand-in, the English string tables, and the account module's four registrators in the
// application's order. A recorder keeps the account messages as they arrive.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "startup/account/bootstrap/VNTAccountDependencyRegistrator.h"
#include "startup/account/bootstrap/VNTAccountPresentationDependencyRegistrator.h"
#include "startup/account/bootstrap/VNTAccountPresentationScriptableActionHandlerRegistrator.h"
#include "startup/account/bootstrap/VNTAccountScriptableActionHandlerRegistrator.h"
#include "startup/account/logic/AccountMessages.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedString.h"
#include "framework/actions/OrvexCoreRegistrators.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/ICache.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/services/authentication/logic/CountryCodeGetAction.h"
#include "framework/services/authentication/logic/CountryCodeSettings.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Account::Testing {

// Subscribes to five message types with one overload of OnMessage for each, and turns every
// message into a line of text. One list for all types keeps their order relative to each other.
class AccountMessageRecorder : public Orvex::Core::ISubscriber<UserCreatedMessage>,
                               public Orvex::Core::ISubscriber<UserUpdatedMessage>,
                               public Orvex::Core::ISubscriber<UserDeletedMessage>,
                               public Orvex::Core::ISubscriber<FranchiseCreatedMessage>,
                               public Orvex::Core::ISubscriber<FranchiseUpdatedMessage> {
 public:
  std::vector<std::string> heard;
  // Empty unless a test sets it. It runs during delivery, which lets a test look at the state at
  // the moment of publishing.
  std::function<void()> onUserCreated;
  void OnMessage(const UserCreatedMessage& m) override {
    // The line is added before the hook runs, so the hook already finds it in the list. A message
    // without a user is written as "none" and does not crash the test.
    heard.push_back("UserCreated " + (m.user ? m.user->name : "none"));
    if (onUserCreated) onUserCreated();
  }
  void OnMessage(const UserUpdatedMessage& m) override { heard.push_back("UserUpdated " + (m.user ? m.user->name : "none")); }
  void OnMessage(const UserDeletedMessage&) override { heard.push_back("UserDeleted"); }
  void OnMessage(const FranchiseCreatedMessage& m) override {
    heard.push_back("FranchiseCreated " + (m.franchise ? m.franchise->name : "none"));
  }
  void OnMessage(const FranchiseUpdatedMessage& m) override {
    heard.push_back("FranchiseUpdated " + (m.franchise ? m.franchise->name : "none"));
  }
};

// The steps of the constructor depend on each other: the server runs before its address is handed
// out, the core services are registered before the account module, and handlers are attached after
// the dependencies they belong to.
class AccountFixture : public ::testing::Test {
 public:
  AccountFixture() {
    server.Start();
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    // The client id and secret must be the pair that the server member below is constructed with.
    client = Orvex::Core::ApiClient::Create(
        "vnt-test", "test-secret", server.BaseUrl(), 1,
        std::make_shared<Orvex::Core::TokenDataSource>(std::make_shared<Orvex::Core::PlayerPrefWrapper>()),
        std::make_shared<Orvex::Core::ApiRequestFactory>(), Orvex::Core::MessageBus::Default(), "ewj441");
    auto& container = Orvex::Core::DependencyContainer::Instance();
    Orvex::Actions::OrvexCoreDependencyRegistrator().Register(container);
    container.RegisterSingleton<Orvex::Core::IApiClient>(client);
    countrySettings->_serviceAddress = server.BaseUrl();
    container.RegisterSingleton<Orvex::Authentication::ICountryCodeSettings>(countrySettings);
    container.Register<Orvex::Authentication::ICountryCodeGetAction, Orvex::Authentication::CountryCodeGetAction>(
        Orvex::Core::DependencyScope::Singleton);
    VNTAccountDependencyRegistrator().Register(container);
    VNTAccountPresentationDependencyRegistrator().Register(container);
    VNTAccountScriptableActionHandlerRegistrator().RegisterHandlers(container);
    VNTAccountPresentationScriptableActionHandlerRegistrator().RegisterHandlers(container);
    // Taken from the container so that tests look at the same cache and preferences the actions
    // write to.
    cache = container.Resolve<Orvex::Core::ICache>();
    prefs = container.Resolve<Orvex::Core::IPlayerPrefWrapper>();
    Orvex::Core::MessageBus::Default()->Subscribe(recorder);
  }
  // Clears the container while the members are still alive; they are destroyed after this body, in
  // reverse order of declaration.
  ~AccountFixture() override {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  // Takes the task over and gives it back once it has ended, without reading its result, so the
  // caller chooses how to treat a failure. The check is an EXPECT because an ASSERT cannot be used
  // in a function that returns a value.
  template <class T>
  Engine::Task<T> Await(Engine::Task<T> task) {
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); })) << "the task never completed";
    return task;
  }
  // For tasks that should succeed: Result throws the failure of a failed task, which then fails
  // the test.
  template <class T>
  T Run(Engine::Task<T> task) {
    auto done = Await(std::move(task));
    return done.Result();
  }
  // The failure's message, or "" when the task succeeded.
  template <class T>
  std::string FailureOf(Engine::Task<T> task) {
    auto done = Await(std::move(task));
    try {
      done.Result();
    } catch (const std::exception& failure) {
      // Only exceptions derived from std::exception become text; anything else passes through to
      // the test.
      return failure.what();
    }
    return "";
  }

  template <class T>
  std::shared_ptr<T> Resolve() {
    return Orvex::Core::DependencyContainer::Instance().Resolve<T>();
  }

  // "METHOD path[?query]" of every request the stand-in saw, token grants included.
  std::vector<std::string> Requests() const {
    std::vector<std::string> lines;
    for (const auto& request : server.Requests())
      lines.push_back(request.method + " " + request.path + (request.query.empty() ? "" : "?" + request.query));
    return lines;
  }

  // Signs in as a new stand-in account (no game user yet) and forgets the sign-in's requests.
  void SignIn(const std::string& username = "ada") {
    server.AddAccount(username, "pw");
    auto token = Await(client->AuthenticateAsync(username, "pw"));
    ASSERT_TRUE(token.IsCompletedSuccessfully());
    server.ClearRecord();
  }

  // For texts without placeholders. Those with limits, such as the length messages, are built by
  // the tests with their arguments.
  static std::string Text(const char* key) { return Engine::LocalizedString("UserProfile", key).GetLocalizedString(); }

  // Declared first so that it is constructed before the other members and destroyed after them.
  Engine::Testing::EngineHarness engine;
  VNT::Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::shared_ptr<Orvex::Core::ApiClient> client;
  std::shared_ptr<Orvex::Authentication::CountryCodeSettings> countrySettings =
      std::make_shared<Orvex::Authentication::CountryCodeSettings>();
  std::shared_ptr<Orvex::Core::ICache> cache;
  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> prefs;
  std::shared_ptr<AccountMessageRecorder> recorder = std::make_shared<AccountMessageRecorder>();
};

// An empty body gives a null JSON value, because parsing an empty string would throw. The ordered
// type keeps the fields as they were sent.
inline nlohmann::ordered_json BodyOf(const VNT::Tools::RecordedRequest& request) {
  return request.body.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json::parse(request.body);
}

}  // namespace VNT::Account::Testing
