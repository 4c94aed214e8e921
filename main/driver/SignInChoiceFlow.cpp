/*
 * Presses the guest or Google Play Games button on the sign-in screen, then recognises a failed
 * sign-in by those buttons being usable again.
 */
#include <memory>
#include <string>

#include "engine/platform/FakeCrashReporter.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/buttons/BaseButton.h"
#include "main/driver/Player.h"
#include "main/driver/Session.h"
#include "shell/session/SessionApproveView.h"

namespace VNT::Driver {

void ChooseSignIn(Session& session, const std::shared_ptr<VNT::Shell::SessionApproveViewController>& screen) {
  auto& view = *screen->view;
  // Until the buttons are fully faded in and interactable, this returns with the session
  // untouched, so the call can simply be repeated.
  if (!screen->presenter() || !view.approveCanvasGroup || !view.approveCanvasGroup->interactable() ||
      view.approveCanvasGroup->alpha() < 1.0f)
    return;
  session.actedOn = screen;
  const bool guest = session.options->guest.has_value();
  Print(std::string("sign-in choice: ") + (guest ? "guest" : "Google Play Games"));
  (guest ? view.continueAsGuestButton : view.continueWithPlayGamesButton)->onClick.Raise();
}

// Meaningful only after a choice has disabled the group; before that, a ready screen would count
// as failed too.
void CheckSignInFailed(Session& session, VNT::Shell::SessionApproveViewController& screen) {
  auto* group = screen.view->approveCanvasGroup;
  if (group && group->alpha() >= 1.0f && group->interactable()) {
    // The sign-in's error went to the crash reporter.
    std::string reason = "no reason given";
    // The last non-fatal report gives the reason; with another reporter type or no reports, the
    // default text stays.
    if (auto reporter = std::dynamic_pointer_cast<Engine::FakeCrashReporter>(Engine::CrashReporter().Installed()))
      if (auto reports = reporter->NonFatalReports(); !reports.empty()) reason = ErrorText(reports.back());
    Fail(session, "the sign-in failed: " + reason);
  }
}

}  // namespace VNT::Driver
