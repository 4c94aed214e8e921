#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/FakeCrashReporter.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/services/authentication/logic/AuthenticationException.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "main/driver/Printers.h"
#include "main/driver/Session.h"
#include "shell/scenes/SceneReadings.h"
#include "shell/session/SessionApproveView.h"
#include "shell/session/SessionMessages.h"

namespace VNT::Driver {

namespace {

using namespace Orvex::Core;

// Names the view type a routing request asks for, without opening anything.
class RouteProbe final : public Orvex::Presentation::IRouter {
 public:
  Engine::TypeId viewType = nullptr;
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Dictionary>, Completion) override {
    viewType = type;
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(
      std::string_view, Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

// The session scene's router opens the sign-in choice, account creation, the roster reveal and the
// league-join step; a route to any other screen ends the run, and so does one of these in a run
// without a played session, which has no player to tap them.
class RoutePrinter : public ISubscriber<Orvex::Presentation::RoutingRequestMessage>,
                     public ISubscriber<VNT::Shell::SessionCompletedMessage> {
 public:
  explicit RoutePrinter(Session& session) : _session(session) {}
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    if (Engine::SceneManager::GetActiveScene().Name() != "Session" || !message.builder) return;
    RouteProbe probe;
    message.builder(probe);
    const std::string route = VNT::Shell::SessionRouteName(probe.viewType);
    if (route.empty()) {
      Fail(_session, "the session leads to a screen this client cannot show yet");
      return;
    }
    Print("route: " + route);
    const Options& options = *_session.options;
    if (options.script.empty() && !options.interactive)
      Fail(_session, route + " waits for the player: play it with --script FILE (main/journeys/first-start.vnt "
                     "plays the ready player's first start) or --interactive");
  }
  void OnMessage(const VNT::Shell::SessionCompletedMessage&) override {
    Print("session check: " + std::to_string(Milliseconds(Clock::now() - _session.checkStart)) + " ms");
  }

 private:
  Session& _session;
};

}  // namespace

namespace {
bool IsAuthenticationError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Orvex::Authentication::AuthenticationException&) {
    return true;
  } catch (...) {
    return false;
  }
}
}  // namespace

void WatchSignIn(Session& session) {
  auto stack = session.sessionNavigation.lock();
  auto top = stack && !stack->IsDestroyed() ? stack->topViewController() : nullptr;
  auto approve = std::dynamic_pointer_cast<VNT::Shell::SessionApproveViewController>(top);
  auto* group = approve && !approve->IsDestroyed() && approve->view ? approve->view->approveCanvasGroup : nullptr;
  if (!group) {
    session.signIn = Session::SignIn::None;
    return;
  }
  auto reporter = std::dynamic_pointer_cast<Engine::FakeCrashReporter>(Engine::CrashReporter().Installed());
  const auto all = reporter ? reporter->NonFatalReports() : std::vector<std::exception_ptr>{};
  const auto reports = all.size();
  const bool choosable = group->alpha() >= 1.0f && group->interactable();
  // A sign-in that fails within one frame leaves and gives back the choice between two looks; its
  // authentication error, reported while the choice stood, names it all the same.
  const bool failedUnseen = session.signIn == Session::SignIn::Choosable &&
                            std::any_of(all.begin() + static_cast<std::ptrdiff_t>(std::min(session.signInReports, reports)),
                                        all.end(), IsAuthenticationError);
  if (choosable && ((session.signIn == Session::SignIn::UnderWay && reports > session.signInReports) || failedUnseen)) {
    // The sign-in's error went to the crash reporter and the choice is back: headless there is
    // no player to retry, so the run ends naming it.
    Fail(session, "the sign-in failed: " + ErrorText(all.back()));
  } else if (choosable) {
    session.signIn = Session::SignIn::Choosable;
    session.signInReports = reports;
  } else if (session.signIn == Session::SignIn::Choosable) {
    // A choice was made: the group waits while its sign-in runs.
    session.signIn = Session::SignIn::UnderWay;
    session.signInReports = reports;
  }
}

Unsubscribe SubscribeRoutePrinter(Session& session) {
  auto printer = std::make_shared<RoutePrinter>(session);
  MessageBus::Default()->Subscribe(printer);
  return [printer] { MessageBus::Default()->Unsubscribe(printer.get()); };
}

}  // namespace VNT::Driver
