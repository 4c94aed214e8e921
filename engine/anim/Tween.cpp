#include "engine/anim/Tween.h"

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

namespace {

// Settings take effect from the next step; start values (relative) are read only once, at the start.
TweenCore* Editable(const std::shared_ptr<TweenCore>& core) {
  if (!core || !core->active) return nullptr;
  return core.get();
}

// Tweens that a caller may control: alive and not driven by a sequence.
TweenCore* Controllable(const std::shared_ptr<TweenCore>& core) {
  if (!core || !core->active || core->parent) return nullptr;
  return core.get();
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
  if (auto* c = Editable(core_)) {
    c->ease = ease;
    c->curve = nullptr;
  }
  return *this;
}
Tween& Tween::SetEase(Ease ease, float overshoot) {
  if (auto* c = Editable(core_)) {
    c->ease = ease;
    c->overshoot = overshoot;
    c->curve = nullptr;
  }
  return *this;
}
Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
  if (auto* c = Editable(core_)) {
    c->ease = ease;
    c->overshoot = amplitude;
    c->period = period;
    c->curve = nullptr;
  }
  return *this;
}
Tween& Tween::SetEase(AnimationCurve curve) {
  if (auto* c = Editable(core_)) {
    c->X().curve = std::make_shared<const AnimationCurve>(std::move(curve));
    c->curve = c->X().curve.get();
  }
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  if (auto* c = Editable(core_)) {
    c->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    if (!c->startupDone) {
      c->delayComplete = false;
      c->elapsedDelay = 0;
    }
  }
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType loopType) {
  if (auto* c = Editable(core_)) {
    c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    c->loopType = loopType;
  }
  return *this;
}
Tween& Tween::SetRelative(bool isRelative) {
  if (auto* c = Editable(core_)) {
    if (c->startupDone) throw InvalidOperationException("A tween cannot be made relative after it has started.");
    c->isRelative = isRelative;
  }
  return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
  if (core_ && core_->active) core_->autoKill = autoKill;
  return *this;
}
Tween& Tween::SetUpdate(bool isIndependentUpdate) {
  if (core_ && core_->active) core_->independentUpdate = isIndependentUpdate;
  return *this;
}
Tween& Tween::SetUpdate(UpdateType updateType, bool isIndependentUpdate) {
  if (core_ && core_->active) {
    core_->updateType = updateType;
    core_->independentUpdate = isIndependentUpdate;
  }
  return *this;
}
Tween& Tween::SetLink(const Object& object) {
  // An object not owned by a shared pointer cannot be watched: the link is then its flag alone.
  if (core_ && core_->active) {
    auto& x = core_->X();
    x.link = object.weak_from_this();
    x.linkWeak = !x.link.expired();
    core_->linkRaw = &object;
  }
  return *this;
}
Tween& Tween::SetTarget(const void* target) {
  if (core_ && core_->active) core_->target = target;
  return *this;
}
Tween& Tween::SetId(std::string id) {
  if (core_ && core_->active) {
    core_->X().stringId = std::move(id);
    core_->X().hasStringId = true;
  }
  return *this;
}
Tween& Tween::SetId(std::int64_t id) {
  if (core_ && core_->active) {
    core_->X().numberId = id;
    core_->X().hasNumberId = true;
  }
  return *this;
}

