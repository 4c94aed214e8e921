// The sign-in choice: one table over platform, token and outcome (the routes, the toast and crash
// report of a sign-in error, the restored screen), the stored acceptance, the view's buttons and the
// legal text's links.
#include <optional>

#include "shell/session/SessionApprovePresenter.h"
#include "shell/session/SessionApproveView.h"
#include "shell/tests/ShellTestSupport.h"
#include "startup/OrvexSettings.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/ExternalBrowser.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FakeCrashReporter.h"
#include "engine/platform/FakeGoogleApiAvailability.h"
#include "engine/platform/PlayServicesAvailability.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/authentication/logic/AuthenticationException.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/contracts/IToastView.h"

namespace VNT::Shell {
namespace {

using Orvex::Authentication::AuthenticationPlatform;
using Strings = std::vector<std::string>;

// The sign-in platforms as the presenter meets them: one scripted answer per platform.
class ScriptedPlatformFactory final : public Orvex::Authentication::IAuthenticationPlatformFactory {
 public:
  std::vector<AuthenticationPlatform> asked;
  // One answer serves whichever platform is asked for. It must be set before the first tap, since
  // calling an empty std::function throws std::bad_function_call.
  std::function<Engine::Task<std::optional<Orvex::Core::OAuthToken>>()> answer;
  Engine::Task<std::optional<Orvex::Core::OAuthToken>> GetTokenFromAuthenticationPlatformAsync(AuthenticationPlatform p) override {
    asked.push_back(p);
    return answer();
  }
  // Linking and unlinking play no part in these tests; they return a finished task with a null
  // connection so that nothing could wait on them.
  Engine::Task<Orvex::Authentication::ExternalConnectionPtr> LinkAccountWithAuthenticationPlatform(AuthenticationPlatform) override {
    return Engine::Task<Orvex::Authentication::ExternalConnectionPtr>::FromResult(nullptr);
  }
  Engine::Task<Orvex::Authentication::ExternalConnectionPtr> UnlinkAccountWithAuthenticationPlatform(AuthenticationPlatform) override {
    return Engine::Task<Orvex::Authentication::ExternalConnectionPtr>::FromResult(nullptr);
  }
};

// The calls go into one list, so the tests check their order as well: "busy" has to come before
// "disappear" or "restored".
class RecordingApproveView final : public ISessionApproveView {
 public:
  Strings calls;
  void ShowExternalIndicator() override { calls.push_back("busy"); }
  void DidFailToAuthenticate(AuthenticationPlatform platform) override {
    calls.push_back("restored " + Orvex::Authentication::ToString(platform));
  }
  void Disappear(std::function<void()> completion) override {
    calls.push_back("disappear");
    // Run at once, as if the fade had no length, so that whatever the presenter does after the
    // view has gone happens without the clock.
    completion();
  }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

// Stands in for a toast so that a message's builder can be run against it. Only the raw text is
// kept; the other setters just return the object, so that a chain of calls works.
class ToastText final : public Orvex::Presentation::IToastView {
 public:
  IToastView& SetRawTitle(const std::string&) override { return *this; }
  IToastView& SetRawText(const std::string& value) override {
    text = value;
    return *this;
  }
  IToastView& SetTitle(const Engine::LocalizedString&, const std::vector<Engine::FormatArg>&) override { return *this; }
  IToastView& SetText(const Engine::LocalizedString&, const std::vector<Engine::FormatArg>&) override { return *this; }
  IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D>) override { return *this; }
  IToastView& SetIcon(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IToastView& SetAutoDismissAfter(float) override { return *this; }
  std::string text;
};

class Toasts final : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage> {
 public:
  std::vector<std::pair<Orvex::Presentation::OverlayPriority, std::string>> shown;
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& m) override {
    ToastText toast;
    // A message may come without a builder; it is still recorded, with an empty text.
    if (m.builder) m.builder(toast);
    shown.emplace_back(m.priority, toast.text);
  }
};

using TokenTask = Engine::Task<std::optional<Orvex::Core::OAuthToken>>;

// The presenter and the acceptance action are the real ones, while the platform factory, the crash
// reporter and the view are fakes. The members are built before the constructor's body, so they
// can be registered in it.
class SessionApproveTest : public Testing::ShellFixture {
 protected:
  SessionApproveTest() {
    auto& c = Orvex::Core::DependencyContainer::Instance();
    c.RegisterSingleton<Orvex::Authentication::IAuthenticationPlatformFactory>(factory);
    c.Register<Orvex::Authentication::IAcceptTermsAndPrivacyAction, Orvex::Authentication::AcceptTermsAndPrivacyAction>(
        Orvex::Core::DependencyScope::Singleton);
    c.Register<ISessionApprovePresenter, SessionApprovePresenter>(Orvex::Core::DependencyScope::PerResolve);
    Engine::CrashReporter().Install(crashes);
    Orvex::Core::MessageBus::Default()->Subscribe(toasts);
    // The acceptance is a stored preference and could be left over from an earlier test, so it is
    // removed before the presenter is made.
    Orvex::Core::PlayerPrefWrapper().DeleteKey(Orvex::Authentication::kTermsAndPrivacyConsentKey);
    // Resolved only after the registrations above, so that the presenter is given the scripted
    // factory.
    presenter = Resolve<ISessionApprovePresenter>();
    presenter->Bind(view);
  }
  ~SessionApproveTest() override {
    Engine::CrashReporter().Install(nullptr);
    // The default bus and the crash reporter are reached globally and outlive the fixture, so both
    // let go of its objects here.
    Orvex::Core::MessageBus::Default()->Unsubscribe(toasts.get());
  }

