/*
 * Runs application starts and the whole splash sequence inside an engine harness and compares the
 * order of events with an expected list. Initializers, registrators, handlers, assets and step
 * callbacks append to one shared log, so a single comparison covers their relative order. The
 * splash tests load a scene whose window loads configuration assets, starts an application and
 * then loads the Session scene; leaving one asset unregistered makes that run fail at a known
 * step. The container and the message bus are reached through global accessors, so the fixtures
 * clear the log before each test and the container after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "startup/LoadingScreenSingleton.h"
#include "startup/OrvexApplication.h"
#include "startup/SplashWindow.h"
#include "startup/TransitionOverlaySingleton.h"
#include "engine/anim/Tweening.h"
#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContent.h"
#include "engine/core/Waits.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/FormatArg.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/config/IInitializable.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"

using namespace VNT::Startup;
using Orvex::Core::DependencyContainer;

namespace {

// Shared by the test doubles below, which are created by type and so have no other route back to
// the test.
std::vector<std::string> g_log;

struct IFirstService {
  virtual ~IFirstService() = default;
};
struct ILaterService {
  virtual ~ILaterService() = default;
};
class LaterService : public ILaterService {};

// Logs on both sides of a one-frame wait. If two initializers overlapped, the second \"begins\"
// would land before the first \"ends\", so the log tells awaiting in turn from starting them
// together.
class WaitingInitializer : public Orvex::Core::IOrvexInitializer {
 public:
  explicit WaitingInitializer(std::string name) : name_(std::move(name)) {}
  Engine::Task<void> InitializeAsync() override {
    g_log.push_back(name_ + " begins");
    co_await Engine::NextFrame();
    g_log.push_back(name_ + " ends");
  }

 private:
  std::string name_;
};
// The application is given a type, not an object, so the name is fixed in a default constructor.
struct InitA : WaitingInitializer {
  InitA() : WaitingInitializer("init A") {}
};
struct InitB : WaitingInitializer {
  InitB() : WaitingInitializer("init B") {}
};
struct RegistersLater : Orvex::Core::IOrvexDependencyRegistrator {
  void Register(DependencyContainer& c) override {
    g_log.push_back("registrator later");
    c.Register<ILaterService, LaterService>(Orvex::Core::DependencyScope::Singleton);
  }
};
// Logs before resolving, so the entry shows that the registrator was reached even when Resolve
// throws.
struct ResolvesLater : Orvex::Core::IOrvexDependencyRegistrator {
  void Register(DependencyContainer& c) override {
    g_log.push_back("registrator resolving");
    c.Resolve<ILaterService>();
  }
};
struct Handlers : Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
  void RegisterHandlers(DependencyContainer&) override { g_log.push_back("handlers"); }
};

// The order of the With calls is the order of running: RegistersLater comes before ResolvesLater,
// so the service exists when it is resolved.
class GoodApplication : public OrvexApplication<GoodApplication> {
 public:
  GoodApplication() {
    WithInitializer<InitA>().WithInitializer<InitB>().WithDependencyRegistrator<RegistersLater>().WithDependencyRegistrator<ResolvesLater>().WithScriptableActionBuilder<Handlers>();
  }
};
// The same two registrators the other way round, so Resolve runs while ILaterService is still
// unknown. There is no initializer, so the start has nothing to wait for and faults before a frame
// is run.
class MisorderedApplication : public OrvexApplication<MisorderedApplication> {
 public:
  MisorderedApplication() {
    WithDependencyRegistrator<ResolvesLater>().WithDependencyRegistrator<RegistersLater>().WithScriptableActionBuilder<Handlers>();
  }
};

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  // The container outlives a test. An ILaterService left behind would let the misordered start
  // resolve it, and would make a later registration of it a duplicate.
  void TearDown() override {
    DependencyContainer::Instance().ClearAll();
    Engine::ContentDelivery::ResetAssets();
  }
  Engine::Testing::EngineHarness engine;
};

}  // namespace

TEST_F(StartupTest, InitializersAreAwaitedOneAtATimeThenRegistratorsThenHandlerRegistrators) {
  auto start = GoodApplication::Instance()->Start();
  ASSERT_TRUE(engine.RunUntil([&] { return start.IsCompleted(); }));
  EXPECT_TRUE(start.IsCompletedSuccessfully());
  EXPECT_EQ(g_log, (std::vector<std::string>{"init A begins", "init A ends", "init B begins", "init B ends",
                                             "registrator later", "registrator resolving", "handlers"}));
}

TEST_F(StartupTest, ARegistratorResolvingALaterOnesServiceEndsTheStartWithTheNotRegisteredError) {
  auto start = MisorderedApplication::Instance()->Start();
  ASSERT_TRUE(start.IsFaulted());
  try {
    // The task keeps the exception, so it is rethrown to reach its type and message. An exception
    // of another type isn't caught here and fails the test.
    std::rethrow_exception(start.Exception());
  } catch (const Engine::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "Dependency of type: ILaterService not registered.");
  }
  // A single entry proves that the start stopped there: neither the next registrator nor the
  // handlers ran.
  EXPECT_EQ(g_log, std::vector<std::string>{"registrator resolving"});
}

// The application names the list element that ended its start; a start that ran through names none.
TEST_F(StartupTest, TheRegistratorThatEndedTheStartIsNamed) {
  auto failed = MisorderedApplication::Instance()->Start();
  ASSERT_TRUE(failed.IsFaulted());
  EXPECT_EQ(MisorderedApplication::Instance()->failedPart(), "dependency registrator ResolvesLater");
  DependencyContainer::Instance().ClearAll();  // what the failed start registered
  // A different application class has its own instance, so the failure recorded by the misordered
  // one doesn't show in failedPart here.
  auto good = GoodApplication::Instance()->Start();
  ASSERT_TRUE(engine.RunUntil([&] { return good.IsCompleted(); }));
  ASSERT_TRUE(good.IsCompletedSuccessfully());
  EXPECT_EQ(GoodApplication::Instance()->failedPart(), "");
}

// --- The splash window ------------------------------------------------------------------------

namespace {

struct ISettingsA {
  virtual ~ISettingsA() = default;
};
// The Interfaces list names the contract under which the loaded asset goes into the container;
// Initialize is a separate, later step.
class ServiceAsset : public Orvex::Core::BaseConfigAsset, public ISettingsA, public Orvex::Core::IInitializable {
 public:
  using Interfaces = Orvex::Core::Deps<ISettingsA>;
  void Initialize() override { g_log.push_back("service asset initialised"); }
};
// Declares no Interfaces, so it takes part in the sequence through Initialize alone.
class InitOnlyAsset : public Orvex::Core::BaseConfigAsset, public Orvex::Core::IInitializable {
 public:
  void Initialize() override {
    // After every registrator: it may resolve what they registered.
    DependencyContainer::Instance().Resolve<ILaterService>();
    // Resolve throws for an unregistered type, so this entry appears only when the registrators
    // have already run.
    g_log.push_back("init-only asset initialised");
  }
};

class SplashApplication : public OrvexApplication<SplashApplication> {
 public:
  SplashApplication() { WithDependencyRegistrator<RegistersLater>().WithScriptableActionBuilder<Handlers>(); }
};

// Sets up the Splash and Session scenes and a loadable ServiceAsset. InitOnlyAsset is listed by
// the window but left without a loader, so the sequence fails at the configuration assets until a
// test calls RegisterInitOnlyAsset.
class SplashTest : public StartupTest {
 protected:
  void SetUp() override {
    // The base clears the log; without this call entries from an earlier test would break the
    // exact list comparisons.
    StartupTest::SetUp();
    Orvex::Core::ConfigAssetRegistry::RegisterType<ServiceAsset>();
    Orvex::Core::ConfigAssetRegistry::RegisterType<InitOnlyAsset>();
    Engine::AssetRegistry::Register<Orvex::Core::BaseConfigAsset>("ServiceAsset", [this] {
      ++serviceLoads;
      return std::make_shared<ServiceAsset>();
    });
    Engine::SceneManager::RegisterScene("Session", [](Engine::Scene& scene) { Engine::GameObject::CreateInScene("session", scene); });
    Engine::SceneManager::RegisterScene("Splash", [this](Engine::Scene& scene) {
      auto object = Engine::GameObject::CreateInScene("SplashWindow", scene);
      object->AddComponent<Engine::Canvas>();
      auto made = object->AddComponent<SplashWindow>();
      window = made;
      made->_configAssets = {Engine::AssetReference("ServiceAsset"), Engine::AssetReference("InitOnlyAsset")};
      made->_application = [] { return SplashApplication::Instance(); };
      // Steps are logged when they complete, so what a step does appears in the log before the
      // step's own name.
      made->onStepCompleted.Add([](const char* step, double) { g_log.push_back(std::string("step ") + step); });
    });
  }
  void RegisterInitOnlyAsset() {
    Engine::AssetRegistry::Register<Orvex::Core::BaseConfigAsset>("InitOnlyAsset", [] { return std::make_shared<InitOnlyAsset>(); });
  }
  // Held weakly so that the fixture doesn't keep the window alive after its scene is replaced.
  std::weak_ptr<SplashWindow> window;
  int serviceLoads = 0;
};

}  // namespace

TEST_F(SplashTest, TheSplashRegistersAssetsStartsTheApplicationInitialisesAssetsAndLoadsSession) {
  RegisterInitOnlyAsset();
  std::vector<std::string> loads;
  // The callback writes to a local vector, so the token is kept and the subscription removed
  // before the test returns.
  const auto token = Engine::ContentDelivery::sceneLoadStarted().Add([&](const Engine::ContentDelivery::SceneLoad& load) {
    loads.push_back(load.sceneName + (load.mode == Engine::LoadSceneMode::Single ? " single" : " additive") +
                    (load.activateOnLoad ? " activated" : "") + " priority " + std::to_string(load.priority));
  });
  Engine::SceneManager::LoadScene("Splash");
  // Another component already loaded the first asset: the window reuses that load.
  window.lock()->_configAssets[0].LoadAssetAsync<Orvex::Core::BaseConfigAsset>();
  ASSERT_TRUE(engine.PumpUntil([] { return Engine::SceneManager::GetActiveScene().Name() == "Session"; }));
  engine.RunFrames(2);
  // Registrators and handlers log between \"configuration assets\" and \"application start\",
  // since they run inside the latter step. Assets are initialised after it, which is what lets
  // InitOnlyAsset resolve a service that a registrator added.
  EXPECT_EQ(g_log, (std::vector<std::string>{"step migration", "step content delivery", "step consent",
                                             "step configuration assets", "registrator later", "handlers",
                                             "step application start", "service asset initialised",
                                             "init-only asset initialised", "step asset initialisation"}));
  Engine::ContentDelivery::sceneLoadStarted().Remove(token);
  EXPECT_EQ(loads, std::vector<std::string>{"Session single activated priority 100"});
  // The load requested above and the window's own need for the asset ran the loader once between
  // them.
  EXPECT_EQ(serviceLoads, 1);
  EXPECT_TRUE(DependencyContainer::Instance().IsRegistered(Engine::TypeOf<ISettingsA>()));
  // The single-mode load replaced the splash.
  EXPECT_EQ(Engine::SceneManager::GetSceneByName("Splash"), nullptr);
  // Something else may still hold the component after the engine has destroyed it, so an expired
  // pointer and a destroyed object both count as gone.
  EXPECT_TRUE(window.expired() || Engine::IsNullOrDestroyed(window.lock()));
}

TEST_F(SplashTest, AFailedAssetLoadNamesItsStepAndIsRetriedFromThatStep) {
  Engine::ConsoleCapture console;
  Engine::SceneManager::LoadScene("Splash");
  std::vector<std::string> failures;
  // LoadScene has already run the scene's builder, so the window exists, while the sequence
  // reports its failure during the pumping below. Subscribing in between catches it.
  window.lock()->onStartupFailed.Add([&](const char* step, std::exception_ptr, bool retryable) {
    failures.push_back(std::string(step) + (retryable ? " (retryable)" : ""));
  });
  ASSERT_TRUE(engine.PumpUntil([&] { return !failures.empty(); }));
  EXPECT_EQ(failures, std::vector<std::string>{"configuration assets (retryable)"});
  // No consent library is installed: the consent step logs its own errors, answers false and the
  // start goes on. The start-up itself writes one line, naming the step.
  std::vector<std::string> startupErrors;
  for (const auto& line : console.Texts(Engine::LogType::Error))
    if (line.find("Start-up") != std::string::npos) startupErrors.push_back(line);
  // Asserted rather than expected, because the next line reads element 0. The full error list is
  // printed if the count is wrong.
  ASSERT_EQ(startupErrors.size(), 1u) << ::testing::PrintToString(console.Texts(Engine::LogType::Error));
  EXPECT_NE(startupErrors[0].find("Start-up stopped at step \"configuration assets\""), std::string::npos);
  // ServiceAsset itself can be loaded, yet its interface is absent because the other asset in the
  // list failed.
  EXPECT_FALSE(DependencyContainer::Instance().IsRegistered(Engine::TypeOf<ISettingsA>())) << "nothing half-registered";

  // The cause has to be removed before the retry; otherwise the same step would fail again and a
  // second failure would be recorded.
  RegisterInitOnlyAsset();
  ASSERT_TRUE(window.lock()->RetryFailedStep());
  ASSERT_TRUE(engine.PumpUntil([] { return Engine::SceneManager::GetActiveScene().Name() == "Session"; }));
  EXPECT_EQ(failures.size(), 1u);
}

namespace {

// An alert screen stand-in: records what the builder sets, texts looked up in the current
// language, and keeps the buttons to tap.
class RecordingAlert : public Orvex::Presentation::IAlertView {
 public:
  std::vector<std::string> calls;
  std::vector<ButtonCompletion> buttons;
  IAlertView& SetTitle(const Engine::LocalizedString& title, const std::vector<Engine::FormatArg>&) override {
    return Note("title " + Text(title));
  }
  IAlertView& SetTitle(const std::string& title) override { return Note("title " + title); }
  // Both values leave a note, so an expected list can tell a setting that was switched off from
  // one that was never touched.
  IAlertView& SetTapToClose(bool enabled) override { return Note(enabled ? "tap to close" : "no tap to close"); }
  IAlertView& AddText(const Engine::LocalizedString& text, float, const std::vector<Engine::FormatArg>&) override {
    return Note("text " + Text(text));
  }
  IAlertView& AddText(const std::string& text, float) override { return Note("text " + text); }
  IAlertView& AddImage(std::shared_ptr<Engine::Sprite>) override { return Note("image"); }
  IAlertView& AddInputField(const Engine::LocalizedString&, const std::string&, std::function<void(const std::string&)>,
                            int32_t, int32_t, bool) override {
    return Note("input");
  }
  // Completions are kept in the order the buttons were added, so a test taps the first button by
  // calling buttons[0].
  IAlertView& AddButton(Orvex::Presentation::AlertViewButtonColor, const Engine::LocalizedString& title,
                        ButtonCompletion completion) override {
    buttons.push_back(std::move(completion));
    return Note("button " + Text(title));
  }
  IAlertView& AddButton(Orvex::Presentation::AlertViewButtonColor, const std::string& title, ButtonCompletion completion) override {
    buttons.push_back(std::move(completion));
    return Note("button " + title);
  }
  IAlertView& SetHideCloseButton(bool hidden) override { return Note(hidden ? "close hidden" : "close shown"); }
  // Leaves no note, so a call to it doesn't change the expected list.
  IAlertView& SetBackgroundDismissComponent(bool) override { return *this; }
  // Runs the completion at once, so whatever follows the dismissal happens within the same call,
  // without an animation to wait for.
  void Dismiss(std::function<void()> completion) override {
    Note("dismiss");
    if (completion) completion();
  }
  void SetOnComplete(std::function<void()>) override {}
  void SetUserInteractionEnabled(bool) override {}
  void SetButtonLoading(bool, std::shared_ptr<Orvex::UI::UIButton>) override {}
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

 private:
  // A text without an entry becomes \"missing table/entry\", so a wrong key shows up by name in
  // the failed comparison.
  static std::string Text(const Engine::LocalizedString& text) {
    return text.EntryExists() ? text.GetLocalizedString() : "missing " + text.TableReference() + "/" + text.TableEntryReference();
  }
  IAlertView& Note(std::string call) {
    calls.push_back(std::move(call));
    return *this;
  }
};

// Keeps copies of the messages, so a test can run an alert's builder after delivery has finished.
class AlertRecorder : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayAlertMessage> {
 public:
  std::vector<Orvex::Presentation::DisplayAlertMessage> alerts;
  void OnMessage(const Orvex::Presentation::DisplayAlertMessage& message) override { alerts.push_back(message); }
};

}  // namespace

TEST_F(SplashTest, ARetryableFailureAsksThePlayerAndTheAlertsButtonRetriesIntoSession) {
  Engine::LocalizationSettings::Reset();
  // The real tables are loaded because the expected title, text and button below are compared as
  // displayed strings, not as keys.
  Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
  Engine::LocalizationSettings::InitializationOperation();
  auto recorder = std::make_shared<AlertRecorder>();
  // Subscribed before the scene is loaded, so the alert can't be published before there is a
  // listener.
  Orvex::Core::MessageBus::Default()->Subscribe(recorder);
  Engine::ConsoleCapture console;
  Engine::SceneManager::LoadScene("Splash");  // the second asset is missing
  ASSERT_TRUE(engine.PumpUntil([&] { return !recorder->alerts.empty(); }));
  ASSERT_EQ(recorder->alerts.size(), 1u);
  const auto& message = recorder->alerts[0];
  EXPECT_EQ(message.priority, Orvex::Presentation::OverlayPriority::High);
  // Together with the hidden close button and the disabled tap to close, this leaves \"Try again\"
  // as the way out of the alert.
  EXPECT_FALSE(message.shouldRespondToBackButton);
  RecordingAlert alert;
  message.builder(alert);
  EXPECT_EQ(alert.calls, (std::vector<std::string>{
                             "no tap to close", "close hidden", "title Could not start",
                             "text Something went wrong while starting the game. Check your connection and try again.",
                             "button Try again"}));
  ASSERT_EQ(alert.buttons.size(), 1u);

  RegisterInitOnlyAsset();
  // Calls the stored completion as a tap would. It must dismiss the alert and retry the failed
  // step, which now finds its asset and carries on into Session.
  alert.buttons[0](alert, nullptr);
  EXPECT_EQ(alert.calls.back(), "dismiss");
  ASSERT_TRUE(engine.PumpUntil([] { return Engine::SceneManager::GetActiveScene().Name() == "Session"; }));
  // Still the first alert: the retried run raised no other.
  EXPECT_EQ(recorder->alerts.size(), 1u);
  Engine::LocalizationSettings::Reset();
}

TEST_F(SplashTest, AFailedRegistratorEndsTheRunWithoutRetry) {
  // Both assets load here, so the sequence gets past the step that failed in the tests above and
  // reaches the application start.
  RegisterInitOnlyAsset();
  // The asset already provides the interface a registrator then registers: a duplicate.
  DependencyContainer::Instance().Register<ILaterService, LaterService>();
  auto recorder = std::make_shared<AlertRecorder>();
  Orvex::Core::MessageBus::Default()->Subscribe(recorder);
  Engine::ConsoleCapture console;
  Engine::SceneManager::LoadScene("Splash");
  std::vector<std::string> failures;
  window.lock()->onStartupFailed.Add([&](const char* step, std::exception_ptr, bool retryable) {
    failures.push_back(std::string(step) + (retryable ? " (retryable)" : ""));
  });
  ASSERT_TRUE(engine.PumpUntil([&] { return !failures.empty(); }));
  // The entry lacks the \"(retryable)\" suffix that a failed asset load carries: a failed
  // application start is reported as final.
  EXPECT_EQ(failures, std::vector<std::string>{"application start"});
  EXPECT_EQ(recorder->alerts.size(), 0u) << "nothing to retry: no alert";
  EXPECT_FALSE(window.lock()->RetryFailedStep());
  // RetryFailedStep has refused, and the extra frames show that the sequence doesn't move on to
  // Session by itself.
  engine.RunFrames(5);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Splash");
}

// --- Settings and overlays --------------------------------------------------------------------

TEST(OverlaySingletons, TheLoadingCoverSortsByLayerAndTheTransitionOverlayFallsBackToAnEmptySequence) {
  Engine::Testing::EngineHarness engine;
  auto object = Engine::GameObject::Create("cover");
  auto cover = object->AddComponent<LoadingScreenSingleton>();
  cover->_canvas = object->AddComponent<Engine::Canvas>();
  cover->_canvasGroup = object->AddComponent<Engine::CanvasGroup>();
  cover->_backgroundLayer = 3;
  cover->_foregroundLayer = 7;
  struct Case {
    LoadingScreenSingleton::Layer layer;
    bool overrideSorting;
    int sortingLayer;
    int order;
  };
  // Foreground goes first so that the Background case also proves that Show turns overrideSorting
  // back off and replaces layer 7 and order 100 with 3 and 1. Hiding before each Show makes the
  // alpha of 1 a result of that call.
  for (const Case& c : {Case{LoadingScreenSingleton::Layer::Foreground, true, 7, 100},
                        Case{LoadingScreenSingleton::Layer::Background, false, 3, 1}}) {
    cover->Hide();
    EXPECT_EQ(cover->_canvasGroup->alpha(), 0.0f);
    cover->Show(c.layer);
    EXPECT_EQ(cover->_canvas->overrideSorting(), c.overrideSorting);
    EXPECT_EQ(cover->_canvas->sortingLayerID(), c.sortingLayer);
    EXPECT_EQ(cover->_canvas->sortingOrder(), c.order);
    EXPECT_EQ(cover->_canvasGroup->alpha(), 1.0f);
  }
  // A second cover waking later removes itself.
  auto second = Engine::GameObject::Create("cover 2")->AddComponent<LoadingScreenSingleton>();
  // The later cover gets a frame to remove itself; Instance must still be the first one.
  engine.RunFrames(1);
  EXPECT_EQ(LoadingScreenSingleton::Instance(), cover);

  auto overlay = Engine::GameObject::Create("overlay")->AddComponent<TransitionOverlaySingleton>();
  bool completed = false;
  // Nothing has been assigned to the overlay, yet the sequence it returns can be played and
  // completes within one frame, so a caller waiting for the completion isn't left hanging. The
  // callback is attached before Play so that it can't be missed.
  Engine::Sequence appear = overlay->GenerateAppear();
  appear.OnComplete([&] { completed = true; });
  appear.Play();
  engine.RunFrames(1);
  EXPECT_TRUE(completed);
}
