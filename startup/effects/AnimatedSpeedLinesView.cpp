/*
 * Runs one tween sequence per shape and advances it by hand. Start sizes the run table before Play
 * writes into it, Update feeds each run its scaled frame time, and completion calls Play again for
 * the same slot. Destruction kills the runs before dropping them.
 */
#include "startup/effects/AnimatedSpeedLinesView.h"

#include "startup/effects/SpeedLines.h"
#include "engine/anim/Tweening.h"
#include "engine/core/Runtime.h"

namespace VNT::Effects {

void AnimatedSpeedLinesView::Start() {
  _runs.assign(_shapeSequences.size(), Run{});
  for (std::size_t i = 0; i < _shapeSequences.size(); ++i) Play(i);
}

void AnimatedSpeedLinesView::Play(std::size_t index) {
  const auto& shape = _shapeSequences[index];
  if (!shape) return;
  auto sequence = shape->GenerateSequence();
  // The delay is part of the sequence, so the time scale applies to it too: 2 seconds at scale 2
  // pass in 1.
  sequence.PrependInterval(RandomIn({_delayMin, _delayMax}));
  sequence.SetUpdate(Engine::UpdateType::Manual);
  sequence.SetAutoKill(true);
  std::weak_ptr<AnimatedSpeedLinesView> weak = SharedAs<AnimatedSpeedLinesView>();
  sequence.OnComplete([weak, index] {
    if (auto self = weak.lock()) self->Play(index);
  });
  sequence.Play();
  _runs[index] = Run{sequence, RandomIn({_timeScaleMin, _timeScaleMax})};
}

void AnimatedSpeedLinesView::Update() {
  const float delta = Engine::Time::deltaTime();
  for (std::size_t i = 0; i < _runs.size(); ++i) {
    auto run = _runs[i];  // a completion replaces the entry while it is advanced
    run.sequence.ManualUpdate(delta * run.timeScale);
  }
}

void AnimatedSpeedLinesView::OnDestroy() {
  for (auto& run : _runs) run.sequence.Kill();
  _runs.clear();
  Orvex::UI::UIView::OnDestroy();
}

}  // namespace VNT::Effects
