#pragma once
// The title block of a screen's context header: a localized title and optional subtitle, each
// object shown only when it has a string. The title's layout element gets the title text's
// preferred width as its minimum width, measured when the view wakes (while playing) and on every
// Configure. Main thread only.
#include <optional>

#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/LayoutElement.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/components/UITextView.h"

namespace Orvex::UI {

class ContextTitleView : public UIComponent {
 public:
  void Configure(std::optional<Engine::LocalizedString> titleLocalization,
                 std::optional<Engine::LocalizedString> subTitleLocalization = std::nullopt);

  Engine::ComponentRef<LocalizeStringEvent> _titleLocalizeStringEvent;
  Engine::ComponentRef<LocalizeStringEvent> _subTitleLocalizeStringEvent;
  Engine::ComponentRef<Engine::LayoutElement> _titleLayoutElement;
  Engine::ComponentRef<UITextView> _titleTextView;

 protected:
  void Awake() override;

 private:
  void ConfigurePreferredWidth();
};

}  // namespace Orvex::UI
