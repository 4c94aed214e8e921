#pragma once
// The weekend league's rank progress slider: a slider over a short row of rank icons that maps
// reward-track points to a slider position between the icons. The progression overlay and the
// reward claim screen use it.
//
//   Configure(steps, points)   the icons show the rank holding `points` and the ranks after it (the
//                              window slides back so that it never runs past rank 1); the slider
//                              jumps to the points
//   icon value                 2 × anchorMax.x − anchorMin.x of the icon's rectangle
//   points → value             the holding icon's value, interpolated towards the icon of the rank
//                              its maximum starts; the last icon's rank gives its value; a step
//                              whose maximum equals its minimum gives its own value
//   moves                      clamped to the first and the last icon's values
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/BaseView.h"
#include "framework/ui/components/UISlider.h"
#include "game/modes/presentation/SeasonRewardTrack.h"
#include "game/modes/presentation/SeasonRewardTrackViews.h"

namespace VNT::Modes {

class WeekendLeagueRankProgressIconView : public Orvex::UI::BaseView {
 public:
  // Played when the slider reaches this icon's rank.
  std::shared_ptr<Engine::IAnimationSequenceController> highlightAnimationController;
  Engine::ComponentRef<SeasonRewardTracksRewardBindableView> tracksRewardBindableView;
};

class WeekendLeagueRankProgressSliderView : public Orvex::UI::BaseView {
 public:
  struct SliderRankEntry {
    SeasonRewardTrackRewardViewModelPtr rankTrackRewardModel;
    float sliderValue = 0;
    std::int32_t iconIndex = 0;
  };

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UISlider> _slider;
  std::vector<Engine::ComponentRef<WeekendLeagueRankProgressIconView>> _rankIconViews;  // display order
  float _animationDuration = 0.5f;
  Engine::Ease _animationEase = Engine::Ease::InSine;

  // Throws InvalidOperationException when no step holds the points or a rank an icon needs is
  // missing; the entries stay as they were then.
  void Configure(const SeasonRewardTrackRewardViewModelList& progressViewModels, std::int32_t currentRankPoints);

  // Each gives the started tween, or none when not animated.
  Engine::Tween MoveSliderToValue(float value, bool animated);
  Engine::Tween MoveSliderValueBy(float progress, bool animated);
  Engine::Tween MoveSliderToPointAmount(std::int32_t pointAmount, bool animated);
  // The animated move to the points, then the highlight of the icon holding them (icon 0 when none
  // does); linked to the view, not started.
  Engine::Sequence GenerateRankPointGainAnimationSequence(std::int32_t finalRankPoints);

  // Throws InvalidOperationException when no entry holds the points.
  float GetSliderValueForPointAmount(std::int32_t pointAmount) const;
  static float GetSliderValueForRankIcon(const WeekendLeagueRankProgressIconView& rankIcon);

  float GetAnimationDuration() const noexcept { return _animationDuration; }
  Engine::Ease GetAnimationEase() const noexcept { return _animationEase; }

  const std::vector<SliderRankEntry>& rankEntries() const noexcept { return _rankEntries; }

 private:
  const SliderRankEntry* EntryHolding(std::int32_t points) const;

  std::vector<SliderRankEntry> _rankEntries;
  Engine::Tween _sliderTween;
};

}  // namespace VNT::Modes
