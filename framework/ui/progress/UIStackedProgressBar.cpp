/*
 * Stores a value and a colour per segment and pushes both to the segment's fill image. Segment
 * access goes through At, which checks the index. SetValueAnimated tweens a segment by calling
 * SetColor and SetValue on every step, so animated and direct changes take the same path.
 */
#include "framework/ui/progress/UIStackedProgressBar.h"

#include <algorithm>
#include <string>

#include "engine/anim/Tweening.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"

namespace Orvex::View::Elements {

UIStackedProgressBar::Data& UIStackedProgressBar::At(int index) {
  // Shares the range check of the const overload; casting const away is valid because this object
  // is not const here.
  return const_cast<Data&>(std::as_const(*this).At(index));
}

const UIStackedProgressBar::Data& UIStackedProgressBar::At(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= _data.size())
    throw Engine::ArgumentOutOfRangeException("index", std::to_string(index),
                                                           "No segment " + std::to_string(index) + " among " + std::to_string(_data.size()) + ".");
  return _data[static_cast<size_t>(index)];
}

void UIStackedProgressBar::SetValue(int index, float value) {
  Data& segment = At(index);
  // std::clamp needs its lower bound first, so a reversed range is put in order. For a range of 0
  // to 100, 42 is stored as 42 and fills 0.42, while 120 is stored as 100.
  float low = std::min(_minValue, _maxValue);
  float high = std::max(_minValue, _maxValue);
  segment.value = std::clamp(_minValue + value, low, high);
  // Stored over maximum, as the bar's callers expect (they all start their ranges at 0); a maximum
  // of 0 would divide 0 by 0, so such a bar shows an empty fill.
  float amount = _maxValue != 0 ? segment.value / _maxValue : 0.0f;
  if (auto* fill = segment.fill.get()) fill->SetFillAmount(amount);
}

Engine::Tween UIStackedProgressBar::SetValueAnimated(float to, int index, Engine::Ease ease, float duration,
                                                     std::function<void()> completion) {
  // A bad index throws here, before any tween exists. The steps capture the index, not a
  // reference, which would dangle if _data were reallocated.
  float from = At(index).value;
  std::weak_ptr<UIStackedProgressBar> weak = SharedAs<UIStackedProgressBar>();
  auto tween = Engine::Tweening::To<float>(
      [from] { return from; },
      [weak, index](float current) {
        auto bar = weak.lock();
        if (!bar || bar->isNullOrDestroyed()) return;
        bar->SetColor(index, bar->RangeColor(current));
        bar->SetValue(index, current);
      },
      to, duration);
  tween.SetEase(ease);
  if (auto* object = GetGameObject()) tween.SetLink(*object);
  if (completion) tween.OnComplete([completion = std::move(completion)] { completion(); });
  // The bar keeps no copy of the tween: a caller starting another one for the same segment must
  // stop the earlier one, or both write to it.
  return tween;
}

void UIStackedProgressBar::SetColor(int index, Engine::Color color) {
  Data& segment = At(index);
  segment.color = color;
  if (auto* fill = segment.fill.get()) fill->SetColor(color);
}

void UIStackedProgressBar::SetColorByRange(int index, float value) { SetColor(index, RangeColor(value)); }

}  // namespace Orvex::View::Elements
