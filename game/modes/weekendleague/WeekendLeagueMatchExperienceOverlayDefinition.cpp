/*
 * Prepares an overlay's parameters by reading the current franchise's recent weekend-league
 * matches and passing on the first one mapped. The collaborators arrive through Constructor, an
 * ordinary method listed for injection, which has to run before ShouldShow. The type is also
 * registered with the config asset registry.
 */
#include "game/modes/weekendleague/WeekendLeagueMatchExperienceOverlayDefinition.h"

#include <vector>

#include "framework/core/config/ConfigAssetRegistry.h"
#include "game/match/presentation/MatchViewModels.h"

namespace VNT::Modes {

void WeekendLeagueMatchExperienceOverlayDefinition::Constructor(std::shared_ptr<Account::IFranchise> franchise,
                                                                std::shared_ptr<IMatchViewModelMapper> matchViewModelMapper,
                                                                std::shared_ptr<IMatchGetRecentAction> matchGetRecentAction) {
  _franchise = std::move(franchise);
  _matchViewModelMapper = std::move(matchViewModelMapper);
  _matchGetRecentAction = std::move(matchGetRecentAction);
}

void WeekendLeagueMatchExperienceOverlayDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  OverlayDefinition::CollectInjectionMethods(methods);
  // The cast spells out the full signature, so a change to Constructor's parameters must be
  // repeated here.
  methods.Add(static_cast<void (WeekendLeagueMatchExperienceOverlayDefinition::*)(
                  std::shared_ptr<Account::IFranchise>, std::shared_ptr<IMatchViewModelMapper>, std::shared_ptr<IMatchGetRecentAction>)>(
      &WeekendLeagueMatchExperienceOverlayDefinition::Constructor));
}

Engine::Task<bool> WeekendLeagueMatchExperienceOverlayDefinition::ShouldShow() {
  // Cleared before the await, so values from an earlier call are gone even if the read throws.
  parameters->Clear();
  const auto& current = _franchise ? _franchise->current() : nullptr;
  // Falls back to 0 without a current franchise, and the read is still made.
  const std::int64_t franchiseId = current ? current->id : 0;
  MatchGetRecentInput input{franchiseId, std::vector<MatchMode>(1, MatchMode::WeekendLeague), 1};
  auto reading = _matchGetRecentAction->ProcessAsync(std::move(input));
  const RecentMatches recent = co_await reading;
  const auto viewModels = _matchViewModelMapper->MapMany(franchiseId, recent.matches, recent.users, recent.franchises);
  // The key is set in either case: no matches gives a null pointer, and the method still returns
  // true, so readers must handle null.
  parameters->Set("match", Orvex::Core::Value(viewModels.empty() ? VNT::Match::MatchViewModelPtr() : viewModels.front()));
  parameters->Set("replay", Orvex::Core::Value(false));
  co_return true;
}

void RegisterWeekendLeagueAssetTypes() {
  Orvex::Core::ConfigAssetRegistry::RegisterType<WeekendLeagueMatchExperienceOverlayDefinition>();
}

}  // namespace VNT::Modes
