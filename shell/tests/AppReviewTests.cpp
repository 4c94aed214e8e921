// The review prompt: the listener over real stored preferences and the server clock on a scripted
// device clock, the pop-up made from its screen template, the presenter with the store's recording
// review service and a recording feedback-address action, and an alert that records its layout in
// order.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/review/AppReview.h"
#include "engine/base/Console.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/ExternalBrowser.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FakeReviewManager.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/FormatArg.h"
#include "engine/text/LocalizedString.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/ui/contracts/IAlertView.h"
#include "game/progression/presentation/IRewardClaimViewController.h"
#include "shell/review/VNTAppReviewRegistrators.h"

namespace VNT::Shell {
namespace {

using Orvex::Presentation::AlertViewButtonColor;
using Orvex::Presentation::IAlertView;
using Lines = std::vector<std::string>;

// A day in seconds, the unit in which the timestamps, the intervals and the clock's steps are
// given.
constexpr std::int64_t kDay = 86400;
// Already holds a query, which is why the description is appended with an ampersand.
constexpr const char* kFeedbackUrl = "https://feedback.example.invalid/form?src=app";

// Differs from PlainScreen just by the reward interface, so the two show that the listener looks
// for that interface in the closed screen.
class RewardScreen final : public Orvex::Presentation::UIViewController, public Progression::IRewardClaimViewController {};
class PlainScreen final : public Orvex::Presentation::UIViewController {};

// Writes each builder step as a line, in order; taps a button by its key.
class LayoutAlert final : public Engine::Object, public IAlertView {
 public:
  Lines layout;
  std::vector<std::pair<std::string, ButtonCompletion>> buttons;
  std::function<void(const std::string&)> onTextChanged;
  int dismissed = 0;

