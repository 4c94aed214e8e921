#include "engine/anim/Tweening.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/base/Console.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace TweenInternal {
namespace {

// The engine's list of top-level tweens in the order they were made: their records, which stay in
// place in the pool's chunks (one load per tween in the frame's pass).
struct TweenList {
  std::vector<TweenCore*> order;
  std::vector<TweenCore*> dropped;  // reused by each compaction
  bool needsCompaction = false;
  Runtime* attachedTo = nullptr;
  int tweenersCapacity = 200, sequencesCapacity = 50;
};

TweenList* g_list = nullptr;
bool g_quitHooked = false;
// Passes, controls and compactions in progress (ManualUpdate may run inside a tween's callback):
// the list is compacted only when the outermost one ends. Kept apart from the list, which a
// control's callback may make.
int g_busy = 0;

void ResetAll() {
  if (!g_list) return;
  // Handles may outlive the engine: their records stay, killed, until the last handle goes.
  std::vector<TweenCore*> order = std::move(g_list->order);
  for (auto* t : order) t->active = false;
  for (auto* t : order)
    if (t->parent == kNoSlot) Release(*t);
  delete g_list;
  g_list = nullptr;
  Tweening::defaultEaseType = Ease::OutQuad;
  Tweening::defaultEaseOvershootOrAmplitude = EaseManager::kDefaultOvershoot;
  Tweening::defaultEasePeriod = 0;
  Tweening::defaultAutoKill = true;
  Tweening::defaultLoopType = LoopType::Restart;
  Tweening::useSafeMode = true;
}

void Advance(UpdateType type, double dt, double udt);

TweenList& List() {
  if (!g_quitHooked) {
    g_quitHooked = true;
    Application::quitting().Add([] { ResetAll(); });
  }
  if (!g_list) g_list = new TweenList();
  if (Runtime::Exists() && g_list->attachedTo != &Runtime::Current()) {
    g_list->attachedTo = &Runtime::Current();
    Runtime::Current().AddFrameHandler(FramePhase::Tweens, [] {
      Advance(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime());
    });
  }
  return *g_list;
}

// Runs a move; a getter or setter that throws kills its tween (safe mode).
bool Guarded(TweenCore& core, double to, bool fire, bool rewind = false) {
  try {
    return MoveTo(core, to, fire, rewind);
  } catch (...) {
    Console::LogException(std::current_exception());
    Kill(core);
    return false;
  }
}

void AdvanceOne(TweenCore& t, double step) {
  if (!t.backwards) {
    if (t.complete) return;
    if (!t.delayComplete) {
      auto& x = X(t);
      x.elapsedDelay += step;
      if (x.elapsedDelay + kTimeEpsilon < t.delay) return;
      step = std::max(0.0, x.elapsedDelay - t.delay);
      x.elapsedDelay = t.delay;
      t.delayComplete = true;
    }
    if (!Guarded(t, t.FullPosition() + step, true)) return;
    if (t.complete) {
      if (t.autoKill) Kill(t);
      else t.playing = false;
    }
  } else {
    double to = t.FullPosition() - step;
    if (!Guarded(t, std::max(0.0, to), true, to <= 0)) return;
    if (to <= 0) {
      t.playing = false;
      SafeCall(X(t).onRewind);
    }
  }
}

// The common step, the same as AdvanceOne → MoveTo for it: a started tween moving forward and
// staying within its loop only sets its value (a sequence moves its items) and calls OnUpdate.
// False when it is not that step.
bool AdvanceWithinLoop(TweenCore& t, double step) {
  if (t.backwards || t.complete || !t.startCalled || !t.delayComplete) return false;
  const double loopStart = t.loopIndex * t.duration;
  const double to = t.FullPosition() + step;
  // Inside the loop means duration > 0, where FullDuration() is infinite or duration × loops.
  if (!(to >= loopStart + kTimeEpsilon && to < loopStart + t.duration - kTimeEpsilon &&
        (t.loops < 0 || to < t.duration * t.loops - kTimeEpsilon)))
    return false;
  t.position = to - loopStart;
  try {
    // Float tweens are most of them: their render is inlined here (the target was just asked).
    if (t.isSequence) SequenceRender(t, t.loopIndex, true, false);
    else if (t.ops == &Typed<float>::kOps) Typed<float>::RenderValue(t);
    else t.ops->render(t);
  } catch (...) {
    Console::LogException(std::current_exception());
    Kill(t);
    return true;
  }
  if (t.active && t.hasOnUpdate) SafeCall(X(t).onUpdate);
  return true;
}

void Compact(TweenList& list) {
  // Only here, with no callback of theirs running, do killed tweens let go of their callbacks,
  // which may hold their own handles. Released after the list is consistent again, and counted
  // as busy: a callback's destructor may make or kill tweens, which the next round picks up.
  ++g_busy;
  while (list.needsCompaction) {
    list.needsCompaction = false;
    auto& dropped = list.dropped;
    dropped.clear();
    std::erase_if(list.order, [&](TweenCore* t) {
      if (t->parent != kNoSlot) return true;  // its sequence holds it now
      if (t->active) return false;
      dropped.push_back(t);
      return true;
    });
    for (std::size_t i = 0; i < dropped.size(); ++i) Release(*dropped[i]);
  }
  --g_busy;
}

void Advance(UpdateType type, double dt, double udt) {
  if (!g_list) return;
  TweenList& list = *g_list;
  ++g_busy;
  const std::size_t count = list.order.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenCore& t = *list.order[i];  // records stay in place while callbacks make tweens
    if (!t.active || t.parent != kNoSlot || t.updateType != type) continue;
    if (t.IsLinkOrTargetGone()) {
      Kill(t);
      continue;
    }
    if (!t.playing) continue;
    const double step = t.independentUpdate ? udt : dt;
    if (step < 0) continue;
    if (!AdvanceWithinLoop(t, step)) AdvanceOne(t, step);
  }
  if (--g_busy > 0 || !list.needsCompaction) return;
  Compact(list);
}

