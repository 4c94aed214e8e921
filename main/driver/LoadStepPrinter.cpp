/*
 * Reports the load's progress by subscribing to the load screen presenter's events. Each completed
 * step is printed with its duration, and a failed load is passed to Fail with its error text.
 */
#include <cstdint>
#include <exception>
#include <string>

#include "main/driver/Printers.h"
#include "main/driver/Session.h"
#include "shell/loadscreen/LoadScreenPresenter.h"
#include "shell/loadscreen/LoadScreenWindow.h"
#include "shell/scenes/SceneReadings.h"

namespace VNT::Driver {

void HookLoadScreen(Session& session) {
  if (session.loadHooked) return;
  auto controller = session.loadScreen.lock();
  if (!controller || !controller->presenter()) return;
  // Set only once a presenter exists: earlier calls can try again, later ones do not subscribe
  // twice.
  session.loadHooked = true;
  static const char* const kSteps[] = {"", "content version and segmentation", "content preload", "user preload",
                                       "franchise preload", "reward claims", "friends", "seasons", "pending fixtures",
                                       "market preload", "league", "done"};
  const auto& presenter = controller->presenter();
  presenter->onStepCompleted().Add([](std::int32_t step, double seconds) {
    // Guards the table's bounds; step 6 after 0.25 seconds prints "load step 6 (friends): 250 ms".
    const char* name = step >= 1 && step <= 11 ? kSteps[step] : "?";
    Print("load step " + std::to_string(step) + " (" + name + "): " + std::to_string(static_cast<int>(seconds * 1000)) + " ms");
    if (step != 11) return;
    // The session league the load's league step left.
    if (const auto league = VNT::Shell::SessionLeagueLine(); !league.empty()) Print(league);
  });
  // The handler keeps this plain pointer, so the session must outlive the subscription.
  Session* run = &session;
  presenter->onLoadFailed().Add([run](std::exception_ptr error) { Fail(*run, "the load ended: " + ErrorText(error)); });
}

}  // namespace VNT::Driver
