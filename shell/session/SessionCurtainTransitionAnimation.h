#pragma once
// The curtain of the session scene: two designer-made sequences, one drawing the curtain in and one
// drawing it away, started by the scene's own wiring. Each call plays its sequence from the start;
// a missing sequence does nothing. Main thread.
#include <memory>

#include "engine/anim/IAnimationSequenceController.h"
#include "framework/ui/components/UIComponent.h"

namespace VNT::Shell {

class SessionCurtainTransitionAnimation : public Orvex::UI::UIComponent {
 public:
  void Appear();
  void Disappear();

  // ---- Editor data ------------------------------------------------------------------------------
  std::shared_ptr<Engine::IAnimationSequenceController> _appearSequence;
  std::shared_ptr<Engine::IAnimationSequenceController> _disappearSequence;
};

}  // namespace VNT::Shell
