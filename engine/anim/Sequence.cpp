#include "engine/anim/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SequenceCore.h"
#include "engine/anim/Tweening.h"
#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"

namespace Engine {
namespace TweenInternal {
void AdvanceManually(TweenCore& core, double step);

SequenceCore::SequenceCore() : TweenCore(true) {}

double SequenceCore::Span(const TweenCore& child) { return child.delay + child.FullDuration(); }

void SequenceCore::CheckEditable() const {
  if (!active) throw InvalidOperationException("The sequence is not active.");
  if (startupDone) throw InvalidOperationException("A sequence cannot be changed after it has started.");
}

void SequenceCore::Adopt(const std::shared_ptr<TweenCore>& child) {
  CheckEditable();
  if (!child || !child->active) throw InvalidOperationException("Only an active tween can be added to a sequence.");
  if (child.get() == this) throw InvalidOperationException("A sequence cannot contain itself.");
  if (child->parent) throw InvalidOperationException("The tween is already in a sequence.");
  if (child->startupDone) throw InvalidOperationException("A tween that has started cannot be added to a sequence.");
  if (child->loops < 0) {
    Console::LogWarning("An endless tween in a sequence plays one loop.");
    child->loops = 1;
  }
  child->parent = this;
  child->playing = true;
  child->delayComplete = true;
  MarkKilled(*child);  // the engine's list drops it: the sequence drives it from now on
}

void SequenceCore::Place(double start, std::shared_ptr<TweenCore> child) {
  Adopt(child);
  duration = std::max(duration, start + Span(*child));
  items.push_back({.start = start, .tween = std::move(child), .callback = {}, .order = nextOrder++});
}

void SequenceCore::PlaceCallback(double start, TweenCallback callback) {
  CheckEditable();
  duration = std::max(duration, start);
  items.push_back({.start = start, .tween = nullptr, .callback = std::move(callback), .order = nextOrder++});
}

void SequenceCore::ShiftAll(double by) {
  for (auto& item : items) item.start += by;
  duration += by;
}

bool SequenceCore::Startup() {
  if (IsLinkOrTargetGone()) return false;
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
  return true;
}

void SequenceCore::OnKilled() {
  for (auto& item : items)
    if (item.tween) {
      item.tween->active = false;
      item.tween->playing = false;
    }
}

void SequenceCore::ReleaseResources() {
  TweenCore::ReleaseResources();
  for (auto& item : items)
    if (item.tween) item.tween->ReleaseResources();
  items.clear();
}

double SequenceCore::LocalTime(int loop, double pos) const {
  double u = (loopType == LoopType::Yoyo && loop % 2 == 1) ? duration - pos : pos;
  if (ease != Ease::Linear && !curve && duration > 0)
    u = EaseManager::Evaluate01(ease, u / duration, overshoot, period) * duration;
  return u;
}

bool SequenceCore::MoveChildren(double from, double to, bool fire) {
  if (to >= from) {
    for (auto& item : items) {
      if (!item.tween) {
        if (fire && from + kTimeEpsilon < item.start && item.start <= to + kTimeEpsilon) {
          SafeCall(item.callback);
          if (!active) return false;
        }
        continue;
      }
      TweenCore& child = *item.tween;
      double start = item.start + child.delay;
      if (to + kTimeEpsilon < start) continue;
      double span = child.FullDuration();
      double local = std::clamp(to - start, 0.0, span);
      if (local >= span - kTimeEpsilon) local = span;
      if (child.complete && local >= span) continue;
      child.MoveTo(local, fire);
      if (!active) return false;
    }
  } else {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
      auto& item = *it;
      if (!item.tween) {
        if (fire && to - kTimeEpsilon <= item.start && item.start < from - kTimeEpsilon) {
          SafeCall(item.callback);
          if (!active) return false;
        }
        continue;
      }
      TweenCore& child = *item.tween;
      if (!child.startupDone) continue;
      double start = item.start + child.delay;
      double local = std::clamp(to - start, 0.0, child.FullDuration());
      if (local < kTimeEpsilon) local = 0;
      if (local <= 0 && child.FullPosition() <= 0 && !child.complete) continue;
      child.MoveTo(local, fire, local <= 0);
      if (!active) return false;
    }
  }
  lastLocal_ = to;
  return true;
}

void SequenceCore::RewindChildren() {
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (it->tween && it->tween->startupDone) it->tween->MoveTo(0, false, true);
}

void SequenceCore::ChildrenToEnd() {
  for (auto& item : items)
    if (item.tween) item.tween->MoveTo(item.tween->FullDuration(), false);
}

void SequenceCore::Render(int previousLoop, double previousPosition, bool fire, bool rewind) {
  if (rewind && loopIndex == 0 && position <= 0) {
    // Back to the very start: everything shows its start, callbacks at 0 may fire again.
    RewindChildren();
    lastLocal_ = -1;
    return;
  }
  const bool restarts = loopType != LoopType::Yoyo;
  double from = lastLocal_;
  // A jump over many loops replays only the last ones: the skipped loops would show nothing new.
  if (loopIndex > previousLoop) {
    for (int loop = std::max(previousLoop, loopIndex - 2); loop < loopIndex; ++loop) {
      if (!MoveChildren(from, LocalTime(loop, duration), fire)) return;
      if (restarts) {
        RewindChildren();
        from = -1;
      } else {
        from = lastLocal_;
      }
    }
  } else if (loopIndex < previousLoop) {
    for (int loop = std::min(previousLoop, loopIndex + 2); loop > loopIndex; --loop) {
      if (!MoveChildren(from, LocalTime(loop, 0), fire)) return;
      if (restarts) {
        ChildrenToEnd();
        from = duration;
      } else {
        from = lastLocal_;
      }
    }
  }
  (void)previousPosition;
  MoveChildren(from, LocalTime(loopIndex, position), fire);
}

}  // namespace TweenInternal

