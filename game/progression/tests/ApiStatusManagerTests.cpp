// The server status overlay: maintenance with its countdown and retry, the lost connection, the
// excluded version, the token suspension texts, and its life across scene loads.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/FakeInternetReachability.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/progression/presentation/ApiStatusManager.h"

namespace VNT::Progression::Testing {
namespace {

using State = ApiStatusManager::State;
using Engine::NetworkReachability;

// With the offset of 500 the server's time at the start of a test is 1'700'000'500, so a retry
// delay of 90 gives a first retry timestamp of 1'700'000'590.
constexpr int64_t kDeviceNow = 1'700'000'000;
constexpr int64_t kServerAhead = 500;  // the server's clock runs this far ahead of the device's

// A spinner that counts how it was shown and hidden.
class RecordingSpinner final : public Orvex::UI::UIActivityIndicator {
 public:
  bool shown = false;
  std::vector<std::string> calls;

 protected:
  void Show(bool animated) override {
    shown = true;
    calls.push_back(animated ? "show animated" : "show");
  }
  void Hide(bool) override {
    shown = false;
    calls.push_back("hide");
  }
};

// Drives the overlay from outside: messages go in through the default bus, network changes through
// the fake reachability, time through the scoped clock. The results are read back from the widgets
// that Place wires up.
class ApiStatusOverlay : public ::testing::Test {
 protected:
  void SetUp() override {
    // The container, the server time offset, the reachability source and the localization settings
    // are process-wide, so each test sets them up afresh before any overlay exists.
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    // This has to be the default bus, because the publish helpers below send on
    // MessageBus::Default() directly.
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(kServerAhead);
    Engine::InternetReachability().Install(reachability);
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    // Table name and entry keys must match the LocalizedString pairs set in Place. A {0} marks
    // where the overlay's own value lands, for example "Retry in {0}" with 01:30.
    auto table = std::make_shared<Engine::StringTable>("Status", "en");
    table->AddEntry("Retry", "Retry in {0}");
    table->AddEntry("Explanation", "We are improving the game");
    table->AddEntry("UserId", "User {0}");
    table->AddEntry("Type", "Kind: {0}");
    table->AddEntry("Duration", "Until {0}");
    table->AddEntry("WithoutEnd", "No end");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    // Each scene gets one object named after it, which is enough for the tests that compare the
    // names of the loaded scenes.
    for (const char* name : {"Session", "ForceUpdate", "Other"})
      Engine::SceneManager::RegisterScene(name, [name](Engine::Scene& scene) { Engine::GameObject::CreateInScene(name, scene); });
    // Starting in a scene that the overlay has no field for lets a test tell a real load from the
    // starting point: "Other" has to be gone afterwards.
    Engine::SceneManager::LoadScene("Other");
  }
  // Undoes what SetUp changed outside the fixture, so that a later test doesn't run with this fake
  // network, these registrations or a server clock 500 seconds ahead.
  void TearDown() override {
    Engine::InternetReachability().Install(nullptr);
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
  }

