#pragma once
// The status line of a tile (a countdown, a count of things to claim): Configure sets its text.
// Main thread.
#include <string>

#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/components/UITextView.h"

namespace Orvex::Presentation {

class TileStatusTextView : public UI::UIComponent {
 public:
  void Configure(const std::string& text) {
    if (auto* view = _statusTextView.get()) view->SetText(text);
  }

  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<UI::UITextView> _statusTextView;
};

}  // namespace Orvex::Presentation
