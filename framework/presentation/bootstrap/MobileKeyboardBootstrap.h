#pragma once
// Moves the current screen up while the phone's on-screen keyboard would cover the selected input.
//   Start       takes the current event system.
//   LateUpdate  the keyboard counts as active while it is visible and the selected object is not
//               _targetObject; on a change _targetObject is shown or hidden to match, and (with a
//               usable screen stack) activation starts the shift, deactivation restores.
//   Shift       waits, frame by frame, until the keyboard reports a height; then, with a usable
//               stack, a selected object and the keyboard still up, the top screen's root canvas
//               moves to (0, height / (screenHeight / (canvasHeight − y))), y being the selected
//               object's screen y.
//   Restore     the shifted canvas returns to (0, 0).
// The stack is unusable without a navigation controller or top screen, or when either is inactive
// or destroyed. The keyboard's height comes from the Android player's visible display frame; on
// other platforms it has no source, so nothing moves. Main thread only.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/EventSystem.h"
#include "framework/presentation/navigation/UINavigationController.h"

namespace Orvex::UI {

class MobileKeyboardBootstrap : public Engine::Component {
 public:
  // The keyboard's height in pixels; 0 where the platform gives none.
  int GetKeyboardHeight() const;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Presentation::UINavigationController> _navigationController;
  std::weak_ptr<Engine::GameObject> _targetObject;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  bool IsStackUsable() const;
  Engine::Routine Shift();
  void Restore();

  Engine::ComponentRef<Engine::EventSystem> _eventSystem;
  std::weak_ptr<Engine::GameObject> _selectedObject;
  int _keyBoardHeight = 0;
  bool _touchScreenKeyboardActive = false;
  std::weak_ptr<Engine::Canvas> _mutatedCanvas;
};

}  // namespace Orvex::UI
