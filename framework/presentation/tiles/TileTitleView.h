#pragma once
// The title part of a tile: Configure shows the localized string in the current language (and
// again after a language change, through its localized-text component). Main thread.
#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::Presentation {

class TileTitleView : public UI::UIComponent {
 public:
  void Configure(const Engine::LocalizedString& localizedString) {
    if (auto* text = _titleLocalizedText.get()) text->SetStringReference(localizedString);
  }

  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<UI::LocalizeStringEvent> _titleLocalizedText;
};

}  // namespace Orvex::Presentation
