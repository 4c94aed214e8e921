/*
 * Builds a signed-out client and a fully wired module for each test, then takes the shared state
 * down again. Tests act through the resolved actions or the factory, pump the engine until a task
 * ends, and check the server's request record, the cache, the stored preferences and the heard
 * messages. The container, the message bus and the platform fakes' slots are process-wide, so
 * whatever the constructor installs there must be undone or replaced before the next test.
 */
#pragma once
// The sign-in tests' world: an engine, the loopback stand-in game server, a real API client and the
// module registered over the core services it needs (cache, stored preferences, the default bus),
// a recorder of the module's messages, and the factory with its three handlers on one object,
// over the recording Apple and Play Games fakes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/FakeAppleSignIn.h"
#include "engine/platform/FakePlayGamesSignIn.h"
#include "engine/testing/EngineHarness.h"
#include "framework/actions/ScriptableEventListener.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/services/authentication/AuthenticationPlatformFactory.h"
#include "framework/services/authentication/GuestAuthenticationPlatformHandler.h"
#include "framework/services/authentication/apple/AppleAuthenticationPlatformHandler.h"
#include "framework/services/authentication/bootstrap/OrvexAuthenticationDependencyRegistrator.h"
#include "framework/services/authentication/bootstrap/OrvexAuthenticationScriptableActionHandlerRegistrator.h"
#include "framework/services/authentication/googleplaygames/GooglePlayGamesAuthenticationPlatformHandler.h"
#include "framework/services/authentication/logic/CountryCodeSettings.h"
#include "framework/services/authentication/logic/ExternalConnectionMessages.h"
#include "framework/services/authentication/logic/TermsAndPrivacyAcceptedMessage.h"
#include "tools/standin/StandInServer.h"

namespace Orvex::Authentication::Testing {

// Turns each message into one line of text, in order of arrival, so a test can compare both
// content and sequence with a plain list, such as "Created Apple apple-ada" followed by "Deleted
// Apple".
class MessageRecorder : public Core::ISubscriber<TermsAndPrivacyAcceptedMessage>,
                        public Core::ISubscriber<ExternalConnectionCreatedMessage>,
                        public Core::ISubscriber<ExternalConnectionDeletedMessage> {
 public:
  // Grows over the whole test; a test that checks a second phase clears it first.
  std::vector<std::string> heard;
  void OnMessage(const TermsAndPrivacyAcceptedMessage&) override { heard.push_back("TermsAndPrivacyAccepted"); }
  void OnMessage(const ExternalConnectionCreatedMessage& m) override {
    heard.push_back("Created " + ToString(m.authenticationPlatform) + " " + m.externalAccountId);
  }
  void OnMessage(const ExternalConnectionDeletedMessage& m) override {
    heard.push_back("Deleted " + ToString(m.authenticationPlatform));
  }
};

class AuthenticationFixture : public ::testing::Test {
 protected:
  // The body runs once every member below exists. The server has to start before the client is
  // made, because the client takes its base URL.
  AuthenticationFixture() {
    server.Start();
    Engine::AppleSignIn().Install(apple);
    Engine::PlayGamesPlatform().Install(games);
    client = Core::ApiClient::Create("vnt-test", "test-secret", server.BaseUrl(), 1,
                                     std::make_shared<Core::TokenDataSource>(std::make_shared<Core::PlayerPrefWrapper>()),
                                     std::make_shared<Core::ApiRequestFactory>(), Core::MessageBus::Default(), "ewj441");
    // The core services go in before the registrators run, so these find them in the container.
    auto& container = Core::DependencyContainer::Instance();
    container.RegisterSingleton<Core::IApiClient>(client);
    // The container shares this very object with the fixture, so tests can fill, read and empty
    // the cache the module works on.
    container.RegisterSingleton<Core::ICache>(cache);
    container.Register<Core::IPlayerPrefWrapper, Core::PlayerPrefWrapper>(Core::DependencyScope::PerResolve);
    // Left at its defaults, with an empty address, which counts as not configured.
    container.RegisterSingleton<ICountryCodeSettings>(countrySettings);
    OrvexAuthenticationDependencyRegistrator().Register(container);
    // These handlers store the terms acceptance and announce links made or removed; without them
    // the recorder would hear nothing from the actions.
    OrvexAuthenticationScriptableActionHandlerRegistrator().RegisterHandlers(container);
    Core::MessageBus::Default()->Subscribe(recorder);
  }
  // Clears the process-wide container and takes the fakes out while the members are still alive,
  // so nothing of this test is resolved or called by the next one.
  ~AuthenticationFixture() override {
    Core::DependencyContainer::Instance().ClearAll();
    Engine::AppleSignIn().Install(nullptr);
    Engine::PlayGamesPlatform().Install(nullptr);
  }