  std::shared_ptr<ScriptedPlatformFactory> factory = std::make_shared<ScriptedPlatformFactory>();
  std::shared_ptr<Engine::FakeCrashReporter> crashes = std::make_shared<Engine::FakeCrashReporter>();
  std::shared_ptr<Toasts> toasts = std::make_shared<Toasts>();
  std::shared_ptr<RecordingApproveView> view = std::make_shared<RecordingApproveView>();
  std::shared_ptr<ISessionApprovePresenter> presenter;
};

Engine::Task<void> Tap(ISessionApprovePresenter& p, AuthenticationPlatform platform) {
  switch (platform) {
    case AuthenticationPlatform::Guest: return p.DidTapContinueAsGuestAsync();
    case AuthenticationPlatform::Apple: return p.DidTapContinueWithAppleAsync();
    case AuthenticationPlatform::Google: return p.DidTapContinueWithPlayGamesAsync();
    // Each platform not named above falls to Facebook, so a new one would need its own case before
    // it could go in the table.
    default: return p.DidTapContinueWithFacebookAsync();
  }
}

// A guest goes on to create a session with or without a token. For Apple and Play Games a token
// leads to reauthentication, while none, or an empty one, leads to creation as for a guest. A
// failure brings the choices back and routes nowhere.
TEST_F(SessionApproveTest, EachPlatformTokenAndOutcomeTakesItsRoad) {
  using Low = std::pair<Orvex::Presentation::OverlayPriority, std::string>;
  const Orvex::Core::OAuthToken token{"access", "refresh"};
  // `view` and `heard` are full lists in order, so an extra call fails a case just as a missing
  // one does. `crashReports` is the number added by this case alone.
  struct Case {
    const char* name;
    AuthenticationPlatform platform;
    std::function<TokenTask()> answer;
    Strings view;
    Strings heard;
    std::vector<Low> toasts;
    std::size_t crashReports;
  } cases[] = {
      {"guest with a token", AuthenticationPlatform::Guest, [&] { return TokenTask::FromResult(token); },
       {"busy", "disappear"}, {"SessionCreate", "route ISessionCreateView"}, {}, 0},
      {"guest without a token", AuthenticationPlatform::Guest, [] { return TokenTask::FromResult(std::nullopt); },
       {"busy", "disappear"}, {"SessionCreate", "route ISessionCreateView"}, {}, 0},
      {"Apple with an empty token", AuthenticationPlatform::Apple,
       [] { return TokenTask::FromResult(Orvex::Core::OAuthToken{}); }, {"busy", "disappear"},
       {"SessionCreate", "route ISessionCreateView"}, {}, 0},
      {"Play Games without a token", AuthenticationPlatform::Google, [] { return TokenTask::FromResult(std::nullopt); },
       {"busy", "disappear"}, {"SessionCreate", "route ISessionCreateView"}, {}, 0},
      {"Apple with a token", AuthenticationPlatform::Apple, [&] { return TokenTask::FromResult(token); },
       {"busy", "disappear"}, {"SessionReauthenticate"}, {}, 0},
      {"Play Games with a token", AuthenticationPlatform::Google, [&] { return TokenTask::FromResult(token); },
       {"busy", "disappear"}, {"SessionReauthenticate"}, {}, 0},
      {"a sign-in error", AuthenticationPlatform::Google,
       [] {
         // Only this kind of exception is shown to the player, with its own message as the toast's
         // text, and reported once. The cancelled sign-in and the missing handler below restore
         // the view without a toast or a report.
         return TokenTask::FromException(
             std::make_exception_ptr(Orvex::Authentication::AuthenticationException("Sign-in failed: NetworkError")));
       },
       {"busy", "restored Google"}, {}, {{Orvex::Presentation::OverlayPriority::Low, "Sign-in failed: NetworkError"}}, 1},
      {"a cancelled Play Games sign-in", AuthenticationPlatform::Google,
       [] { return TokenTask::FromException(std::make_exception_ptr(Engine::OperationCanceledException())); },
       {"busy", "restored Google"}, {}, {}, 0},
      {"Facebook, which has no handler", AuthenticationPlatform::Facebook,
       [] { return TokenTask::FromException(std::make_exception_ptr(Engine::KeyNotFoundException("Facebook"))); },
       {"busy", "restored Facebook"}, {}, {}, 0},
  };
  // One presenter serves all the cases in turn, so each also shows that the run before it, failed
  // or not, leaves the next tap working.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    view->calls.clear();
    recorder->heard.clear();
    toasts->shown.clear();
    factory->asked.clear();
    // The fake's reports add up over the cases, so the difference is compared: after the sign-in
    // error the total stays at 1, and the rows that follow it must add 0.
    const auto reportsBefore = crashes->NonFatalReports().size();
    factory->answer = c.answer;
    Finish(Tap(*presenter, c.platform));
    // One tap asks exactly once, and for the platform that was tapped.
    EXPECT_EQ(factory->asked, std::vector<AuthenticationPlatform>{c.platform});
    EXPECT_EQ(view->calls, c.view);
    EXPECT_EQ(recorder->heard, c.heard);
    EXPECT_EQ(toasts->shown, c.toasts);
    EXPECT_EQ(crashes->NonFatalReports().size() - reportsBefore, c.crashReports);
  }
}

TEST_F(SessionApproveTest, TheAcceptanceIsStoredBesideTheTokenRequest) {
  // The token is held: the acceptance is already stored while the platform still signs in.
  Engine::TaskCompletionSource<std::optional<Orvex::Core::OAuthToken>> held;
  // The task stays open until TrySetResult below, which lets the test look at the state in the
  // middle of a sign-in.
  factory->answer = [&] { return held.Task(); };
  auto run = presenter->DidTapContinueWithPlayGamesAsync();
  engine.RunFrames(2);
  EXPECT_FALSE(run.IsCompleted());
  // The fixture deleted this key and the fallback is 0, so a 1 can only have been written during
  // this run.
  EXPECT_EQ(Orvex::Core::PlayerPrefWrapper().GetInt(Orvex::Authentication::kTermsAndPrivacyConsentKey, 0), 1);
  EXPECT_EQ(view->calls, Strings{"busy"});
  // The sign-in ends without a token, and the held run goes on from where it waited to the view's
  // disappearance.
  held.TrySetResult(std::nullopt);
  Finish(run);
  EXPECT_EQ(view->calls, (Strings{"busy", "disappear"}));
}

TEST_F(SessionApproveTest, ARunEndingAfterUnbindRoutesNowhere) {
  Engine::TaskCompletionSource<std::optional<Orvex::Core::OAuthToken>> held;
  factory->answer = [&] { return held.Task(); };
  auto run = presenter->DidTapContinueAsGuestAsync();
  // The view is let go while the token is still outstanding, as when the screen closes during a
  // sign-in.
  presenter->Unbind();
  held.TrySetResult(Orvex::Core::OAuthToken{"a", "r"});
  Finish(run);
  // "busy" dates from before the Unbind. The token that arrives later is a full one, yet it leads
  // to no disappearance, message or route.
  EXPECT_EQ(view->calls, Strings{"busy"});
  EXPECT_TRUE(recorder->heard.empty());
}

// ---- The view and its controller -------------------------------------------------------------------

class ScriptedApprovePresenter final : public ISessionApprovePresenter {
 public:
  Strings calls;
  // The view isn't kept, since this presenter never answers it; the tests call the view's methods
  // themselves.
  void Bind(std::shared_ptr<ISessionApproveView>) override {}
  void Unbind() override {}
  Engine::Task<void> DidTapContinueAsGuestAsync() override { return Note("guest"); }
  Engine::Task<void> DidTapContinueWithAppleAsync() override { return Note("apple"); }
  Engine::Task<void> DidTapContinueWithPlayGamesAsync() override { return Note("playgames"); }
  Engine::Task<void> DidTapContinueWithFacebookAsync() override { return Note("facebook"); }
  void DidTapTerms() override { calls.push_back("terms"); }
  void DidTapPrivacy() override { calls.push_back("privacy"); }

