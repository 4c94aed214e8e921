#pragma once
// The overlay a closed tile shows over its content, with the reason. Configure(isUnavailable,
// reason) shows the overlay (full opacity, input on) or hides it (zero opacity, input off) at
// once, without animation, and then sets the reason's reference in either case. Main thread.
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::Presentation {

class TileUnavailableOverlayView : public UI::UIComponent {
 public:
  void Configure(bool isUnavailable, const Engine::LocalizedString& reason);
  Engine::CanvasGroup* unavailableCanvasGroup() const { return _unavailableCanvasGroup.get(); }

  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _unavailableCanvasGroup;
  Engine::ComponentRef<UI::LocalizeStringEvent> _unavailableLocalizedText;
};

}  // namespace Orvex::Presentation
