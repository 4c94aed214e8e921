#pragma once
// A skippable animated text overlay. When it wakes with both a skip button and a text animation,
// it builds the text sequence paused. PlayAnimation(false) plays that sequence and returns it (none
// when nothing was set up); PlayAnimation(true) builds and plays a fresh one at the end of the frame
// and returns the sequence current at the call. When a run starts the overlay's object is activated
// and the finish is added to that run's completion; skip completes the run with its callbacks; the
// finish forgets the sequence, deactivates the object and raises onAnimationFinish. Main thread.
#include <memory>
#include <optional>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/UIButton.h"

namespace VNT::Effects {

class AnimatedTextOverlayView : public Engine::Component {
 public:
  Engine::Event<> onAnimationFinish;
  Engine::ComponentRef<Orvex::UI::UIButton> _skipButton;
  std::shared_ptr<Engine::IAnimationSequenceController> _textAnimation;

  std::optional<Engine::Sequence> PlayAnimation(bool runAtEndOfFrame);
  const std::optional<Engine::Sequence>& sequence() const noexcept { return _sequence; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Sequence Build();
  void HandleStart();
  void HandleSkip();
  void HandleFinish();

  std::optional<Engine::Sequence> _sequence;
  Engine::Event<>::Token _skipToken = 0;
  bool _setUp = false;
};

}  // namespace VNT::Effects