 private:
  // The returned task is already finished, so a button's handler has nothing to wait for and the
  // note is there as soon as the click returns.
  Engine::Task<void> Note(const char* what) {
    calls.push_back(what);
    return Engine::CompletedTask();
  }
};

class SessionApproveViewTest : public ::testing::Test {
 protected:
  SessionApproveViewTest() {
    // The fake has to be in place before Make, because the screen decides about the Play Games
    // button while it is being set up.
    Engine::GoogleApiAvailability().Install(availability);
    auto& c = Orvex::Core::DependencyContainer::Instance();
    // Registrations left by other tests in the same process are dropped first, so the screen can
    // only resolve what is registered here.
    c.ClearAll();
    c.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    c.RegisterSingleton<ISessionApprovePresenter>(presenter);
  }
  ~SessionApproveViewTest() override {
    Engine::GoogleApiAvailability().Install(nullptr);
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::ExternalBrowser::Reset();
  }
  UI::BaseButton* Button(const char* name, Engine::GameObject* parent) {
    auto object = Engine::GameObject::Create(name, parent);
    Engine::RectTransform::GetOrAdd(*object);
    // The local reference ends here, so the raw pointer returned is good only while the parent
    // keeps the button's object.
    return object->AddComponent<UI::BaseButton>().get();
  }
  // The screen as its template makes it.
  std::shared_ptr<SessionApproveViewController> Make() {
    screenObject = Engine::GameObject::Create("SessionApprove");
    // Built inactive and switched on once the buttons, the link finder and the controller's view
    // are set, as they are needed when the screen starts up.
    screenObject->SetActive(false);
    Engine::RectTransform::GetOrAdd(*screenObject);
    auto view = screenObject->AddComponent<SessionApproveView>();
    auto groupObject = Engine::GameObject::Create("Choices", screenObject.get());
    view->approveCanvasGroup = groupObject->AddComponent<Engine::CanvasGroup>().get();
    view->continueAsGuestButton = Button("Guest", groupObject.get());
    view->continueWithAppleButton = Button("Apple", groupObject.get());
    view->continueWithPlayGamesButton = Button("PlayGames", groupObject.get());
    view->continueWithFacebookButton = Button("Facebook", groupObject.get());
    view->meshLinkFinder = Engine::GameObject::Create("Legal", groupObject.get())->AddComponent<Orvex::UI::UITextMeshLinkFinder>().get();
    auto controller = screenObject->AddComponent<SessionApproveViewController>();
    controller->view = view;
    screenObject->SetActive(true);
    // One frame is run so that the callers see the screen after its start and not halfway through
    // it.
    engine.RunFrames(1);
    return controller;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::FakeGoogleApiAvailability> availability = std::make_shared<Engine::FakeGoogleApiAvailability>();
  std::shared_ptr<ScriptedApprovePresenter> presenter = std::make_shared<ScriptedApprovePresenter>();
  std::shared_ptr<Engine::GameObject> screenObject;
};

TEST_F(SessionApproveViewTest, AppleIsHiddenPlayGamesNeedsPlayServicesFacebookIsNotConnected) {
  for (const bool available : {true, false}) {
    SCOPED_TRACE(available ? "Play services available" : "no Play services");
    // In this test 0 means that Play services are available and 1 that they are not. It is set
    // before Make, so each round needs a screen of its own.
    availability->result = available ? 0 : 1;
    auto controller = Make();
    auto& view = *controller->view;
    EXPECT_FALSE(view.continueWithAppleButton->GetGameObject()->ActiveSelf());
    EXPECT_EQ(view.continueWithPlayGamesButton->GetGameObject()->ActiveSelf(), available);
    EXPECT_TRUE(view.continueAsGuestButton->GetGameObject()->ActiveSelf());
    // Both rounds share the presenter, so the notes of the first must not count in the second.
    presenter->calls.clear();
    for (auto* button : {view.continueAsGuestButton, view.continueWithAppleButton, view.continueWithPlayGamesButton,
                         view.continueWithFacebookButton})
      button->onClick.Raise();
    // Raising the event skips the check whether a button is visible, so the hidden Apple and Play
    // Games buttons are heard too. "facebook" would be noted if that button had a handler; its
    // absence shows that it has none.
    EXPECT_EQ(presenter->calls, (Strings{"guest", "apple", "playgames"}));
    // The screen is destroyed and a frame run before the next round makes another under the same
    // name.
    Engine::Destroy(screenObject.get());
    engine.RunFrames(1);
  }
}

TEST_F(SessionApproveViewTest, LinkZeroOpensTheTermsOnePrivacyOthersNothing) {
  auto controller = Make();
  // The link handler is called directly, without a tap on the text. 2 and -1 lie just outside the
  // two known links on either side and must be ignored.
  for (int index : {0, 1, 2, -1}) controller->HandleLink(index);
  EXPECT_EQ(presenter->calls, (Strings{"terms", "privacy"}));
}

TEST_F(SessionApproveViewTest, TheChoicesFadeInThenGoBusyAndBack) {
  auto controller = Make();
  auto& group = *controller->view->approveCanvasGroup;
  // Straight after the start the choices may be partly faded, not yet tappable, or both; only
  // fully shown and tappable together is wrong here.
  EXPECT_FALSE(group.interactable() && group.alpha() == 1.0f);
  engine.Advance(1.0);
  EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
  controller->view->ShowExternalIndicator();
  // No time is run after the call, so going busy takes effect at once and is not faded.
  EXPECT_FLOAT_EQ(group.alpha(), SessionApproveView::kBusyAlpha);
  EXPECT_FALSE(group.interactable());
  // The failure undoes both parts of the busy state in the call, so the player can choose again
  // without waiting for another fade.
  controller->view->DidFailToAuthenticate(AuthenticationPlatform::Google);
  EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
  EXPECT_TRUE(group.interactable());
}

}  // namespace
}  // namespace VNT::Shell