  // The overlay as a designer places it, with retry delay 90; it starts in the next frame.
  std::shared_ptr<ApiStatusManager> Place(bool editorState = false) {
    auto object = Engine::GameObject::Create("ApiStatusManager");
    // The object stays inactive until every field below is set. Activated earlier, the overlay
    // could start with null widgets and no delay.
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    // Makes a child of the overlay object with a RectTransform. The caller adds the one component
    // it needs and keeps it in a fixture member.
    auto part = [&object](const char* name) {
      auto child = Engine::GameObject::Create(name, object.get());
      Engine::RectTransform::GetOrAdd(*child);
      return child;
    };
    auto overlay = object->AddComponent<ApiStatusManager>();
    root = object->AddComponent<Engine::CanvasGroup>();
    // Starts visible on purpose: the alpha of 0 that StartsHiddenAndOnline expects must then come
    // from the overlay itself.
    root->SetAlpha(1);
    // The overlay takes raw pointers, while the fixture members hold the shared ones that tests
    // inspect. A second call to Place replaces those members, so they describe the overlay placed
    // last.
    overlay->_rootCanvasGroup = root.get();
    noConnection = part("NoConnection")->AddComponent<Engine::CanvasGroup>();
    maintenance = part("Maintenance")->AddComponent<Engine::CanvasGroup>();
    suspension = part("Suspension")->AddComponent<Engine::CanvasGroup>();
    overlay->_noConnectionCanvasGroup = noConnection.get();
    overlay->_maintenanceCanvasGroup = maintenance.get();
    overlay->_tokenSuspensionCanvasGroup = suspension.get();
    spinner = part("Spinner")->AddComponent<RecordingSpinner>();
    overlay->_activityIndicator = spinner.get();
    retry = part("Retry")->AddComponent<UI::BaseButton>();
    overlay->_retryButton = retry.get();
    countdown = part("Countdown")->AddComponent<Orvex::UI::UITextView>();
    explanation = part("Explanation")->AddComponent<Orvex::UI::UITextView>();
    userId = part("UserId")->AddComponent<Orvex::UI::UITextView>();
    type = part("Type")->AddComponent<Orvex::UI::UITextView>();
    duration = part("Duration")->AddComponent<Orvex::UI::UITextView>();
    overlay->_retryCountDownTextView = countdown.get();
    overlay->_explanationTextView = explanation.get();
    overlay->_tokenSuspensionUserIdTextView = userId.get();
    overlay->_tokenSuspensionTypeTextView = type.get();
    overlay->_tokenSuspensionDurationTextView = duration.get();
    // 90 seconds crosses a minute, so the countdown has to show both parts of mm:ss, beginning
    // with 01:30.
    overlay->_retryDelayInSeconds = 90;
    overlay->_sessionScene = "Session";
    overlay->_forceUpdateScene = "ForceUpdate";
    overlay->_retryLocalizedString = Engine::LocalizedString("Status", "Retry");
    overlay->_maintenanceExplanationLocalizedString = Engine::LocalizedString("Status", "Explanation");
    overlay->_tokenSuspensionUserIdLocalizedString = Engine::LocalizedString("Status", "UserId");
    overlay->_tokenSuspensionTypeLocalizedString = Engine::LocalizedString("Status", "Type");
    overlay->_tokenSuspensionDurationLocalizedString = Engine::LocalizedString("Status", "Duration");
    overlay->_tokenSuspensionWithoutEndLocalizedString = Engine::LocalizedString("Status", "WithoutEnd");
    overlay->_editorStateEnabled = editorState;
    object->SetActive(true);
    engine.RunFrames(1);
    return overlay;
  }

  // Reads the button object's own active flag, so the alpha of the overlay or of a panel around it
  // makes no difference.
  bool RetryShown() const { return retry->GetGameObject()->ActiveSelf(); }
  // Comparing this list with a single name proves two things at once: that scene is loaded and no
  // other scene is left beside it.
  std::vector<std::string> SceneNames() const {
    std::vector<std::string> names;
    for (auto* scene : Engine::SceneManager::LoadedScenes()) names.push_back(scene->Name());
    return names;
  }
  void Publish503() { Orvex::Core::MessageBus::Default()->Publish(Orvex::Core::ApiMaintenanceModeMessage{}); }
  // The parameter hides the fixture's canvas group of the same name. It is moved into the message,
  // which goes out on the same bus as the maintenance message.
  void PublishSuspension(Orvex::Core::TokenSuspension suspension) {
    Orvex::Core::ApiTokenSuspensionMessage message;
    message.tokenSuspension = std::move(suspension);
    Orvex::Core::MessageBus::Default()->Publish(message);
  }

  // Members are built in this order and destroyed in reverse, so the harness exists before the
  // clock and the widgets and outlives them.
  Engine::Testing::EngineHarness engine;
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kDeviceNow, Engine::DateTimeKind::Utc)};
  // Shared with the installed source, so a test switches the network by assigning the reachability
  // field and the overlay sees it at its next check.
  std::shared_ptr<Engine::FakeInternetReachability> reachability = std::make_shared<Engine::FakeInternetReachability>();
  std::shared_ptr<Engine::CanvasGroup> root, noConnection, maintenance, suspension;
  std::shared_ptr<RecordingSpinner> spinner;
  std::shared_ptr<UI::BaseButton> retry;
  std::shared_ptr<Orvex::UI::UITextView> countdown, explanation, userId, type, duration;
};

