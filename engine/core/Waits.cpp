/*
 * Turns frame, time and condition waits into tasks. Each public function fills a WaitEntry and
 * Register puts it in the engine's list; the frame loop then calls CompleteDueWaits, which
 * completes what is due and keeps the rest.
 */
#include "engine/core/Waits.h"

#include "engine/core/RuntimeImpl.h"

namespace Engine {

namespace {

Task<void> Register(std::shared_ptr<WaitEntry> entry, const CancellationToken& token) {
  if (token.IsCancellationRequested()) return Task<void>::FromCanceled();
  auto task = entry->source.Task();
  if (token.CanBeCanceled()) {
    // Weak, because the entry owns the registration: a strong pointer in the callback would form a
    // cycle.
    std::weak_ptr<WaitEntry> weak = entry;
    entry->registration = token.Register([weak] {
      if (auto e = weak.lock()) e->source.TrySetCanceled();
    });
  }
  Runtime::Current().impl().waits.push_back(std::move(entry));
  return task;
}

std::shared_ptr<WaitEntry> Entry(WaitEntry::Kind kind) {
  auto entry = std::make_shared<WaitEntry>();
  entry->kind = kind;
  // A frame or time wait thus never completes in the frame that made it, even with a zero delay.
  // Conditions and end-of-frame waits ignore this field.
  entry->dueFrame = Runtime::Current().impl().frameCount + 1;
  return entry;
}

}  // namespace

void Runtime::Impl::CompleteDueWaits(bool endOfFrame) {
  if (waits.empty()) return;
  std::vector<std::shared_ptr<WaitEntry>> due, keep;
  for (auto& e : waits) {
    // Cancelled entries leave the list here, as they go into neither `due` nor `keep`.
    if (e->source.Task().IsCompleted()) continue;
    bool isDue = false;
    try {
      switch (e->kind) {
        case WaitEntry::Kind::EndOfFrame: isDue = endOfFrame; break;
        case WaitEntry::Kind::Frames: isDue = !endOfFrame && frameCount >= e->dueFrame; break;
        case WaitEntry::Kind::Time: isDue = !endOfFrame && frameCount >= e->dueFrame && time >= e->dueTime; break;
        case WaitEntry::Kind::UnscaledTime:
          isDue = !endOfFrame && frameCount >= e->dueFrame && unscaledTime >= e->dueTime;
          break;
        case WaitEntry::Kind::Condition: isDue = !endOfFrame && e->condition(); break;
      }
    } catch (...) {
      // A throwing condition fails its own task and is dropped; the other waits go on.
      e->source.TrySetException(std::current_exception());
      continue;
    }
    (isDue ? due : keep).push_back(e);
  }
  // The list is replaced before any task completes, so waits registered by resumed code join the
  // new list and are first looked at in a later pass.
  waits = std::move(keep);
  for (auto& e : due) {
    e->registration.Dispose();
    e->source.TrySetResult();
  }
}

bool Runtime::Impl::EndOfFrameAwaited() const {
  for (const auto& e : waits)
    if (e->kind == WaitEntry::Kind::EndOfFrame && !e->source.Task().IsCompleted()) return true;
  return false;
}

Task<void> NextFrame(CancellationToken token) { return Register(Entry(WaitEntry::Kind::Frames), token); }

Task<void> DelayFrame(int frames, CancellationToken token) {
  auto entry = Entry(WaitEntry::Kind::Frames);
  // At least one frame: called in frame 10, 0 is due in frame 11 and 3 in frame 13.
  entry->dueFrame = Runtime::Current().impl().frameCount + std::max(frames, 1);
  return Register(std::move(entry), token);
}

Task<void> Delay(double seconds, bool ignoreTimeScale, CancellationToken token) {
  auto& rt = Runtime::Current().impl();
  auto entry = Entry(ignoreTimeScale ? WaitEntry::Kind::UnscaledTime : WaitEntry::Kind::Time);
  // Measured on the chosen clock: 1.5 seconds asked at time 2.0 is due at the first pass where
  // that clock reaches 3.5.
  entry->dueTime = (ignoreTimeScale ? rt.unscaledTime : rt.time) + seconds;
  return Register(std::move(entry), token);
}

Task<void> WaitUntil(std::function<bool()> condition, CancellationToken token) {
  if (token.IsCancellationRequested()) return Task<void>::FromCanceled();
  try {
    // A condition that already holds completes at once, without waiting for a frame.
    if (condition()) return CompletedTask();
  } catch (...) {
    return Task<void>::FromException(std::current_exception());
  }
  auto entry = Entry(WaitEntry::Kind::Condition);
  entry->condition = std::move(condition);
  return Register(std::move(entry), token);
}

Task<void> WaitForEndOfFrame(CancellationToken token) { return Register(Entry(WaitEntry::Kind::EndOfFrame), token); }

}  // namespace Engine