Tween& Tween::OnStart(TweenCallback callback) {
  if (core_ && core_->active) core_->X().onStart = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(TweenCallback callback) {
  if (core_ && core_->active) {
    core_->hasOnUpdate = static_cast<bool>(callback);
    core_->X().onUpdate = std::move(callback);
  }
  return *this;
}
Tween& Tween::OnStepComplete(TweenCallback callback) {
  if (core_ && core_->active) core_->X().onStepComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnComplete(TweenCallback callback) {
  if (core_ && core_->active) {
    core_->X().onComplete.clear();
    if (callback) AddOnComplete(std::move(callback));
  }
  return *this;
}
Tween& Tween::OnKill(TweenCallback callback) {
  if (core_ && core_->active) core_->X().onKill = std::move(callback);
  return *this;
}
Tween& Tween::OnRewind(TweenCallback callback) {
  if (core_ && core_->active) core_->X().onRewind = std::move(callback);
  return *this;
}
Tween::CallbackToken Tween::AddOnComplete(TweenCallback callback) {
  if (!core_ || !core_->active || !callback) return 0;
  auto token = ++core_->X().lastCallbackToken;
  core_->X().onComplete.emplace_back(token, std::make_shared<TweenCallback>(std::move(callback)));
  return token;
}
void Tween::RemoveOnComplete(CallbackToken token) {
  if (!core_) return;
  std::erase_if(core_->X().onComplete, [token](const auto& entry) { return entry.first == token; });
}

void Tween::Play() {
  if (auto* c = Controllable(core_)) {
    if (c->complete && !c->backwards) return;
    c->playing = true;
  }
}
void Tween::Pause() {
  if (auto* c = Controllable(core_)) c->playing = false;
}
void Tween::TogglePause() {
  if (auto* c = Controllable(core_)) {
    if (c->playing) c->playing = false;
    else Play();
  }
}
void Tween::PlayForward() {
  if (auto* c = Controllable(core_)) {
    c->backwards = false;
    if (!c->complete) c->playing = true;
  }
}
void Tween::PlayBackwards() {
  if (auto* c = Controllable(core_)) {
    c->backwards = true;
    if (c->startupDone && c->FullPosition() > 0) c->playing = true;
  }
}
void Tween::Rewind(bool includeDelay) {
  if (auto* c = Controllable(core_)) {
    c->playing = false;
    c->backwards = false;
    if (includeDelay) {
      c->elapsedDelay = 0;
      c->delayComplete = c->delay <= 0;
    }
    if (c->startupDone) TweenInternal::GuardedMove(*c, 0, false, true);
  }
}
void Tween::Restart(bool includeDelay) {
  if (auto* c = Controllable(core_)) {
    Rewind(includeDelay);
    if (c->active) c->playing = true;
  }
}
void Tween::Complete() {
  if (auto* c = Controllable(core_)) TweenInternal::GuardedComplete(*c);
}
void Tween::Kill(bool complete) {
  if (auto* c = Controllable(core_)) {
    if (complete) TweenInternal::GuardedComplete(*c);
    c->Kill();
  }
}
void Tween::Goto(float to, bool andPlay) {
  if (auto* c = Controllable(core_)) {
    if (c->IsLinkOrTargetGone()) {
      c->Kill();
      return;
    }
    c->delayComplete = true;
    c->elapsedDelay = c->delay;
    if (!TweenInternal::GuardedMove(*c, to, true, false)) return;
    c->playing = andPlay && !(c->complete && !c->backwards);
    if (andPlay && c->complete && c->autoKill && !c->backwards) c->Kill();
  }
}

bool Tween::IsActive() const { return core_ && core_->active; }
bool Tween::IsPlaying() const { return core_ && core_->active && core_->playing; }
bool Tween::IsComplete() const { return core_ && core_->complete; }
bool Tween::IsBackwards() const { return core_ && core_->backwards; }
float Tween::Duration(bool includeLoops) const {
  if (!core_) return 0;
  return static_cast<float>(includeLoops ? core_->FullDuration() : core_->duration);
}
float Tween::Elapsed(bool includeLoops) const {
  if (!core_) return 0;
  return static_cast<float>(includeLoops ? core_->FullPosition() : core_->position);
}
float Tween::ElapsedPercentage(bool includeLoops) const {
  if (!core_) return 0;
  const auto& c = *core_;
  if (c.duration <= 0) return c.complete ? 1.0f : 0.0f;
  if (includeLoops && !c.Endless()) return static_cast<float>(c.FullPosition() / c.FullDuration());
  return static_cast<float>(c.position / c.duration);
}
int Tween::CompletedLoops() const { return core_ ? core_->CompletedLoops() : 0; }
int Tween::Loops() const { return core_ ? core_->loops : 0; }
float Tween::Delay() const { return core_ ? static_cast<float>(core_->delay) : 0; }
const void* Tween::Target() const { return core_ ? core_->target : nullptr; }

}  // namespace Engine
