#include "engine/anim/Tweening.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/anim/SequenceCore.h"
#include "engine/base/Console.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace TweenInternal {
namespace {

// The engine's list of top-level tweens, in the order they were made.
struct TweenList {
  std::vector<std::shared_ptr<TweenCore>> tweens;
  int updating = 0;  // nesting depth: ManualUpdate may run inside a tween's callback
  bool needsCompaction = false;
  Runtime* attachedTo = nullptr;
  int tweenersCapacity = 200, sequencesCapacity = 50;
};

TweenList* g_list = nullptr;
bool g_quitHooked = false;

void ResetAll() {
  if (!g_list) return;
  for (auto& t : g_list->tweens) {
    t->active = false;
    t->ReleaseResources();
  }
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
    return core.MoveTo(to, fire, rewind);
  } catch (...) {
    Console::LogException(std::current_exception());
    core.Kill();
    return false;
  }
}

void AdvanceOne(TweenCore& t, double step) {
  if (!t.backwards) {
    if (t.complete) return;
    if (!t.delayComplete) {
      t.elapsedDelay += step;
      if (t.elapsedDelay + kTimeEpsilon < t.delay) return;
      step = std::max(0.0, t.elapsedDelay - t.delay);
      t.elapsedDelay = t.delay;
      t.delayComplete = true;
    }
    if (!Guarded(t, t.FullPosition() + step, true)) return;
    if (t.complete) {
      if (t.autoKill) t.Kill();
      else t.playing = false;
    }
  } else {
    double to = t.FullPosition() - step;
    if (!Guarded(t, std::max(0.0, to), true, to <= 0)) return;
    if (to <= 0) {
      t.playing = false;
      if (t.x()) TweenCore::SafeCall(t.x()->onRewind);
    }
  }
}

void Advance(UpdateType type, double dt, double udt) {
  if (!g_list) return;
  TweenList& list = *g_list;
  ++list.updating;
  const size_t count = list.tweens.size();
  for (size_t i = 0; i < count; ++i) {
    TweenCore* t = list.tweens[i].get();  // the list keeps it alive until compaction
    if (!t->active || t->parent || t->updateType != type) continue;
    if (t->IsLinkOrTargetGone()) {
      t->Kill();
      continue;
    }
    if (!t->playing) continue;
    double step = t->independentUpdate ? udt : dt;
    if (step < 0) continue;
    AdvanceOne(*t, step);
  }
  if (--list.updating > 0 || !list.needsCompaction) return;
  // Only here, with no callback of theirs running, do killed tweens let go of their callbacks,
  // which may hold their own handles.
  list.needsCompaction = false;
  std::erase_if(list.tweens, [](const std::shared_ptr<TweenCore>& t) {
    if (t->parent) return true;
    if (t->active) return false;
    t->ReleaseResources();
    return true;
  });
}

template <class F>
int ForEach(F&& match, const std::function<void(TweenCore&)>& action) {
  if (!g_list) return 0;
  std::vector<std::shared_ptr<TweenCore>> found;
  for (auto& t : g_list->tweens)
    if (t->active && !t->parent && match(*t)) found.push_back(t);
  for (auto& t : found) action(*t);
  return static_cast<int>(found.size());
}

void KillCore(TweenCore& t, bool complete) {
  if (complete) {
    try {
      t.CompleteNow();
    } catch (...) {
      Console::LogException(std::current_exception());
    }
  }
  t.Kill();
}

}  // namespace

void MarkKilled(TweenCore&) {
  if (g_list) g_list->needsCompaction = true;
}

void Register(const std::shared_ptr<TweenCore>& core) { List().tweens.push_back(core); }

void ApplyDefaults(TweenCore& core) {
  core.ease = core.isSequence ? Ease::Linear : Tweening::defaultEaseType;
  core.overshoot = Tweening::defaultEaseOvershootOrAmplitude;
  core.period = Tweening::defaultEasePeriod;
  core.autoKill = Tweening::defaultAutoKill;
  core.loopType = Tweening::defaultLoopType;
}

void BindTarget(TweenCore& core, const void* target, const Object* object) {
  core.target = target;
  // Only objects owned by shared pointers can be watched; others are the caller's to keep alive.
  if (object && !object->weak_from_this().expired()) {
    core.X().targetObject = object->weak_from_this();
    core.targetObjectRaw = object;
  }
}

bool GuardedMove(TweenCore& core, double to, bool fire, bool rewind) { return Guarded(core, to, fire, rewind); }
void GuardedComplete(TweenCore& core) {
  try {
    core.CompleteNow();
  } catch (...) {
    Console::LogException(std::current_exception());
    core.Kill();
  }
}
void AdvanceManually(TweenCore& core, double step) {
  if (core.active && !core.parent && core.playing) AdvanceOne(core, step);
}

}  // namespace TweenInternal

namespace Tweening {
using namespace TweenInternal;

void Init() { List(); }

void SetTweensCapacity(int tweeners, int sequences) {
  auto& list = List();
  list.tweenersCapacity = tweeners;
  list.sequencesCapacity = sequences;
  list.tweens.reserve(static_cast<size_t>(std::max(0, tweeners) + std::max(0, sequences)));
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
  auto core = std::make_shared<SequenceCore>();
  ApplyDefaults(*core);
  Register(core);
  return TweenAccess::MakeSequence(std::move(core));
}

int Kill(const void* target, bool complete) {
  return ForEach([target](TweenCore& t) { return t.target == target; },
                 [complete](TweenCore& t) { KillCore(t, complete); });
}
int KillById(const std::string& id, bool complete) {
  return ForEach([&id](TweenCore& t) { return t.x() && t.x()->hasStringId && t.x()->stringId == id; },
                 [complete](TweenCore& t) { KillCore(t, complete); });
}
int KillById(std::int64_t id, bool complete) {
  return ForEach([id](TweenCore& t) { return t.x() && t.x()->hasNumberId && t.x()->numberId == id; },
                 [complete](TweenCore& t) { KillCore(t, complete); });
}
int KillAll(bool complete) {
  return ForEach([](TweenCore&) { return true; }, [complete](TweenCore& t) { KillCore(t, complete); });
}
int Complete(const void* target) {
  return ForEach([target](TweenCore& t) { return t.target == target; }, [](TweenCore& t) { GuardedComplete(t); });
}
int Pause(const void* target) {
  return ForEach([target](TweenCore& t) { return t.target == target && t.playing; },
                 [](TweenCore& t) { t.playing = false; });
}
int Play(const void* target) {
  return ForEach([target](TweenCore& t) { return t.target == target && !t.playing && !t.complete; },
                 [](TweenCore& t) { t.playing = true; });
}
bool IsTweening(const void* target, bool alsoCheckIfIsPlaying) {
  return ForEach([&](TweenCore& t) { return t.target == target && (!alsoCheckIfIsPlaying || t.playing); },
                 [](TweenCore&) {}) > 0;
}
int TotalActiveTweens() {
  return ForEach([](TweenCore&) { return true; }, [](TweenCore&) {});
}
int TotalPlayingTweens() {
  return ForEach([](TweenCore& t) { return t.playing; }, [](TweenCore&) {});
}

void ManualUpdate(float deltaTime, float unscaledDeltaTime) {
  List();
  Advance(UpdateType::Manual, deltaTime, unscaledDeltaTime);
}

}  // namespace Tweening
}  // namespace Engine
