#pragma once
// The base of a scene's root window (Presentation::UIWindow). The UI layer finds the window through
// it (the safe area takes its render canvas from the window's parent canvas) without depending on
// the presentation layer that builds on the UI layer.
#include "framework/ui/components/UIComponent.h"

namespace Orvex::UI {

class UIRootWindow : public UIComponent {};

}  // namespace Orvex::UI
