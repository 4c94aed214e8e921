#pragma once
// A world-space card with two canvases: every frame the one facing the camera is enabled and the
// other disabled, by the object's rotation about the vertical axis (Back from 90° up to, not
// including, 270°). Main thread only.
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentRef.h"

namespace Orvex::UI {

class UIDoubleSidedCanvas : public Engine::Component {
 public:
  enum class Side { Front = 0, Back = 1 };

  Side GetSide() const;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::Canvas> _frontCanvas;
  Engine::ComponentRef<Engine::Canvas> _backCanvas;

 protected:
  void Update() override;
};

}  // namespace Orvex::UI
