/*
 * Routes both messages to the inherited ShowTooltip, which gets a fixed tooltip name and the
 * target from the message.
 */
#include "startup/handlers/VNTTooltipHandler.h"

namespace VNT::Startup {

void VNTTooltipHandler::OnMessage(const Orvex::Presentation::DisplayTooltipMessage& message) {
  ShowTooltip("default", message.target, message.builder);
}

void VNTTooltipHandler::OnMessage(const Orvex::Content::RequestProbabilityToolTipMessage& message) {
  ShowTooltip("oddstooltip", message.targetRectTransform, {});
}

}  // namespace VNT::Startup
