#pragma once
// A button that opens a deep-link definition: on press, the screen it sits in (the nearest screen
// up the hierarchy) opens `_deeplinkDefinition` with `data` through its navigation controller,
// animated. Without a definition, a screen or a navigation controller a press does nothing. The
// press handler is added when it wakes and removed when it is destroyed. Main thread.
#include <memory>

#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::Presentation {

class BaseDeeplinkButton : public UI::UIComponent {
 public:
  // The route data the opened screen receives (none: an empty map).
  std::shared_ptr<Core::Dictionary> data;

  // ---- Editor data ----
  Engine::ComponentRef<UI::UIButton> _button;
  std::shared_ptr<UIDeepLinkDefinition> _deeplinkDefinition;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleClick();
  Engine::Event<>::Token _clickToken = 0;
};

}  // namespace Orvex::Presentation
