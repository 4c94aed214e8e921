#pragma once
// Where failures of tasks that nobody awaited go (Forget() and abandoned work): to the installed
// handler, else to the console's error log. The handler is called on whichever thread noticed
// the failure, so it must be thread-safe; it must not throw. Install from the main thread.
#include <exception>
#include <functional>

namespace Engine::TaskScheduler {

using UnobservedTaskExceptionHandler = std::function<void(std::exception_ptr)>;

// Replaces the handler (an empty one puts back the console log) and gives the previous one.
UnobservedTaskExceptionHandler SetUnobservedTaskExceptionHandler(UnobservedTaskExceptionHandler handler);

}  // namespace Engine::TaskScheduler
