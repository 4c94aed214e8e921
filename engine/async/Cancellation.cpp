/*
 * Shares one state between source, tokens and registrations, its mutex ordering Register against
 * Cancel so that a callback is either stored and later taken by Cancel, or run by Register itself.
 */
#include "engine/async/Cancellation.h"

#include <atomic>

namespace Engine {

namespace internal {
struct CancellationState {
  std::mutex mutex;
  // Set under the mutex, but atomic because IsCancellationRequested reads it without locking.
  std::atomic<bool> cancelled{false};
  std::uint64_t lastId = 0;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
};
}  // namespace internal

void CancellationTokenRegistration::Dispose() {
  if (auto state = state_.lock()) {
    std::lock_guard lock(state->mutex);
    std::erase_if(state->callbacks, [this](const auto& c) { return c.first == id_; });
  }
  state_.reset();
}

bool CancellationToken::IsCancellationRequested() const noexcept { return state_ && state_->cancelled.load(); }

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_) return {};
  {
    std::lock_guard lock(state_->mutex);
    if (!state_->cancelled.load()) {
      // Ids start at 1 and are not reused, so Dispose erases its own entry only.
      auto id = ++state_->lastId;
      state_->callbacks.emplace_back(id, std::move(callback));
      return CancellationTokenRegistration(state_, id);
    }
  }
  callback();
  return {};
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<internal::CancellationState>()) {}

void CancellationTokenSource::Cancel() {
  decltype(state_->callbacks) run;
  {
    std::lock_guard lock(state_->mutex);
    // A second Cancel gets true back and returns, perhaps while the first still runs callbacks.
    if (state_->cancelled.exchange(true)) return;
    run.swap(state_->callbacks);
  }
  // Runs unlocked, since a callback may call Register or Dispose, which lock the same
  // non-recursive mutex.
  for (auto& [id, callback] : run) callback();
}

}  // namespace Engine
