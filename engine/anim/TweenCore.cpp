#include "engine/anim/TweenCore.h"

#include <algorithm>
#include <exception>

#include "engine/anim/SequenceCore.h"
#include "engine/base/Console.h"

namespace Engine::TweenInternal {

void MarkKilled(TweenCore& core);  // Tweening.cpp: the engine's list forgets it

TweenCore::TweenCore(bool sequence) : isSequence(sequence) {}
TweenCore::~TweenCore() = default;

double TweenCore::FullDuration() const noexcept {
  if (duration <= 0) return 0;
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return duration * loops;
}

int TweenCore::CompletedLoops() const noexcept {
  if (duration <= 0) return complete ? std::max(loops, 1) : 0;
  return loopIndex + (position >= duration ? 1 : 0);
}

bool TweenCore::IsLinkOrTargetGone() const noexcept {
  if (linkRaw && ((x()->linkWeak && x()->link.expired()) || linkRaw->IsDestroyed())) return true;
  if (targetObjectRaw && (x()->targetObject.expired() || targetObjectRaw->IsDestroyed())) return true;
  return false;
}

void TweenCore::SafeCall(const TweenCallback& callback) {
  if (!callback) return;
  try {
    callback();
  } catch (...) {
    Console::LogException(std::current_exception());
  }
}

bool TweenCore::MoveTo(double to, bool fire, bool rewind) {
  if (!active) return false;
  if (!startupDone) {
    startupDone = true;
    if (!Startup()) {
      Kill();
      return false;
    }
  }
  const int previousLoop = loopIndex;
  const double previousPosition = position;
  const bool wasComplete = complete;
  const int previousCompleted = CompletedLoops();

  if (!(to >= 0)) to = 0;
  if (duration <= 0) {
    loopIndex = 0;
    position = 0;
    complete = !rewind;
  } else {
    double full = FullDuration();
    const double loopStart = loopIndex * duration;
    if (to >= loopStart + kTimeEpsilon && to < loopStart + duration - kTimeEpsilon && to < full - kTimeEpsilon) {
      // Within the loop in progress (the common step): no division needed.
      position = to - loopStart;
      complete = false;
    } else if (to >= full - kTimeEpsilon) {
      loopIndex = loops - 1;
      position = duration;
      complete = true;
    } else {
      double q = std::min(std::floor((to + kTimeEpsilon) / duration), 1e9);
      loopIndex = static_cast<int>(q);
      position = std::clamp(to - q * duration, 0.0, duration);
      if (position < kTimeEpsilon) position = 0;
      // An exact loop boundary shows the end of the loop that just finished.
      if (position <= 0 && loopIndex > 0) {
        --loopIndex;
        position = duration;
      }
      complete = false;
    }
  }

  if (fire && !startCalled) {
    startCalled = true;
    if (x()) SafeCall(x()->onStart);
    if (!active) return false;
  }
  Render(previousLoop, previousPosition, fire, rewind);
  if (!active) return false;
  if (!fire) return true;
  if (hasOnUpdate) {
    SafeCall(x()->onUpdate);
    if (!active) return false;
  }
  for (int n = CompletedLoops() - previousCompleted; n > 0; --n) {
    if (!x()) break;
    SafeCall(x()->onStepComplete);
    if (!active) return false;
  }
  if (complete && !wasComplete) {
    RaiseComplete();
    if (!active) return false;
  }
  return true;
}

void TweenCore::RaiseComplete() {
  if (!x() || x()->onComplete.empty()) return;
  auto callbacks = x()->onComplete;
  for (auto& [token, callback] : callbacks) {
    SafeCall(*callback);
    if (!active) return;
  }
}

void TweenCore::Kill() {
  if (!active) return;
  active = false;
  playing = false;
  OnKilled();
  MarkKilled(*this);
  if (x()) SafeCall(x()->onKill);
}

void TweenCore::CompleteNow() {
  if (!active || parent) return;
  if (IsLinkOrTargetGone()) {
    Kill();
    return;
  }
  delayComplete = true;
  elapsedDelay = delay;
  if (Endless()) {
    // The end of the loop in progress, then it ends for good.
    double end = position >= duration ? FullPosition() : (loopIndex + 1) * duration;
    if (!MoveTo(end, true)) return;
    complete = true;
    RaiseComplete();
    Kill();
    return;
  }
  if (!complete && !MoveTo(FullDuration(), true)) return;
  if (autoKill) Kill();
  else playing = false;
}

}  // namespace Engine::TweenInternal
