/*
 * Holds the parts of the season presenters that do not depend on the view type: loading a season
 * with its pending fixtures, running tasks without awaiting them, and finding the current
 * franchise id, 0 for none.
 */
#include "game/modes/presentation/SeasonPresenters.h"

#include <tuple>

namespace VNT::Modes::internal {

Engine::Task<SeasonData> LoadSeasonData(std::shared_ptr<ISeasonGetAction> seasonGetAction,
                                        std::shared_ptr<IFixtureGetPendingAction> fixtureGetPendingAction, std::int64_t franchiseId,
                                        MatchMode matchMode, std::function<void(const SeasonWithSettings&)> loaded) {
  SeasonData data;
  SeasonGetInput seasonInput{franchiseId, matchMode};
  data.season = co_await seasonGetAction->ProcessAsync(seasonInput);
  FixtureGetPendingInput fixturesInput{franchiseId, matchMode};
  data.fixtures = co_await fixtureGetPendingAction->ProcessAsync(fixturesInput);
  // Called only after both reads succeed, so a failing fixtures read leaves the presenter's season
  // view model as it was.
  if (loaded) loaded(data.season);
  co_return data;
}

void RunUnobserved(Engine::Task<void> task) { task.Forget(); }

Engine::Task<void> Discard(Engine::Task<SeasonData> task) { co_await task; }

std::int64_t CurrentFranchiseId(const std::shared_ptr<Account::IFranchise>& franchise) {
  const auto& current = franchise ? franchise->current() : nullptr;
  return current ? current->id : 0;
}

}  // namespace VNT::Modes::internal
