/*
 * Sets engine-wide behaviour at application start, including the filter for errors of unawaited
 * tasks, and later tags crash reports with the loaded user.
 */
#include "startup/UtilApplicationStateListener.h"

#include <string>
#include <typeinfo>

#include "engine/async/MainThread.h"
#include "engine/async/UnobservedTaskErrors.h"
#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/core/Runtime.h"
#include "engine/net/HTTPRequest.h"
#include "engine/platform/CrashReporter.h"
#include "framework/core/foundation/Log.h"

namespace VNT::Startup {

namespace {

// The error's full text: its type and message.
std::string FullText(const std::exception_ptr& error) {
  try {
    // An exception_ptr can be inspected only by rethrowing it, so the catch order picks the text:
    // the engine's own type comes first to use its Message().
    std::rethrow_exception(error);
  } catch (const Engine::Exception& e) {
    return std::string(typeid(e).name()) + ": " + e.Message();
  } catch (const std::exception& e) {
    return std::string(typeid(e).name()) + ": " + e.what();
  } catch (...) {
    return "unknown error";
  }
}

bool IsAsyncRequestError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Engine::HTTPTransportException& e) {
    return typeid(e) == typeid(Engine::HTTPTransportException);  // the exact type, not a derived one
  } catch (...) {
    return false;
  }
}

}  // namespace

void UtilApplicationStateListener::HandleUnobservedTaskException(std::exception_ptr error) {
  try {
    // The null test must come first, since rethrowing a null exception_ptr in the helpers below is
    // undefined.
    if (!error || !Engine::MainThread::IsCurrent()) return;
    if (!Engine::Application::isPlaying()) return;
    // Searched as a substring because typeid names may be decorated by the compiler and the
    // message follows them.
    if (FullText(error).find("ZlibException") != std::string::npos) return;
    if (IsAsyncRequestError(error)) return;
    Engine::Console::LogException(error);
  } catch (...) {
    // What the handler cannot log is lost; it never throws into the task library.
  }
}

void UtilApplicationStateListener::OnApplicationWillStart() {
  BaseUserApplicationStateListener::OnApplicationWillStart();
  Engine::TaskScheduler::SetUnobservedTaskExceptionHandler(&HandleUnobservedTaskException);
  Engine::Application::SetRenderFrameInterval(1);  // no vertical synchronisation: every frame drawn
  Orvex::Core::Log::SetChannels(static_cast<Orvex::Core::LogChannel>(0));
}

void UtilApplicationStateListener::OnApplicationDidLoadUser(std::shared_ptr<UserViewModel> user) {
  BaseUserApplicationStateListener::OnApplicationDidLoadUser(user);
  // Without a user the metadata set earlier, if any, stays as it is.
  if (!user) return;
  // With no reporter installed nothing is tagged.
  if (auto reporter = Engine::CrashReporter().Installed()) reporter->SetUserMetadata("uid", std::to_string(user->id));
}

}  // namespace VNT::Startup
