#pragma once
// A consumer of the safe area's insets, registered with the scene's UISafeAreaProvider. Insets
// arrive as (left, top, right, bottom) in screen pixels; the outset vector is the inset negated.
#include "engine/base/Vector4.h"
#include "engine/ui/Canvas.h"

namespace Orvex::UI {

class IUISafeArea {
 public:
  virtual ~IUISafeArea() = default;
  // The engine's identity of the component: one list entry per id.
  virtual int GetObjectID() const = 0;
  // Lower priorities are applied first; fixed at registration.
  virtual unsigned int GetPriority() const = 0;
  virtual void Set(Engine::Vector4 inset, Engine::Vector4 outset, Engine::RenderMode renderMode) = 0;
};

}  // namespace Orvex::UI
