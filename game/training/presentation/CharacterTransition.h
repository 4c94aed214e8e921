#pragma once
// What the screen transitions ask of training screens: the coach character's own appear and
// disappear timelines, played alongside the screen's own. The two controllers they come from are
// set in the screen's template; setting them in code does nothing while the game runs.
#include <memory>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"

namespace VNT::Training {

class ICharacterViewControllerTransition {
 public:
  virtual ~ICharacterViewControllerTransition() = default;
  virtual Engine::Sequence GenerateCharacterAppear() = 0;
  virtual Engine::Sequence GenerateCharacterDisappear() = 0;
  virtual void SetCharacterTransition(std::shared_ptr<Engine::IAnimationSequenceController> appear,
                                      std::shared_ptr<Engine::IAnimationSequenceController> disappear) = 0;
};

}  // namespace VNT::Training
