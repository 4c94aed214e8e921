/*
 * Each call only starts its own sequence; neither one stops the other or waits for an end.
 */
#include "shell/session/SessionCurtainTransitionAnimation.h"

namespace VNT::Shell {

void SessionCurtainTransitionAnimation::Appear() {
  if (_appearSequence) _appearSequence->Play();
}

void SessionCurtainTransitionAnimation::Disappear() {
  if (_disappearSequence) _disappearSequence->Play();
}

}  // namespace VNT::Shell
