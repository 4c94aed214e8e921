#pragma once
// A help button, on a screen or in the navigation bar. Its deep-link button opens the help screen
// with {"definition": the help definition}; this view adds the attention animation, which plays on
// every visit until the player has pressed a help button once (the engine's stored preference
// "com.quorvane.onboarding.help.button.clicked", 1 when pressed).
//
//   Awake                      click handler added; without a help definition the button's object
//                              is deactivated; otherwise the deep-link data is set and
//                              PlayOnboardingAnimation runs
//   PlayOnboardingAnimation    pressed before: the running animation, if any, is completed and
//                              killed; otherwise a new one is built from `_attentionAnimation`,
//                              played and kept
//   HandleButtonClicked        stores 1 under the key and completes and kills the animation
// Destroying the view removes the click handler. Main thread.
#include <memory>
#include <optional>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/screens/HelpDefinition.h"
#include "framework/ui/components/BaseView.h"
#include "framework/ui/components/UIButton.h"

namespace VNT::Startup {

class HelpButtonView : public Orvex::UI::BaseView {
 public:
  static constexpr const char* kClickedKey = "com.quorvane.onboarding.help.button.clicked";

  void PlayOnboardingAnimation();
  void HandleButtonClicked();
  bool isAnimating() const;

  // ---- Editor data ----
  std::shared_ptr<Orvex::Presentation::HelpDefinition> _helpDefinition;
  Engine::ComponentRef<Orvex::UI::UIButton> _button;
  Engine::ComponentRef<Orvex::Presentation::BaseDeeplinkButton> _deeplinkButton;
  std::shared_ptr<Engine::IAnimationSequenceController> _attentionAnimation;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::optional<Engine::Sequence> _sequence;
  Engine::Event<>::Token _clickToken = 0;
};

}  // namespace VNT::Startup
