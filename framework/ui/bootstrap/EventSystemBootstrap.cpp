/*
 * Scales the drag threshold to the screen's density once at start, then blocks input for a short
 * delay after each pointer release. Update switches the current module off and a coroutine
 * switches that same module on again.
 */
#include "framework/ui/bootstrap/EventSystemBootstrap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Waits.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/Screen.h"

namespace Orvex::UI {

void EventSystemBootstrap::Start() {
  Engine::Input::SetMultiTouchEnabled(false);
  if (!_eventSystem) _eventSystem = Engine::EventSystem::current();
  auto* system = _eventSystem.get();
  if (system == nullptr) return;
  const int threshold = system->pixelDragThreshold();
  const float dpi = Engine::Screen::dpi();
  if (dpi <= 0) return;
  // The threshold only ever grows: 10 at 480 dpi becomes 30, while at 120 dpi the scaled 7 loses
  // to the original 10.
  const int scaled = static_cast<int>(std::trunc(dpi * static_cast<float>(threshold) / _dpiValue));
  system->SetPixelDragThreshold(std::max(threshold, scaled));
}

void EventSystemBootstrap::Update() {
  if (!Engine::Input::GetMouseButtonUp(0)) return;
  auto* system = _eventSystem.get();
  if (system == nullptr) return;
  Engine::PointerInputModule* module = system->currentInputModule();
  if (module == nullptr) return;
  module->SetEnabled(false);
  // The routine is handed this module by reference, because the current module may be another one,
  // or this one destroyed, when the delay ends.
  StartCoroutine(EnableInputAfterDelay(module));
}

Engine::Routine EventSystemBootstrap::EnableInputAfterDelay(Engine::ComponentRef<Engine::PointerInputModule> module) {
  co_await Engine::Delay(_inputDelay);
  if (auto* m = module.get()) m->SetEnabled(true);
  if (auto* system = _eventSystem.get()) system->UpdateModules();
}

}  // namespace Orvex::UI
