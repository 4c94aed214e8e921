#include "framework/core/platform/CallbackExtensions.h"

#include "engine/base/Exceptions.h"
#include "engine/core/Component.h"
#include "engine/core/Waits.h"
#include "framework/core/foundation/Log.h"

namespace Orvex::Core::Extensions {

namespace internal {

void LogInvokeFailure(std::exception_ptr failure) {
  std::string message;
  try {
    std::rethrow_exception(failure);
  } catch (const Engine::Exception& e) {
    message = e.Message();
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "unknown failure";
  }
  Log::Error(LogChannel::General, message);
}

}  // namespace internal

namespace {
// The component is held weakly: the routine must not keep a destroyed component in memory, and an
// expired one counts as gone.
Engine::Routine EndOfFrameRoutine(std::weak_ptr<Engine::Component> component, std::function<void()> completion) {
  co_await Engine::WaitForEndOfFrame();
  if (!Engine::IsNullOrDestroyed(component.lock()) && completion) completion();
}
}  // namespace

Engine::Routine RunAtEndOfFrame(const std::shared_ptr<Engine::Component>& component, std::function<void()> completion) {
  return EndOfFrameRoutine(component, std::move(completion));
}

}  // namespace Orvex::Core::Extensions
