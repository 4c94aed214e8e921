#pragma once
// The base of composite views (progress bars, steppers, tab bars, most of the game's views). It
// adds nothing to UIComponent; hook order as stated in UIComponent.h.
#include "framework/ui/components/UIComponent.h"

namespace Orvex::UI {

class UIView : public UIComponent {};

}  // namespace Orvex::UI