  // Lines name a localized text as "table/entry". The expected layouts thus depend on the keys and
  // not on a translation, and no string table has to be loaded.
  static std::string Key(const Engine::LocalizedString& s) { return s.TableReference() + "/" + s.TableEntryReference(); }
  IAlertView& SetTitle(const Engine::LocalizedString& t, const std::vector<Engine::FormatArg>&) override {
    layout.push_back("title " + Key(t));
    return *this;
  }
  IAlertView& SetTitle(const std::string& t) override {
    layout.push_back("title " + t);
    return *this;
  }
  IAlertView& SetTapToClose(bool on) override {
    layout.push_back("tap to close " + std::to_string(on));
    return *this;
  }
  IAlertView& AddText(const Engine::LocalizedString& t, float size, const std::vector<Engine::FormatArg>&) override {
    // The cast drops the decimals, so a size of 36.0 is written as "36" and not as "36.000000".
    layout.push_back("text " + Key(t) + " " + std::to_string(static_cast<int>(size)));
    return *this;
  }
  IAlertView& AddText(const std::string& t, float size) override {
    layout.push_back("text " + t + " " + std::to_string(static_cast<int>(size)));
    return *this;
  }
  // Images leave no line, so the recorded layout says nothing about them.
  IAlertView& AddImage(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IAlertView& AddInputField(const Engine::LocalizedString& placeholder, const std::string& text,
                            std::function<void(const std::string&)> changed, int32_t limit, int32_t height,
                            bool multiline) override {
    layout.push_back("input " + Key(placeholder) + " '" + text + "' " + std::to_string(limit) + " " + std::to_string(height) +
                     (multiline ? " multi-line" : " single-line"));
    // Kept so that a test can type by calling it with the new text.
    onTextChanged = std::move(changed);
    return *this;
  }
  IAlertView& AddButton(AlertViewButtonColor color, const Engine::LocalizedString& t, ButtonCompletion done) override {
    layout.push_back("button " + std::to_string(static_cast<int>(color)) + " " + Key(t));
    buttons.emplace_back(Key(t), std::move(done));
    return *this;
  }
  IAlertView& AddButton(AlertViewButtonColor color, const std::string& t, ButtonCompletion done) override {
    layout.push_back("button " + std::to_string(static_cast<int>(color)) + " " + t);
    buttons.emplace_back(t, std::move(done));
    return *this;
  }
  IAlertView& SetHideCloseButton(bool hidden) override {
    layout.push_back("hide close " + std::to_string(hidden));
    return *this;
  }
  // Recorded as the same line as SetTapToClose, so the layout does not tell the two calls apart.
  IAlertView& SetBackgroundDismissComponent(bool on) override { return SetTapToClose(on); }
  // The completion runs inside the call, with no frame needed, so whatever waits for the alert to
  // close goes on during the tap.
  void Dismiss(std::function<void()> completion) override {
    ++dismissed;
    if (completion) completion();
  }
  void SetOnComplete(std::function<void()>) override {}
  void SetUserInteractionEnabled(bool) override {}
  void SetButtonLoading(bool, std::shared_ptr<Orvex::UI::UIButton>) override {}
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
  // Runs the completion of the first button with this key. An unknown key fails the test, where a
  // silent return would hide a renamed button.
  void Tap(const std::string& key) {
    for (auto& [title, done] : buttons)
      if (title == key) return done(*this, nullptr);
    ADD_FAILURE() << "no button " << key;
  }
};

// Takes the place of the alert screen: each message gets a new LayoutAlert, built at once and kept
// in the order of publishing.
class Alerts final : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayAlertMessage> {
 public:
  std::vector<std::shared_ptr<LayoutAlert>> shown;
  void OnMessage(const Orvex::Presentation::DisplayAlertMessage& message) override {
    auto alert = std::make_shared<LayoutAlert>();
    if (message.builder) message.builder(*alert);
    shown.push_back(alert);
  }
};

// The feedback form's address as the support desk's action builds it, recording each text asked for.
class RecordingFeedbackAction final : public Orvex::Actions::ScriptableActionInputOutput<std::string, std::string>,
                                      public Account::IFeedbackURLGetAction {
 public:
  Lines texts;

 protected:
  Engine::Task<std::string> GenerateOutputAsync(std::string text) override {
    texts.push_back(text);
    // Escapes the text as it is added, so that an ampersand typed by the player does not begin a
    // new parameter.
    return Engine::Task<std::string>::FromResult(std::string(kFeedbackUrl) + "&tf_description=" + Account::EscapeDataString(text));
  }
};

class FailingFeedbackAction final : public Orvex::Actions::ScriptableActionInputOutput<std::string, std::string>,
                                    public Account::IFeedbackURLGetAction {
 protected:
  Engine::Task<std::string> GenerateOutputAsync(std::string) override {
    // The error arrives inside the task instead of being thrown by the call, as with a request
    // that fails later on.
    return Engine::Task<std::string>::FromException(std::make_exception_ptr(std::runtime_error("no form")));
  }
};

std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// A test begins with an account created four days ago, no prompt stored, and intervals of three
// and seven days. The first reward screen to close therefore prompts, unless the test changes one
// of these.
class AppReviewTest : public ::testing::Test {
 protected:
  AppReviewTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    container.RegisterSingleton<Orvex::Core::IPlayerPrefWrapper>(prefs);
    // With an offset of 0 the server time equals the device clock, so advancing `clock` moves the
    // time the listener sees. The clock member is set up before this body runs, which makes Now()
    // usable below.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(Orvex::Core::ServerDateTime::Instance());
    auto created = std::make_shared<Account::UserViewModel>();
    created->id = 42;
    created->createdTimestamp = Now() - 4 * kDay;
    user->SetCurrent(created);
    container.RegisterSingleton<Account::IUser>(user);
    container.RegisterSingleton<Account::IFeedbackURLGetAction>(feedback);
    VNTAppReviewPresentationDependencyRegistrator().Register(container);
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("AppReview", [this] {
      // Close reads this counter to tell whether the listener brought up a pop-up.
      ++made;
      auto object = Ui("AppReview");
      // The object stays inactive until the view has its three buttons and the controller has its
      // view.
      object->SetActive(false);
      auto view = object->AddComponent<AppReviewView>();
      view->closeButton = Ui("Close", object.get())->AddComponent<Orvex::UI::UIButton>().get();
      view->feedbackButton = Ui("Feedback", object.get())->AddComponent<Orvex::UI::UIButton>().get();
      view->rateButton = Ui("Rate", object.get())->AddComponent<Orvex::UI::UIButton>().get();
      object->AddComponent<AppAppReviewViewController>()->view = view;
      object->SetActive(true);
      return object;
    });
    Engine::ReviewService().Install(store);
    Orvex::Core::MessageBus::Default()->Subscribe(alerts);

