#pragma once
// A canvas scaler that picks its width-or-height match for the screen's aspect ratio from the UI
// settings' canvas-scaling definitions (the reference resolution stays as set).
//
// When it wakes: the base wake, then it takes the definitions and updates the match. At every
// scaling pass: the base pass first, then, when the screen size changed since the last update,
// the match is updated again.
//
// Updating the match: nothing without definitions or outside scale-with-screen-size mode. The
// screen's ratio is min(w, h) / max(w, h); the definition whose ratio is closest wins, later ones
// winning ties; later definitions whose dimensions are both zero are skipped. Main thread only.
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/ui/bootstrap/UICanvasScalingDefinition.h"

namespace Orvex::UI {

class UICanvasScaler : public Engine::CanvasScaler {
 public:
  void Handle() override;

 protected:
  void Awake() override;

 private:
  void UpdateMatch();

  std::vector<UICanvasScalingDefinition> _definitions;
  Engine::Vector2 _lastScreenSize;
};

}  // namespace Orvex::UI
