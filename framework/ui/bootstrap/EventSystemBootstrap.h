#pragma once
// Tunes touch input for the phone:
//   Start     multi-touch is switched off for the whole application, and the event system's drag
//             threshold t becomes max(t, trunc(dpi × t / 160)) once (a density of 0 keeps t);
//   Update    in a frame in which the primary pointer was released, the current input module is
//             switched off, and a routine switches it on again after _inputDelay seconds (game
//             time) and refreshes the event system's modules. Each release has its own routine, so
//             the module ends switched on after the last one.
// Main thread only.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/EventSystem.h"

namespace Orvex::UI {

class EventSystemBootstrap : public Engine::Component {
 public:
  static constexpr int _dpiValue = 160;

  // ---- Editor data ----------------------------------------------------------------------------
  float _inputDelay = 0;
  Engine::ComponentRef<Engine::EventSystem> _eventSystem;

 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::Routine EnableInputAfterDelay(Engine::ComponentRef<Engine::PointerInputModule> module);
};

}  // namespace Orvex::UI
