#include "engine/anim/AnimationSequenceController.h"

#include "engine/base/Console.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {

std::weak_ptr<AnimationSequenceController> AnimationSequenceController::Self() {
  // Components are always owned by their object through a shared pointer.
  return std::static_pointer_cast<AnimationSequenceController>(
      std::const_pointer_cast<Object>(static_cast<const Object&>(*this).shared_from_this()));
}

Sequence AnimationSequenceController::Build() {
  Sequence sequence = Tweening::Sequence();
  sequence.Pause();
  for (size_t i = 0; i < definition_.steps.size(); ++i) {
    const AnimationStep& step = definition_.steps[i];
    Tween piece;
    TweenCallback callback;
    float span = step.delay + step.duration * static_cast<float>(step.loops > 0 ? step.loops : 1);
    switch (step.kind) {
      case AnimationStep::Kind::Tween: {
        auto found = targets_.find(step.target);
        if (found == targets_.end()) {
          Console::LogError("Animation step " + std::to_string(i) + " names the unbound target \"" + step.target +
                                "\".",
                            this);
          break;
        }
        piece = found->second(step);
        if (piece) {
          piece.SetEase(step.ease).SetDelay(step.delay).SetLoops(step.loops, step.loopType);
        }
        break;
      }
      case AnimationStep::Kind::Callback: {
        std::string name = step.target;
        callback = [self = Self(), name] {
          if (auto controller = self.lock()) controller->stepEvent_.Raise(name);
        };
        break;
      }
      case AnimationStep::Kind::Interval: break;
    }
    // Steps without a tween hold their time with an empty tween, so joins and appends keep their places.
    if (!piece && !callback) {
      piece = Tweening::To<float>([] { return 0.0f; }, [](float) {}, 0, span > 0 ? span : 0).SetEase(Ease::Linear);
    }
    if (callback) {
      if (step.placement == AnimationStep::Placement::Insert) sequence.InsertCallback(step.at, callback);
      else sequence.AppendCallback(callback);
      continue;
    }
    switch (step.placement) {
      case AnimationStep::Placement::Append: sequence.Append(piece); break;
      case AnimationStep::Placement::Join: sequence.Join(piece); break;
      case AnimationStep::Placement::Insert: sequence.Insert(step.at, piece); break;
    }
  }
  sequence.SetLoops(definition_.loops, definition_.loopType)
      .SetDelay(definition_.delay)
      .SetUpdate(definition_.updateIndependent)
      .SetTarget(static_cast<const IAnimationSequenceController*>(this));
  if (auto* owner = GetGameObject()) sequence.SetLink(*owner);
  return sequence;
}

Sequence AnimationSequenceController::GenerateSequence() { return Build(); }

Sequence& AnimationSequenceController::EnsurePlayback() {
  if (!playback_.IsActive()) {
    playback_ = Build();
    playback_.SetAutoKill(false);
    // The completion of the current call runs once, when the playback reaches its end or start.
    auto finish = [self = Self()] {
      auto controller = self.lock();
      if (!controller) return;
      auto callback = std::move(controller->pendingCompletion_);
      controller->pendingCompletion_ = nullptr;
      if (callback) callback();
    };
    playback_.OnComplete(finish);
    playback_.OnRewind(finish);
  }
  return playback_;
}

void AnimationSequenceController::Play(TweenCallback onComplete) {
  playback_.Kill();
  pendingCompletion_ = std::move(onComplete);
  EnsurePlayback().Play();
}

void AnimationSequenceController::PlayForward(bool resetFirst, TweenCallback onComplete) {
  bool fresh = !playback_.IsActive();
  auto& playback = EnsurePlayback();
  pendingCompletion_ = std::move(onComplete);
  if (resetFirst && !fresh) playback.Rewind();
  playback.PlayForward();
}

void AnimationSequenceController::PlayBackwards(bool completeFirst, TweenCallback onComplete) {
  auto& playback = EnsurePlayback();
  if (completeFirst) {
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
  if (duration == INFINITY) duration = playback.Duration(false);
  playback.Goto(duration * std::clamp(progress, 0.0f, 1.0f));
}

void AnimationSequenceController::OnDestroy() {
  playback_.Kill();
  pendingCompletion_ = nullptr;
}

}  // namespace Engine
