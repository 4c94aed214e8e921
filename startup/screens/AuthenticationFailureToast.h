#pragma once
// A sign-in or account link refused by its platform service: a Low toast of the service's own text
// and a non-fatal crash report. Any other failure was already shown (or logged) by the task policy,
// and a cancelled sign-in shows nothing.
#include <exception>

namespace Orvex::Core {
class IMessageBus;
}

namespace VNT::Startup {

void ShowAuthenticationFailure(Orvex::Core::IMessageBus& bus, std::exception_ptr error);

}  // namespace VNT::Startup
