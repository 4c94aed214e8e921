#pragma once
// Maps an owned card's league statistics to what the statistics screen shows: every count copied,
// the percentages and averages derived in single precision. A derived value whose divisor is 0 is
// 0 (also where the server's counts disagree: completions without passes, scores without attempts).
#include <memory>

#include "game/players/data/PlayerStatistics.h"
#include "game/players/presentation/PlayerStatisticsViewModel.h"

namespace VNT::Players {

class IPlayerStatisticsViewModelMapper {
 public:
  virtual ~IPlayerStatisticsViewModelMapper() = default;
  // None for none.
  virtual PlayerStatisticsViewModelPtr MapSingle(const PlayerStatisticsPtr& model) const = 0;
};

class PlayerStatisticsViewModelMapper final : public IPlayerStatisticsViewModelMapper {
 public:
  PlayerStatisticsViewModelPtr MapSingle(const PlayerStatisticsPtr& model) const override;
};

}  // namespace VNT::Players
