/*
 * Sorts an exception by rethrowing it and catching by type, so derived kinds match their base too;
 * the expected ones return early and the rest fall through to the engine console.
 */
#include "framework/presentation/presenters/PresenterLog.h"

#include "engine/base/Console.h"
#include "engine/core/Runtime.h"
#include "engine/net/HTTPRequest.h"
#include "engine/net/SocketException.h"
#include "framework/core/api/ApiExceptions.h"

namespace Orvex::Presentation {

void LogPresenterException(const std::exception_ptr& exception) {
  if (!exception || !Engine::Application::isPlaying()) return;
  try {
    std::rethrow_exception(exception);
  } catch (const Engine::HTTPTransportException&) {
    return;
  } catch (const Core::NotFoundException&) {
    return;
  } catch (const Engine::SocketException&) {
    return;
  } catch (...) {
    // Any other kind: logged below.
  }
  // Needs the original pointer, since the caught exception is no longer current here.
  Engine::Console::LogException(exception);
}

}  // namespace Orvex::Presentation
