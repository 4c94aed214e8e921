#pragma once
// How presenters report an unexpected error (Presenter::LogException): written to the engine's
// log as an exception, whatever the channel and level masks of Log, but only while the application
// is playing. The HTTP client's transport error, NotFoundException and a socket error (each with
// derived kinds) are expected trouble of a load and are not logged. Main thread.
#include <exception>

namespace Orvex::Presentation {

void LogPresenterException(const std::exception_ptr& exception);

}  // namespace Orvex::Presentation
