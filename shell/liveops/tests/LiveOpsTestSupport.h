/*
 * Builds a complete world before a test body runs and takes it down afterwards. The fixture's
 * constructor starts the server, loads the string tables, fills the process-wide container with
 * registrations and doubles, then installs the phone fakes; its destructor undoes the global
 * parts. Fixture and container share the same double objects, so a test scripts a double through
 * its field and the code under test sees the change. Requests travel through the real client to
 * the server, whose record the helpers read back.
 */
#pragma once
// The service listeners' world: an engine reading the settings assets of data/config, the English
// string tables, the loopback stand-in game server with a real API client and the account module's
// registrations (device and attribution-id routes), the economy's view-model collections filled by
// the test, the recording phone services installed, and scripted stand-ins for the container's
// linked-accounts action, consent manager, ads provider and friend add.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/liveops/LiveOpsServiceSettings.h"
#include "startup/account/bootstrap/VNTAccountDependencyRegistrator.h"
#include "startup/account/bootstrap/VNTAccountPresentationDependencyRegistrator.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Console.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FakeAppsFlyer.h"
#include "engine/platform/FakeCrashReporter.h"
#include "engine/platform/FakeFirebase.h"
#include "engine/platform/FakePharlo.h"
#include "engine/platform/FakeShareSheet.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "framework/actions/OrvexCoreRegistrators.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/services/ads/IAdProvider.h"
#include "framework/services/analytics/EnvironmentsDefinition.h"
#include "framework/services/authentication/logic/ExternalConnectionGetAllAction.h"
#include "framework/services/consent/IConsentManager.h"
#include "game/friends/logic/FriendActions.h"
#include "tools/standin/StandInServer.h"

