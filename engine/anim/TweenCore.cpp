#include "engine/anim/TweenCore.h"

#include <algorithm>
#include <exception>

#include "engine/base/Console.h"

namespace Engine::TweenInternal {

// ---- Pool -----------------------------------------------------------------------------------

TweenPool& Pool() {
  // Never destroyed: handles in static storage may be dropped after every other static.
  static TweenPool* pool = new TweenPool();
  return *pool;
}

void TweenPool::Grow() {
  const auto first = Size();
  chunks_.push_back(std::make_unique<Chunk>());
  // Lowest slots last, so they are taken first and a fresh pool fills in slot order.
  for (std::uint32_t i = kChunkSize; i-- > 0;) {
    chunks_.back()->hot[i].slot = first + i;
    free_.push_back(first + i);
  }
}

void TweenPool::Reserve(std::size_t slots) {
  while (Size() < slots) Grow();
  free_.reserve(Size());
}

TweenCore& TweenPool::Acquire() {
  if (free_.empty()) Grow();
  const std::uint32_t slot = free_.back();
  free_.pop_back();
  TweenCore& core = Hot(slot);
  core = TweenCore{};
  core.slot = slot;
  core.active = true;
  core.live = true;
  // What a dead tween's handles still read stays until the slot is taken again.
  auto& x = Cold(slot);
  x.elapsedDelay = 0;
  x.target = nullptr;
  x.targetObjectRaw = nullptr;
  x.linkRaw = nullptr;
  return core;
}

void TweenPool::FreeIfUnused(TweenCore& core) {
  auto& x = Cold(core.slot);
  if (core.live || x.handles > 0) return;
  core.active = false;
  // Generation 0 is never used, so a default pair never names a slot.
  if (++x.generation == 0) x.generation = 1;
  free_.push_back(core.slot);
}

TweenCore* Find(std::uint32_t slot, std::uint32_t generation) noexcept {
  auto& pool = Pool();
  if (slot >= pool.Size()) return nullptr;
  return pool.Cold(slot).generation == generation ? &pool.Hot(slot) : nullptr;
}

void AddRef(std::uint32_t slot, std::uint32_t generation) noexcept {
  if (auto* core = Find(slot, generation)) ++X(*core).handles;
}

void Unref(std::uint32_t slot, std::uint32_t generation) noexcept {
  auto* core = Find(slot, generation);
  if (!core) return;
  auto& x = X(*core);
  if (x.handles == 0) return;
  if (--x.handles == 0) Pool().FreeIfUnused(*core);
}

// ---- Time -----------------------------------------------------------------------------------

bool TweenCore::IsWatchedGone() const noexcept {
  const auto& x = X(*this);
  if (x.linkRaw && ((x.linkWeak && x.link.expired()) || x.linkRaw->IsDestroyed())) return true;
  if (x.targetObjectRaw && (x.targetObject.expired() || x.targetObjectRaw->IsDestroyed())) return true;
  return false;
}

double CurveFraction(const TweenCore& c, double t) {
  const AnimationCurve& curve = *X(c).curve;
  const auto& keys = curve.keys();
  double from = keys.empty() ? 0 : keys.front().time, to = keys.empty() ? 1 : keys.back().time;
  return curve.Evaluate(static_cast<float>(from + (to - from) * t));
}

void SafeCall(const TweenCallback& callback) {
  if (!callback) return;
  try {
    callback();
  } catch (...) {
    Console::LogException(std::current_exception());
  }
}

bool MoveTo(TweenCore& c, double to, bool fire, bool rewind) {
  if (!c.active) return false;
  if (!c.startupDone) {
    c.startupDone = true;
    if (!(c.isSequence ? SequenceStartup(c) : c.ops->startup(c))) {
      Kill(c);
      return false;
    }
  }
  const int previousLoop = c.loopIndex;
  const bool wasComplete = c.complete;
  const int previousCompleted = c.CompletedLoops();

  if (!(to >= 0)) to = 0;
  if (c.duration <= 0) {
    c.loopIndex = 0;
    c.position = 0;
    c.complete = !rewind;
  } else {
    const double full = c.FullDuration();
    const double loopStart = c.loopIndex * c.duration;
    if (to >= loopStart + kTimeEpsilon && to < loopStart + c.duration - kTimeEpsilon && to < full - kTimeEpsilon) {
      // Within the loop in progress (the common step): no division needed.
      c.position = to - loopStart;
      c.complete = false;
    } else if (to >= full - kTimeEpsilon) {
      c.loopIndex = c.loops - 1;
      c.position = c.duration;
      c.complete = true;
    } else {
      double q = std::min(std::floor((to + kTimeEpsilon) / c.duration), 1e9);
      c.loopIndex = static_cast<int>(q);
      c.position = std::clamp(to - q * c.duration, 0.0, c.duration);
      if (c.position < kTimeEpsilon) c.position = 0;
      // An exact loop boundary shows the end of the loop that just finished.
      if (c.position <= 0 && c.loopIndex > 0) {
        --c.loopIndex;
        c.position = c.duration;
      }
      c.complete = false;
    }
  }

  if (fire && !c.startCalled) {
    c.startCalled = true;
    SafeCall(X(c).onStart);
    if (!c.active) return false;
  }
  if (c.isSequence) SequenceRender(c, previousLoop, fire, rewind);
  else c.ops->render(c);
  if (!c.active) return false;
  if (!fire) return true;
  if (c.hasOnUpdate) {
    SafeCall(X(c).onUpdate);
    if (!c.active) return false;
  }
  // Without a callback nothing is counted: a jump over two billion loops must not walk them.
  if (c.hasOnStepComplete)
    for (int n = c.CompletedLoops() - previousCompleted; n > 0; --n) {
      SafeCall(X(c).onStepComplete);
      if (!c.active) return false;
    }
  if (c.complete && !wasComplete) {
    RaiseComplete(c);
    if (!c.active) return false;
  }
  return true;
}

void RaiseComplete(TweenCore& c) {
  auto& x = X(c);
  if (x.onComplete.empty()) return;
  // The callbacks present now run, each moved out while it runs: one may add or remove others.
  const std::size_t count = x.onComplete.size();
  ++x.raisingComplete;
  for (std::size_t i = 0; i < count && i < x.onComplete.size(); ++i) {
    TweenCallback running = std::move(x.onComplete[i].second);
    SafeCall(running);
    if (i < x.onComplete.size() && !x.onComplete[i].second) x.onComplete[i].second = std::move(running);
    if (!c.active) break;
  }
  if (--x.raisingComplete == 0)
    std::erase_if(x.onComplete, [](const auto& entry) { return entry.first == 0; });
}

void Kill(TweenCore& c) {
  if (!c.active) return;
  c.active = false;
  c.playing = false;
  if (c.isSequence) SequenceKilled(c);
  MarkKilled(c);
  SafeCall(X(c).onKill);
}

void CompleteNow(TweenCore& c) {
  if (!c.active || c.parent != kNoSlot) return;
  if (c.IsLinkOrTargetGone()) {
    Kill(c);
    return;
  }
  c.delayComplete = true;
  X(c).elapsedDelay = c.delay;
  if (c.Endless()) {
    // The end of the loop in progress, then it ends for good.
    double end = c.position >= c.duration ? c.FullPosition() : (c.loopIndex + 1) * c.duration;
    if (!MoveTo(c, end, true)) return;
    c.complete = true;
    RaiseComplete(c);
    Kill(c);
    return;
  }
  if (!c.complete && !MoveTo(c, c.FullDuration(), true)) return;
  if (c.autoKill) Kill(c);
  else c.playing = false;
}

void Release(TweenCore& c) {
  if (!c.live) return;
  c.active = false;
  c.playing = false;
  auto& x = X(c);
  if (c.isSequence) SequenceRelease(c);
  else if (c.ops) c.ops->release(c);
  // Cleared rather than freed: the next tween in this slot reuses the capacity.
  x.targetObject.reset();
  x.link.reset();
  x.linkWeak = false;
  x.hasStringId = x.hasNumberId = false;
  x.stringId.clear();
  x.numberId = 0;
  x.onStart = nullptr;
  x.onUpdate = nullptr;
  x.onStepComplete = nullptr;
  c.hasOnStepComplete = false;
  x.onKill = nullptr;
  x.onRewind = nullptr;
  x.onComplete.clear();
  x.lastCallbackToken = 0;
  x.raisingComplete = 0;
  x.curve.reset();
  c.hasCurve = false;
  c.live = false;
  Pool().FreeIfUnused(c);
}

}  // namespace Engine::TweenInternal
