/*
 * Declares the two actions through which callers read trackers, each as an interface to resolve
 * and a class that implements it. The class gets its data source by constructor and overrides one
 * protected hook, which the action framework's base class turns into the public call.
 */
#pragma once
// The trackers' two get actions (no validators or handlers): the current season's trackers, and a
// past season's by its year. Both hand out what the cached sources give.
#include <cstdint>
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/progression/season-reset/data/SeasonResetTrackerDataSources.h"

namespace VNT::SeasonReset {

// The base is virtual so that a class reaching it by several virtual paths holds a single copy of
// it.
class ISeasonResetTrackerGetAction : public virtual Orvex::Actions::IScriptableActionOutput<SeasonResetTrackerList> {};
class ISeasonResetHistoryTrackerGetAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int32_t, SeasonResetHistoryTrackerList> {};

class SeasonResetTrackerGetAction : public Orvex::Actions::ScriptableActionOutput<SeasonResetTrackerList>,
                                    public ISeasonResetTrackerGetAction {
 public:
  using Dependencies = Orvex::Core::Deps<ISeasonResetTrackerDataSource>;
  // Dependencies above names the same interface as this parameter; keep the two in step when
  // adding one.
  explicit SeasonResetTrackerGetAction(std::shared_ptr<ISeasonResetTrackerDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<SeasonResetTrackerList> GenerateOutputAsync() override;

 private:
  // Shared with the container's singleton, so a short-lived action still reads through the one
  // cached source.
  std::shared_ptr<ISeasonResetTrackerDataSource> _dataSource;
};

class SeasonResetHistoryTrackerGetAction
    : public Orvex::Actions::ScriptableActionInputOutput<std::int32_t, SeasonResetHistoryTrackerList>,
      public ISeasonResetHistoryTrackerGetAction {
 public:
  using Dependencies = Orvex::Core::Deps<ISeasonResetHistoryTrackerDataSource>;
  explicit SeasonResetHistoryTrackerGetAction(std::shared_ptr<ISeasonResetHistoryTrackerDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  // The action's input arrives here as the season year and isn't range-checked in this class.
  Engine::Task<SeasonResetHistoryTrackerList> GenerateOutputAsync(std::int32_t seasonYear) override;

 private:
  std::shared_ptr<ISeasonResetHistoryTrackerDataSource> _dataSource;
};

}  // namespace VNT::SeasonReset
