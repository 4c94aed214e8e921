/*
 * Groups the callbacks in a sub-sequence, so their delay counts from where the flow setting places
 * it, not from the outer sequence's start.
 */
#include "engine/anim/AnimationSequenceStep.h"

#include "engine/anim/Tweening.h"

namespace Engine {

void AnimationSequenceStep::PlaceCallbacks(Sequence& sequence, const std::vector<TweenCallback>& callbacks) const {
  Sequence steps = Tweening::Sequence();
  for (const auto& callback : callbacks) steps.InsertCallback(delay, callback);
  if (flow == Flow::Join) {
    sequence.Join(steps);
  } else {
    sequence.Append(steps);
  }
}

}  // namespace Engine