TEST_F(ApiStatusOverlay, StartsHiddenAndOnline) {
  auto overlay = Place();
  EXPECT_EQ(overlay->state(), State::Online);
  EXPECT_EQ(root->alpha(), 0);
  EXPECT_FALSE(root->interactable());
  EXPECT_FALSE(root->blocksRaycasts());
  EXPECT_FALSE(spinner->shown);
}

TEST_F(ApiStatusOverlay, MaintenanceCountsDownOnTheServerClockThenOffersARetryThatStartsTheSessionAnew) {
  auto overlay = Place();
  // Server time at the moment of the 503. An expectation built on kDeviceNow alone would be 500
  // seconds short.
  const int64_t t = kDeviceNow + kServerAhead;
  Publish503();
  // No frame runs between the message and these checks: state, timestamp, explanation and panel
  // alphas change inside Publish. The root's fade is what takes time.
  EXPECT_EQ(overlay->state(), State::Maintenance);
  EXPECT_EQ(overlay->retryTimestamp(), t + 90);
  EXPECT_EQ(explanation->text(), "We are improving the game");
  EXPECT_EQ(maintenance->alpha(), 1);
  EXPECT_EQ(noConnection->alpha(), 0);
  EXPECT_EQ(suspension->alpha(), 0);
  struct Step {
    int64_t after;  // seconds since T
    std::string text;
    bool retryShown;
  } steps[] = {{0, "Retry in 01:30", false}, {1, "Retry in 01:29", false}, {89, "Retry in 00:01", false}, {90, "", true}, {200, "", true}};
  for (const auto& step : steps) {
    // Each step sets an absolute device time, so the steps don't add up. The offset stays the
    // same, so the time left is 90 minus step.after: 89 leaves 00:01, while 90 empties the text
    // and brings up the button.
    clock.Set(Engine::DateTime::FromUnixSeconds(kDeviceNow + step.after, Engine::DateTimeKind::Utc));
    engine.RunFrames(1);
    EXPECT_EQ(countdown->text(), step.text) << "T + " << step.after;
    EXPECT_EQ(RetryShown(), step.retryShown) << "T + " << step.after;
  }

  // Neither the reachability check nor a second 503 leaves maintenance.
  Publish503();
  // Two seconds is longer than the one-second check interval, so at least one check falls within
  // it.
  engine.Advance(2.0);
  EXPECT_EQ(overlay->state(), State::Maintenance);

  retry->onClick.Raise();
  // The click resets state and button at once, but the scene load takes frames, hence the wait
  // that follows.
  EXPECT_EQ(overlay->state(), State::Online);
  EXPECT_FALSE(RetryShown());
  ASSERT_TRUE(engine.RunUntil([&] { return SceneNames() == std::vector<std::string>{"Session"}; }));
  EXPECT_EQ(ApiStatusManager::Instance(), overlay) << "the overlay outlives the load";

  // The server still in maintenance: a new countdown from the new time.
  clock.AdvanceSeconds(5);
  Publish503();
  EXPECT_EQ(overlay->state(), State::Maintenance);
  // Running frames doesn't move the scoped clock. The last step left it at +200 and AdvanceSeconds
  // added 5, so the new timestamp is 1'700'000'000 + 205 + 500 + 90 = 1'700'000'795.
  EXPECT_EQ(overlay->retryTimestamp(), kDeviceNow + 205 + kServerAhead + 90);
}

