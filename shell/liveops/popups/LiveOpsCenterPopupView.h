#pragma once
// The centre popup of the live-operations team: a background image (BaseLiveOpsView's, with its
// address rule) with a title, a description and one confirm button. The marketing bridge fills it
// through the builder operations, each of which returns the view:
//
//   view.WithConfirmButtonColor("orange").WithConfirmButtonText("Go").WithConfirmButtonAction(confirm);
//   view.WithBackground(file);
//
//   WithTitle / WithMessage     the title / description text
//   WithConfirmButtonText       the confirm text; an empty (or absent) text also switches the confirm
//                               button's object off (a text never switches it back on)
//   WithConfirmButtonColor      a colour name (any case) or a colour's number: the button takes that
//                               style; any other text, or a colour the button has no style for
//                               (logged), leaves the colour as it was
//   WithConfirmButtonAction     one more click listener on the confirm button per call
//   Dismiss                     destroys the popup's object (at the end of the frame, no animation)
//
// A designer part left unset skips its step. Main thread only.
#include <functional>
#include <string>

#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/UITextView.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/liveops/BaseLiveOpsView.h"

namespace VNT::LiveOps {

class LiveOpsCenterPopupView : public UI::BaseLiveOpsView {
 public:
  LiveOpsCenterPopupView& WithTitle(std::string title);
  LiveOpsCenterPopupView& WithMessage(std::string message);
  LiveOpsCenterPopupView& WithConfirmButtonText(std::string title);
  LiveOpsCenterPopupView& WithConfirmButtonColor(std::string buttonColor);
  LiveOpsCenterPopupView& WithConfirmButtonAction(std::function<void()> action);
  LiveOpsCenterPopupView& Dismiss();

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITextView> _titleTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _descriptionTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _ctaTextView;
  Engine::ComponentRef<UI::BaseButton> _ctaButton;
};

}  // namespace VNT::LiveOps
