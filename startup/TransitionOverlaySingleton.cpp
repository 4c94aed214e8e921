/*
 * Gives both transitions a sequence, falling back to an empty one.
 */
#include "startup/TransitionOverlaySingleton.h"

#include "engine/anim/Tweening.h"

namespace VNT::Startup {

Engine::Sequence TransitionOverlaySingleton::Generate(const std::shared_ptr<Engine::IAnimationSequenceController>& controller) {
  if (controller) {
    Engine::Sequence sequence = controller->GenerateSequence();
    // An inactive sequence is dropped in favour of the new one below.
    if (sequence.IsActive()) return sequence;
  }
  return Engine::Tweening::Sequence();
}

}  // namespace VNT::Startup
