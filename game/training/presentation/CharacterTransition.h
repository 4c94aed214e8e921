#pragma once
// What the screen transitions ask of training screens: the coach character's own appear and
// disappear timelines. Least form; the training screens complete it.
#include "engine/anim/Sequence.h"

namespace VNT::Training {

class ICharacterViewControllerTransition {
 public:
  virtual ~ICharacterViewControllerTransition() = default;
  virtual Engine::Sequence GenerateCharacterAppear() = 0;
  virtual Engine::Sequence GenerateCharacterDisappear() = 0;
};

}  // namespace VNT::Training
