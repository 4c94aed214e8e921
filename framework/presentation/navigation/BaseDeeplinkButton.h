#pragma once
// A button that opens a deep-link definition: a tap asks the navigation controller to open
// `_deeplinkDefinition` with `_data` (the dictionary itself, so entries written after SetData
// reach the opened screen), with `animated`, no completion and not forced; then `onClick` is
// raised, whether or not a screen opened (the controller skips an open while another navigation
// runs or when the definition is restricted). A button that is not interactable takes no tap, so
// neither happens.
//
// The navigation controller comes from the service container when the button wakes (Constructor).
// Where none is registered there, the screen the button sits in lends its own (the nearest screen
// up the hierarchy), as screens built on their own stack expect; without either, or without a
// definition, a tap opens nothing and still raises `onClick`. The tap handler is added when it
// wakes and removed when it is destroyed. Main thread.
#include <memory>

#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::Presentation {

class UINavigationController;

class BaseDeeplinkButton : public UI::UIComponent {
 public:
  // Raised after each tap was handled; listeners in the order they were added.
  Engine::Event<> onClick;

  void Constructor(std::shared_ptr<UINavigationController> navigationController);
  void SetDeeplink(std::shared_ptr<UIDeepLinkDefinition> deeplink) { _deeplinkDefinition = std::move(deeplink); }
  // Replaces the dictionary (the object itself, not a copy).
  void SetData(std::shared_ptr<Core::Dictionary> value) { _data = std::move(value); }
  const std::shared_ptr<Core::Dictionary>& data() const { return _data; }
  void SetButtonInteractable(bool isInteractable);

  // ---- Editor data ----
  std::shared_ptr<UIDeepLinkDefinition> _deeplinkDefinition;
  bool animated = true;
  Engine::ComponentRef<UI::UIButton> _button;

 protected:
  void Awake() override;
  void OnDestroy() override;
  // The tap handler; subclasses may replace it.
  virtual void HandleOnClick();

  std::shared_ptr<UINavigationController> _navigationController;
  std::shared_ptr<Core::Dictionary> _data = std::make_shared<Core::Dictionary>();

  // The container's controller, else the enclosing screen's; null without either.
  std::shared_ptr<UINavigationController> NavigationController();

 private:
  Engine::Event<>::Token _clickToken = 0;
};

}  // namespace Orvex::Presentation
