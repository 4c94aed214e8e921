#pragma once
// The full-screen explanation of the Multistep shop section: three animated phases (appear, a
// looping tap-to-continue, disappear) that a skip button hurries along. The skip acts on the phase
// it leads to: while appearing it completes the appear (its end starts the tap-to-continue); while
// waiting for the tap it stops the tap-to-continue and plays the disappear; afterwards it completes
// the disappear. The skip is taken once per 0.1 s. The end of the disappear raises onDisappear, on
// which the controller removes its screen (animated). Main thread.
#include <cstdint>
#include <memory>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/presentation/screens/BaseOverlayViewController.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/components/UIButton.h"

namespace VNT::Shop {

class MultiStepExplanationView : public Orvex::Presentation::BaseViewControllerView {
 public:
  enum class State : std::int32_t { Appear = 0, TapToContinue = 1, Disappear = 2, Complete = 3 };

  // The phase a skip leads to (never Appear).
  State state() const;
  void Appear();
  void Skip();
  // The end of the disappear sequence.
  void HandleOnDisappear() { onDisappear.Raise(); }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIButton> _skipButton;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _tapToContinueAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _disappearAnimation;

  Engine::Event<> onDisappear;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void PlayTapToContinue();
  void PlayDisappear();

  bool _skipBlocked = false;
  Engine::Event<>::Token _skipToken = 0;
  Engine::ComponentRef<Orvex::UI::UIButton> _listenedSkipButton;
  Engine::Sequence _skipDelay;
};

class MultiStepExplanationViewController
    : public Orvex::Presentation::BaseOverlayViewController<MultiStepExplanationView> {
 public:
  void ViewDidLoad() override;

 protected:
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  void HandleOnDisappear();

  Engine::Event<>::Token _disappearToken = 0;
  bool _listening = false;
};

}  // namespace VNT::Shop
