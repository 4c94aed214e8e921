#pragma once
// The builder interface of a tooltip. A sender publishes a DisplayTooltipMessage; the tooltip
// handler closes every open tooltip, runs the builder on the "default" tooltip at once and, at the
// end of the frame, points it at the message's target and shows it. Main thread.
#include <memory>
#include <string>

#include "framework/ui/contracts/TooltipCallbackEvent.h"

namespace Engine {
class LocalizedString;
class RectTransform;
}  // namespace Engine

namespace Orvex::Presentation {

class ITooltipView {
 public:
  virtual ~ITooltipView() = default;
  virtual ITooltipView& SetText(const std::string& text) = 0;
  virtual ITooltipView& SetText(const Engine::LocalizedString& localizedString) = 0;
  // The layout rectangle of the element the tooltip points at.
  virtual ITooltipView& SetTargetRectTransform(std::shared_ptr<Engine::RectTransform> targetRectTransform) = 0;
  // Opens the tooltip at the end of the frame.
  virtual void Show() = 0;
  // Asks the event's listeners for the text at once and, with `shouldUpdateEveryFrame`, again in every
  // frame while open, following the target's position.
  virtual ITooltipView& SetDynamicText(std::shared_ptr<TooltipCallbackEvent> dynamicCallback,
                                       bool shouldUpdateEveryFrame) = 0;
};

}  // namespace Orvex::Presentation
