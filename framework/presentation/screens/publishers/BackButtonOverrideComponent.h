#pragma once
// Takes the back key away from the navigation stack while it exists and makes the key click its
// own close button instead; gives the key back when its close button is clicked and when it is
// destroyed.
//
//   injection  keeps the stack, turns its back-key handling off, and listens to the close button:
//              a click turns the handling on again
//   Update     (while enabled and active) turns the handling off again, then, in the frame the
//              back key (Escape) goes down, invokes the close button's click event directly (every
//              listener runs, also when the button is not interactable): one press, one click
//   destroyed  the key is handed back at the end of that frame, by a routine on the scene's
//              UIRoutineRunner (this component can no longer run routines), or, when it went in
//              the frame's destruction step (after the end-of-frame waits), before the next
//              frame's updates; destroyed with its scene (an unload, the application quitting) it
//              is handed back at once, since no routine may be started on a scene going away
//
// One press is one action: when the close button is clicked by the back key itself, its listener
// hands the key back at the end of the frame rather than at once, so a stack that reads the key
// later in the same frame does not act on that press too. A click by a tap hands it back at once.
// Deactivated without being destroyed, the key keeps the state that was set last.
// SetBackButtonState does nothing without a live stack. Main thread.
#include <memory>

#include "engine/ui/ComponentRef.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/components/BaseComponent.h"
#include "framework/ui/components/UIButton.h"

namespace Orvex::Presentation {

class BackButtonOverrideComponent : public UI::BaseComponent {
 public:
  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<UI::UIButton> _closeButton;

  void Constructor(std::shared_ptr<UINavigationController> uiNavigationController);
  void SetBackButtonState(bool isEnabled);

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    UI::BaseComponent::CollectInjectionMethods(methods);
    methods.Add(&BackButtonOverrideComponent::Constructor);
  }
  void Update() override;
  void OnApplicationQuit() override { _isQuitting = true; }
  void OnDestroy() override;

 private:
  void HandleCloseButtonClicked();

  std::weak_ptr<UINavigationController> _navigationController;  // the stack outlives its screens
  bool _isClickingFromBackKey = false;
  bool _isQuitting = false;
};

}  // namespace Orvex::Presentation
