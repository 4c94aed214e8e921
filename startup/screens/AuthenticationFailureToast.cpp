/*
 * Sorts a captured exception by rethrowing it: an authentication failure is published as a toast
 * first and reported second, and anything else ends in the empty catch. The pointer must not be
 * null, since std::rethrow_exception requires a real exception.
 */
#include "startup/screens/AuthenticationFailureToast.h"

#include "engine/platform/CrashReporter.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/services/authentication/logic/AuthenticationException.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/contracts/IToastView.h"

namespace VNT::Startup {

void ShowAuthenticationFailure(Orvex::Core::IMessageBus& bus, std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const Orvex::Authentication::AuthenticationException& e) {
    Orvex::Presentation::DisplayToastMessage message;
    message.priority = Orvex::Presentation::OverlayPriority::Low;
    // The text is captured by value, so the builder does not depend on the exception still
    // existing when it runs.
    message.builder = [text = e.Message()](Orvex::Presentation::IToastView& toast) { toast.SetRawText(text); };
    bus.Publish(message);
    if (auto reporter = Engine::CrashReporter().Installed()) reporter->LogNonFatal(error);
  } catch (...) {
  }
}

}  // namespace VNT::Startup