template <class F, class A>
int ForEach(F&& match, A&& action) {
  if (!g_list) return 0;
  BusyScope busy;
  // Matched first, acted on after: an action's callbacks may make or kill tweens. The found
  // tweens are held by handles so that their records stay theirs meanwhile.
  std::vector<Tween> found;
  for (auto* t : g_list->order)
    if (t->active && t->parent == kNoSlot && match(*t)) found.push_back(TweenAccess::Make(*t));
  for (auto& tween : found) action(*TweenAccess::Core(tween));
  return static_cast<int>(found.size());
}

template <class F>
int Count(F&& match) {
  if (!g_list) return 0;
  int n = 0;
  for (const auto* t : g_list->order)
    if (t->active && t->parent == kNoSlot && match(*t)) ++n;
  return n;
}

void KillCore(TweenCore& t, bool complete) {
  if (complete) {
    try {
      CompleteNow(t);
    } catch (...) {
      Console::LogException(std::current_exception());
    }
  }
  Kill(t);
}

}  // namespace

BusyScope::BusyScope() noexcept { ++g_busy; }
BusyScope::~BusyScope() {
  if (--g_busy > 0 || !g_list || !g_list->needsCompaction) return;
  Compact(*g_list);
}

void MarkKilled(TweenCore&) {
  if (g_list) g_list->needsCompaction = true;
}

TweenCore& NewTween(bool sequence) {
  auto& list = List();
  TweenCore& core = Pool().Acquire();
  core.isSequence = sequence;
  core.SetEase(sequence ? Ease::Linear : Tweening::defaultEaseType);
  core.overshoot = Tweening::defaultEaseOvershootOrAmplitude;
  core.period = Tweening::defaultEasePeriod;
  core.autoKill = Tweening::defaultAutoKill;
  core.loopType = Tweening::defaultLoopType;
  list.order.push_back(&core);
  return core;
}

