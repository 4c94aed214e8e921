// The friend-request button against the stand-in: the state a load picks, the limit states, each
// action's next state and kept records, the delete confirmation, failures and empty answers, and
// the controller's loading on SetUserId and at its load hook.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/presentation/tests/PresenterTestSupport.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/ui/contracts/IAlertView.h"
#include "game/friends/presentation/FriendRequestButtonViewController.h"
#include "game/friends/tests/FriendsTestSupport.h"

namespace VNT::Friends::Testing {
namespace {

using State = IFriendRequestButtonView::State;
using Color = UI::BaseButton::ButtonColor;
using Orvex::Presentation::AlertViewButtonColor;
using Orvex::Presentation::IAlertView;

// The user the button is about; the signed-in one is 5501, as in the friends path below.
constexpr std::int64_t kOther = 2207;
constexpr const char* kFriends = "api/v1/users/5501/friends";
constexpr const char* kSent = "api/v1/user/friends/sentrequests";
constexpr const char* kReceived = "api/v1/user/friends/receivedrequests";

// Keeps what an alert's builder sets, so a test can read the texts and press the buttons itself.
// The setters return the view because builders chain their calls; those that no test looks at only
// do that.
class RecordingAlertView final : public Engine::Object, public IAlertView {
 public:
  struct Button {
    AlertViewButtonColor color;
    std::string title;
    ButtonCompletion completion;
  };
  std::string title;
  std::vector<std::pair<std::string, float>> texts;
  std::vector<std::string> textArgs;
  std::vector<Button> buttons;
  // Starts as true, so a false seen by a test was set by the builder.
  bool tapToClose = true;
  int dismissed = 0;

