#pragma once
// The overlay shown between screens: one per scene. It hands the screen-transition animators the
// appear and disappear sequences of its two controllers (set in the scene); a missing controller,
// or one that generates nothing, gives a new empty sequence, which completes at once.
#include <memory>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "framework/core/container/Singleton.h"

namespace VNT::Startup {

class TransitionOverlaySingleton final : public Orvex::Core::SceneSingleton<TransitionOverlaySingleton> {
 public:
  std::shared_ptr<Engine::IAnimationSequenceController> _appearSequenceController;
  std::shared_ptr<Engine::IAnimationSequenceController> _disappearSequenceController;

  Engine::Sequence GenerateAppear() const { return Generate(_appearSequenceController); }
  Engine::Sequence GenerateDisappear() const { return Generate(_disappearSequenceController); }

 private:
  static Engine::Sequence Generate(const std::shared_ptr<Engine::IAnimationSequenceController>& controller);
};

}  // namespace VNT::Startup