using TweenInternal::SequenceCore;

namespace {
SequenceCore& Core(const std::shared_ptr<TweenInternal::TweenCore>& core) {
  if (!core) throw InvalidOperationException("The sequence handle refers to no sequence.");
  return static_cast<SequenceCore&>(*core);
}
const std::shared_ptr<TweenInternal::TweenCore>& ChildCore(const Tween& tween) { return TweenAccess::Core(tween); }
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
  auto& s = Core(core_);
  double at = s.duration;
  s.Place(at, ChildCore(tween));
  s.lastInsertTime = at;
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  auto& s = Core(core_);
  const auto& child = ChildCore(tween);
  s.CheckEditable();
  if (!child || !child->active) throw InvalidOperationException("Only an active tween can be added to a sequence.");
  double span = child->delay + (child->loops < 0 ? child->duration : child->FullDuration());
  s.Adopt(child);
  s.ShiftAll(span);
  s.items.push_back({.start = 0, .tween = child, .callback = {}, .order = s.nextOrder++});
  s.lastInsertTime = 0;
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  auto& s = Core(core_);
  s.Place(s.lastInsertTime, ChildCore(tween));
  return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
  auto& s = Core(core_);
  double at = std::isfinite(atPosition) && atPosition > 0 ? atPosition : 0;
  s.Place(at, ChildCore(tween));
  s.lastInsertTime = at;
  return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
  auto& s = Core(core_);
  s.PlaceCallback(s.duration, std::move(callback));
  return *this;
}

Sequence& Sequence::PrependCallback(TweenCallback callback) {
  auto& s = Core(core_);
  s.PlaceCallback(0, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, TweenCallback callback) {
  auto& s = Core(core_);
  s.PlaceCallback(std::isfinite(atPosition) && atPosition > 0 ? atPosition : 0, std::move(callback));
  return *this;
}

Sequence& Sequence::AppendInterval(float interval) {
  auto& s = Core(core_);
  s.CheckEditable();
  if (std::isfinite(interval) && interval > 0) s.duration += interval;
  return *this;
}

Sequence& Sequence::PrependInterval(float interval) {
  auto& s = Core(core_);
  s.CheckEditable();
  if (std::isfinite(interval) && interval > 0) s.ShiftAll(interval);
  return *this;
}

void Sequence::ManualUpdate(float deltaSeconds) {
  if (core_) TweenInternal::AdvanceManually(*core_, deltaSeconds);
}

}  // namespace Engine
