/*
 * Builds sequences and plays them as one tween by moving their children along a shared local
 * timeline. The Sequence methods add items and extend the duration until the first start, when
 * SequenceStartup sorts the items by time. From then on SequenceRender turns loop and position
 * into local times, and MoveChildren walks the items between them. The walk keeps its last local
 * time and a cursor past finished items, and whatever moves children outside a forward walk must
 * reset that cursor. A child's slot is held from Adopt until SequenceRelease.
 */
#include "engine/anim/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/TweenCore.h"
#include "engine/anim/Tweening.h"
#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"

namespace Engine {
namespace TweenInternal {
void AdvanceManually(TweenCore& core, double step);

namespace {

// Time a child occupies from its placement, its delay included: a delay of 0.5 and a full duration
// of 2 take 2.5.
double Span(const TweenCore& child) { return child.delay + child.FullDuration(); }

void CheckEditable(const TweenCore& s) {
  if (!s.active) throw InvalidOperationException("The sequence is not active.");
  if (s.startupDone) throw InvalidOperationException("A sequence cannot be changed after it has started.");
}

// The sequence holds its child's slot from now on, as a handle would.
void Adopt(TweenCore& s, TweenCore* child) {
  // All checks come before the first change, so a refused child and the sequence stay as they
  // were.
  CheckEditable(s);
  if (!child || !child->active) throw InvalidOperationException("Only an active tween can be added to a sequence.");
  if (child == &s) throw InvalidOperationException("A sequence cannot contain itself.");
  if (child->parent != kNoSlot) throw InvalidOperationException("The tween is already in a sequence.");
  if (child->startupDone) throw InvalidOperationException("A tween that has started cannot be added to a sequence.");
  if (child->loops < 0) {
    Console::LogWarning("An endless tween in a sequence plays one loop.");
    child->loops = 1;
  }
  child->parent = s.slot;
  child->playing = true;
  // The walk adds the child's delay to its start time itself, so the child must not wait for it
  // again.
  child->delayComplete = true;
  ++X(*child).handles;
  MarkKilled(*child);  // the engine's list drops it: the sequence drives it from now on
}

void Place(TweenCore& s, double start, TweenCore* child) {
  Adopt(s, child);
  // Adopt has to run first, because it cuts an endless child to one loop and the span depends on
  // that. A child of span 0.5 placed at 1 extends a duration of 1.2 to 1.5.
  s.duration = std::max(s.duration, start + Span(*child));
  auto& x = X(s);
  x.items.push_back({.start = start, .child = child, .callback = {}, .order = x.nextOrder++});
}

void PlaceCallback(TweenCore& s, double start, TweenCallback callback) {
  CheckEditable(s);
  s.duration = std::max(s.duration, start);
  auto& x = X(s);
  x.items.push_back({.start = start, .child = nullptr, .callback = std::move(callback), .order = x.nextOrder++});
}

void ShiftAll(TweenCore& s, double by) {
  for (auto& item : X(s).items) item.start += by;
  s.duration += by;
}

double LocalTime(const TweenCore& s, int loop, double pos) {
  // Odd yoyo loops run mirrored: with a duration of 2, position 0.5 of loop 1 is local time 1.5.
  // The ease is applied after mirroring, over the whole timeline.
  double u = (s.loopType == LoopType::Yoyo && loop % 2 == 1) ? s.duration - pos : pos;
  if (s.ease() != Ease::Linear && !s.hasCurve && s.duration > 0)
    u = EaseManager::Evaluate01(s.ease(), u / s.duration, s.overshoot, s.period) * s.duration;
  return u;
}

// Forgets the cursor of forward walks: the children were moved behind the walks' back.
void ResetWalk(TweenExtras& x) {
  x.walkFrom = 0;
  // The changed count also tells a forward walk in progress that its cursor is stale.
  ++x.walkEdits;
}

// Moves the children and callbacks from local time `from` to `to`; false when killed meanwhile.
bool MoveChildren(TweenCore& s, double from, double to, bool fire) {
  auto& x = X(s);
  auto& items = x.items;
  if (to >= from) {
    const std::uint32_t epoch = ++x.walkEdits;
    // The cursor holds only if this move continues where the last one ended; otherwise every item
    // is looked at again.
    std::size_t i = from == x.lastLocal ? x.walkFrom : 0;
    std::size_t done = i;  // the items before it have nothing left to do in a later forward move
    for (; i < items.size(); ++i) {
      auto& item = items[i];
      // Items are in start order and a child's delay only comes on top: nothing further is reached.
      if (to + kTimeEpsilon < item.start) break;
      if (!item.child) {
        // The window excludes from and includes to: moving from 0.2 to 0.5 fires a callback at 0.5
        // but not one at 0.2, which the previous move fired. Starting from -1 lets callbacks at 0
        // fire.
        if (fire && from + kTimeEpsilon < item.start && item.start <= to + kTimeEpsilon) {
          SafeCall(item.callback);
          // A callback may kill the sequence, and SequenceRelease clears the items, so the walk
          // ends at once.
          if (!s.active) return false;
        }
        if (done == i) ++done;
        continue;
      }
      TweenCore& child = *item.child;
      if (!child.active) {
        if (done == i) ++done;
        continue;
      }
      double start = item.start + child.delay;
      // Goes on instead of breaking, since a later item with a shorter delay may already be due.
      if (to + kTimeEpsilon < start) continue;
      double span = child.FullDuration();
      double local = std::clamp(to - start, 0.0, span);
      // Snaps to the exact end, so rounding cannot leave a child just short of completion.
      if (local >= span - kTimeEpsilon) local = span;
      if (!(child.complete && local >= span)) {
        if (!MoveWithinLoop(child, local, fire)) MoveTo(child, local, fire);
        if (!s.active) return false;
      }
      // The cursor passes only an unbroken run of finished items. With children over 0..1, 0..3
      // and 1..2, a move to 2 leaves it at the second, although the third has finished.
      if (done == i && (!child.active || (child.complete && local >= span))) ++done;
    }
    x.lastLocal = to;
    // If the count changed during the walk, a child was moved or edited meanwhile and the next
    // walk starts from the first item.
    x.walkFrom = x.walkEdits == epoch ? static_cast<std::uint32_t>(done) : 0;
    return true;
  }
  ResetWalk(x);
  // Backwards the items are undone last to first. The callback window is mirrored: from 0.5 to 0.2
  // fires a callback at 0.2 but not one at 0.5.
  for (std::size_t i = items.size(); i-- > 0;) {
    auto& item = items[i];
    if (!item.child) {
      if (fire && to - kTimeEpsilon <= item.start && item.start < from - kTimeEpsilon) {
        SafeCall(item.callback);
        if (!s.active) return false;
      }
      continue;
    }
    TweenCore& child = *item.child;
    // A child that has not started has nothing to undo.
    if (!child.startupDone) continue;
    double start = item.start + child.delay;
    double local = std::clamp(to - start, 0.0, child.FullDuration());
    if (local < kTimeEpsilon) local = 0;
    if (local <= 0 && child.FullPosition() <= 0 && !child.complete) continue;
    MoveTo(child, local, fire, local <= 0);
    if (!s.active) return false;
  }
  x.lastLocal = to;
  return true;
}

// Silent, and in reverse order, so where several children change the same value the earliest one's
// start value is what remains.
void RewindChildren(TweenCore& s) {
  auto& x = X(s);
  ResetWalk(x);
  auto& items = x.items;
  for (std::size_t i = items.size(); i-- > 0;) {
    if (!items[i].child) continue;
    TweenCore& child = *items[i].child;
    if (child.startupDone) MoveTo(child, 0, false, true);
  }
}

// Puts children at their ends before a restarting loop is played backwards; forward order lets the
// latest child's end value remain.
void ChildrenToEnd(TweenCore& s) {
  auto& x = X(s);
  ResetWalk(x);
  auto& items = x.items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i].child) continue;
    TweenCore& child = *items[i].child;
    MoveTo(child, child.FullDuration(), false);
  }
}

}  // namespace

