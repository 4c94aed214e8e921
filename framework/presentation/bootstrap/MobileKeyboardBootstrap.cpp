/*
 * Polls the keyboard once per frame and slides the top screen's root canvas by an offset worked
 * out from the selected object. LateUpdate acts only when the active state flips: one flip starts
 * the Shift coroutine, the other runs Restore. They share _selectedObject, which tells Shift what
 * to keep in view, and _mutatedCanvas, which tells Restore what to put back.
 */
#include "framework/presentation/bootstrap/MobileKeyboardBootstrap.h"

#include "engine/core/Runtime.h"
#include "engine/core/Waits.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Orvex::UI {

int MobileKeyboardBootstrap::GetKeyboardHeight() const {
  // The Android player's view reports its visible display frame; the screen's height less that
  // frame's height is what the keyboard covers. Elsewhere there is no such source.
  if (Engine::Application::platform() != Engine::RuntimePlatform::Android) return 0;
  return Engine::Screen::keyboardVisible() ? Engine::Screen::keyboardHeight() : 0;
}

void MobileKeyboardBootstrap::Start() { _eventSystem = Engine::EventSystem::current(); }

bool MobileKeyboardBootstrap::IsStackUsable() const {
  auto* navigation = _navigationController.get();
  if (navigation == nullptr || !navigation->GetGameObject()->ActiveInHierarchy()) return false;
  auto top = navigation->topViewController();
  return !Engine::IsNullOrDestroyed(top) && top->GetGameObject() && top->GetGameObject()->ActiveInHierarchy();
}

void MobileKeyboardBootstrap::LateUpdate() {
  auto* system = _eventSystem.get();
  if (system == nullptr) return;
  auto* selected = system->currentSelectedGameObject();
  // Refreshed before the early return below, so a Shift still waiting for a height uses the latest
  // selection.
  _selectedObject = selected ? selected->SharedAs<Engine::GameObject>() : nullptr;
  auto target = _targetObject.lock();
  // With nothing selected and no live target both pointers are null and compare equal, so the
  // keyboard does not count as active.
  const bool active = Engine::Screen::keyboardVisible() && selected != target.get();
  if (active == _touchScreenKeyboardActive) return;
  _touchScreenKeyboardActive = active;
  if (target) target->SetActive(active);
  if (!IsStackUsable()) return;
  if (active)
    StartCoroutine(Shift());
  else
    Restore();
}

Engine::Routine MobileKeyboardBootstrap::Shift() {
  while (GetKeyboardHeight() <= 0) co_await Engine::NextFrame();
  _keyBoardHeight = GetKeyboardHeight();
  auto selected = _selectedObject.lock();
  // Frames may have passed in the wait above, so the stack, the selection and the keyboard are
  // checked again before anything moves.
  if (!IsStackUsable() || Engine::IsNullOrDestroyed(selected) || !Engine::Screen::keyboardVisible()) co_return;
  auto canvas = _navigationController.get()->topViewController()->rootCanvas();
  auto* canvasRect = canvas ? Engine::RectTransform::Of(canvas->GetGameObject()) : nullptr;
  auto* selectedRect = Engine::RectTransform::Of(selected.get());
  if (canvasRect == nullptr || selectedRect == nullptr) co_return;
  // The camera is the identity here: the selected object's world position is its screen point.
  const float selectedY = selectedRect->position().y;
  const float screenHeight = static_cast<float>(Engine::Screen::height());
  // Equals keyboard height * (canvas height - y) / screen height. With a keyboard of 800, screen
  // and canvas both 2000 and y = 500, 800 / (2000 / 1500) gives 600; at y = 1500 it gives 200, so
  // lower inputs rise further.
  const float offset = static_cast<float>(_keyBoardHeight) / (screenHeight / (canvasRect->rect().height - selectedY));
  canvasRect->SetAnchoredPosition({0, offset});
  // Remembered so that Restore resets the canvas that was moved, even if another screen is on top
  // by then.
  _mutatedCanvas = canvas;
}

void MobileKeyboardBootstrap::Restore() {
  auto canvas = _mutatedCanvas.lock();
  if (!canvas || canvas->IsDestroyed()) return;
  if (auto* rect = Engine::RectTransform::Of(canvas->GetGameObject())) rect->SetAnchoredPosition({0, 0});
  _mutatedCanvas.reset();
}

}  // namespace Orvex::UI
