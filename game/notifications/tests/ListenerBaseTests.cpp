// What the notification listeners share: the push listeners' sorting of messages, the manager's
// end-of-frame pass over its children, and the prompts.
#include "game/notifications/tests/NotificationsTestSupport.h"

#include "framework/presentation/tests/PresenterTestSupport.h"
#include "game/notifications/presentation/BaseFirebaseMobileNotificationApplicationStateListener.h"
#include "game/notifications/presentation/MobileNotificationManagerApplicationStateListener.h"
#include "startup/screens/tests/ScreenTestSupport.h"

namespace VNT::Notifications::Testing {
namespace {

using Message = Engine::Firebase::FirebaseMessage;

// A push listener whose identifiers are the message ids; it records what it was given.
class TestPushListener final : public BaseFirebaseMobileNotificationApplicationStateListener {
 public:
  using BaseMobileNotificationApplicationStateListener::PromptAlert;
  using BaseMobileNotificationApplicationStateListener::PromptToast;
  // Held by pointer so that two listeners can write into one list; the manager test shares it to
  // see the order of calls across children.
  std::shared_ptr<Lines> calls = std::make_shared<Lines>();
  std::string name = "push";

  // Writes "-" when no opened message is held, which shows that the manager asks a child even if
  // that child has nothing to process.
  void ProcessOpened() override { calls->push_back(name + " opened " + (_opened ? _opened->messageId : "-")); }
  void ProcessReceived(const std::shared_ptr<Message>& received) override {
    calls->push_back(name + " received " + received->messageId);
  }
  std::string GetIdentifierFromOpened(const std::shared_ptr<Message>& m) override { return m->messageId; }
  std::string GetIdentifierFromReceived(const std::shared_ptr<Message>& m) override { return m->messageId; }
  // The base call is what drops the held message. Without it the record would still read "reset",
  // but Opened() would keep the old message and the null checks in the manager test would fail.
  void ResetOpened() override {
    calls->push_back(name + " reset");
    BaseFirebaseMobileNotificationApplicationStateListener::ResetOpened();
  }
  // The manager reads this after asking a child: true ends the asking, so the children after it
  // are skipped. It starts as false, so by default the whole list is asked.
  bool DidProcessOpened() override { return claims; }
  bool claims = false;
};

// The flag picks the path: with false the listener processes the message at once as received, with
// true it holds the message until the manager asks.
Message Push(std::string id, bool opened) {
  Message m;
  m.messageId = std::move(id);
  m.notificationOpened = opened;
  return m;
}

class ListenerBase : public NotificationsTest {
 protected:
  template <class T>
  std::shared_ptr<T> Make(const char* name) {
    // Each call makes a new game object, so the listeners and the manager of one test do not share
    // one.
    auto object = Engine::GameObject::Create(name);
    return object->AddComponent<T>();
  }
};

// All rows run on one listener, so the outcome of a row depends on the ids before it. An id counts
// as seen whichever way it came first: "m1" received blocks "m1" opened, and "m2" opened blocks
// "m2" received. A message without id changes neither the calls nor the held message.
TEST_F(ListenerBase, PushMessagesAreTakenUpOncePerIdAndWithoutIdNotAtAll) {
  auto push = Make<TestPushListener>("push");
  struct Step {
    Message message;
    Lines calls;       // after the message
    std::string opened;  // the held opened message's id, "-" for none
  } steps[] = {
      {Push("m1", false), {"push received m1"}, "-"},
      {Push("m1", true), {}, "-"},   // seen before, now as opened: ignored
      {Push("m2", true), {}, "m2"},  // held for the manager
      {Push("m2", false), {}, "m2"},
      {Push("", false), {}, "m2"},   // no id: ignored whole
      {Push("", true), {}, "m2"},
      {Push("m3", true), {}, "m3"},  // replaces the held one
  };
  for (const auto& step : steps) {
    // Emptied before each message, so that the comparison covers this row alone. Opened messages
    // are expected to leave it empty even when they are taken up, as with "m2", because holding
    // one calls nothing yet.
    push->calls->clear();
    push->HandleOnFirebaseMessage(step.message);
    EXPECT_EQ(*push->calls, step.calls) << step.message.messageId;
    EXPECT_EQ(push->Opened() ? push->Opened()->messageId : "-", step.opened) << step.message.messageId;
  }
  push->OnApplicationWillBackground();
  EXPECT_EQ(push->Opened(), nullptr) << "going to the background drops it";
}

// Two rounds over the children: first they are asked in list order, then they are reset in list
// order. Were a child reset straight after being asked, the list would read "first opened a",
// "first reset", "second opened b", "second reset".
TEST_F(ListenerBase, TheManagerAsksItsChildrenAtTheEndOfTheFrameInOrderThenResetsThemAll) {
  auto manager = Make<MobileNotificationManagerApplicationStateListener>("manager");
  auto first = Make<TestPushListener>("first");
  auto second = Make<TestPushListener>("second");
  first->name = "first";
  second->name = "second";
  // One list for both children; with a list each, the order between them could not be checked.
  second->calls = first->calls;
  manager->childApplicationStateListeners = {first, second};
  auto& calls = *first->calls;

  first->HandleOnFirebaseMessage(Push("a", true));
  second->HandleOnFirebaseMessage(Push("b", true));
  // The call merely requests the pass. The asking waits for the frame that RunFrames(1) plays, so
  // the list has to be empty in between.
  manager->OnApplicationMainMenuStarted();
  EXPECT_TRUE(calls.empty()) << "nothing before the end of the frame";
  engine.RunFrames(1);
  EXPECT_EQ(calls, (Lines{"first opened a", "second opened b", "first reset", "second reset"}));
  EXPECT_EQ(first->Opened(), nullptr);
  EXPECT_EQ(second->Opened(), nullptr);

  // A child that answers it dealt with the notification ends the asking, not the resetting.
  calls.clear();
  // The first pass has reset both children, so "first" now records "-". Its claim keeps "second"
  // from being asked, yet the last two entries show both being reset.
  first->claims = true;
  manager->OnApplicationDidForeground(false);
  engine.RunFrames(1);
  EXPECT_EQ(calls, (Lines{"first opened -", "first reset", "second reset"}));
  first->claims = false;

  struct Step {
    const char* name;
    std::function<void()> call;
    bool asks;
  } steps[] = {
      {"foreground with a restart pending", [&] { manager->OnApplicationDidForeground(true); }, false},
      {"main menu resumed", [&] { manager->OnApplicationMainMenuResumed(); }, false},
      {"foreground after a pause", [&] { manager->OnApplicationMainMenuPaused(); manager->OnApplicationDidForeground(false); }, false},
      {"foreground in the main menu", [&] { manager->OnApplicationMainMenuResumed(); manager->OnApplicationDidForeground(false); }, true},
  };
  // The rows share one manager and carry its state along: the pause in the third row would also
  // silence the fourth if that one did not resume the main menu first. An empty list means that
  // the children were neither asked nor reset.
  for (const auto& step : steps) {
    calls.clear();
    step.call();
    engine.RunFrames(1);
    EXPECT_EQ(!calls.empty(), step.asks) << step.name;
  }

  // Going to the background before the main menu starts drops the opened one.
  calls.clear();
  // Needs an id not used before: "a" would be ignored as seen, nothing would be held, and the "-"
  // below would prove nothing about the background.
  first->HandleOnFirebaseMessage(Push("c", true));
  manager->OnApplicationWillBackground();
  manager->OnApplicationMainMenuStarted();
  engine.RunFrames(1);
  EXPECT_EQ(calls, (Lines{"first opened -", "second opened -", "first reset", "second reset"}));
}

TEST_F(ListenerBase, LastOpenedIdentifierAndDeeplinkOfData) {
  auto push = Make<TestPushListener>("push");
  // Compares with the identifier kept from the call before, and takes over a different one. Empty
  // and null are distinct values here: after "g1" the empty text is new, and after the empty text
  // null is new again.
  EXPECT_TRUE(push->TryUpdateLastOpenedIdentifier("g1"));
  EXPECT_FALSE(push->TryUpdateLastOpenedIdentifier("g1")) << "a repeat";
  EXPECT_TRUE(push->TryUpdateLastOpenedIdentifier(""));
  EXPECT_TRUE(push->TryUpdateLastOpenedIdentifier(std::nullopt));
  EXPECT_FALSE(push->TryUpdateLastOpenedIdentifier(std::nullopt)) << "two nulls are equal";
  // Data without the key "deeplink" gives an empty text, not an error.
  EXPECT_EQ(TestPushListener::GetDeeplinkUrlFromData(StringDictionary{{"a", "1"}}), "");
  EXPECT_EQ(TestPushListener::GetDeeplinkUrlFromData(StringDictionary{{"deeplink", "vnt://shop"}}), "vnt://shop");
}

TEST_F(ListenerBase, ToastsInformAndAlertsCallBackAfterTheirDismissal) {
  auto push = Make<TestPushListener>("push");
  auto deeplink = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
  deeplink->url = "vnt://shop";
  // The markup and the "{0}" are there to show that the texts reach the view unchanged, neither
  // stripped nor formatted.
  push->PromptToast("<b>Title</b>", "Body {0}", deeplink, std::make_shared<Orvex::Core::Dictionary>());
  push->PromptToast("Second", "x", nullptr, nullptr);
  ASSERT_EQ(log->toasts.size(), 2u);
  EXPECT_EQ(log->lines, (Lines{"toast", "toast"})) << "a toast never navigates";
  const auto& toast = log->toasts[0];
  EXPECT_EQ(toast.priority, Orvex::Presentation::OverlayPriority::Low);
  // 36 characters is the length of a GUID in its hyphenated form: 32 hex digits and 4 hyphens.
  EXPECT_EQ(toast.id.size(), 36u);
  EXPECT_NE(toast.id, log->toasts[1].id) << "a new id each";
  Orvex::Presentation::Testing::RecordingToastView view;
  // The log holds the toast as a request with a builder; its content can be checked only after the
  // builder has filled a view.
  toast.builder(view);
  EXPECT_EQ(view.content.rawTitle, "<b>Title</b>");
  EXPECT_EQ(view.content.rawText, "Body {0}");

  Lines events;
  push->PromptAlert("Sold!", "Your player was sold", [&events] { events.push_back("checked"); });
  ASSERT_EQ(log->alerts.size(), 1u);
  const auto& alert = log->alerts[0];
  EXPECT_EQ(alert.priority, Orvex::Presentation::OverlayPriority::Low);
  EXPECT_EQ(alert.id.size(), 36u);
  EXPECT_TRUE(alert.shouldRespondToBackButton);
  Startup::Testing::RecordingAlertView alertView;
  alert.builder(alertView);
  EXPECT_EQ(alertView.title, "Sold!");
  EXPECT_EQ(alertView.texts, (std::vector<std::pair<std::string, float>>{{"Your player was sold", 36.0f}}));
  ASSERT_EQ(alertView.buttons.size(), 1u);
  EXPECT_EQ(alertView.buttons[0].color, Orvex::Presentation::AlertViewButtonColor::LightBlue);
  // Building the alert must not run the callback; it waits for the tap on the button.
  EXPECT_TRUE(events.empty());
  alertView.Tap("FCM_In-game/check_it_out");
  EXPECT_EQ(alertView.dismissed, 1);
  EXPECT_EQ(events, Lines{"checked"});

  // A null callback is allowed: the button is still there, and the tap dismisses the alert without
  // calling anything.
  push->PromptAlert("No callback", "x", nullptr);
  Startup::Testing::RecordingAlertView quiet;
  log->alerts.back().builder(quiet);
  quiet.Tap("FCM_In-game/check_it_out");
  EXPECT_EQ(quiet.dismissed, 1) << "it only closes";
}

}  // namespace
}  // namespace VNT::Notifications::Testing
