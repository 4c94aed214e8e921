/*
 * Answers the boosters' questions by polling the engine's input; the hybrid handlers pass the
 * question on to a list of others.
 */
#include "framework/services/performance/InputHandlers.h"

#include "engine/ui/Input.h"

namespace Orvex::Performance {

bool LegacyInputManagerTouchHandler::HasActiveTouch() {
  // The count is checked first, as touch 0 exists only when it is above 0. A second finger that
  // moves while the first rests gives false.
  return Engine::Input::touchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Moved;
}

bool LegacyInputManagerMouseHandler::IsLeftMouseClicked() {
  return Engine::Input::GetMouseButtonDown(0) || Engine::Input::GetMouseButton(0);
}

HybridInputTouchHandler::HybridInputTouchHandler() : _handlers{std::make_shared<LegacyInputManagerTouchHandler>()} {}

bool HybridInputTouchHandler::HasActiveTouch() {
  for (const auto& handler : _handlers)
    if (handler && handler->HasActiveTouch()) return true;
  return false;
}

void HybridInputTouchHandler::Cleanup() {
  // Reaches every handler, while the questions stop at the first yes.
  for (const auto& handler : _handlers)
    if (handler) handler->Cleanup();
}

HybridInputMouseHandler::HybridInputMouseHandler() : _handlers{std::make_shared<LegacyInputManagerMouseHandler>()} {}

bool HybridInputMouseHandler::IsLeftMouseClicked() {
  for (const auto& handler : _handlers)
    if (handler && handler->IsLeftMouseClicked()) return true;
  return false;
}

}  // namespace Orvex::Performance
