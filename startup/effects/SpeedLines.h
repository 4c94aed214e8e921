#pragma once
// Speed lines: `_poolSize` lines, one lane each, streaming across the view from `_moveFromEdge`
// (left 0, right 1, top 2, bottom 3) to the other side, fully outside the view at both ends. Each
// run takes fresh random values (alpha, colour, sprite, size, offset within its lane, delay,
// duration) and starts the next one when it ends; a line's first run is advanced by d × r so the
// lines do not all start at the edge. Every sprite and colour entry can be drawn; a range whose
// max is below its min draws min + (max − min) × u. An edge outside 0..3 is an ArgumentException.
// Each run's tween targets the view and dies with its object. Main thread only.
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/core/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UIView.h"

namespace VNT::Effects {

struct FloatRange {
  float min = 0;
  float max = 0;
};

// Uniform in the range, bounds included (min + (max − min) × u, u in [0, 1]).
float RandomIn(FloatRange range);

class SpeedLineElementView : public Orvex::UI::UIComponent {
 public:
  Engine::Vector2 size{};
  Engine::ComponentRef<Orvex::UI::UIImageView> _imageView;

  SpeedLineElementView& SetImageView(Orvex::UI::UIImageView* imageView);
  SpeedLineElementView& SetFade(float alpha);
  SpeedLineElementView& SetColor(Engine::Color color);  // red, green and blue; alpha kept
  SpeedLineElementView& SetSprite(std::shared_ptr<Engine::Sprite> sprite);
  SpeedLineElementView& SetSize(float x, float y);
  SpeedLineElementView& SetPreserveAspect(bool preserveAspect);
};

class SpeedLinesView : public Orvex::UI::UIView {
 public:
  struct AnimationData {
    std::shared_ptr<SpeedLineElementView> view;
    bool isInitial = true;
  };

  int _poolSize = 0;
  std::vector<std::shared_ptr<Engine::Sprite>> _sprites;
  std::vector<Engine::Color> _colors{Engine::Color(1, 1, 1, 1)};
  FloatRange _widthRange{100, 100};
  FloatRange _heightRange{100, 100};
  FloatRange _fadeRange{1, 1};
  bool _preserveAspect = true;
  int _moveFromEdge = 0;
  FloatRange _delayRange{0, 0};
  FloatRange _durationRange{1, 1};
  Engine::Ease _ease = Engine::Ease::Linear;
  bool _axis = false;  // true: lines move vertically
  std::vector<AnimationData> _data;

  void Play();
  void Play(int index);
  void SetColors(std::vector<Engine::Color> colors) { _colors = std::move(colors); }

  float GetStartPosition(Engine::Vector2 size) const;
  float GetEndPosition(Engine::Vector2 size) const;
  float GetOffsetPosition(int index) const;
  float GetPosition(int edge, Engine::Vector2 size) const;

 protected:
  void Awake() override;
};

class SpeedLinesViewCollection : public Engine::Component {
 public:
  bool _playOnStart = false;
  std::vector<Engine::ComponentRef<SpeedLinesView>> _speedLinesViews;
  bool _isPlaying = false;

  void Play();

 protected:
  void Start() override;

 private:
  void PlayAll();
};

}  // namespace VNT::Effects
