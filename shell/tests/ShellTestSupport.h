/*
 * Runs a client against a server in the same process and turns what passes over the message bus
 * into lists of strings that a test can compare. The fixture's constructor starts the server,
 * loads the texts, creates the client, fills the container and finally subscribes the recorder. A
 * routing request reaches the recorder, which runs the request's builder on its own router and
 * copies the resulting line into `heard`, so routes keep their place among the other messages. A
 * test resolves objects, starts a task, pumps the engine through Finish and compares `heard` and
 * Requests(). Container and localization settings are shared by the whole process, so constructor
 * and destructor both clear them.
 */
#pragma once
// The shell tests' world: an engine, the loopback stand-in, a real API client, the core and account
// registrations in the application's order, the authentication check, the English string tables,
// the game's presentation registrator and the placeholders of the later modules; a router that
// records what the bus asks of it and a recorder of the session and load messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/bootstrap/QVOrvexRegistrators.h"
#include "shell/session/SessionMessages.h"
#include "shell/tests/GameModulesSupport.h"
#include "startup/ApplicationMessages.h"
#include "startup/ApplicationRestartRequestMessage.h"
#include "startup/account/bootstrap/VNTAccountDependencyRegistrator.h"
#include "startup/account/bootstrap/VNTAccountPresentationDependencyRegistrator.h"
#include "startup/account/bootstrap/VNTAccountPresentationScriptableActionHandlerRegistrator.h"
#include "startup/account/bootstrap/VNTAccountScriptableActionHandlerRegistrator.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "framework/actions/OrvexCoreRegistrators.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/ICache.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/services/authentication/logic/IsAuthenticatedAction.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Shell::Testing {

