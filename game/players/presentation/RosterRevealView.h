#pragma once
// The players module's least form of the roster reveal's screen contract: the view type the
// session routes to (parameters "showPlayerInspectSpeechBubble", "onComplete", "isOverlay").
#include "framework/ui/contracts/IView.h"

namespace VNT::Players {

class IRosterRevealView : public virtual Orvex::Presentation::IView {};

}  // namespace VNT::Players