    containerObject = Ui("Container");
    // The listener's route, container and intervals are filled in by hand before it is told that
    // the data has loaded, since from then on a closing screen may prompt.
    listener = Engine::GameObject::Create("Review")->AddComponent<AppReviewApplicationStateListener>();
    listener->popUpDeeplink = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
    listener->popUpDeeplink->viewControllerTemplate = "AppReview";
    listener->viewContainer = containerObject->AddComponent<Orvex::UI::UIComponent>().get();
    listener->promptIntervalList = {3 * kDay, 7 * kDay};
    listener->OnApplicationDidLoadData();
  }
  ~AppReviewTest() override {
    // The default bus outlives the test, so this test's subscriber is taken off it before the
    // fixture goes.
    Orvex::Core::MessageBus::Default()->Unsubscribe(alerts.get());
    Engine::ReviewService().Install(nullptr);
    Engine::ExternalBrowser::Reset();
    Engine::ContentDelivery::ResetAssets();
    Engine::AssetRegistry::Clear();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  static std::int64_t Now() { return Orvex::Core::ServerDateTime::CurrentTimestamp(); }
  // Closes a screen of the given kind; answers whether a new pop-up was made.
  template <class Screen = RewardScreen>
  bool Close() {
    // The pop-up is made during the publish or the one frame after it, so a higher count
    // afterwards means that this close prompted.
    const int before = made;
    auto screen = Engine::GameObject::Create("Closed")->AddComponent<Screen>();
    Orvex::Presentation::UIViewControllerUnloadedMessage message;
    message.viewController = screen;
    Orvex::Core::MessageBus::Default()->Publish(message);
    engine.RunFrames(1);
    return made > before;
  }
  // Null when the listener holds no pop-up, so tests assert that Close succeeded before they use
  // it.
  std::shared_ptr<AppReviewView> PopUpView() {
    auto controller = listener->viewController();
    return controller ? controller->GetGameObject()->GetComponent<AppReviewView>() : nullptr;
  }
  // A shared pointer can outlive the engine object it points to, so a held controller proves
  // nothing by itself. The controller and its game object are both asked whether they were
  // destroyed.
  bool PopUpGone() {
    auto controller = listener->viewController();
    return !controller || controller->IsDestroyed() || !controller->GetGameObject() ||
           controller->GetGameObject()->IsDestroyed();
  }
  // The default of -1 tells a count that was not stored from a stored count of 0.
  std::int32_t Count() { return prefs->GetInt(AppReviewApplicationStateListener::kPromptCountKey, -1); }
  std::int64_t Stamp() { return prefs->GetLong(AppReviewApplicationStateListener::kLatestTimestampKey, -1); }

  Engine::Testing::EngineHarness engine;
  // Declared after the engine and ahead of the other helpers; tests move this clock forward
  // instead of waiting.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromCivil(Engine::DateTimeKind::Utc, 2026, 6, 1, 12, 0, 0)};
  std::shared_ptr<Orvex::Core::PlayerPrefWrapper> prefs = std::make_shared<Orvex::Core::PlayerPrefWrapper>();
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<Engine::FakeReviewManager> store = std::make_shared<Engine::FakeReviewManager>();
  std::shared_ptr<Alerts> alerts = std::make_shared<Alerts>();
  std::shared_ptr<RecordingFeedbackAction> feedback = std::make_shared<RecordingFeedbackAction>();
  std::shared_ptr<Engine::GameObject> containerObject;
  std::shared_ptr<AppReviewApplicationStateListener> listener;
  int made = 0;
};

// The first wait runs from the account's creation and later ones from the last prompt. Each must
// be exceeded, not just reached.
TEST_F(AppReviewTest, TheFirstPromptCountsFromCreationAndTheLastIntervalRepeatsStrictly) {
  // Created four days ago, never prompted: more than three days have passed.
  ASSERT_TRUE(Close());
  // The first prompt raised the count from 0 to 1, which now selects the second interval, seven
  // days.
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(Stamp(), Now());
  EXPECT_EQ(PopUpView()->rectTransform().parent(), &containerObject->GetComponent<Orvex::UI::UIComponent>()->rectTransform());
  // With intervals of three and seven days, a close exactly seven days after the stamp does
  // nothing, and one second later it prompts. The count would then become 2, past the end of the
  // list, so it stays at 1 and seven days apply again.
  for (int round = 0; round < 3; ++round) {
    clock.AdvanceSeconds(7 * kDay);  // exactly the interval: not yet
    EXPECT_FALSE(Close()) << round;
    clock.AdvanceSeconds(1);
    EXPECT_TRUE(Close()) << round;
    EXPECT_EQ(Count(), 1) << "the count stops one below the list's length";
    EXPECT_EQ(Stamp(), Now());
  }
}

// Tries single lists against several account ages, then follows a list of one interval through
// repeated prompts.
TEST_F(AppReviewTest, IntervalListsDecideWhenTheNextPromptComes) {
  struct Case {
    std::vector<std::int64_t> intervals;
    std::int64_t createdAgo;
    bool prompts;
  };
  const Case cases[] = {
      {{kDay}, kDay, false},          // exactly one day since creation
      {{kDay}, kDay + 1, true},
      {{3 * kDay, 7 * kDay}, 3 * kDay, false},
      {{10 * kDay}, 4 * kDay, false},  // the first interval counts from the account's creation
  };
  for (const auto& c : cases) {
    // Clearing the stored count and stamp makes each case a first prompt, measured from the
    // creation time set next.
    prefs->DeleteAll();
    user->current()->createdTimestamp = Now() - c.createdAgo;
    listener->promptIntervalList = c.intervals;
    EXPECT_EQ(Close(), c.prompts) << c.intervals.front() << " after " << c.createdAgo;
  }
  // One interval of a day: the count stays 0 and each prompt waits more than that day.
  prefs->DeleteAll();
  listener->promptIntervalList = {kDay};
  user->current()->createdTimestamp = Now() - 2 * kDay;
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(Close()) << round;
    EXPECT_EQ(Count(), 0);
    clock.AdvanceSeconds(kDay);
    EXPECT_FALSE(Close()) << round;
    // Brings the wait to a day and one second, so the next round's first close prompts.
    clock.AdvanceSeconds(1);
  }
}

TEST_F(AppReviewTest, OnlyARewardClaimScreenClosingPrompts) {
  // A year is well past both intervals, so a close that does not prompt is refused for its screen
  // and not for the time.
  clock.AdvanceSeconds(365 * kDay);
  EXPECT_FALSE(Close<PlainScreen>());
  // Still -1: a screen of another kind does not even store a count.
  EXPECT_EQ(Count(), -1);
  EXPECT_TRUE(Close<RewardScreen>());
}

TEST_F(AppReviewTest, AnEmptyIntervalListNeverPromptsAndLogsOnceForEachClose) {
  // Emptied after the listener has started, which works because the list is read when a screen
  // closes.
  listener->promptIntervalList.clear();
  clock.AdvanceSeconds(365 * kDay);
  Engine::ConsoleCapture console;
  for (int close = 1; close <= 3; ++close) {
    EXPECT_FALSE(Close());
    // The capture covers the whole loop, so the number of errors grows by one with each close.
    EXPECT_EQ(console.Texts(Engine::LogType::Error).size(), static_cast<std::size_t>(close));
  }
  EXPECT_EQ(Count(), -1);
  EXPECT_EQ(Stamp(), -1);
}

// Follows the rate button through a working store, then through stores that fail, and last through
// the bridge alone.
TEST_F(AppReviewTest, RateStartsTheStoresFlowAndAStoreErrorIsLoggedOnPlatform) {
  ASSERT_TRUE(Close());
  PopUpView()->rateButton->onClick.Raise();
  engine.RunFrames(2);
  EXPECT_TRUE(PopUpGone());
  // The flow is requested first and launched after, once each.
  EXPECT_EQ(store->calls, (Lines{"request", "launch review-1"}));

  struct Case {
    std::shared_ptr<Engine::FakeReviewManager> service;
    Engine::ReviewErrorCode error;
    std::string logged;
  };
  const Case cases[] = {
      {std::make_shared<Engine::FakeReviewManager>(), Engine::ReviewErrorCode::PlayStoreNotFound, "PlayStoreNotFound"},
      {std::make_shared<Engine::FakeReviewManager>(), Engine::ReviewErrorCode::ErrorRequestingFlow, "ErrorRequestingFlow"},
      {nullptr, Engine::ReviewErrorCode::NoError, "PlayStoreNotFound"},  // no store on the device
  };
  for (const auto& c : cases) {
    // The case without a store has no service to give an error to; its expected name comes from
    // finding none installed.
    if (c.service) c.service->requestError = c.error;
    Engine::ReviewService().Install(c.service);
    // Eight days are more than the seven-day interval, so each case gets a new pop-up.
    clock.AdvanceSeconds(8 * kDay);
    ASSERT_TRUE(Close());
    // Starts after the pop-up is up, so the single error counted below comes from the tap on the
    // rate button.
    Engine::ConsoleCapture console;
    PopUpView()->rateButton->onClick.Raise();
    engine.RunFrames(2);
    EXPECT_TRUE(PopUpGone()) << c.logged;
    const auto errors = console.Texts(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u) << c.logged;
    EXPECT_NE(errors[0].find("[Platform]"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
    if (c.service) { EXPECT_EQ(c.service->calls, Lines{"request"}) << "no launch after a failed request"; }
  }

  // The bridge's task fails with the error's name.
  auto service = std::make_shared<Engine::FakeReviewManager>();
  // Set as the request's error, so the failure comes before a launch. What counts here is that the
  // thrown text repeats the name of the code it was given.
  service->requestError = Engine::ReviewErrorCode::ErrorLaunchingFlow;
  Engine::ReviewService().Install(service);
  Engine::ConsoleCapture console;
  auto task = AndroidAppReview().ShowAppReviewAsync();
  // Finished without a frame having run, so Result rethrows the error straight away.
  ASSERT_TRUE(task.IsCompleted());
  try {
    task.Result();
    ADD_FAILURE() << "the review succeeded";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "ErrorLaunchingFlow");
  }
}

// Goes through the feedback path twice, once confirming and once rejecting, and compares the
// opened addresses.
TEST_F(AppReviewTest, FeedbackAsksInTheAlertThenOpensTheFormWithTheTypedText) {
  ASSERT_TRUE(Close());
  PopUpView()->feedbackButton->onClick.Raise();
  engine.RunFrames(2);
  EXPECT_TRUE(PopUpGone());
  ASSERT_EQ(alerts->shown.size(), 1u);
  auto alert = alerts->shown[0];
  // The lines must match in content and order. The input's limit is the largest 32-bit integer, so
  // in practice the text is not cut; 350 is its height, and 5 and 6 are the buttons' colour
  // numbers.
  EXPECT_EQ(alert->layout, (Lines{"title RateApp/feedback_title", "text RateApp/feedback_body 36",
                                  "input RateApp/feedback_placeholder '' 2147483647 350 multi-line",
                                  "button 5 RateApp/feedback_app_reject", "button 6 RateApp/rate_app_confirm"}));
  // The ampersand and the spaces test the escaping: "Great & fun" must arrive as
  // "Great%20%26%20fun", while the action itself receives the text as typed.
  alert->onTextChanged("Great & fun");
  alert->Tap("RateApp/rate_app_confirm");
  engine.RunFrames(1);
  EXPECT_EQ(alert->dismissed, 1);
  EXPECT_EQ(feedback->texts, Lines{"Great & fun"});
  EXPECT_EQ(Engine::ExternalBrowser::OpenedURLs(), Lines{std::string(kFeedbackUrl) + "&tf_description=Great%20%26%20fun"});

  // Reject only closes the alert.
  clock.AdvanceSeconds(8 * kDay);
  ASSERT_TRUE(Close());
  PopUpView()->feedbackButton->onClick.Raise();
  engine.RunFrames(1);
  ASSERT_EQ(alerts->shown.size(), 2u);
  alerts->shown[1]->Tap("RateApp/feedback_app_reject");
  EXPECT_EQ(alerts->shown[1]->dismissed, 1);
  // Still the one address from the confirmed round: rejecting opens nothing.
  EXPECT_EQ(Engine::ExternalBrowser::OpenedURLs().size(), 1u);
}

// Uses a presenter of its own with the failing action, since the one registered in the container
// is given the recording action.
TEST_F(AppReviewTest, AFailingFeedbackAddressIsLoggedAfterTheAlertHasGone) {
  auto presenter = std::make_shared<AppReviewPresenter>(Orvex::Core::MessageBus::Default(),
                                                        std::make_shared<FailingFeedbackAction>());
  presenter->DidTapProvideFeedbackAsync().Forget();
  // The alert is there before a frame has run. The task is not awaited, as it goes on when a
  // button is tapped.
  ASSERT_EQ(alerts->shown.size(), 1u);
  Engine::ConsoleCapture console;
  alerts->shown[0]->Tap("RateApp/rate_app_confirm");
  engine.RunFrames(1);
  EXPECT_EQ(alerts->shown[0]->dismissed, 1);
  bool logged = false;
  for (const auto& line : console.Texts(Engine::LogType::Error))
    logged = logged || (line.find("[General]") != std::string::npos && line.find("Failed to generate support URL") != std::string::npos);
  EXPECT_TRUE(logged);
  // Without an address the browser must stay closed.
  EXPECT_TRUE(Engine::ExternalBrowser::OpenedURLs().empty());
}

TEST_F(AppReviewTest, ARestartDestroysAShownPopUpAndCloseRemovesIt) {
  ASSERT_TRUE(Close());
  ASSERT_FALSE(PopUpGone());
  listener->OnApplicationRestart();
  engine.RunFrames(1);
  EXPECT_TRUE(PopUpGone());
  // The listener lets go of the controller too, besides destroying the pop-up.
  EXPECT_EQ(listener->viewController(), nullptr);

  // The stored stamp outlasts the restart, so the interval has to pass again. The next close
  // prompting shows that the listener still works after a restart.
  clock.AdvanceSeconds(8 * kDay);
  ASSERT_TRUE(Close());
  PopUpView()->closeButton->onClick.Raise();
  engine.RunFrames(1);
  EXPECT_TRUE(PopUpGone());
  // The close button neither starts a review nor asks for feedback.
  EXPECT_TRUE(store->calls.empty());
  EXPECT_TRUE(alerts->shown.empty());
}

}  // namespace
}  // namespace VNT::Shell
