#pragma once
// What transition animators ask a screen for: its appear and disappear tween sequences, new on
// every call. SetTransition has no effect while the application runs (the animation components
// come from the template).
#include <memory>

#include "engine/anim/IAnimationSequenceController.h"

namespace Orvex::Presentation {

class IViewControllerTransition {
 public:
  virtual ~IViewControllerTransition() = default;
  virtual void SetTransition(std::shared_ptr<Engine::IAnimationSequenceController> appear,
                             std::shared_ptr<Engine::IAnimationSequenceController> disappear) = 0;
  virtual Engine::Sequence GenerateAppear() = 0;
  virtual Engine::Sequence GenerateDisappear() = 0;
};

}  // namespace Orvex::Presentation
