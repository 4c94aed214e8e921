/*
 * Turns the step definition and the bound targets into tween sequences and keeps one as the
 * controller's own playback. Calls that start or seek it go through EnsurePlayback, which builds a
 * sequence only when none is active, while GenerateSequence hands out separate ones. The
 * completion callback of the latest play call waits in pendingCompletion_ until the playback's
 * complete or rewind handler takes it.
 */
#include "engine/anim/AnimationSequenceController.h"

#include "engine/base/Console.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Weak, so that callbacks stored in a sequence can check whether the controller still exists
// without playback_ keeping its own owner alive.
std::weak_ptr<AnimationSequenceController> AnimationSequenceController::Self() {
  // Components are always owned by their object through a shared pointer.
  return std::static_pointer_cast<AnimationSequenceController>(
      std::const_pointer_cast<Object>(static_cast<const Object&>(*this).shared_from_this()));
}

Sequence AnimationSequenceController::Build() {
  auto self = Self();
  Sequence sequence = BuildAnimationSequence(
      definition_,
      [this](const AnimationStep& step, size_t index) -> Tween {
        auto found = targets_.find(step.target);
        if (found != targets_.end()) return found->second(step);
        Console::LogError("Animation step " + std::to_string(index) + " names the unbound target \"" + step.target +
                              "\".",
                          this);
        return {};
      },
      [self](const std::string& name) {
        if (auto controller = self.lock()) controller->stepEvent_.Raise(name);
      });
  // The class has two bases, so the interface pointer can differ in address from the component
  // pointer; the cast fixes which one identifies the target.
  sequence.SetTarget(static_cast<const IAnimationSequenceController*>(this));
  if (auto* owner = GetGameObject()) sequence.SetLink(*owner);
  return sequence;
}

Sequence AnimationSequenceController::GenerateSequence() { return Build(); }

Sequence& AnimationSequenceController::EnsurePlayback() {
  if (!playback_.IsActive()) {
    playback_ = Build();
    // Auto-kill is off so that a finished playback can still be reversed, rewound or sought.
    playback_.SetAutoKill(false);
    // The completion of the current call runs once, when the playback reaches its end or start.
    auto finish = [self = Self()] {
      auto controller = self.lock();
      if (!controller) return;
      // Taken out and cleared before the call, because the callback may start another play whose
      // own completion must not be wiped afterwards.
      auto callback = std::move(controller->pendingCompletion_);
      controller->pendingCompletion_ = nullptr;
      if (callback) callback();
    };
    playback_.OnComplete(finish);
    playback_.OnRewind(finish);
    playback_.OnUpdate([self = Self()] {
      if (auto controller = self.lock()) controller->progressEvent_.Raise(controller->GetProgress());
    });
  }
  return playback_;
}

void AnimationSequenceController::Play(TweenCallback onComplete) {
  // Killing first forces a new build, so changed definitions and bindings take effect here;
  // PlayForward and PlayBackwards reuse an active playback as it was built.
  playback_.Kill();
  pendingCompletion_ = std::move(onComplete);
  EnsurePlayback().Play();
}

void AnimationSequenceController::PlayForward(bool resetFirst, TweenCallback onComplete) {
  // Read before EnsurePlayback, which would hide whether the playback is new; a new one needs no
  // rewind.
  bool fresh = !playback_.IsActive();
  auto& playback = EnsurePlayback();
  pendingCompletion_ = std::move(onComplete);
  if (resetFirst && !fresh) playback.Rewind();
  playback.PlayForward();
}

void AnimationSequenceController::PlayBackwards(bool completeFirst, TweenCallback onComplete) {
  auto& playback = EnsurePlayback();
  if (completeFirst) {
    // Jumping to the end can fire the completion handler, so the old callback is dropped first and
    // the new one stored only after the jump.
    pendingCompletion_ = nullptr;
    playback.Goto(playback.Duration());
  }
  pendingCompletion_ = std::move(onComplete);
  playback.PlayBackwards();
}

void AnimationSequenceController::Pause() { playback_.Pause(); }

void AnimationSequenceController::Resume() { playback_.Play(); }

void AnimationSequenceController::Complete() { playback_.Complete(); }

void AnimationSequenceController::Kill(bool complete) {
  if (!playback_.IsActive()) return;
  // Runs before pendingCompletion_ is cleared, so a completing kill can still deliver the
  // callback.
  playback_.Kill(complete);
  playback_ = Sequence();
  pendingCompletion_ = nullptr;
}

bool AnimationSequenceController::IsPlaying() const { return playback_.IsPlaying(); }

float AnimationSequenceController::GetProgress() const {
  return playback_.IsActive() ? playback_.ElapsedPercentage() : 0.0f;
}

void AnimationSequenceController::SetProgress(float progress) {
  auto& playback = EnsurePlayback();
  float duration = playback.Duration();
  // An infinite duration cannot be scaled, as INFINITY times 0 is NaN, so Duration(false) serves
  // as the base instead.
  if (duration == INFINITY) duration = playback.Duration(false);
  playback.Goto(duration * std::clamp(progress, 0.0f, 1.0f));
}

void AnimationSequenceController::OnDestroy() {
  // The link made in Build follows the owning object; this kill also covers the component being
  // destroyed alone.
  playback_.Kill();
  pendingCompletion_ = nullptr;
}

}  // namespace Engine
