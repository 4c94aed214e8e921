/*
 * Places the slider by looking points up in _rankEntries, the pairing of icons, reward steps and
 * slider values that Configure builds. Configure therefore has to succeed before points can be
 * converted; until then the lookup finds no entry and the conversion throws. Every move, whether
 * given as a value, an offset or points, ends in MoveSliderToValue, which clamps it and keeps the
 * one running tween.
 */
#include "game/modes/weekendleague/WeekendLeagueRankProgressSlider.h"

#include <algorithm>
#include <string>

#include "engine/anim/Tweening.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace VNT::Modes {

namespace {
// Scans in list order and skips null steps. The position is written only on a hit, so callers must
// test the result before using it.
SeasonRewardTrackRewardViewModelPtr FirstHolding(const SeasonRewardTrackRewardViewModelList& steps, std::int32_t points,
                                                 std::size_t* position = nullptr) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i] && steps[i]->ContainsProgress(points)) {
      if (position) *position = i;
      return steps[i];
    }
  }
  return nullptr;
}
}  // namespace

void WeekendLeagueRankProgressSliderView::Configure(const SeasonRewardTrackRewardViewModelList& progressViewModels,
                                                    std::int32_t currentRankPoints) {
  std::size_t position = 0;
  if (!FirstHolding(progressViewModels, currentRankPoints, &position))
    throw Engine::InvalidOperationException("no rank holds " + std::to_string(currentRankPoints) + " points");
  // Signed 64-bit copies keep the subtraction in the rank formula below from wrapping and give
  // std::max matching types.
  const auto index = static_cast<std::int64_t>(position);
  const auto count = static_cast<std::int64_t>(progressViewModels.size());
  // Icons beyond the number of steps stay unused. With 2 steps and 4 icons an uncapped window
  // would ask for rank 4, which does not exist, and throw.
  const auto capacity = std::min<std::int64_t>(static_cast<std::int64_t>(_rankIconViews.size()), count);

  std::vector<SliderRankEntry> entries;
  std::vector<WeekendLeagueRankProgressIconView*> icons;
  for (std::int64_t i = 0; i < capacity; ++i) {
    auto* icon = _rankIconViews[static_cast<std::size_t>(i)].get();
    if (!icon) throw Engine::InvalidOperationException("rank icon " + std::to_string(i) + " is missing");
    // Ranks fall as the index rises, down to 1 at the top. With 10 steps and 4 icons, index 3
    // gives max(10, 7) - 3 = 7, so the icons show ranks 7, 6, 5, 4. Index 8 gives max(10, 12) - 8
    // = 4, so they show 4, 3, 2, 1 and the third icon holds the current rank.
    const std::int64_t rank = std::max(count, index + capacity) - index - i;
    const auto found = std::find_if(progressViewModels.begin(), progressViewModels.end(),
                                    [rank](const auto& step) { return step && step->rank == rank; });
    if (found == progressViewModels.end()) throw Engine::InvalidOperationException("no step of rank " + std::to_string(rank));
    entries.push_back({*found, GetSliderValueForRankIcon(*icon), static_cast<std::int32_t>(i)});
    icons.push_back(icon);
  }
  // Bound only once every rank was found: a failing call leaves the icons and entries as they were.
  _rankEntries = std::move(entries);
  for (std::size_t i = 0; i < icons.size(); ++i)
    if (auto* bindable = icons[i]->tracksRewardBindableView.get()) bindable->Bind(_rankEntries[i].rankTrackRewardModel);
  // Reads the entries stored above, so it has to come last.
  MoveSliderToValue(GetSliderValueForPointAmount(currentRankPoints), false);
}

float WeekendLeagueRankProgressSliderView::GetSliderValueForRankIcon(const WeekendLeagueRankProgressIconView& rankIcon) {
  // The anchor's x for an icon anchored at a point; icons are laid out that way.
  const auto& rect = rankIcon.rectTransform();
  // With both anchors at 0.25 this gives 2 × 0.25 - 0.25 = 0.25.
  return 2 * rect.anchorMax().x - rect.anchorMin().x;
}

// The pointer leads into _rankEntries and is valid only until Configure replaces them.
const WeekendLeagueRankProgressSliderView::SliderRankEntry* WeekendLeagueRankProgressSliderView::EntryHolding(std::int32_t points) const {
  for (const auto& entry : _rankEntries)
    if (entry.rankTrackRewardModel && entry.rankTrackRewardModel->ContainsProgress(points)) return &entry;
  return nullptr;
}