  // Gives "table/entry", such as "Friends/Alert_Remove_Friend_Alert_Title", so the tests compare
  // keys and do not depend on a translation.
  static std::string KeyOf(const Engine::LocalizedString& s) { return s.TableReference() + "/" + s.TableEntryReference(); }
  IAlertView& SetTitle(const Engine::LocalizedString& t, const std::vector<Engine::FormatArg>&) override {
    title = KeyOf(t);
    return *this;
  }
  IAlertView& SetTitle(const std::string& t) override {
    title = t;
    return *this;
  }
  IAlertView& SetTapToClose(bool enabled) override {
    tapToClose = enabled;
    return *this;
  }
  IAlertView& AddText(const Engine::LocalizedString& text, float size, const std::vector<Engine::FormatArg>& args) override {
    texts.emplace_back(KeyOf(text), size);
    // An argument that is not text is kept as "?", which preserves the count and order of the
    // arguments.
    for (const auto& arg : args) textArgs.push_back(arg.kind() == Engine::FormatArg::Kind::Text ? arg.AsText() : std::string("?"));
    return *this;
  }
  IAlertView& AddText(const std::string& text, float size) override {
    texts.emplace_back(text, size);
    return *this;
  }
  IAlertView& AddImage(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IAlertView& AddInputField(const Engine::LocalizedString&, const std::string&, std::function<void(const std::string&)>, int32_t, int32_t,
                            bool) override {
    return *this;
  }
  IAlertView& AddButton(AlertViewButtonColor color, const Engine::LocalizedString& t, ButtonCompletion completion) override {
    // The completion is stored, not run: a test presses the button by calling it later.
    buttons.push_back({color, KeyOf(t), std::move(completion)});
    return *this;
  }
  IAlertView& AddButton(AlertViewButtonColor color, const std::string& t, ButtonCompletion completion) override {
    buttons.push_back({color, t, std::move(completion)});
    return *this;
  }
  IAlertView& SetHideCloseButton(bool) override { return *this; }
  IAlertView& SetBackgroundDismissComponent(bool enabled) override { return SetTapToClose(enabled); }
  // Completes at once without any closing animation, and counts, so a test can tell one dismissal
  // from none or two.
  void Dismiss(std::function<void()> completion) override {
    ++dismissed;
    if (completion) completion();
  }
  void SetOnComplete(std::function<void()>) override {}
  void SetUserInteractionEnabled(bool) override {}
  void SetButtonLoading(bool, std::shared_ptr<Orvex::UI::UIButton>) override {}
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

// Turns each alert message into a recorded view. It has to be subscribed to the bus to see any,
// which the fixture does.
class AlertRecorder final : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayAlertMessage> {
 public:
  std::vector<std::shared_ptr<RecordingAlertView>> alerts;
  void OnMessage(const Orvex::Presentation::DisplayAlertMessage& message) override {
    auto view = std::make_shared<RecordingAlertView>();
    // The builder fills the view during the message itself, so the alert is complete once the
    // message has been sent. Without a builder an empty alert is still recorded.
    if (message.builder) message.builder(*view);
    alerts.push_back(view);
  }
};

// The button view with its calls logged ("state 3", "failed").
class LoggingButtonView final : public FriendRequestButtonView {
 public:
  std::vector<std::string> log;
  // The base runs first, so the log holds the state the view ended up with; a limit may have
  // replaced the one asked for.
  void SetState(State s) override {
    FriendRequestButtonView::SetState(s);
    log.push_back("state " + std::to_string(static_cast<int>(state)));
  }
  void DidFailToLoadData() override {
    FriendRequestButtonView::DidFailToLoadData();
    log.push_back("failed");
  }
};

// One shape serves for friends and requests, since both have an id and a user. The name goes in
// unescaped, so it must hold no quotes or backslashes.
std::string FriendJson(std::int64_t id, std::int64_t userId, const std::string& name = "Ann") {
  return R"({"id": )" + std::to_string(id) + R"(, "user": {"id": )" + std::to_string(userId) + R"(, "name": ")" + name + R"("}})";
}
// n records, the first of user `userId` when given, the others of users 9000 + i.
std::string Records(int n, std::int64_t firstUser = 0, std::int64_t firstId = 1) {
  // Records(2, 2207, 64) gives record 64 of user 2207 and record 65 of user 9001. Without a first
  // user, record i belongs to user 9000 + i, so none is kOther.
  std::string out = "[";
  for (int i = 0; i < n; ++i) {
    if (i) out += ",";
    out += FriendJson(firstId + i, i == 0 && firstUser ? firstUser : 9000 + i);
  }
  return out + "]";
}

// Puts a real presenter and a real view between the scripted server and two recorders on the
// message bus, so a test can follow one action from the request to the state, the toast or the
// alert.
class FriendRequestButtonTest : public FriendsTest {
 protected:
  void SetUp() override {
    FriendsTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    // The view finds its maxima under these two names, 50 friends and 20 sent requests; the cases
    // below sit right at and just below them.
    AddSetting("MaxFriends", 50);
    AddSetting("MaxFriendRequests", 20);
    // The default bus outlives the fixture, so TearDown() has to take both recorders off again, or
    // later tests would still report to them.
    Orvex::Core::MessageBus::Default()->Subscribe(toasts);
    Orvex::Core::MessageBus::Default()->Subscribe(alerts);
  }
  void TearDown() override {
    // May be null: some tests make no object, and the table of loads destroys its own and resets
    // the pointer.
    if (root) Engine::DestroyImmediate(root.get());
    Orvex::Core::MessageBus::Default()->Unsubscribe(toasts);
    Orvex::Core::MessageBus::Default()->Unsubscribe(alerts);
    FriendsTest::TearDown();
  }
  void AddSetting(const std::string& name, std::int64_t value) {
    auto setting = std::make_shared<Orvex::Content::SettingViewModel>();
    setting->name = name;
    setting->value = value;
    settings->Add(name, setting);
  }
  // Mind the order of friends, received, sent: all three are strings, so swapped lists would still
  // compile.
  void Lists(const std::string& friends, const std::string& received, const std::string& sent) {
    Answer("GET", kFriends, friends);
    Answer("GET", kReceived, received);
    Answer("GET", kSent, sent);
  }

  // The button view on its own object, woken with a BaseButton that has a look for every colour.
  std::shared_ptr<LoggingButtonView> MakeView(bool withStateData = true) {
    root = Engine::GameObject::Create("FriendButton");
    Engine::RectTransform::GetOrAdd(*root);
    // Inactive while it is put together, so the view wakes only in Wake(), with its button, state
    // data and setting names in place.
    root->SetActive(false);
    auto buttonObject = Engine::GameObject::Create("Button", root.get());
    Engine::RectTransform::GetOrAdd(*buttonObject);
    auto rootGroup = buttonObject->AddComponent<Engine::CanvasGroup>();
    auto content = Engine::GameObject::Create("Content", buttonObject.get());
    auto contentGroup = content->AddComponent<Engine::CanvasGroup>();
    button = buttonObject->AddComponent<UI::BaseButton>();
    button->_rootCanvasGroup = rootGroup.get();
    button->_contentCanvasGroup = contentGroup.get();
    // One style for each of the colours 0 to 7, so every colour used by the state data finds an
    // entry.
    for (int color = 0; color <= 7; ++color) button->_styles.push_back({static_cast<Color>(color), nullptr});
    auto made = root->AddComponent<LoggingButtonView>();
    made->button = button.get();
    // Left out for the test that wants a state with no entry. State 4, which the log shows for
    // DeleteFriend, is the only red one.
    if (withStateData)
      for (int s = 0; s <= 6; ++s)
        made->_stateData.push_back({static_cast<State>(s), Engine::LocalizedString("Friends", "State" + std::to_string(s)),
                                    s == 4 ? Color::Red : Color::Green});
    made->_maxFriendsSettingIndentifier.identifier = "MaxFriends";
    made->_maxFriendRequestSettingIdentifier.identifier = "MaxFriendRequests";
    return made;
  }
  void Wake() { root->SetActive(true); }

  // Takes its actions from the container, so presenters made one after another share the cached
  // lists.
  std::shared_ptr<FriendRequestButtonPresenter> MakePresenter() {
    return std::make_shared<FriendRequestButtonPresenter>(
        Orvex::Core::MessageBus::Default(), Get<IFriendGetAllAction>(), Get<IFriendRequestGetReceivedAction>(),
        Get<IFriendRequestGetSentAction>(), Get<IFriendRequestCreateAction>(), Get<IFriendRequestAcceptAction>(),
        Get<IFriendRequestRejectAction>(), Get<IFriendRequestCancelAction>(), Get<IFriendDeleteAction>(), user);
  }
  // A woken view bound to a new presenter.
  void Bound() {
    // The view is woken before it is bound, so the presenter never talks to a view that has not
    // set itself up.
    view = MakeView();
    Wake();
    presenter = MakePresenter();
    presenter->Bind(view);
  }
  // Waits for the end but drops the finished task, so a failure inside it goes unnoticed here;
  // tests judge by the view and its log.
  void Run(Engine::Task<void> task) { Await(std::move(task)); }
  // The indicator hides the button's content, so a content alpha of 0 means busy.
  bool Busy() const { return button->contentCanvasGroup()->alpha() == 0; }

  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<Orvex::Presentation::Testing::ToastRecorder> toasts = std::make_shared<Orvex::Presentation::Testing::ToastRecorder>();
  std::shared_ptr<AlertRecorder> alerts = std::make_shared<AlertRecorder>();
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<UI::BaseButton> button;
  std::shared_ptr<LoggingButtonView> view;
  std::shared_ptr<FriendRequestButtonPresenter> presenter;
};

// The rows fix an order of precedence: friend, then sent, then received, then nothing. The limits
// only replace an action that would add something: accepting at the friend maximum and creating at
// the request maximum. Cancelling stays possible with 20 sent.
TEST_F(FriendRequestButtonTest, ALoadPicksTheStateOfTheRelationWithTheLimitStatesAtTheMaxima) {
  struct Case {
    const char* name;
    std::string friends, received, sent;
    State shown;
    bool interactable;
  };
  // The limits apply from the maximum itself on: 50 friends block accepting and 49 do not, 20 sent
  // requests block creating and 19 do not.
  const std::vector<Case> cases = {
      {"friend with a received request", Records(1, kOther), Records(1, kOther, 64), "[]", State::DeleteFriend, true},
      {"sent and received", "[]", Records(1, kOther, 64), Records(1, kOther, 70), State::CancelRequest, true},
      {"received", "[]", Records(1, kOther, 64), "[]", State::AcceptRequest, true},
      {"received at 50 friends", Records(50), Records(1, kOther, 64), "[]", State::MaxFriendsReached, false},
      {"received at 49 friends", Records(49), Records(1, kOther, 64), "[]", State::AcceptRequest, true},
      {"nothing", Records(3), "[]", Records(19, 0, 100), State::CreateRequest, true},
      {"nothing at 20 sent", "[]", "[]", Records(20, 0, 100), State::MaxFriendSentRequestsReached, false},
      {"sent at 20 sent", "[]", "[]", Records(20, kOther, 100), State::CancelRequest, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The read actions cache their lists, so without this a case could be answered with the lists
    // of the one before.
    cache->DeleteAll();
    server.ClearScripts();
    Lists(c.friends, c.received, c.sent);
    Bound();
    Run(presenter->LoadDataAsync(kOther));
    EXPECT_EQ(view->state, c.shown);
    EXPECT_EQ(button->interactable(), c.interactable);
    EXPECT_FALSE(Busy());
    // Unbound while the view still exists, then destroyed.
    presenter->Unbind();
    Engine::DestroyImmediate(root.get());
    // Keeps TearDown() from destroying the same object again after the last case.
    root.reset();
  }
}

TEST_F(FriendRequestButtonTest, CreatingAndCancellingKeepTheLastLoadedCountsAndToastTheReceiversName) {
  // 19 sent requests, one below the maximum of 20, so creating is still offered and the new
  // request fills the last place.
  Lists("[]", "[]", Records(19, 0, 100));
  Bound();
  Run(presenter->LoadDataAsync(kOther));
  // The answered record is kept by the presenter; its id 7001 is what the cancel further down has
  // to use.
  Answer("POST", kSent, FriendJson(7001, kOther, "Ann Lee"));
  Run(presenter->ChangeStateAsync(State::CreateRequest));
  EXPECT_EQ(view->state, State::CancelRequest);
  ASSERT_EQ(toasts->toasts.size(), 1u);
  EXPECT_EQ(toasts->toasts[0].message.id, "CreateRequest");
  EXPECT_EQ(toasts->toasts[0].message.priority, Orvex::Presentation::OverlayPriority::Low);
  EXPECT_EQ(toasts->toasts[0].content.text, "Friends/Toast_FriendRequestCreated");
  // The 19 loaded plus the one just created, with no new load in between.
  EXPECT_EQ(presenter->sentRequests().size(), 20u);

  // 20 sent now, but the view still compares with the 19 it was told.
  Answer("DELETE", std::string(kSent) + "/7001", FriendJson(7001, kOther));
  Run(presenter->ChangeStateAsync(State::CancelRequest));
  EXPECT_EQ(view->state, State::CreateRequest);
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(presenter->sentRequests().size(), 19u);
  // The path carries the request's id from the create answer, not the user's id 2207.
  EXPECT_EQ(Calls().back(), "DELETE api/v1/user/friends/sentrequests/7001");
}

TEST_F(FriendRequestButtonTest, AnAcceptedFriendIsFoundByADeleteWithoutReloadAfterTheConfirmation) {
  // A received request 64 and no friends: the friend record can only come from the answer to the
  // accept.
  Lists("[]", Records(1, kOther, 64), "[]");
  Bound();
  Run(presenter->LoadDataAsync(kOther));
  Answer("POST", std::string(kReceived) + "/accept", FriendJson(3, kOther, "Ann Lee"));
  Run(presenter->ChangeStateAsync(State::AcceptRequest));
  EXPECT_EQ(view->state, State::DeleteFriend);
  // The answered friend, record 3, was added to the kept friends, where the delete looks for it.
  ASSERT_EQ(presenter->friends().size(), 1u);

  server.ClearRecord();
  // This task ends when the alert has been put up; the request itself waits for the player's
  // choice.
  Run(presenter->ChangeStateAsync(State::DeleteFriend));
  ASSERT_EQ(alerts->alerts.size(), 1u);
  auto& alert = *alerts->alerts[0];
  EXPECT_EQ(alert.title, "Friends/Alert_Remove_Friend_Alert_Title");
  ASSERT_EQ(alert.texts.size(), 1u);
  EXPECT_EQ(alert.texts[0], (std::pair<std::string, float>{"Friends/Alert_Remove_Friend_Alert_Text", 36.0f}));
  // The name comes from the accepted friend's record and is passed as an argument to the text.
  EXPECT_EQ(alert.textArgs, (Strings{"Ann Lee"}));
  ASSERT_EQ(alert.buttons.size(), 2u);
  EXPECT_EQ(alert.buttons[0].color, AlertViewButtonColor::Red);
  EXPECT_EQ(alert.buttons[0].title, "Friends/Alert_Remove_Friend_Alert_Button_Yes");
  EXPECT_EQ(alert.buttons[1].color, AlertViewButtonColor::LightBlue);
  EXPECT_EQ(alert.buttons[1].title, "Friends/Alert_Remove_Friend_Alert_Button_No");
  // The player must choose one of the buttons. The button view stays busy until then, as the next
  // test shows, so a tap beside the alert must not end it without an answer.
  EXPECT_FALSE(alert.tapToClose);
  EXPECT_TRUE(Calls().empty()) << "nothing is sent before the answer";

  Answer("DELETE", "api/v1/user/friends/3", FriendJson(3, kOther));
  // Presses Yes.
  alert.buttons[0].completion(alert, nullptr);
  // The delete runs on after the completion has returned, so frames are pumped until its answer
  // has changed the state.
  EXPECT_TRUE(engine.PumpUntil([&] { return view->state == State::CreateRequest; }));
  EXPECT_EQ(alert.dismissed, 1);
  EXPECT_TRUE(presenter->friends().empty());
  EXPECT_EQ(Calls().back(), "DELETE api/v1/user/friends/3");
}

TEST_F(FriendRequestButtonTest, NoSendsNothingAndADeleteWithoutAFriendRecordAsksNothing) {
  Lists(Records(1, kOther), "[]", "[]");
  Bound();
  Run(presenter->LoadDataAsync(kOther));
  server.ClearRecord();
  // The presenter is called directly here and not through a tap, so the busy look is switched on
  // by hand to see when it ends.
  button->ShowIndicator();
  Run(presenter->ChangeStateAsync(State::DeleteFriend));
  ASSERT_EQ(alerts->alerts.size(), 1u);
  EXPECT_TRUE(Busy()) << "the button stays busy while the alert is open";
  auto& alert = *alerts->alerts[0];
  // Presses No. The checks follow without pumping a frame, so the busy state has to end within the
  // completion itself.
  alert.buttons[1].completion(alert, nullptr);
  EXPECT_EQ(view->state, State::DeleteFriend);
  EXPECT_FALSE(Busy());
  EXPECT_EQ(alert.dismissed, 1);
  EXPECT_TRUE(Calls().empty());

  // A load for a user who is no friend, then a delete: no record to remove, no alert.
  Run(presenter->LoadDataAsync(4444));
  // Forgets the state set by the load, so the log holds only what the delete does.
  view->log.clear();
  Run(presenter->ChangeStateAsync(State::DeleteFriend));
  EXPECT_EQ(alerts->alerts.size(), 1u);
  // No alert is added and the given state is simply set again.
  EXPECT_EQ(view->log, (Strings{"state 4"}));
}

TEST_F(FriendRequestButtonTest, FailuresAndEmptyAnswersKeepTheStateAndEndTheBusyState) {
  // With a received and a sent request the sent one wins, so the button offers to cancel record
  // 70.
  Lists("[]", Records(1, kOther, 64), Records(1, kOther, 70));
  Bound();
  Run(presenter->LoadDataAsync(kOther));
  ASSERT_EQ(view->state, State::CancelRequest);

  struct Case {
    const char* name;
    int status;
    std::string body;
    std::string log;
  };
  // Both kinds of failure take the same way: the view is told once that it failed and no state is
  // set.
  const std::vector<Case> cases = {
      {"server error", 500, "", "failed"},
      {"refusal", 400, R"({"code":"friendrequest-notfound"})", "failed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearScripts();
    Answer("DELETE", std::string(kSent) + "/70", c.body, c.status);
    button->ShowIndicator();
    view->log.clear();
    Run(presenter->ChangeStateAsync(State::CancelRequest));
    EXPECT_EQ(view->state, State::CancelRequest);
    EXPECT_EQ(view->log, (Strings{c.log}));
    EXPECT_FALSE(Busy());
  }
  // A cancel the server does not confirm (no 200) gives none: the state the button had again.
  server.ClearScripts();
  // Scripted directly, because a 204 goes without a content type as well as without a body.
  server.Script("DELETE", std::string(kSent) + "/70", ScriptedAnswer{.status = 204, .contentType = ""});
  button->ShowIndicator();
  view->log.clear();
  Run(presenter->ChangeStateAsync(State::CancelRequest));
  // State 3 is CancelRequest, set again. No "failed" is logged, since an unconfirmed cancel is an
  // empty answer and not an error.
  EXPECT_EQ(view->log, (Strings{"state 3"}));
  EXPECT_FALSE(Busy());

  // The two limit states offer no action, so asking for one is a caller's mistake: the task is
  // faulted as soon as it is returned, and the exception carries the state's number.
  for (State limit : {State::MaxFriendsReached, State::MaxFriendSentRequestsReached}) {
    auto task = presenter->ChangeStateAsync(limit);
    ASSERT_TRUE(task.IsFaulted());
    try {
      // A failure of another type is not caught below and so fails the test.
      std::rethrow_exception(task.Exception());
    } catch (const UnmatchedValueException& e) {
      EXPECT_EQ(e.value(), static_cast<std::int64_t>(limit));
    }
  }
}

TEST_F(FriendRequestButtonTest, AStateWithoutDataKeepsItsLookAndAMissingLimitSettingLimitsNothing) {
  settings->Clear();
  // Only the request maximum is put back, which leaves the friend maximum without a setting.
  AddSetting("MaxFriendRequests", 20);
  view = MakeView(false);
  view->_stateData.push_back({State::CreateRequest, Engine::LocalizedString("Friends", "Add"), Color::Green});
  Wake();
  // The button cannot be used before it has been given a first state.
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(view->maxFriends(), std::nullopt);
  EXPECT_EQ(view->maxFriendRequests(), std::optional<std::int64_t>(20));
  // 500 would be far above the usual 50, but with no maximum known there is nothing to compare it
  // with, so AcceptRequest is not replaced.
  view->SetFriendCount(500);
  view->SetState(State::AcceptRequest);  // no entry for it, no friend limit
  EXPECT_EQ(view->state, State::AcceptRequest);
  // A missing entry leaves only the look unchanged; the state is taken over and the button becomes
  // usable all the same.
  EXPECT_TRUE(button->interactable());
}

TEST_F(FriendRequestButtonTest, TheControllerLoadsAnIdAboveZeroOnceLoadedAndAtOnceAfterwards) {
  Lists("[]", "[]", "[]");
  auto made = MakeView();
  auto shared = MakePresenter();
  // Registered before the controller is added, so the controller can be given this very presenter.
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<IFriendRequestButtonPresenter>(shared);
  auto controller = root->AddComponent<FriendRequestButtonViewController>();
  controller->view = made;
  // The object is still inactive here, so the id is only kept until the load hook runs.
  controller->SetUserId(kOther);
  EXPECT_TRUE(Calls().empty()) << "stored only before the screen has loaded";
  Wake();
  // The log must hold exactly one entry: the kept id is loaded once, and empty lists give state 0,
  // CreateRequest.
  EXPECT_TRUE(engine.PumpUntil([&] { return made->log == Strings{"state 0"}; }));

  // SetUserId(0) after loading still asks at once; an id of 0 at the load hook never loads.
  server.ClearRecord();
  controller->SetUserId(0);
  // The load for id 0 is seen by its second log entry.
  EXPECT_TRUE(engine.PumpUntil([&] { return made->log.size() == 2; }));

  // A tap runs the shown state's action.
  Answer("POST", kSent, FriendJson(7001, 0));
  // The id last set is 0, so the answered request belongs to user 0. The shown state is
  // CreateRequest, so the tap sends the POST and the button moves on to CancelRequest.
  button->onClick.Raise();
  EXPECT_TRUE(engine.PumpUntil([&] { return made->state == State::CancelRequest; }));
}

}  // namespace
}  // namespace VNT::Friends::Testing
