#pragma once
// A one-time hint on a button that carries a badge: an attention animation and a tooltip pointing
// at the button, until the player first clicks it. Once per installation.
//
//   Awake    the engine's wake; then, when the stored preferences hold either key below (any
//            value), the hint finishes at once; otherwise the attention animation plays, the
//            button's clicks are listened to, and the tooltip is activated, given the localized
//            `_tooltipText`, pointed at the button's rect and shown (it opens at the end of the
//            frame)
//   Finish   (also on the first click) the animation stopped at its end state, the tooltip hidden
//            and deactivated, the integer 1 stored under the clicked key (straight in the stored
//            preferences, not through the preferences facade), and this component removed
//   OnDestroy  the click listener removed
// Main thread.
#include <memory>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/tooltips/UITooltipView.h"

namespace VNT::LiveOps {

class TaskNotificationButtonView : public Orvex::UI::UIComponent {
 public:
  static constexpr const char* kButtonClickedKey = "com.quorvane.onboarding.tasknotification.button.clicked";
  static constexpr const char* kOnboardingCompletedKey = "com.quorvane.onboarding.completed";

  // ---- Editor data ------------------------------------------------------------------------------
  std::shared_ptr<Engine::IAnimationSequenceController> _sequenceController;
  Engine::ComponentRef<Orvex::UI::UIButton> _taskNotificationButton;
  Engine::ComponentRef<Orvex::UI::UITooltipView> _tooltip;
  Engine::LocalizedString _tooltipText;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Finish();

  bool _finished = false;
  std::shared_ptr<Orvex::UI::UIButton> _listenedButton;
  Engine::Event<>::Token _clickToken = 0;
};

}  // namespace VNT::LiveOps
