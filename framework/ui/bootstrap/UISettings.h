#pragma once
// The UI layer's settings asset, the configuration asset "UISettings". Only the canvas-scaling
// definitions are read at run time (by every UICanvasScaler when it wakes); the other fields are
// editor options.
//
//   data file UISettings.json: {"type": "UISettings", "name": "UISettings", "fields": {
//     "canvasScalingDefinitions": [{"ScreenDimensions": {"x": 1080, "y": 1920}, "MatchWidthOrHeight": 0}]}}
//
// Instance() reads the asset on every call; without one it hands out settings with empty fields.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/config/BaseConfigAsset.h"
#include "framework/ui/bootstrap/UICanvasScalingDefinition.h"

namespace Engine {
class Sprite;
}
namespace Orvex::Presentation {
class UIViewControllerTransitionAnimator;
}

namespace Orvex::UI {

class UISettings : public Core::BaseConfigAsset {
 public:
  static std::shared_ptr<UISettings> Instance();

  bool enableDoubleTextMode = false;
  std::vector<UICanvasScalingDefinition> canvasScalingDefinitions;
  std::string viewControllerDefinitionsPath;
  std::shared_ptr<Presentation::UIViewControllerTransitionAnimator> defaultTransitionAnimator;
  std::shared_ptr<Engine::Sprite> defaultUISprite;

  void Deserialize(const Engine::AssetReader& fields) override;

 private:
  static std::shared_ptr<UISettings> _instance;
};

}  // namespace Orvex::UI