bool SequenceStartup(TweenCore& s) {
  if (s.IsLinkOrTargetGone()) return false;
  // MoveChildren breaks at the first item beyond its target, so the list must be in start order
  // before any walk.
  auto& items = X(s).items;
  const auto earlier = [](const SequenceItem& a, const SequenceItem& b) { return a.start < b.start; };
  // Items mostly come in start order; a short list is put in order in place (stable_sort takes a
  // buffer each time a sequence starts).
  if (std::is_sorted(items.begin(), items.end(), earlier)) return true;
  if (items.size() > 64) {
    std::stable_sort(items.begin(), items.end(), earlier);
    return true;
  }
  // Insertion sort: upper_bound places an item after those with an equal start, which keeps
  // placement order. Starts 0, 2, 1 become 0, 1, 2 with one rotation. An empty list has already
  // returned as sorted.
  for (auto it = items.begin() + 1; it != items.end(); ++it)
    std::rotate(std::upper_bound(items.begin(), it, *it, earlier), it, it + 1);
  return true;
}

// Only marks the children inactive; their slots stay held until SequenceRelease.
void SequenceKilled(TweenCore& s) {
  for (const auto& item : X(s).items)
    if (item.child) {
      TweenCore& child = *item.child;
      child.active = false;
      child.playing = false;
    }
}

void SequenceRelease(TweenCore& s) {
  auto& pool = Pool();
  auto& x = X(s);
  for (const auto& item : x.items) {
    if (!item.child) continue;
    TweenCore& child = *item.child;
    Release(child);
    --X(child).handles;  // the sequence's hold
    pool.FreeIfUnused(child);
  }
  x.items.clear();
  x.lastInsertTime = 0;
  x.nextOrder = 0;
  // Back to before the start, so callbacks at 0 fire if the slot serves another sequence.
  x.lastLocal = -1;
  ResetWalk(x);
}

// The child must be in a sequence. A child the cursor had passed as finished may have something to
// do again, so the parent looks at all its items next time.
void ChildEdited(const TweenCore& child) { ResetWalk(Pool().Cold(child.parent)); }