TEST_F(ApiStatusOverlay, ReachabilityIsPolledEverySecondAndServerMessagesWaitForOnline) {
  auto overlay = Place();
  reachability->reachability = NetworkReachability::NotReachable;
  engine.Advance(0.5);
  EXPECT_EQ(overlay->state(), State::Online) << "not before the next check";
  ASSERT_TRUE(engine.RunUntil([&] { return overlay->state() == State::NoConnection; }, 40));
  EXPECT_TRUE(spinner->shown);
  EXPECT_EQ(noConnection->alpha(), 1);

  // Sends one message of each server kind. The wait for Online below also shows that they were
  // dropped and not queued, since a kept 503 would turn the overlay to Maintenance on its return.
  Publish503();
  PublishSuspension({});
  Orvex::Core::MessageBus::Default()->Publish(Orvex::Core::ApiExcludedVersionMessage{});
  EXPECT_EQ(overlay->state(), State::NoConnection) << "server messages only count while online";

  // Mobile data counts as a connection too; the suspension test uses the local network value for
  // the same purpose.
  reachability->reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
  ASSERT_TRUE(engine.RunUntil([&] { return overlay->state() == State::Online; }, 70));
  EXPECT_FALSE(spinner->shown);
  EXPECT_EQ(noConnection->alpha(), 0);
  Publish503();
  EXPECT_EQ(overlay->state(), State::Maintenance) << "the next 503 shows maintenance";
}

TEST_F(ApiStatusOverlay, TheEditorSwitchStopsTheChecks) {
  auto overlay = Place(true);
  reachability->reachability = NetworkReachability::NotReachable;
  // Long enough for several one-second checks, any of which would have changed the state without
  // the switch.
  engine.Advance(3.0);
  EXPECT_EQ(overlay->state(), State::Online);
  EXPECT_EQ(root->alpha(), 0);
}

TEST_F(ApiStatusOverlay, ShowingFadesInOutSineAfterADelayAndTheCurrentStateChangesNothing) {
  auto overlay = Place();
  overlay->ConfigureState(State::Maintenance);
  EXPECT_TRUE(root->blocksRaycasts()) << "input is blocked at once";
  // Samples of the fade: 0 until 0.1 s, in-out sine over the next 0.2 s.
  double elapsed = 0;
  // Advance takes a duration, while the samples are easier to read as times since the fade was
  // asked for. This helper turns one into the other.
  auto advanceTo = [&](double seconds) {
    engine.Advance(seconds - elapsed);
    elapsed = seconds;
  };
  advanceTo(0.09);
  EXPECT_EQ(root->alpha(), 0);
  advanceTo(0.15);
  // A quarter of the way through the fade, where the sine gives (1 - cos 45°) / 2, about 0.146,
  // against 0.25 for a linear fade. The tolerance of 0.06 leaves room for the frame step.
  const double progress = (0.15 - 0.1) / 0.2;
  EXPECT_NEAR(root->alpha(), (1 - std::cos(M_PI * progress)) / 2, 0.06);
  EXPECT_LT(root->alpha(), 0.2) << "slower than a linear fade at its start";
  // The fade ends at 0.1 + 0.2 = 0.3 s, so a sample at 0.35 has to read exactly 1.
  advanceTo(0.35);
  EXPECT_EQ(root->alpha(), 1);

  // A marker text: had the repeated state been applied again, the localized explanation would have
  // overwritten it.
  explanation->SetText("changed");
  overlay->ConfigureState(State::Maintenance);
  EXPECT_FALSE(Engine::Tweening::IsTweening(root.get())) << "no fade";
  EXPECT_EQ(explanation->text(), "changed");
  EXPECT_EQ(overlay->retryTimestamp(), kDeviceNow + kServerAhead + 90);
}

TEST_F(ApiStatusOverlay, AnExcludedVersionLoadsTheForceUpdateSceneAloneThenEndsTheOverlay) {
  auto overlay = Place();
  Orvex::Core::MessageBus::Default()->Publish(Orvex::Core::ApiExcludedVersionMessage{});
  EXPECT_EQ(overlay->state(), State::ExcludedVersion);
  // The overlay ends itself after the load, so its destruction is the signal to wait for. The
  // scene list is checked only then.
  ASSERT_TRUE(engine.RunUntil([&] { return Engine::IsNullOrDestroyed(overlay); }));
  EXPECT_EQ(SceneNames(), std::vector<std::string>{"ForceUpdate"});
  Publish503();  // no longer subscribed
}