// Records "route <view type short name>" for each routing request it is handed.
class RecordingRouter final : public Orvex::Presentation::IRouter {
 public:
  std::vector<std::string> routes;
  std::vector<std::shared_ptr<Orvex::Core::Dictionary>> parameters;
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view url) override {
    routes.push_back("url " + std::string(url));
    return *this;
  }
  // The completion is dropped here, as in the other overloads that take one, so code that waits
  // for its route to finish would wait in vain under this router.
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>,
                 Completion) override {
    routes.push_back("definition");
    return *this;
  }
  // This is the one overload that stores parameters. After a "url" or "definition" entry the
  // indexes of `routes` and `parameters` no longer match.
  IRouter& RouteToViewType(Engine::TypeId viewType, std::shared_ptr<Orvex::Core::Dictionary> p, Completion) override {
    routes.push_back("route " + viewType->ShortName());
    parameters.push_back(std::move(p));
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    // The task is already completed, so a caller that awaits it needs no frames to be pumped for
    // the result.
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(
      std::string_view, Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

// What went over the bus, in order: session messages, routes (through the recording router),
// load messages, alerts and restart requests.
class BusRecorder : public Orvex::Core::ISubscriber<SessionCompletedMessage>,
                    public Orvex::Core::ISubscriber<SessionReauthenticateMessage>,
                    public Orvex::Core::ISubscriber<SessionCreateMessage>,
                    public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage>,
                    public Orvex::Core::ISubscriber<Startup::ApplicationWillLoadDataMessage>,
                    public Orvex::Core::ISubscriber<Startup::ApplicationDidLoadDataMessage>,
                    public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayAlertMessage>,
                    public Orvex::Core::ISubscriber<Startup::ApplicationRestartRequestMessage> {
 public:
  std::vector<std::string> heard;
  // `heard` notes an alert by one word to keep its place in the order; the copy here is for tests
  // that look at its fields.
  std::vector<Orvex::Presentation::DisplayAlertMessage> alerts;
  RecordingRouter router;
  void OnMessage(const SessionCompletedMessage&) override { heard.push_back("SessionCompleted"); }
  void OnMessage(const SessionReauthenticateMessage&) override { heard.push_back("SessionReauthenticate"); }
  void OnMessage(const SessionCreateMessage&) override { heard.push_back("SessionCreate"); }
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& m) override {
    // A request without a builder has nothing to run and leaves no trace in `heard`.
    if (!m.builder) return;
    m.builder(router);
    // Takes the last line the router wrote, so the builder must have called Route or
    // RouteToViewType. If one builder routes twice, `routes` holds both lines and `heard` the
    // second.
    heard.push_back(router.routes.back());
  }
  void OnMessage(const Startup::ApplicationWillLoadDataMessage&) override { heard.push_back("WillLoadData"); }
  void OnMessage(const Startup::ApplicationDidLoadDataMessage&) override { heard.push_back("DidLoadData"); }
  void OnMessage(const Orvex::Presentation::DisplayAlertMessage& m) override {
    heard.push_back("Alert");
    alerts.push_back(m);
  }
  void OnMessage(const Startup::ApplicationRestartRequestMessage&) override { heard.push_back("RestartRequest"); }
};

class ShellFixture : public ::testing::Test {
 public:
  // `tokens`: the client's token store; by default the real one over the stored preferences.
  explicit ShellFixture(std::shared_ptr<Orvex::Core::ITokenDataSource> tokens = nullptr) {
    // The server has to run before the client is created, since the client is given its base
    // address.
    server.Start();
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    client = Orvex::Core::ApiClient::Create(
        "vnt-test", "test-secret", server.BaseUrl(), 1,
        tokens ? tokens : std::make_shared<Orvex::Core::TokenDataSource>(std::make_shared<Orvex::Core::PlayerPrefWrapper>()),
        std::make_shared<Orvex::Core::ApiRequestFactory>(), Orvex::Core::MessageBus::Default(), "ewj441");
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // Registrations of an earlier test go first. Derived fixtures add theirs after this
    // constructor, or they would be wiped here.
    container.ClearAll();
    PutTheGamesModules();
    Orvex::Actions::OrvexCoreDependencyRegistrator().Register(container);
    // Registers the object the tests hold in `client`, so both ways of reaching it see the same
    // sign-in.
    container.RegisterSingleton<Orvex::Core::IApiClient>(client);
    container.Register<Orvex::Authentication::IIsAuthenticatedAction, Orvex::Authentication::IsAuthenticatedAction>(
        Orvex::Core::DependencyScope::Singleton);
    Account::VNTAccountDependencyRegistrator().Register(container);
    Account::VNTAccountPresentationDependencyRegistrator().Register(container);
    Account::VNTAccountScriptableActionHandlerRegistrator().RegisterHandlers(container);
    Account::VNTAccountPresentationScriptableActionHandlerRegistrator().RegisterHandlers(container);
    // Subscribed last, so messages published while the registrations run do not show up in
    // `heard`.
    Orvex::Core::MessageBus::Default()->Subscribe(recorder);
  }
  ~ShellFixture() override {
    // The destructor body runs before the members are destroyed, so the container lets go of its
    // objects while engine, server and client still exist.
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  template <class T>
  std::shared_ptr<T> Resolve() {
    return Orvex::Core::DependencyContainer::Instance().Resolve<T>();
  }
  // A failed ASSERT_TRUE leaves this helper, not the calling test, so the test's later checks
  // still run after a timeout. The task's own success or failure is not looked at.
  void Finish(Engine::Task<void> task) {
    ASSERT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); })) << "the task never completed";
  }
  // Signs the stand-in's ready player in (its user and franchise exist) and forgets the sign-in.
  void SignInReadyPlayer() {
    server.AddAccount("ready-player", "pw");
    auto token = client->AuthenticateAsync("ready-player", "pw");
    ASSERT_TRUE(engine.PumpUntil([&] { return token.IsCompleted(); }));
    ASSERT_TRUE(token.IsCompletedSuccessfully());
    // Forgets the sign-in's requests but leaves `heard` alone; tests that compare messages clear
    // that list themselves where it matters.
    server.ClearRecord();
  }
  // "METHOD path status" of every request the stand-in saw.
  std::vector<std::string> Requests() const {
    std::vector<std::string> lines;
    // A line looks like "GET api/v1/user": method, one space, path.
    for (const auto& request : server.Requests()) lines.push_back(request.method + " " + request.path);
    return lines;
  }

  // Declared first, so it is built before the server, client and recorder and destroyed after
  // them.
  Engine::Testing::EngineHarness engine;
  // This pair has to match the one passed to ApiClient::Create in the constructor; change both
  // together.
  VNT::Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::shared_ptr<Orvex::Core::ApiClient> client;
  std::shared_ptr<BusRecorder> recorder = std::make_shared<BusRecorder>();
};

}  // namespace VNT::Shell::Testing