void SequenceRender(TweenCore& s, int previousLoop, bool fire, bool rewind) {
  auto& x = X(s);
  if (rewind && s.loopIndex == 0 && s.position <= 0) {
    // Back to the very start: everything shows its start, callbacks at 0 may fire again.
    RewindChildren(s);
    x.lastLocal = -1;
    return;
  }
  const bool restarts = s.loopType != LoopType::Yoyo;
  double from = x.lastLocal;
  // A jump over many loops replays only the last ones: the skipped loops would show nothing new.
  if (s.loopIndex > previousLoop) {
    // Going from loop 0 to loop 10 plays loops 8 and 9 to their ends, then enters loop 10. Two
    // loops make one full yoyo round trip.
    for (int loop = std::max(previousLoop, s.loopIndex - 2); loop < s.loopIndex; ++loop) {
      if (!MoveChildren(s, from, LocalTime(s, loop, s.duration), fire)) return;
      if (restarts) {
        RewindChildren(s);
        // Each restarted loop begins before 0, so its callbacks at 0 fire again; a yoyo loop
        // instead turns round where the last one ended.
        from = -1;
      } else {
        from = x.lastLocal;
      }
    }
  } else if (s.loopIndex < previousLoop) {
    // Mirror of the forward case: from loop 3 to loop 1, loops 3 and 2 are taken back to their
    // starts, then loop 1 is entered from its end.
    for (int loop = std::min(previousLoop, s.loopIndex + 2); loop > s.loopIndex; --loop) {
      if (!MoveChildren(s, from, LocalTime(s, loop, 0), fire)) return;
      if (restarts) {
        ChildrenToEnd(s);
        from = s.duration;
      } else {
        from = x.lastLocal;
      }
    }
  }
  MoveChildren(s, from, LocalTime(s, s.loopIndex, s.position), fire);
}

}  // namespace TweenInternal

using TweenInternal::TweenCore;
using TweenInternal::X;

namespace {
TweenCore& Seq(TweenCore* core) {
  if (!core) throw InvalidOperationException("The sequence handle refers to no sequence.");
  return *core;
}
TweenCore* ChildCore(const Tween& tween) { return TweenAccess::Core(tween); }
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
  auto& s = Seq(Core());
  // Read before Place extends the duration; Join needs this start time, not the new end.
  double at = s.duration;
  TweenInternal::Place(s, at, ChildCore(tween));
  X(s).lastInsertTime = at;
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  auto& s = Seq(Core());
  auto* child = ChildCore(tween);
  TweenInternal::CheckEditable(s);
  if (!child || !child->active) throw InvalidOperationException("Only an active tween can be added to a sequence.");
  // Counts an endless child as one loop, matching what Adopt makes of it. Adopt runs before the
  // shift, so a refused child leaves the timeline unmoved.
  double span = child->delay + (child->loops < 0 ? child->duration : child->FullDuration());
  TweenInternal::Adopt(s, child);
  TweenInternal::ShiftAll(s, span);
  auto& x = X(s);
  x.items.push_back({.start = 0, .child = child, .callback = {}, .order = x.nextOrder++});
  x.lastInsertTime = 0;
  return *this;
}

// Leaves lastInsertTime alone, so several joins in a row share one start.
Sequence& Sequence::Join(const Tween& tween) {
  auto& s = Seq(Core());
  TweenInternal::Place(s, X(s).lastInsertTime, ChildCore(tween));
  return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
  auto& s = Seq(Core());
  // Negative, infinite and NaN positions count as 0.
  double at = std::isfinite(atPosition) && atPosition > 0 ? atPosition : 0;
  TweenInternal::Place(s, at, ChildCore(tween));
  X(s).lastInsertTime = at;
  return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
  auto& s = Seq(Core());
  TweenInternal::PlaceCallback(s, s.duration, std::move(callback));
  return *this;
}

Sequence& Sequence::PrependCallback(TweenCallback callback) {
  auto& s = Seq(Core());
  TweenInternal::PlaceCallback(s, 0, std::move(callback));
  return *this;
}

// Does not touch lastInsertTime, so a following Join still lines up with the last tween.
Sequence& Sequence::InsertCallback(float atPosition, TweenCallback callback) {
  auto& s = Seq(Core());
  TweenInternal::PlaceCallback(s, std::isfinite(atPosition) && atPosition > 0 ? atPosition : 0, std::move(callback));
  return *this;
}

Sequence& Sequence::AppendInterval(float interval) {
  auto& s = Seq(Core());
  TweenInternal::CheckEditable(s);
  // Only the duration grows; an interval that is not finite and positive is ignored.
  if (std::isfinite(interval) && interval > 0) s.duration += interval;
  return *this;
}

Sequence& Sequence::PrependInterval(float interval) {
  auto& s = Seq(Core());
  TweenInternal::CheckEditable(s);
  if (std::isfinite(interval) && interval > 0) TweenInternal::ShiftAll(s, interval);
  return *this;
}

void Sequence::ManualUpdate(float deltaSeconds) {
  // An empty handle is ignored here, whereas the building methods throw.
  if (auto* c = Core()) TweenInternal::AdvanceManually(*c, deltaSeconds);
}

}  // namespace Engine
