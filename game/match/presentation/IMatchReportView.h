#pragma once
// The match report's view ("match", "replay"): the replay routes to it and removes itself when a
// screen whose view is a report is about to disappear; the report's tabs close the report through
// it. Every step has a no-op default, so a view that shows no part of the report need not answer it.
#include <cstdint>
#include <vector>

#include "framework/ui/contracts/IView.h"
#include "game/match/presentation/MatchViewModels.h"

namespace VNT::Match {

class IMatchReportView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(const MatchViewModelPtr& /*match*/, bool /*isReplay*/) {}
  virtual void DidLoadScoresPerQuarter(const std::vector<std::int64_t>& /*awayScores*/, const std::vector<std::int64_t>& /*homeScores*/) {}
  virtual void DidFailToLoadScoresPerQuarter() {}
  virtual void HandleOnTabSelected(std::int32_t /*tab*/) {}
};

}  // namespace VNT::Match