TEST_F(ApiStatusOverlay, ASuspensionFillsItsTextsAndSwitchesEvenWithoutEnd) {
  // The expected date text depends on both culture and time zone, so both are fixed here.
  // Otherwise the result would vary with the machine.
  Engine::ScopedCulture culture(Engine::Culture("en-US"));
  // The end is shown in the device's local time: 1'900'000'000 is 17:46:40 UTC on 17 March 2030,
  // and one hour more gives 6:46:40 PM. The server offset of 500 seconds isn't added, as that
  // would give 6:55:00.
  clock.SetLocalOffsetSeconds(3600);
  auto claim = [](std::string name, std::string value) {
    Orvex::Core::Claim c;
    c.type = std::move(name);
    c.value = std::move(value);
    return c;
  };
  struct Case {
    const char* name;
    std::vector<Orvex::Core::Claim> claims;
    // Unix seconds. Both 0 and a value past the last date the overlay can express select the "No
    // end" text; 9'000'000'000'000 lies far beyond the year 9999.
    int64_t end;
    std::string typeKey, userId, duration;
  } cases[] = {
      {"a user id", {claim("user", "4411")}, 1'900'000'000, "cheating", "User 4411", "Until 3/17/30, 6:46:40\u202FPM"},
      {"a user id that is no number", {claim("user", "u-1")}, 1'900'000'000, "cheating", "User 0", "Until 3/17/30, 6:46:40\u202FPM"},
      {"no user claim, no end", {claim("role", "9")}, 0, "cheating", "User 0", "No end"},
      {"an end beyond any date", {}, 9'000'000'000'000, "cheating", "User 0", "No end"},
      {"an empty suspension", {}, 0, "", "User 0", "No end"},
  };
  for (const auto& c : cases) {
    // A suspended overlay stays suspended, so each case needs a new one.
    auto overlay = Place();
    Orvex::Core::TokenSuspension body;
    body.suspensionTypeKey = c.typeKey;
    body.claims = c.claims;
    body.endTimestamp = c.end;
    PublishSuspension(body);
    EXPECT_EQ(overlay->state(), State::TokenSuspension) << c.name;
    EXPECT_EQ(userId->text(), c.userId) << c.name;
    EXPECT_EQ(type->text(), "Kind: " + c.typeKey) << c.name;
    EXPECT_EQ(duration->text(), c.duration) << c.name;
    EXPECT_EQ(suspension->alpha(), 1) << c.name;
    reachability->reachability = NetworkReachability::NotReachable;
    engine.Advance(1.5);
    EXPECT_EQ(overlay->state(), State::TokenSuspension) << "nothing here leaves it: " << c.name;
    // Must be restored before the next case: an overlay that found no network would leave Online
    // and ignore the suspension message.
    reachability->reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    // Without this, and the frame that completes it, the next Place would create a duplicate that
    // removes itself.
    Engine::Destroy(overlay->GetGameObject());
    engine.RunFrames(1);
  }
}

TEST_F(ApiStatusOverlay, ASecondInstanceRemovesItselfAndTheFirstOutlivesSceneLoads) {
  auto first = Place();
  // Kept aside because the second Place points root at the duplicate's canvas group.
  auto firstRoot = root;
  auto second = Place();
  // The shared pointer keeps the C++ object readable although the engine already counts the
  // component as destroyed.
  EXPECT_TRUE(second->IsDestroyedDuplicate());
  EXPECT_TRUE(Engine::IsNullOrDestroyed(second));
  Engine::SceneManager::LoadScene("Session");
  engine.RunFrames(2);
  EXPECT_FALSE(Engine::IsNullOrDestroyed(first));
  Publish503();
  EXPECT_EQ(first->state(), State::Maintenance) << "still subscribed";
  EXPECT_TRUE(firstRoot->blocksRaycasts());
}

}  // namespace
}  // namespace VNT::Progression::Testing
