/*
 * Resolves a handle's slot and generation to its record in the tween pool, then changes or reads
 * that record. Settings reach an active tween even inside a sequence, while controls skip nested
 * ones; on a default or killed handle both do nothing. Queries also answer from a killed tween's
 * record, which stays in place as long as a handle counts itself on the slot. Controls that may
 * run callbacks hold a BusyScope, so the record they work on is not recycled under them.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/TweenCore.h"
#include "engine/base/Exceptions.h"

namespace Engine {
namespace TweenInternal {
bool GuardedMove(TweenCore& core, double to, bool fire, bool rewind);
void GuardedComplete(TweenCore& core);
}  // namespace TweenInternal

using TweenInternal::TweenCore;
using TweenInternal::X;

namespace {

// Settings take effect from the next step; start values (relative) are read only once, at the start.
TweenCore* Editable(TweenCore* core) {
  if (!core || !core->active) return nullptr;
  // The sequence's cursor may already have passed this child, so the sequence must be told to walk
  // its items again.
  if (core->parent != TweenInternal::kNoSlot) TweenInternal::ChildEdited(*core);
  return core;
}

// Tweens that a caller may control: alive and not driven by a sequence.
TweenCore* Controllable(TweenCore* core) {
  return core && core->active && core->parent == TweenInternal::kNoSlot ? core : nullptr;
}

}  // namespace

Tween::Tween(std::uint32_t slot, std::uint32_t generation) noexcept : slot_(slot), generation_(generation) {
  TweenInternal::AddRef(slot_, generation_);
}
Tween::Tween(const Tween& other) noexcept : slot_(other.slot_), generation_(other.generation_) {
  if (slot_ != kNone) TweenInternal::AddRef(slot_, generation_);
}
// The count moves along with the slot; clearing the source keeps its destructor from dropping that
// count.
Tween::Tween(Tween&& other) noexcept : slot_(other.slot_), generation_(other.generation_) { other.slot_ = kNone; }
Tween& Tween::operator=(const Tween& other) noexcept {
  if (this != &other) {
    // Count the new one first: both may name one slot whose last count this handle holds.
    if (other.slot_ != kNone) TweenInternal::AddRef(other.slot_, other.generation_);
    const auto slot = slot_, generation = generation_;
    slot_ = other.slot_;
    generation_ = other.generation_;
    if (slot != kNone) TweenInternal::Unref(slot, generation);
  }
  return *this;
}
Tween& Tween::operator=(Tween&& other) noexcept {
  if (this != &other) {
    // No count is added here. If both handles name one tween with count 2, the Unref below leaves
    // 1, held by this handle.
    const auto slot = slot_, generation = generation_;
    slot_ = other.slot_;
    generation_ = other.generation_;
    other.slot_ = kNone;
    if (slot != kNone) TweenInternal::Unref(slot, generation);
  }
  return *this;
}
// Dropping the last handle does not stop a tween: the pool takes the slot back only once the
// record is no longer live.
Tween::~Tween() {
  if (slot_ != kNone) TweenInternal::Unref(slot_, generation_);
}
TweenCore* Tween::Core() const noexcept {
  return slot_ == kNone ? nullptr : TweenInternal::Find(slot_, generation_);
}

Tween& Tween::SetEase(Ease ease) {
  if (auto* c = Editable(Core())) {
    c->SetEase(ease);
    // EasedFraction prefers a curve while this flag is set, so a named ease has to clear it.
    c->hasCurve = false;
  }
  return *this;
}
Tween& Tween::SetEase(Ease ease, float overshoot) {
  if (auto* c = Editable(Core())) {
    c->SetEase(ease);
    c->overshoot = overshoot;
    c->hasCurve = false;
  }
  return *this;
}
Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
  if (auto* c = Editable(Core())) {
    c->SetEase(ease);
    // The amplitude shares the overshoot field.
    c->overshoot = amplitude;
    c->period = period;
    c->hasCurve = false;
  }
  return *this;
}
// The curve is read across its own key times: with keys from 0 to 2, halfway through a loop reads
// it at time 1.
Tween& Tween::SetEase(AnimationCurve curve) {
  if (auto* c = Editable(Core())) {
    X(*c).curve = std::move(curve);
    c->hasCurve = true;
  }
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  if (auto* c = Editable(Core())) {
    c->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    // Before the start, a new delay is waited in full: after 0.4 s of a 1 s delay, setting 2 waits
    // 2 s more. After the start just the number changes, for a later rewind that includes the
    // delay.
    if (!c->startupDone) {
      c->delayComplete = false;
      X(*c).elapsedDelay = 0;
    }
  }
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType loopType) {
  if (auto* c = Editable(Core())) {
    c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    c->loopType = loopType;
  }
  return *this;
}
Tween& Tween::SetRelative(bool isRelative) {
  if (auto* c = Editable(Core())) {
    // Startup has by then turned the stored end value into its final one, so the flag would come
    // too late.
    if (c->startupDone) throw InvalidOperationException("A tween cannot be made relative after it has started.");
    c->isRelative = isRelative;
  }
  return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
  if (auto* c = Editable(Core())) c->autoKill = autoKill;
  return *this;
}
Tween& Tween::SetUpdate(bool isIndependentUpdate) {
  if (auto* c = Editable(Core())) c->independentUpdate = isIndependentUpdate;
  return *this;
}
Tween& Tween::SetUpdate(UpdateType updateType, bool isIndependentUpdate) {
  if (auto* c = Editable(Core())) {
    c->updateType = updateType;
    c->independentUpdate = isIndependentUpdate;
  }
  return *this;
}
Tween& Tween::SetLink(const Object& object) {
  // An object not owned by a shared pointer cannot be watched: the link is then its flag alone.
  if (auto* c = Editable(Core())) {
    auto& x = X(*c);
    x.link = object.weak_from_this();
    // A weak pointer that never had an owner also reports expired; this flag tells it from an
    // object that has gone.
    x.linkWeak = !x.link.expired();
    x.linkRaw = &object;
    c->watched = true;
  }
  return *this;
}
Tween& Tween::SetTarget(const void* target) {
  if (auto* c = Editable(Core())) X(*c).target = target;
  return *this;
}
Tween& Tween::SetId(std::string id) {
  if (auto* c = Editable(Core())) {
    X(*c).stringId = std::move(id);
    X(*c).hasStringId = true;
  }
  return *this;
}
Tween& Tween::SetId(std::int64_t id) {
  if (auto* c = Editable(Core())) {
    X(*c).numberId = id;
    // The flag tells an id of 0 from no id. Number and string ids are kept side by side.
    X(*c).hasNumberId = true;
  }
  return *this;
}

Tween& Tween::OnStart(TweenCallback callback) {
  if (auto* c = Editable(Core())) X(*c).onStart = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(TweenCallback callback) {
  if (auto* c = Editable(Core())) {
    // Read before the move below, which leaves the source callback in an unspecified state.
    c->hasOnUpdate = static_cast<bool>(callback);
    X(*c).onUpdate = std::move(callback);
  }
  return *this;
}
Tween& Tween::OnStepComplete(TweenCallback callback) {
  if (auto* c = Editable(Core())) {
    c->hasOnStepComplete = static_cast<bool>(callback);
    X(*c).onStepComplete = std::move(callback);
  }
  return *this;
}
Tween& Tween::OnComplete(TweenCallback callback) {
  if (auto* c = Editable(Core())) {
    // Called from a running completion callback, this merely marks the old entries, and those
    // still due in that round run. The new one is appended beyond the round's count, so it waits
    // for the next completion.
    TweenInternal::RemoveCompletion(*c, [](std::uint64_t) { return true; });
    if (callback) AddOnComplete(std::move(callback));
  }
  return *this;
}
Tween& Tween::OnKill(TweenCallback callback) {
  if (auto* c = Editable(Core())) X(*c).onKill = std::move(callback);
  return *this;
}
Tween& Tween::OnRewind(TweenCallback callback) {
  if (auto* c = Editable(Core())) X(*c).onRewind = std::move(callback);
  return *this;
}
Tween::CallbackToken Tween::AddOnComplete(TweenCallback callback) {
  auto* c = Editable(Core());
  if (!c || !callback) return 0;
  auto& x = X(*c);
  // Tokens start at 1, leaving 0 to mean that nothing was added and to mark removed entries.
  auto token = ++x.lastCallbackToken;
  x.onComplete.emplace_back(token, std::move(callback));
  return token;
}
void Tween::RemoveOnComplete(CallbackToken token) {
  if (auto* c = Core()) TweenInternal::RemoveCompletion(*c, [token](std::uint64_t t) { return t == token; });
}

void Tween::Play() {
  if (auto* c = Controllable(Core())) {
    // A tween finished going forward has nothing left to play; one turned backwards may still
    // leave its end.
    if (c->complete && !c->backwards) return;
    c->playing = true;
  }
}
void Tween::Pause() {
  if (auto* c = Controllable(Core())) c->playing = false;
}
void Tween::TogglePause() {
  if (auto* c = Controllable(Core())) {
    if (c->playing) c->playing = false;
    else Play();
  }
}
void Tween::PlayForward() {
  if (auto* c = Controllable(Core())) {
    c->backwards = false;
    if (!c->complete) c->playing = true;
  }
}
void Tween::PlayBackwards() {
  if (auto* c = Controllable(Core())) {
    c->backwards = true;
    // Before the start or at position 0 there is nothing to play back, so just the direction
    // changes and the playing flag stays as it was.
    if (c->startupDone && c->FullPosition() > 0) c->playing = true;
  }
}
void Tween::Rewind(bool includeDelay) {
  TweenInternal::BusyScope busy;
  if (auto* c = Controllable(Core())) {
    c->playing = false;
    c->backwards = false;
    if (includeDelay) {
      X(*c).elapsedDelay = 0;
      c->delayComplete = c->delay <= 0;
    }
    // An unstarted tween is left alone, since moving it would start it and read its start values
    // too early. The move fires no callbacks.
    if (c->startupDone) TweenInternal::GuardedMove(*c, 0, false, true);
  }
}
void Tween::Restart(bool includeDelay) {
  // Rewind's own scope ends when it returns; this outer one keeps the record valid for the active
  // check after it.
  TweenInternal::BusyScope busy;
  if (auto* c = Controllable(Core())) {
    Rewind(includeDelay);
    if (c->active) c->playing = true;
  }
}
void Tween::Complete() {
  TweenInternal::BusyScope busy;
  if (auto* c = Controllable(Core())) TweenInternal::GuardedComplete(*c);
}
void Tween::Kill(bool complete) {
  TweenInternal::BusyScope busy;
  if (auto* c = Controllable(Core())) {
    if (complete) TweenInternal::GuardedComplete(*c);
    // Completing may already have killed the tween; this call then returns at once, so OnKill does
    // not run twice.
    TweenInternal::Kill(*c);
  }
}
void Tween::Goto(float to, bool andPlay) {
  TweenInternal::BusyScope busy;
  if (auto* c = Controllable(Core())) {
    // Checked before the move, so that nothing is set on a destroyed object.
    if (c->IsLinkOrTargetGone()) {
      TweenInternal::Kill(*c);
      return;
    }
    // The target time excludes the delay, so the delay counts as fully waited.
    c->delayComplete = true;
    X(*c).elapsedDelay = c->delay;
    if (!TweenInternal::GuardedMove(*c, to, true, false)) return;
    // Going forward to 5 s in a 2 s tween lands on its end, so it does not play on even with
    // andPlay.
    c->playing = andPlay && !(c->complete && !c->backwards);
    // With andPlay, reaching the end forward ends an auto-kill tween here; without it the tween
    // stays alive, paused at its end.
    if (andPlay && c->complete && c->autoKill && !c->backwards) TweenInternal::Kill(*c);
  }
}

bool Tween::IsActive() const {
  auto* c = Core();
  return c && c->active;
}
bool Tween::IsPlaying() const {
  auto* c = Core();
  return c && c->active && c->playing;
}
// The active flag is not asked, so a tween that completed and was then auto-killed still answers
// true.
bool Tween::IsComplete() const {
  auto* c = Core();
  return c && c->complete;
}
bool Tween::IsBackwards() const {
  auto* c = Core();
  return c && c->backwards;
}
float Tween::Duration(bool includeLoops) const {
  auto* c = Core();
  if (!c) return 0;
  return static_cast<float>(includeLoops ? c->FullDuration() : c->duration);
}
float Tween::Elapsed(bool includeLoops) const {
  auto* c = Core();
  if (!c) return 0;
  return static_cast<float>(includeLoops ? c->FullPosition() : c->position);
}
// A fraction from 0 to 1. With 3 loops of 2 s, 0.5 s into the second gives 2.5 / 6, about 0.42, or
// 0.25 without loops. An endless tween gives the fraction of its current loop, as its full
// duration is infinite.
float Tween::ElapsedPercentage(bool includeLoops) const {
  auto* core = Core();
  if (!core) return 0;
  const auto& c = *core;
  // A zero-length tween has no time to divide by, so it is either at its start or done.
  if (c.duration <= 0) return c.complete ? 1.0f : 0.0f;
  if (includeLoops && !c.Endless()) return static_cast<float>(c.FullPosition() / c.FullDuration());
  return static_cast<float>(c.position / c.duration);
}
int Tween::CompletedLoops() const {
  auto* c = Core();
  return c ? c->CompletedLoops() : 0;
}
int Tween::Loops() const {
  auto* c = Core();
  return c ? c->loops : 0;
}
float Tween::Delay() const {
  auto* c = Core();
  return c ? static_cast<float>(c->delay) : 0;
}
const void* Tween::Target() const {
  auto* c = Core();
  return c ? X(*c).target : nullptr;
}

}  // namespace Engine