namespace VNT::LiveOps::Testing {

using Orvex::Authentication::AuthenticationPlatform;
using Orvex::Authentication::ExternalConnection;
using Orvex::Authentication::ExternalConnectionList;

// The player's linked accounts as the server lists them; a held call answers when released.
class ScriptedConnections final : public Orvex::Authentication::IExternalConnectionGetAllAction {
 public:
  // Each call is counted, whatever its answer. A set failure wins over hold, and hold over the
  // plain answer. Until the first Link the list is a null pointer, not an empty list.
  Engine::Task<ExternalConnectionList> ProcessAsync() override {
    ++calls;
    if (failure) return Engine::Task<ExternalConnectionList>::FromException(failure);
    if (hold) {
      // Each held call gets its own source, so several can wait at once.
      held.emplace_back();
      return held.back().Task();
    }
    return Engine::Task<ExternalConnectionList>::FromResult(connections);
  }
  // Ids follow the list's size: the first link gets 1, the second 2. Linking one platform twice
  // gives two entries. A list already handed out is the same vector, so it grows too.
  void Link(AuthenticationPlatform platform) {
    if (!connections) connections = std::make_shared<std::vector<ExternalConnection>>();
    ExternalConnection connection;
    connection.id = static_cast<std::int64_t>(connections->size()) + 1;
    connection.platformId = platform;
    connections->push_back(connection);
  }
  void Release() {
    // The sources are moved out before any is completed, so a continuation that calls ProcessAsync
    // again adds to the emptied member and not to the vector being walked. Waiting calls get the
    // list as it stands now, including links made since they were held. The hold flag stays set,
    // so later calls wait again.
    auto waiting = std::move(held);
    held.clear();
    for (auto& source : waiting) source.TrySetResult(connections);
  }
  ExternalConnectionList connections;
  std::exception_ptr failure;
  bool hold = false;
  int calls = 0;
  std::vector<Engine::TaskCompletionSource<ExternalConnectionList>> held;
};

// Answers at once, with consent given and not required; mode is the test's to choose.
class FixedConsent final : public Orvex::Consent::IConsentManager {
 public:
  void Init() override {}
  Engine::Task<bool> GetConsentAsync() override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<bool> UpdateConsentAsync() override { return Engine::Task<bool>::FromResult(true); }
  Orvex::Consent::ConsentMode GetConsentMode() override {
    // Only this synchronous getter fails; the task-returning methods still succeed while fail is
    // set.
    if (fail) throw Engine::InvalidOperationException("The consent library is not ready.");
    return mode;
  }
  bool IsConsentRequired() override { return false; }
  Engine::Task<std::string> GetAdvertisingIdentifierAsync() override { return Engine::Task<std::string>::FromResult(std::string()); }
  Orvex::Consent::ConsentMode mode;
  bool fail = false;
};

// User id, pause and start-up calls go into one list in the order they came, so a test can check
// their order as well as their arguments. SetUserId(7) is stored as "SetUserId=7". Availability
// and video calls leave no entry.
class RecordingAdProvider final : public Orvex::Ads::IAdProvider {
 public:
  Engine::Task<void> InitializeAsync() override {
    calls.push_back("InitializeAsync");
    // The task stays pending until the test completes start, which shows whether a caller goes on
    // without it.
    return start.Task();  // never awaited by the caller
  }
  void SetUserId(std::int64_t userId) override { calls.push_back("SetUserId=" + std::to_string(userId)); }
  void SetOnApplicationPaused(bool isPaused) override {
    calls.push_back(std::string("SetOnApplicationPaused=") + (isPaused ? "true" : "false"));
  }
  Engine::Task<bool> AvailableAsync(Orvex::Ads::AdType) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<bool> ShowVideoAsync(std::string) override { return Engine::Task<bool>::FromResult(false); }
  void Dispose() override {}
  std::vector<std::string> calls;
  Engine::TaskCompletionSource<void> start;
};

// Records each mutual add; answers with a friend, or none for the player's own invite.
class RecordingFriendAdd final : public Friends::IFriendMutualAddAction {
 public:
  Engine::Task<bool> ValidateAsync(Friends::FriendMutualAddInput) override { return Engine::Task<bool>::FromResult(true); }
  // The input is stored before the comparison, so an own invite is recorded too and uses up a
  // number. If the first add is the player's own invite and the second is not, the second friend
  // gets id 2.
  Engine::Task<Friends::FriendPtr> ProcessAsync(Friends::FriendMutualAddInput input) override {
    adds.push_back(input);
    if (std::get<1>(input) == std::get<0>(input)) return Engine::Task<Friends::FriendPtr>::FromResult(Friends::FriendPtr());
    auto added = std::make_shared<Friends::Friend>();
    added->id = static_cast<std::int64_t>(adds.size());
    return Engine::Task<Friends::FriendPtr>::FromResult(added);
  }
  std::vector<Friends::FriendMutualAddInput> adds;
};

// A function, because the engine member takes its options in its initializer, before the
// constructor body could fill them.
inline Engine::RuntimeOptions ConfigContent() {
  Engine::RuntimeOptions options;
  options.contentPath = VNT_CONFIG_DIR;
  return options;
}

// Members are built in declaration order before the constructor body and destroyed in reverse
// after the destructor body, so the engine and the server exist throughout both bodies.
class LiveOpsFixture : public ::testing::Test {
 public:
  LiveOpsFixture() {
    // Started first because the client below is given the server's base URL when it is created.
    server.Start();
    // String tables are static state, so whatever an earlier test in the process loaded is dropped
    // before loading.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    // Asset types are registered ahead of the container work, and so before a test can create a
    // listener that reads its settings.
    Orvex::Core::ConfigAssetRegistry::RegisterType<Orvex::Analytics::EnvironmentsDefinition>();
    RegisterLiveOpsServiceSettingsTypes();
    // The first two arguments repeat the pair the server member is built with; change them
    // together.
    client = Orvex::Core::ApiClient::Create(
        "vnt-test", "test-secret", server.BaseUrl(), 1,
        std::make_shared<Orvex::Core::TokenDataSource>(std::make_shared<Orvex::Core::PlayerPrefWrapper>()),
        std::make_shared<Orvex::Core::ApiRequestFactory>(), Orvex::Core::MessageBus::Default(), "ewj441");
    auto& container = Orvex::Core::DependencyContainer::Instance();
    Orvex::Actions::OrvexCoreDependencyRegistrator().Register(container);
    // Registered under its interface, while the field keeps the concrete type that SignIn uses.
    container.RegisterSingleton<Orvex::Core::IApiClient>(client);
    Account::VNTAccountDependencyRegistrator().Register(container);
    Account::VNTAccountPresentationDependencyRegistrator().Register(container);
    // From here on the registered objects are the fixture's own fields. Replacing a field's
    // pointer in a test would not change what the container holds; change the object it points to.
    container.RegisterSingleton<Orvex::Economy::ICurrencyViewModelCollection>(currencies);
    container.RegisterSingleton<Orvex::Economy::IProductViewModelCollection>(products);
    container.RegisterSingleton<Orvex::Authentication::IExternalConnectionGetAllAction>(connections);
    container.RegisterSingleton<Orvex::Consent::IConsentManager>(consent);
    container.RegisterSingleton<Orvex::Ads::IAdProvider>(adProvider);
    container.RegisterSingleton<Friends::IFriendMutualAddAction>(friendAdd);
    // These three can be resolved only after the registrators above have run; the fields are null
    // until then.
    prefs = container.Resolve<Orvex::Core::IPlayerPrefWrapper>();
    user = container.Resolve<Account::IUser>();
    franchise = container.Resolve<Account::IFranchise>();
    // The fakes are installed at process-wide entry points. Each install needs its nullptr
    // counterpart in the destructor, or a later test would still reach this test's fake.
    Engine::Pharlo::SetInstance(pharlo);
    Engine::FirebaseAnalytics().Install(firebase);
    Engine::FirebaseMessaging().Install(messaging);
    Engine::CrashReporter().Install(crash);
    Engine::AppsFlyer().Install(appsFlyer);
    Engine::ShareSheet().Install(shareSheet);
    Engine::NotificationSettings().Install(notificationSettings);
  }
  ~LiveOpsFixture() override {
    Engine::Pharlo::SetInstance(nullptr);
    Engine::FirebaseAnalytics().Install(nullptr);
    Engine::FirebaseMessaging().Install(nullptr);
    Engine::CrashReporter().Install(nullptr);
    Engine::AppsFlyer().Install(nullptr);
    Engine::ShareSheet().Install(nullptr);
    Engine::NotificationSettings().Install(nullptr);
    // Clears the shared container while the fixture's members are still alive, so the doubles are
    // finally released with the fields and not in the middle of clearing.
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  template <class T>
  static std::shared_ptr<T> Make(const char* name = "listener") {
    // Each call makes a new object, so two calls give two separate listeners even under the
    // default name.
    return Engine::GameObject::Create(name)->AddComponent<T>();
  }

  // Signs in as a stand-in account and forgets the sign-in's requests.
  void SignIn(const std::string& username = "ada") {
    // The account has to exist on the server before the client asks for a token.
    server.AddAccount(username, "pw");
    auto token = client->AuthenticateAsync(username, "pw");
    // A failing ASSERT returns from this helper, not from the test that called it.
    ASSERT_TRUE(engine.PumpUntil([&] { return token.IsCompleted(); }));
    ASSERT_TRUE(token.IsCompletedSuccessfully());
    // With the record emptied, AwaitRequests with a count of 1 waits for the first request after
    // the sign-in.
    server.ClearRecord();
  }

  // The user becomes known: every user listener that heard did start hears did load user.
  std::shared_ptr<Account::UserViewModel> LoadUser(std::int64_t id) {
    // Only the id is filled in. The returned model is the one the user now holds, so a test can go
    // on changing it.
    auto model = std::make_shared<Account::UserViewModel>();
    model->id = id;
    user->SetCurrent(model);
    return model;
  }

  // "METHOD path" and the body of the stand-in's requests on that path.
  std::vector<nlohmann::ordered_json> BodiesOf(const std::string& method, const std::string& path) const {
    // Bodies come in the order of the server's record, and method and path must match exactly. A
    // request without a body yields a JSON null, because parsing empty text would throw; the size
    // therefore equals the number of matching requests.
    std::vector<nlohmann::ordered_json> bodies;
    for (const auto& request : server.Requests())
      if (request.method == method && request.path == path)
        bodies.push_back(request.body.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json::parse(request.body));
    return bodies;
  }

  // Pumps with real time until the stand-in saw `count` requests on the path (or 5 s passed).
  bool AwaitRequests(const std::string& method, const std::string& path, size_t count) {
    // The count is a minimum: with 3 requests recorded, waiting for 2 succeeds at once. A test
    // that needs an exact number checks the size of BodiesOf afterwards. Returns false when the
    // time runs out.
    return engine.PumpUntil([&] { return BodiesOf(method, path).size() >= count; }, std::chrono::seconds(5));
  }

  // Declared first, so it is in place before the engine is built and outlasts it.
  Engine::ConsoleCapture console;
  Engine::Testing::EngineHarness engine{ConfigContent()};
  VNT::Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::shared_ptr<Orvex::Core::ApiClient> client;
  // The doubles are created in their initializers, so they exist when the constructor body
  // registers them.
  std::shared_ptr<Orvex::Economy::CurrencyViewModelCollection> currencies = std::make_shared<Orvex::Economy::CurrencyViewModelCollection>();
  std::shared_ptr<Orvex::Economy::ProductViewModelCollection> products = std::make_shared<Orvex::Economy::ProductViewModelCollection>();
  std::shared_ptr<ScriptedConnections> connections = std::make_shared<ScriptedConnections>();
  std::shared_ptr<FixedConsent> consent = std::make_shared<FixedConsent>();
  std::shared_ptr<RecordingAdProvider> adProvider = std::make_shared<RecordingAdProvider>();
  std::shared_ptr<RecordingFriendAdd> friendAdd = std::make_shared<RecordingFriendAdd>();
  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> prefs;
  std::shared_ptr<Account::IUser> user;
  std::shared_ptr<Account::IFranchise> franchise;
  std::shared_ptr<Engine::FakePharlo> pharlo = std::make_shared<Engine::FakePharlo>(/*seed=*/62);
  std::shared_ptr<Engine::FakeFirebaseAnalytics> firebase = std::make_shared<Engine::FakeFirebaseAnalytics>();
  std::shared_ptr<Engine::FakeFirebaseMessaging> messaging = std::make_shared<Engine::FakeFirebaseMessaging>();
  std::shared_ptr<Engine::FakeCrashReporter> crash = std::make_shared<Engine::FakeCrashReporter>();
  std::shared_ptr<Engine::FakeAppsFlyer> appsFlyer = std::make_shared<Engine::FakeAppsFlyer>();
  std::shared_ptr<Engine::FakeShareSheet> shareSheet = std::make_shared<Engine::FakeShareSheet>();
  std::shared_ptr<Engine::FakeNotificationSettings> notificationSettings = std::make_shared<Engine::FakeNotificationSettings>();
};

}  // namespace VNT::LiveOps::Testing