// For a step from 100 to 200 points with its icon at 0.25 and the next at 0.5, 150 points give a
// fraction of 0.5 and a value of 0.375.
float WeekendLeagueRankProgressSliderView::GetSliderValueForPointAmount(std::int32_t pointAmount) const {
  const auto* current = EntryHolding(pointAmount);
  if (!current) throw Engine::InvalidOperationException("no rank icon holds " + std::to_string(pointAmount) + " points");
  // Compared by address: the last icon has none after it to move towards, so all points of its
  // rank share one position.
  if (current == &_rankEntries.back()) return current->sliderValue;
  const auto& step = *current->rankTrackRewardModel;
  // A step without width has nothing to interpolate over (and would divide by 0).
  if (step.maxProgress == step.minProgress) return current->sliderValue;
  // Relies on a step not containing its own maximum; otherwise the search would stop at the
  // current entry again and the slider would never leave its icon.
  const auto* next = EntryHolding(step.maxProgress);
  if (!next) throw Engine::InvalidOperationException("no rank icon holds " + std::to_string(step.maxProgress) + " points");
  // Both operands are cast before the division; in integers every fraction below 1 would become 0.
  const float fraction = static_cast<float>(pointAmount - step.minProgress) / static_cast<float>(step.maxProgress - step.minProgress);
  return current->sliderValue + fraction * (next->sliderValue - current->sliderValue);
}

Engine::Tween WeekendLeagueRankProgressSliderView::MoveSliderToValue(float value, bool animated) {
  // The bounds are the first and last entries, so the icons' values must rise in display order.
  // With icons from 0.2 to 0.8, a request for 0.95 ends at 0.8. Without entries the value passes
  // unclamped.
  if (!_rankEntries.empty()) {
    if (value < _rankEntries.front().sliderValue) value = _rankEntries.front().sliderValue;
    else if (value > _rankEntries.back().sliderValue) value = _rankEntries.back().sliderValue;
  }
  auto* slider = _slider.get();
  if (!slider) return {};
  if (!animated) {
    slider->SetValue(value);
    return {};
  }
  // Two live tweens would both write to the slider, so the earlier one ends first.
  if (_sliderTween.IsActive()) _sliderTween.Kill(false);
  // The callbacks look the slider up again on each call through this reference and do nothing
  // harmful once it yields null.
  Engine::ComponentRef<Orvex::UI::UISlider> target = slider;
  auto tween = Engine::Tweening::To<float>(
      [target] {
        auto* s = target.get();
        return s ? s->value() : 0.0f;
      },
      [target](float x) {
        if (auto* s = target.get()) s->SetValue(x);
      },
      value, _animationDuration);
  tween.SetEase(_animationEase);
  if (auto* object = GetGameObject()) tween.SetLink(*object);
  _sliderTween = tween;
  return tween;
}

// Counts from the value shown now, not from the target of a running tween, so a call in mid-move
// starts at the halfway position.
Engine::Tween WeekendLeagueRankProgressSliderView::MoveSliderValueBy(float progress, bool animated) {
  auto* slider = _slider.get();
  return MoveSliderToValue((slider ? slider->value() : 0.0f) + progress, animated);
}

Engine::Tween WeekendLeagueRankProgressSliderView::MoveSliderToPointAmount(std::int32_t pointAmount, bool animated) {
  return MoveSliderToValue(GetSliderValueForPointAmount(pointAmount), animated);
}

Engine::Sequence WeekendLeagueRankProgressSliderView::GenerateRankPointGainAnimationSequence(std::int32_t finalRankPoints) {
  const auto* found = EntryHolding(finalRankPoints);
  // A copy with defaults covers the case without a match: its iconIndex of 0 selects the first
  // icon.
  const SliderRankEntry entry = found ? *found : SliderRankEntry{};
  auto sequence = Engine::Tweening::Sequence();
  // The move needs an entry holding the points; without one only the highlight of icon 0 plays.
  if (found) {
    // Building the move already ends a running slider tween, as it goes through MoveSliderToValue.
    // Without a slider the returned tween is empty and is not appended.
    if (auto move = MoveSliderToPointAmount(finalRankPoints, true)) sequence.Append(move);
  }
  const auto iconIndex = static_cast<std::size_t>(entry.iconIndex);
  // Also covers a view without icons, where even index 0 is out of range.
  if (iconIndex < _rankIconViews.size()) {
    if (auto* icon = _rankIconViews[iconIndex].get(); icon && icon->highlightAnimationController)
      sequence.Append(icon->highlightAnimationController->GenerateSequence());
  }
  if (auto* object = GetGameObject()) sequence.SetLink(*object);
  return sequence;
}

}  // namespace VNT::Modes
