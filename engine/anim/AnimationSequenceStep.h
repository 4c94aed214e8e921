#pragma once
// A designer's step of an animation sequence built in code (sounds, vibrations): it adds itself to
// the animation's sequence, with a delay and a flow setting, joined to the step before it
// (running alongside) or appended after it.
//
//   step.delay = 0.2f;
//   step.flow = AnimationSequenceStep::Flow::Join;
//   step.AddTweenToSequence(sequence);
#include <string>
#include <vector>

#include "engine/anim/Sequence.h"

namespace Engine {

class AnimationSequenceStep {
 public:
  enum class Flow { Append = 0, Join = 1 };

  virtual ~AnimationSequenceStep() = default;
  virtual void AddTweenToSequence(Sequence& sequence) = 0;
  virtual void ResetToInitialState() = 0;
  virtual std::string DisplayName() const = 0;

  float delay = 0;
  Flow flow = Flow::Append;

 protected:
  // A new sub-sequence with every callback inserted at the step's delay (in list order), joined to
  // or appended after `sequence` by the flow setting.
  void PlaceCallbacks(Sequence& sequence, const std::vector<TweenCallback>& callbacks) const;
};

}  // namespace Engine
