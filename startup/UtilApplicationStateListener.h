#pragma once
// Applies the engine-wide settings when the application will start and tags crash reports with
// the user once the user is known (metadata "uid", the id in decimal).
//
// At will start: the handler for failures of tasks nobody awaited, the frame settings this
// engine has (drawing every frame), and the framework log's channel mask set to 0: from then on
// trace, debug and warning lines are not written, error lines and logged exceptions still are.
// Tweening, touch, screen sleep, physics and built-in analytics have no setting here.
//
// The task-error handler drops a failure when it is not on the main thread (no context to run
// on), when the application no longer plays, when its text names "ZlibException" (the HTTP
// client's decompression error) or when it is the HTTP client's asynchronous request error
// (Engine::HTTPTransportException); otherwise it writes it to the engine's error log.
#include <exception>
#include <memory>

#include "startup/BaseUserApplicationStateListener.h"

namespace VNT::Startup {

class UtilApplicationStateListener final : public BaseUserApplicationStateListener {
 public:
  void OnApplicationWillStart() override;
  void OnApplicationDidLoadUser(std::shared_ptr<UserViewModel> user) override;

  // The task-error handler's decision, on the calling thread; never throws.
  static void HandleUnobservedTaskException(std::exception_ptr error);
};

}  // namespace VNT::Startup
