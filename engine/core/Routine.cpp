#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/base/Console.h"
#include "engine/core/Component.h"

namespace Engine {

struct RoutineAccess {
  // Drops the owner's reference to a routine that ended or was stopped.
  static void Detach(Coroutine& record) {
    if (auto* owner = record.owner_) {
      std::erase_if(owner->routines_, [&record](const std::shared_ptr<Coroutine>& r) { return r.get() == &record; });
    }
    record.owner_ = nullptr;
  }
};

void Routine::promise_type::FinalAwaiter::await_suspend(Handle handle) noexcept {
  auto record = handle.promise().record;  // keep it alive past the frame
  handle.destroy();
  record->handle_ = {};
  record->running_ = false;
  RoutineAccess::Detach(*record);
  record->completion_.TrySetResult();
}

void Routine::promise_type::unhandled_exception() noexcept {
  Console::LogException(std::current_exception(), record ? record->owner_ : nullptr);
}

void Routine::StopNow(Coroutine* raw) {
  if (!raw || !raw->handle_) return;
  std::shared_ptr<Coroutine> record;
  if (auto* owner = raw->owner_) {
    for (auto& r : owner->routines_)
      if (r.get() == raw) record = r;
  }
  auto handle = std::exchange(raw->handle_, {});
  raw->running_ = false;
  RoutineAccess::Detach(*raw);
  handle.destroy();  // may release the last reference held by the frame itself
}

}  // namespace Engine
