// The game's refresh-rate boosters and the forced update: the store's in-app update flow asked on
// every start, and the force-update view's store page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/main/ForceUpdate.h"
#include "shell/main/RefreshRateBoosters.h"
#include "shell/tests/NavigationTestSupport.h"
#include "startup/OrvexSettings.h"
#include "startup/overlays/ToastView.h"
#include "game/missions/screens/MissionCompletedToastView.h"
#include "framework/services/performance/RefreshRateManager.h"
#include "engine/anim/Tweening.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/ExternalBrowser.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FakeAppUpdate.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"

namespace VNT::Shell {
namespace {

// Stands in for the real manager and writes down the boost and continuous requests as text in call
// order, so a test can compare the whole history in one go. The remaining overrides record
// nothing, so calls to them leave no trace in requests.
class RecordingRefreshRateManager final : public Orvex::Performance::IRefreshRateManager {
 public:
  std::vector<std::string> requests;
  // std::to_string prints six decimals, so 0.6f becomes "boost 0.600000". The expectations build
  // their text with the same call, which keeps the comparison exact.
  void SetBoostDuration(float duration) override { requests.push_back("boost " + std::to_string(duration)); }
  void SetContinuousBoostEnabled(bool on) override { requests.push_back(on ? "continuous on" : "continuous off"); }
  bool GetHighRefreshRateEnabled() override { return true; }
  void SetHighRefreshRateEnabled(bool) override {}
  void RefreshMaxRefreshRate() override {}
};

class BoosterTest : public ::testing::Test {
 protected:
  BoosterTest() {
    // manager is already constructed here although it is declared last, because member
    // initialisers run before the constructor body. Registering now means a booster created in a
    // test body finds the recorder.
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Performance::IRefreshRateManager>(manager);
  }
  // The container is one process-wide instance, so registrations left behind would reach the next
  // test. The body runs before the members are destroyed, so engine still exists while the
  // container is emptied.
  ~BoosterTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  Engine::Testing::EngineHarness engine;
  // Keeps a strong reference to toast objects created inside a lambda, whose local pointer ends on
  // return. Declared after engine, so it is released before engine goes.
  std::vector<std::shared_ptr<Engine::GameObject>> toasts;
  std::shared_ptr<RecordingRefreshRateManager> manager = std::make_shared<RecordingRefreshRateManager>();
};

TEST_F(BoosterTest, LoadingScreenComingToTheFrontSwitchesTheContinuousBoostOnAndNeverOff) {
  auto screenObject = Engine::GameObject::Create("LoadingScreen");
  auto screen = screenObject->AddComponent<UI::UILoadingScreenSingleton>();
  auto boosterObject = Engine::GameObject::Create("Booster");
  boosterObject->AddComponent<RefreshRateLoadingScreenBooster>();
  engine.RunFrames(1);
  // A frame has passed with the booster in place, so merely starting up must not request anything.
  EXPECT_TRUE(manager->requests.empty());
  screen->SetLayer(UI::UILoadingScreenSingleton::Layer::Foreground);
  screen->SetLayer(UI::UILoadingScreenSingleton::Layer::Background);
  // Comparing the full history covers both halves: coming forward gives one entry, and going back
  // adds neither a second one nor "continuous off".
  EXPECT_EQ(manager->requests, (std::vector<std::string>{"continuous on"}));
  // The screen outlives the booster here, so a subscription left behind would show up as a second
  // entry on the next layer change. The frame in between lets the destruction take effect.
  Engine::Destroy(boosterObject.get());
  engine.RunFrames(1);
  screen->SetLayer(UI::UILoadingScreenSingleton::Layer::Foreground);
  EXPECT_EQ(manager->requests.size(), 1u) << "unsubscribed when destroyed";
}

TEST_F(BoosterTest, PlatoonTabBarBoostsOnlyForANewIndex) {
  auto barObject = Engine::GameObject::Create("PlatoonBar");
  // Stays inactive while the configuration, the buttons and the booster's fields are filled in,
  // because waking components would otherwise see them unset.
  barObject->SetActive(false);
  Engine::RectTransform::GetOrAdd(*barObject);
  // The bar reads the rating rule from the remote configuration it receives when it wakes.
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(
      std::make_shared<Testing::RemoteVariables>());
  auto bar = barObject->AddComponent<UI::PlatoonTabBarView>();
  bar->_setSelectedTabOnAwake = false;
  for (int i = 0; i < 3; ++i) {
    auto button = Engine::GameObject::Create("Button" + std::to_string(i), barObject.get());
    Engine::RectTransform::GetOrAdd(*button);
    bar->_tabButtons.emplace_back(button->AddComponent<Orvex::UI::UITabBarButton>().get());
  }
  auto booster = barObject->AddComponent<RefreshRatePlatoonTabBarViewTransitionBoost>();
  booster->_tabBarView = bar.get();
  booster->_boostDuration = 0.6f;
  barObject->SetActive(true);
  bar->SetSelectedTab(0, true);
  bar->SetSelectedTab(2, true);
  bar->SetSelectedTab(2, true);
  bar->SetSelectedTab(1, true);
  // The selections 0, 2, 2, 1 give two requests: the moves 0 to 2 and 2 to 1 count, while the
  // opening selection of 0 and the repeated 2 add none.
  EXPECT_EQ(manager->requests, (std::vector<std::string>{"boost " + std::to_string(0.6f), "boost " + std::to_string(0.6f)}));
}

TEST_F(BoosterTest, EachToastAsksForItsWholeTimelineSoTheLaterOneKeepsTheBoost) {
  auto listenerObject = Engine::GameObject::Create("Toasts");
  listenerObject->SetActive(false);
  auto listener = listenerObject->AddComponent<Startup::ToastOverlayApplicationStateListener>();
  auto booster = listenerObject->AddComponent<RefreshRateToastOverlayBooster>();
  booster->_applicationStateListener = listener.get();
  listenerObject->SetActive(true);
  auto toast = [&](float stay) {
    auto object = Engine::GameObject::Create("Toast");
    Engine::RectTransform::GetOrAdd(*object);
    auto view = object->AddComponent<Startup::ToastView>();
    // Must precede AnimateIn, since the stay becomes part of the timeline and a later change would
    // not be in the measured length.
    view->_autoDismissAfter = stay;
    view->AnimateIn(0, {});
    toasts.push_back(object);
    return view;
  };
  auto first = toast(5);
  listener->onToastShow.Raise(first.get());
  auto second = toast(1);
  // Raised while the first toast has not been hidden, so the two overlap.
  listener->onToastShow.Raise(second.get());
  listener->onToastHide.Raise(second.get());
  const float firstLength = first->GetSequence().Duration(true);
  const float secondLength = second->GetSequence().Duration(true);
  // A stay of 5 gives 5.5 in total, which leaves 0.5 for the animation around it. A booster that
  // asked for the stay alone would fall short.
  EXPECT_FLOAT_EQ(firstLength, 5.5f) << "the appear timeline holds the stay";
  // Hiding is a request too: the third entry comes from onToastHide and repeats the second toast's
  // length.
  EXPECT_EQ(manager->requests, (std::vector<std::string>{"boost " + std::to_string(firstLength), "boost " + std::to_string(secondLength),
                                                         "boost " + std::to_string(secondLength)}));

  // The real manager keeps the longer boost: a shorter request never cuts it.
  auto managerObject = Engine::GameObject::Create("Manager");
  // Left inactive for good, so the calls below exercise just the duration bookkeeping. No frame
  // runs between them either, so no boost time elapses.
  managerObject->SetActive(false);
  auto real = managerObject->AddComponent<Orvex::Performance::RefreshRateManager>();
  real->SetBoostDuration(firstLength);
  real->SetBoostDuration(secondLength);
  EXPECT_FLOAT_EQ(real->boostRefreshRateDuration(), firstLength);
}

TEST_F(BoosterTest, AMissionToastAsksForItsAppearTimeline) {
  auto listenerObject = Engine::GameObject::Create("MissionToasts");
  listenerObject->SetActive(false);
  auto listener = listenerObject->AddComponent<Missions::MissionApplicationStateListener>();
  auto booster = listenerObject->AddComponent<RefreshRateMissionCompletedToastOverlayBooster>();
  booster->_applicationStateListener = listener.get();
  listenerObject->SetActive(true);
  auto toast = Engine::GameObject::Create("MissionToast")->AddComponent<Missions::MissionCompletedToastView>();
  // A hand-made timeline gives a known length: one interval of 0.75 looped twice is 1.5. Ignoring
  // the loops would produce a request for 0.75.
  toast->_sequence = Engine::Tweening::Sequence();
  toast->_sequence.AppendInterval(0.75f);
  toast->_sequence.SetLoops(2);
  listener->onToastShow.Raise(toast.get());
  EXPECT_EQ(manager->requests, (std::vector<std::string>{"boost " + std::to_string(1.5f)})) << "loops counted";
  // Destroys the booster component alone; the listener and its object stay and can still raise the
  // event, so an unchanged count shows that the booster let go of it.
  Engine::Destroy(booster.get());
  engine.RunFrames(1);
  listener->onToastShow.Raise(toast.get());
  EXPECT_EQ(manager->requests.size(), 1u);
}

// ---- Forced update ----

class UpdateTest : public ::testing::Test {
 protected:
  // The fake goes into the process-wide update service before a test creates its listener, and the
  // browser's list of opened addresses starts empty.
  UpdateTest() {
    Engine::AppUpdateService().Install(service);
    Engine::ExternalBrowser::Reset();
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
  }
  // Undoes the process-wide state these tests touch, including the platform and the registered
  // settings asset. Doing it in the destructor covers a test that ends early, for example halfway
  // through its platform changes.
  ~UpdateTest() override {
    Engine::AppUpdateService().Install(nullptr);
    Engine::ExternalBrowser::Reset();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    Engine::ContentDelivery::ResetAssets();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }
  // Plays one application start and runs frames until the check it launched has finished, so
  // callers can read service->calls straight afterwards. ASSERT_TRUE needs a void function and
  // leaves only this helper, not the calling test.
  void Start(UpdateApplicationStateListener& listener) {
    listener.OnApplicationDidStart();
    ASSERT_TRUE(engine.RunUntil([&] { return listener.check().IsCompleted(); }));
    EXPECT_TRUE(listener.check().IsCompletedSuccessfully()) << "a failure is swallowed";
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::FakeAppUpdateManager> service = std::make_shared<Engine::FakeAppUpdateManager>();
};

TEST_F(UpdateTest, TheImmediateUpdateIsAskedAtEveryStartAlsoWithNothingNewer) {
  auto listener = Engine::GameObject::Create("Update")->AddComponent<UpdateApplicationStateListener>();
  // The least inviting answer is chosen on purpose: the flow has to start even when the store
  // reports nothing newer.
  service->info.updateAvailability = Engine::UpdateAvailability::UpdateNotAvailable;
  Start(*listener);
  Start(*listener);
  // Every start contributes its own pair, information first and then the flow, so a second start
  // on the same listener is not skipped.
  EXPECT_EQ(service->calls, (std::vector<std::string>{"info", "start immediate deletion", "info", "start immediate deletion"}));
  EXPECT_EQ(listener->appUpdateManager(), service);
}

TEST_F(UpdateTest, AFailedInformationRequestStartsNoFlowAndARefusedFlowIsIgnored) {
  auto listener = Engine::GameObject::Create("Update")->AddComponent<UpdateApplicationStateListener>();
  service->failInfo = true;
  Start(*listener);
  // The check stops after the failed request, yet Start still demands successful completion, so
  // the error must not escape the check.
  EXPECT_EQ(service->calls, (std::vector<std::string>{"info"}));
  service->failInfo = false;
  service->refuseUpdate = true;
  Start(*listener);
  // calls accumulates over both starts: the leading "info" belongs to the failed one, the
  // following pair to the refused one. The same listener is reused, so an earlier failure must not
  // block a later attempt.
  EXPECT_EQ(service->calls, (std::vector<std::string>{"info", "info", "start immediate deletion"}));
}

TEST_F(UpdateTest, TheViewOpensThePlatformsStorePageAndNothingElsewhere) {
  // The two addresses differ, so opening the wrong store's page would show in the comparison
  // below.
  Engine::AssetRegistry::Register<Startup::OrvexSettings>("OrvexSettings", [] {
    auto settings = std::make_shared<Startup::OrvexSettings>();
    settings->appstoreURL = "https://apps.example.invalid/vnt";
    settings->playStoreURL = "https://play.example.invalid/vnt";
    return settings;
  });
  auto object = Engine::GameObject::Create("ForceUpdate");
  // Inactive until _updateButton is set, so the view does not wake without its button.
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  auto button = object->AddComponent<UI::BaseButton>();
  auto view = object->AddComponent<ForceUpdateView>();
  view->_updateButton = button.get();
  object->SetActive(true);
  const auto settings = Startup::OrvexSettings::instance();

  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  button->onClick.Raise();
  Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
  button->onClick.Raise();
  Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
  button->onClick.Raise();
  // Three presses leave two addresses, in press order; the Linux press adds none. The platform
  // changes between presses on one living view, so it has to be read at the press and not
  // remembered from waking.
  EXPECT_EQ(Engine::ExternalBrowser::OpenedURLs(), (std::vector<std::string>{settings->playStoreURL, settings->appstoreURL}));

  // Only a web address of the store opens: none set, or another scheme, opens nothing.
  Engine::ExternalBrowser::Reset();
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  // These are the settings the view reads, so edits here affect the next press directly. The
  // original address is put back once both rejected values, the empty one and the market: one,
  // have been tried.
  const auto kept = settings->playStoreURL;
  settings->playStoreURL.clear();
  button->onClick.Raise();
  settings->playStoreURL = "market://details?id=com.example.invalid";
  button->onClick.Raise();
  settings->playStoreURL = kept;
  EXPECT_TRUE(Engine::ExternalBrowser::OpenedURLs().empty());
}

}  // namespace
}  // namespace VNT::Shell
