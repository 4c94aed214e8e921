/*
 * Both actions pass the data source's task straight on, so results and failures reach the action's
 * base class unchanged.
 */
#include "game/progression/season-reset/logic/SeasonResetTrackerActions.h"

namespace VNT::SeasonReset {

Engine::Task<SeasonResetTrackerList> SeasonResetTrackerGetAction::GenerateOutputAsync() { return _dataSource->GetAsync(); }

Engine::Task<SeasonResetHistoryTrackerList> SeasonResetHistoryTrackerGetAction::GenerateOutputAsync(std::int32_t seasonYear) {
  return _dataSource->GetAsync(seasonYear);
}

}  // namespace VNT::SeasonReset
