#pragma once
// The short walk-out of the plain pack screen and the player reveal: one card, three animation
// sequences the player can skip one at a time.
//
// Phase (State), from the sequences: WalkoutAnimating while the walk-out sequence plays, else
// CardAnimating while the reveal sequence plays, else Done.
//   Play()                      plays the walk-out sequence; its end plays the reveal sequence
//                               (HandleOnWalkoutCompleted), whose end raises onCompletion
//   HandleOnCardAnimatingCompleted  plays the pulse sequence (the reveal's own event calls it)
//   skip click                  the button takes no click for 0.2 s; then WalkoutAnimating completes
//                               the walk-out (its callbacks run), CardAnimating completes the reveal,
//                               Done completes the pulse and raises onCompletion
// onCompletion is raised once per Play: the reveal's end and a skip in Done are one continuation.
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/base/Event.h"
#include "engine/core/Routine.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIView.h"
#include "game/players/presentation/UserPlayerBindableView.h"

namespace VNT::Packs {

class PackOpenWalkOutView : public Orvex::UI::UIView {
 public:
  enum class State : std::int32_t { WalkoutAnimating = 0, CardAnimating = 1, Done = 2 };

  Engine::Event<> onCompletion;

  void Bind(Players::UserPlayerViewModelPtr model);
  void Play();
  void HandleOnWalkoutCompleted();
  void HandleOnCardAnimatingCompleted();
  void EnableSkipButton(bool isEnabled);
  State state() const;

  // ---- Editor data ------------------------------------------------------------------------------
  std::shared_ptr<Orvex::UI::UIButton> _skipButton;
  std::vector<std::shared_ptr<Players::UserPlayerBindableView>> _bindableViews;
  std::shared_ptr<Engine::IAnimationSequenceController> _walkOutAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _revealAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _pulseContinueAnimation;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleOnSkip();
  void RaiseCompletion();
  Engine::Routine EnableSkipButtonAfter(double seconds);

  Engine::Event<>::Token _skipToken = 0;
  bool _completionRaised = false;
};

}  // namespace VNT::Packs
