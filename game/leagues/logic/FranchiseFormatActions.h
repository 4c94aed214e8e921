#pragma once
// The franchise formats' actions (no handlers are attached to them).
//   IFranchiseFormatGetAllInLeagueAction            league id -> the league's formats, a new list;
//                                                   none when the source had none
//   IFranchiseFormatGetAllInLeagueByFranchiseAction (league id, franchise id) -> runs the list action
//                                                   through its pipeline, then the franchise's first
//                                                   format; none without a list or a format
//   IFranchiseFormatDeleteAction                    (league id, franchise id) -> the current franchise
//                                                   leaves its league; the format the server answers
#include <cstdint>
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/leagues/data/FranchiseFormatDataSources.h"
#include "game/leagues/logic/LeagueActions.h"

namespace VNT::Leagues {

class IFranchiseFormatGetAllInLeagueAction : public virtual IScriptableActionInputOutput<std::int64_t, FranchiseFormatList> {};
class IFranchiseFormatDeleteAction : public virtual IScriptableActionInputOutput<LeagueFranchiseInput, FranchiseFormatPtr> {};

class FranchiseFormatGetAllInLeagueAction final : public ScriptableActionInputOutput<std::int64_t, FranchiseFormatList>,
                                                  public IFranchiseFormatGetAllInLeagueAction,
                                                  internal::SourceAction<IFranchiseFormatDataSource> {
 public:
  using SourceAction::Dependencies;
  using SourceAction::SourceAction;

 protected:
  Engine::Task<FranchiseFormatList> GenerateOutputAsync(std::int64_t leagueId) override;
};

class FranchiseFormatGetAllInLeagueByFranchiseAction final
    : public ScriptableActionInputOutput<LeagueFranchiseInput, FranchiseFormatPtr>,
      public IFranchiseFormatGetAllInLeagueByFranchiseAction {
 public:
  using Dependencies = Orvex::Core::Deps<IFranchiseFormatGetAllInLeagueAction>;
  explicit FranchiseFormatGetAllInLeagueByFranchiseAction(std::shared_ptr<IFranchiseFormatGetAllInLeagueAction> getAll)
      : _getAll(std::move(getAll)) {}

 protected:
  Engine::Task<FranchiseFormatPtr> GenerateOutputAsync(LeagueFranchiseInput input) override;

 private:
  std::shared_ptr<IFranchiseFormatGetAllInLeagueAction> _getAll;
};

class FranchiseFormatDeleteAction final : public ScriptableActionInputOutput<LeagueFranchiseInput, FranchiseFormatPtr>,
                                          public IFranchiseFormatDeleteAction,
                                          internal::SourceAction<IFranchiseFormatDataSource> {
 public:
  using SourceAction::Dependencies;
  using SourceAction::SourceAction;

 protected:
  Engine::Task<FranchiseFormatPtr> GenerateOutputAsync(LeagueFranchiseInput input) override {
    return _dataSource->LeaveAsync(std::get<0>(input), std::get<1>(input));
  }
};

}  // namespace VNT::Leagues
