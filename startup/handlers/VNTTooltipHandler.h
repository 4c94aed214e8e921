#pragma once
// The game's tooltip handler: DisplayTooltipMessage opens the tooltip "default" at the message's
// target with its builder (the message's id plays no part); RequestProbabilityToolTipMessage opens
// "oddstooltip" at its target with no builder (the shop's probability view answers the same message
// and fills itself from the pack). Opening closes every other tooltip first (the base).
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/ui/contracts/DisplayTooltipMessage.h"
#include "framework/ui/tooltips/UITooltipHandler.h"

namespace VNT::Startup {

class VNTTooltipHandler : public Orvex::UI::UITooltipHandler,
                          public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayTooltipMessage>,
                          public Orvex::Core::ISubscriber<Orvex::Content::RequestProbabilityToolTipMessage> {
 public:
  void OnMessage(const Orvex::Presentation::DisplayTooltipMessage& message) override;
  void OnMessage(const Orvex::Content::RequestProbabilityToolTipMessage& message) override;
};

}  // namespace VNT::Startup
