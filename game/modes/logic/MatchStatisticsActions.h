#pragma once
// The per-side statistics of played matches and their reduction to one franchise's average.
//
//   IMatchStatisticsGetAction        match ids → the records the source answers, in its order; none
//                                    when it answers none. The ids pass unchanged (also none).
//   MatchStatisticsCollection::GetAverage(records, franchise)
//                                    each record turned towards the franchise (another side's record
//                                    counts with for and against swapped), the mean of each of the
//                                    eight values taken in double, narrowed to float and rounded
//                                    half to even; ids stay 0. No record (or only absent ones): all 0.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/modes/data/ISeasonModeDataSources.h"
#include "game/modes/logic/SeasonActions.h"

namespace VNT::Modes {

class IMatchStatisticsGetAction : public virtual IScriptableActionInputOutput<std::vector<std::int64_t>, MatchStatisticsList> {};

class MatchStatisticsGetAction final : public ScriptableActionInputOutput<std::vector<std::int64_t>, MatchStatisticsList>,
                                       public IMatchStatisticsGetAction {
 public:
  using Dependencies = Orvex::Core::Deps<IMatchStatisticsDataSource>;
  explicit MatchStatisticsGetAction(std::shared_ptr<IMatchStatisticsDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<MatchStatisticsList> GenerateOutputAsync(std::vector<std::int64_t> matchIds) override;

 private:
  std::shared_ptr<IMatchStatisticsDataSource> _dataSource;
};

namespace MatchStatisticsCollection {
MatchStatisticsPtr GetAverage(const std::vector<MatchStatisticsPtr>* statistics, std::int64_t franchiseId);
inline MatchStatisticsPtr GetAverage(const MatchStatisticsList& statistics, std::int64_t franchiseId) {
  return GetAverage(statistics.get(), franchiseId);
}
}  // namespace MatchStatisticsCollection

}  // namespace VNT::Modes
