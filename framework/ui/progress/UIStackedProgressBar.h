#pragma once
// A progress bar of several filled images laid over one track, each a segment with its own value
// and colour (timers, fitness with a forecast segment, win ratios).
//
//   bar.SetRange(0, 100);
//   bar.SetValue(0, 42);                     // stored min + value, clamped to the range
//   bar.SetColorByRange(0, 42);              // from the colour-range asset
//
// A segment's fill is its stored value's place in the range, (stored - min) / (max - min); an
// empty range shows an empty fill. An index outside the segments throws
// ArgumentOutOfRangeException. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/base/Color.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/progress/PlayerTrainingStackedProgressBarColorRanges.h"

namespace Orvex::View::Elements {

class UIStackedProgressBar : public UI::UIComponent {
 public:
  struct Data {
    Engine::ComponentRef<UI::UIImageView> fill{};
    float value = 0;
    Engine::Color color{};
  };

  float GetValue(int index) const { return At(index).value; }
  void SetValue(int index, float value);
  // Animates the segment's value from its stored value to `to`, colouring it by range on every step.
  Engine::Tween SetValueAnimated(float to, int index, Engine::Ease ease, float duration,
                                 std::function<void()> completion = {});
  void SetColor(int index, Engine::Color color);
  void SetColorByRange(int index, float value);
  // Stored only; the fills are redrawn by the next SetValue.
  void SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
  }

  std::shared_ptr<PlayerTrainingStackedProgressBarColorRanges> _colorRanges;
  bool _hasIcon = false;
  std::shared_ptr<Engine::Sprite> _iconSprite;
  Engine::ComponentRef<UI::UIImageView> _iconImageView;
  std::vector<Data> _data;
  float _minValue = 0;
  float _maxValue = 1;

 private:
  Data& At(int index);
  const Data& At(int index) const;
  Engine::Color RangeColor(float value) const {
    return _colorRanges ? _colorRanges->GetColor(value) : Engine::Color{1, 1, 1, 1};
  }
};

}  // namespace Orvex::View::Elements
