#pragma once
// Small decorative components.
//
//   ParallaxView            SetValue(v): v clamped to [_min, _max]; the view sits at the position
//                           recorded before the first canvas render minus _offset × (1 − multiplier × v),
//                           multiplier = 1 ÷ (min + max) (0 when min + max ≤ 0).
//   TiledPatternImageView   on every size change: "_TilingRatio" (w/h, 1, 0, 0) when w > h, else
//                           (1, h/w, 0, 0); "_Tiling" min(w, h) ÷ _heightPerTile. A zero-sized
//                           rectangle, or an image without its own material, leaves the material alone.
//   BorderCornerView        SetAngled(b): the angled sprite when b, else the normal one.
//   BorderView              a border's root, with nothing of its own.
// Main thread only.
#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UIRawImageView.h"
#include "framework/ui/components/UIView.h"

namespace VNT::Effects {

class ParallaxView : public Orvex::UI::UIView {
 public:
  float _min = 0;
  float _max = 1;
  Engine::Vector2 _offset{};

  void SetClamp(float min, float max);
  void SetValue(float value);
  float value() const noexcept { return _value; }
  float multiplier() const noexcept { return _multiplier; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ComputeMultiplier();
  void StopWaitingForRender();

  Engine::Vector2 _originalAnchoredPosition{};
  float _value = 0;
  float _multiplier = 0;
  Engine::Event<>::Token _renderToken = 0;
};

class TiledPatternImageView : public Orvex::UI::UIRawImageView {
 public:
  std::string _materialAssetPath;
  float _speed = 1;
  float _heightPerTile = 200;

 protected:
  void OnRectTransformDimensionsChange() override;
};

class BorderCornerView : public Orvex::UI::UIView {
 public:
  std::shared_ptr<Engine::Sprite> _normalSprite;
  std::shared_ptr<Engine::Sprite> _angledSprite;
  Engine::ComponentRef<Orvex::UI::UIImageView> _imageView;

  void SetAngled(bool isAngled);
};

class BorderView : public Orvex::UI::UIView {};

}  // namespace VNT::Effects
