/*
 * Holds the bodies of the preset, active-pair and formation actions that do more than forward one
 * call. Each GenerateOutputAsync passes its collaborators and input to a free coroutine above it,
 * which owns copies of them while it waits. Reading the active pair joins the stored ids with both
 * preset lists, and the required-formation check builds on that result. The writes read first:
 * switching one side needs the current pair, and updating a preset needs the earlier one for the
 * message.
 */
#include "game/playbook/logic/TacticsActions.h"

#include <algorithm>
#include <string>

#include "engine/async/WhenAll.h"
#include "engine/base/Exceptions.h"

namespace VNT::Playbook {

namespace {

// Returns null when the list is null or lacks the id, leaving it to the caller whether that is an
// error: ReadActive throws, Update goes on.
template <class T>
std::shared_ptr<T> FirstWithId(const TacticsList<T>& list, std::int64_t id) {
  if (!list) return nullptr;
  for (const auto& preset : *list)
    if (preset && preset->id == id) return preset;
  return nullptr;
}

ActiveTacticsPtr RequirePair(const ActiveTacticsPtr& pair, std::int64_t franchiseId) {
  if (!pair) throw Engine::InvalidOperationException("Franchise " + std::to_string(franchiseId) + " has no active tactics.");
  return pair;
}

// The flag picks which of the two ids is used; the other is ignored. With an active pair of
// offense 4 and defense 9, activating offense 7 sends 7 and 9.
Engine::Task<ActiveTacticsPtr> Activate(std::shared_ptr<IActiveTacticsDataSource> dataSource, std::int64_t franchiseId,
                                        std::int64_t offenseId, std::int64_t defenseId, bool offense) {
  ActiveTacticsPtr pair = co_await dataSource->GetAsync(franchiseId);
  RequirePair(pair, franchiseId);
  // The other side's active preset goes unchanged.
  const std::int64_t sentOffense = offense ? offenseId : pair->offenseTacticsId;
  const std::int64_t sentDefense = offense ? pair->defenseTacticsId : defenseId;
  // The pair's own id comes from the read above, so the read is needed even apart from the other
  // side's preset. The answer is returned unchecked.
  ActiveTacticsPtr answer = co_await dataSource->UpdateAsync(pair->id, franchiseId, sentOffense, sentDefense);
  co_return answer;
}

Engine::Task<ActiveTacticsPair> ReadActive(std::shared_ptr<IActiveTacticsIdsGetAction> ids,
                                           std::shared_ptr<IDefenseTacticsGetAllByFranchiseAction> defense,
                                           std::shared_ptr<IOffenseTacticsGetAllByFranchiseAction> offense, std::int64_t franchiseId) {
  Engine::Task<ActiveTacticsPtr> pairRead = ids->ProcessAsync(franchiseId);
  Engine::Task<TacticsList<DefenseTactics>> defenseRead = defense->ProcessAsync(franchiseId);
  Engine::Task<TacticsList<OffenseTactics>> offenseRead = offense->ProcessAsync(franchiseId);
  auto all = Engine::WhenAll(std::move(pairRead), std::move(defenseRead), std::move(offenseRead));
  auto [pair, defenses, offenses] = co_await all;
  RequirePair(pair, franchiseId);
  ActiveTacticsPair active{FirstWithId(defenses, pair->defenseTacticsId), FirstWithId(offenses, pair->offenseTacticsId)};
  // An active id without a matching preset is an error, so callers get two non-null presets. With
  // both missing, the message names the defense.
  if (!active.activeDefensiveTactics || !active.activeOffensiveTactics)
    throw Engine::InvalidOperationException("Franchise " + std::to_string(franchiseId) + " lacks its active " +
                                            (active.activeDefensiveTactics ? "offense" : "defense") + " preset.");
  co_return active;
}

Engine::Task<bool> HasRequired(std::shared_ptr<IActiveTacticsGetAction> active, std::int64_t franchiseId) {
  ActiveTacticsPair pair = co_await active->ProcessAsync(franchiseId);
  // The side with fewer formations decides. Both pointers are used without a null check, relying
  // on ReadActive having thrown otherwise.
  const std::size_t fewest = std::min(pair.activeOffensiveTactics->FormationCount(), pair.activeDefensiveTactics->FormationCount());
  // Means at least the required number: were it 3, a fewest of 2 gives 2 > 2, false, and 3 gives
  // true. The constant has to be 1 or more, because -1 cast to size_t becomes the largest value.
  co_return fewest > static_cast<std::size_t>(VNTPlaybookConstants::requiredFormations - 1);
}

template <class T>
Engine::Task<FormationList> SideOf(std::shared_ptr<IFormationsDataSource> dataSource) {
  FormationsPtr content = co_await dataSource->GetAllAsync();
  // Content that is null turns into a null list here, before it would be dereferenced.
  if (!content) co_return nullptr;
  co_return TacticsSide<T>::FormationsOf(*content);
}

template <class T>
Engine::Task<std::shared_ptr<T>> Update(std::shared_ptr<typename TacticsSide<T>::DataSource> dataSource,
                                        std::shared_ptr<Orvex::Core::IMessageBus> messageBus, TacticsInput<T> input) {
  // Read before the update is sent, so that the message can carry the preset as it was listed
  // until then.
  TacticsList<T> cached = co_await dataSource->GetAllByFranchiseAsync(input.franchiseId);
  // Stays null when the input has no preset or the list lacks its id; the update is sent all the
  // same.
  std::shared_ptr<T> old = input.tactics ? FirstWithId(cached, input.tactics->id) : nullptr;
  std::shared_ptr<T> answer = co_await dataSource->UpdateAsync(input.franchiseId, input.tactics);
  typename TacticsSide<T>::UpdatedMessage message;
  message.tactics = answer;
  message.oldTactics = old;
  // Reached only if the update did not throw, and done before the task completes, so a caller
  // awaiting the answer resumes after the publish.
  messageBus->Publish(message);
  co_return answer;
}

}  // namespace

namespace internal {

template <class T, class TInterface>
Engine::Task<std::shared_ptr<T>> TacticsUpdate<T, TInterface>::GenerateOutputAsync(TacticsInput<T> input) {
  return Update<T>(_dataSource, _messageBus, std::move(input));
}

// The body above is not visible to files that include the header, so both sides are instantiated
// here for the linker.
template class TacticsUpdate<OffenseTactics, IOffenseTacticsUpdateAction>;
template class TacticsUpdate<DefenseTactics, IDefenseTacticsUpdateAction>;

}  // namespace internal

Engine::Task<ActiveTacticsPtr> OffenseTacticsUpdateActiveAction::GenerateOutputAsync(OffenseTacticsUpdateActiveInput input) {
  // The 0 is a filler for the defense id, which Activate does not read when the flag is true.
  return Activate(_dataSource, input.franchiseId, input.offensiveTacticsId, 0, true);
}

Engine::Task<ActiveTacticsPtr> DefenseTacticsUpdateActiveAction::GenerateOutputAsync(DefenseTacticsUpdateActiveInput input) {
  return Activate(_dataSource, input.franchiseId, 0, input.defensiveTacticsId, false);
}

Engine::Task<ActiveTacticsPair> ActiveTacticsGetAction::GenerateOutputAsync(std::int64_t franchiseId) {
  return ReadActive(_ids, _defense, _offense, franchiseId);
}

Engine::Task<bool> ActiveTacticsHasRequiredFormationAction::GenerateOutputAsync(ActiveTacticsHasRequiredFormationInput input) {
  return HasRequired(_active, input.franchiseId);
}

Engine::Task<FormationList> FormationGetAllOffenseAction::GenerateOutputAsync() { return SideOf<OffenseTactics>(_dataSource); }
Engine::Task<FormationList> FormationGetAllDefenseAction::GenerateOutputAsync() { return SideOf<DefenseTactics>(_dataSource); }

}  // namespace VNT::Playbook
