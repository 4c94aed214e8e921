#pragma once
// Cooperative cancellation. A CancellationTokenSource hands out tokens; Cancel() marks them
// cancelled and runs every registered callback once, in registration order, on the cancelling
// thread. A callback registered on an already cancelled token runs at once. Operations that
// observe a cancelled token fail with OperationCanceledException, which makes their Task Canceled.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/Exceptions.h"

namespace Engine {

namespace internal {
struct CancellationState;
}

// Dispose() removes the callback (a no-op once it ran). Destroying the registration does not.
class CancellationTokenRegistration {
 public:
  CancellationTokenRegistration() = default;
  void Dispose();

 private:
  friend class CancellationToken;
  CancellationTokenRegistration(std::weak_ptr<internal::CancellationState> state, std::uint64_t id)
      : state_(std::move(state)), id_(id) {}
  std::weak_ptr<internal::CancellationState> state_;
  std::uint64_t id_ = 0;
};

class CancellationToken {
 public:
  // The token that is never cancelled.
  CancellationToken() = default;
  static CancellationToken None() { return {}; }

  bool CanBeCanceled() const noexcept { return state_ != nullptr; }
  bool IsCancellationRequested() const noexcept;
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
  }
  CancellationTokenRegistration Register(std::function<void()> callback) const;

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<internal::CancellationState> state) : state_(std::move(state)) {}
  std::shared_ptr<internal::CancellationState> state_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource();
  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const noexcept { return Token().IsCancellationRequested(); }
  void Cancel();

 private:
  std::shared_ptr<internal::CancellationState> state_;
};

}  // namespace Engine