  // The factory's object with the guest, Apple and Play Games handlers; the factory wakes last,
  // when the object is activated, and finds them.
  std::shared_ptr<IAuthenticationPlatformFactory> MakeFactory() {
    auto object = Engine::GameObject::Create("AuthenticationPlatformFactory");
    // Keeps the components asleep until all of them are attached; a factory waking earlier could
    // miss handlers.
    object->SetActive(false);
    object->AddComponent<GuestAuthenticationPlatformHandler>();
    object->AddComponent<AppleAuthenticationPlatformHandler>();
    object->AddComponent<GooglePlayGamesAuthenticationPlatformHandler>();
    object->AddComponent<AuthenticationPlatformFactory>();
    object->SetActive(true);
    factoryObject = object;
    return Core::DependencyContainer::Instance().Resolve<IAuthenticationPlatformFactory>();
  }

  // Pumps the engine until the task ends and returns it. Copies of a task share their state, so a
  // caller may ignore the result and go on checking its own variable. A task that never ends is
  // reported but still returned, unfinished.
  template <class T>
  Engine::Task<T> Await(Engine::Task<T> task) {
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); })) << "the task never completed";
    return task;
  }

  template <class T>
  std::shared_ptr<T> Resolve() {
    return Core::DependencyContainer::Instance().Resolve<T>();
  }

  // One entry per recorded request in sending order, such as "GET
  // api/v1/user/externalconnections", so a test can assert the whole traffic at once.
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const auto& request : server.Requests()) paths.push_back(request.method + " " + request.path);
    return paths;
  }

  // Signs in as a new account of the stand-in's and returns its name.
  std::string SignInAs(const std::string& username) {
    server.AddAccount(username, "pw");
    auto token = Await(client->AuthenticateAsync(username, "pw"));
    EXPECT_TRUE(token.IsCompletedSuccessfully());
    // Drops the sign-in's own request, so later checks of the record see only what the test itself
    // caused.
    server.ClearRecord();
    return username;
  }

  // Declared first, so the engine is built before the other members and destroyed after them.
  Engine::Testing::EngineHarness engine;
  VNT::Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::shared_ptr<Engine::FakeAppleSignIn> apple = std::make_shared<Engine::FakeAppleSignIn>();
  std::shared_ptr<Engine::FakePlayGamesSignIn> games = std::make_shared<Engine::FakePlayGamesSignIn>();
  std::shared_ptr<Core::ApiClient> client;
  std::shared_ptr<Core::InMemoryCache> cache = std::make_shared<Core::InMemoryCache>();
  std::shared_ptr<CountryCodeSettings> countrySettings = std::make_shared<CountryCodeSettings>();
  std::shared_ptr<MessageRecorder> recorder = std::make_shared<MessageRecorder>();
  // A different wrapper from those the container creates; tests read through it what the module
  // stored, since the wrappers share the stored values.
  Core::PlayerPrefWrapper prefs;
  // Keeps the factory's object alive for the whole test; set only by MakeFactory.
  std::shared_ptr<Engine::GameObject> factoryObject;
};

}  // namespace Orvex::Authentication::Testing
