#pragma once
// Training focus (0 to 100) on the five-step scale (0 to 5): 20 focus points a step, factor 0.05.
//
//   GetScaledFocus(focus)         focus x 0.05 in single precision, clamped to 0..5
//   GetFlooredScaledFocus(focus)  the floor of that, 0 to 5
//   GetAverageFocus(players)      the mean focus (double precision, as a float); 0 for no array and
//                                 for an empty one (a missing entry counts as focus 0)
//   GetScaledFocus(players)       the mean's scaled focus
#include <cstdint>
#include <vector>

#include "game/players/data/UserPlayer.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Training {

class PlayerTrainingFocusConversionCalculator {
 public:
  static float GetScaledFocus(float unscaledFocus);
  static std::int32_t GetFlooredScaledFocus(float unscaledFocus);
  static float GetAverageFocus(const std::vector<Players::UserPlayerViewModelPtr>* players);
  static float GetAverageFocus(const std::vector<Players::UserPlayerPtr>* players);
  static float GetScaledFocus(const std::vector<Players::UserPlayerPtr>* players);
};

}  // namespace VNT::Training