void BindTarget(TweenCore& core, const void* target, const Object* object) {
  auto& x = X(core);
  x.target = target;
  // Only objects owned by shared pointers can be watched; others are the caller's to keep alive.
  if (object && !object->weak_from_this().expired()) {
    x.targetObject = object->weak_from_this();
    x.targetObjectRaw = object;
    core.hasTargetObject = true;
    core.watched = true;
  }
}

bool GuardedMove(TweenCore& core, double to, bool fire, bool rewind) { return Guarded(core, to, fire, rewind); }
void GuardedComplete(TweenCore& core) {
  try {
    CompleteNow(core);
  } catch (...) {
    Console::LogException(std::current_exception());
    Kill(core);
  }
}
void AdvanceManually(TweenCore& core, double step) {
  BusyScope busy;
  if (core.active && core.parent == kNoSlot && core.playing) AdvanceOne(core, step);
}

}  // namespace TweenInternal

namespace Tweening {
using namespace TweenInternal;

void Init() { List(); }

void SetTweensCapacity(int tweeners, int sequences) {
  auto& list = List();
  list.tweenersCapacity = tweeners;
  list.sequencesCapacity = sequences;
  const auto slots = static_cast<std::size_t>(std::max(0, tweeners)) + static_cast<std::size_t>(std::max(0, sequences));
  list.order.reserve(slots);
  Pool().Reserve(slots);
}
int TweenersCapacity() { return List().tweenersCapacity; }
int SequencesCapacity() { return List().sequencesCapacity; }

Tweener<float> ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                       float duration) {
  auto get = getter;
  return To<float>([get] { return get().a; },
                   [getter = std::move(getter), setter = std::move(setter)](float a) {
                     Color c = getter();
                     c.a = a;
                     setter(c);
                   },
                   endAlpha, duration);
}

::Engine::Sequence Sequence() {
  return TweenAccess::MakeSequence(NewTween(true));
}

int Kill(const void* target, bool complete) {
  return ForEach([target](TweenCore& t) { return X(t).target == target; },
                 [complete](TweenCore& t) { KillCore(t, complete); });
}
int KillById(const std::string& id, bool complete) {
  return ForEach([&id](TweenCore& t) { return X(t).hasStringId && X(t).stringId == id; },
                 [complete](TweenCore& t) { KillCore(t, complete); });
}
int KillById(std::int64_t id, bool complete) {
  return ForEach([id](TweenCore& t) { return X(t).hasNumberId && X(t).numberId == id; },
                 [complete](TweenCore& t) { KillCore(t, complete); });
}
int KillAll(bool complete) {
  return ForEach([](TweenCore&) { return true; }, [complete](TweenCore& t) { KillCore(t, complete); });
}
int Complete(const void* target) {
  return ForEach([target](TweenCore& t) { return X(t).target == target; }, [](TweenCore& t) { GuardedComplete(t); });
}
int Pause(const void* target) {
  return ForEach([target](TweenCore& t) { return X(t).target == target && t.playing; },
                 [](TweenCore& t) { t.playing = false; });
}
int Play(const void* target) {
  return ForEach([target](TweenCore& t) { return X(t).target == target && !t.playing && !t.complete; },
                 [](TweenCore& t) { t.playing = true; });
}
bool IsTweening(const void* target, bool alsoCheckIfIsPlaying) {
  return Count([&](const TweenCore& t) { return X(t).target == target && (!alsoCheckIfIsPlaying || t.playing); }) > 0;
}
int TotalActiveTweens() {
  return Count([](const TweenCore&) { return true; });
}
int TotalPlayingTweens() {
  return Count([](const TweenCore& t) { return t.playing; });
}

void ManualUpdate(float deltaTime, float unscaledDeltaTime) {
  List();
  Advance(UpdateType::Manual, deltaTime, unscaledDeltaTime);
}

}  // namespace Tweening
}  // namespace Engine
