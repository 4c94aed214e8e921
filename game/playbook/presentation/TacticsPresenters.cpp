/*
 * Loads the tactics presets of one side and maps them to view models. Two coroutine templates hold
 * the work for both sides: one maps the whole preset list, the other finds the active preset and
 * maps it alone. Both take the franchise id first, start all their reads with it, wait for them
 * together and then run the mapper on the results. The four public functions merely pick the
 * types, so the presenter templates can call them without seeing the templates here.
 */
#include "game/playbook/presentation/TacticsPresenters.h"

#include <string>
#include <type_traits>

#include "engine/async/WhenAll.h"
#include "engine/base/Exceptions.h"

namespace VNT::Playbook {

namespace {

// Gives 0 when there is no current franchise. The loads don't stop on that; they run their reads
// with id 0.
std::int64_t FranchiseIdOf(const Account::IFranchise& franchise) {
  const auto& current = franchise.current();
  return current ? current->id : 0;
}

// Fills up to the preset maximum and never shortens: with a maximum of 3, two models gain one null
// entry, while four stay four. Readers of the list must therefore expect null entries.
template <class TViewModel>
void Pad(std::vector<std::shared_ptr<TViewModel>>& list) {
  while (list.size() < static_cast<std::size_t>(VNTPlaybookConstants::maxPresets)) list.push_back(nullptr);
}

// Returns a reference into the list, so the caller must keep the list alive while using it. Null
// entries are skipped and the first match wins; a null list ends in the same exception as an id
// that isn't found.
template <class T>
const T& ActivePreset(const TacticsList<T>& presets, std::int64_t activeId) {
  if (presets)
    for (const auto& preset : *presets)
      if (preset && preset->id == activeId) return *preset;
  throw Engine::InvalidOperationException("No preset has the active id " + std::to_string(activeId) + ".");
}

// The reference points into the given map. A preset without an entry throws instead of getting
// default limits, so the caller can't map it with made-up numbers.
const StartingLimits& LimitsOf(const StartingLimitsByPreset& limits, std::int64_t presetId) {
  const auto it = limits.find(presetId);
  if (it == limits.end()) throw Engine::KeyNotFoundException("Preset " + std::to_string(presetId) + " has no starting limits.");
  return it->second;
}

// Sources and actions come by value because the coroutine outlives the call that starts it; its
// frame then owns what the reads and the mapping need.
template <class T, class TViewModel, class TFormations, class TPresets, class TLimits, class TMapper>
Engine::Task<std::vector<std::shared_ptr<TViewModel>>> LoadAll(TacticsLoadSources sources, std::shared_ptr<TFormations> formations,
                                                              std::shared_ptr<TPresets> presets, std::shared_ptr<TLimits> limits,
                                                              std::shared_ptr<TMapper> mapper) {
  // Read once, before the first suspension, so that all reads below concern the same franchise
  // even if the current one changes meanwhile.
  const std::int64_t franchiseId = FranchiseIdOf(*sources.franchise);
  Engine::Task<TacticsList<T>> presetsRead = presets->ProcessAsync(franchiseId);
  Engine::Task<FormationList> formationsRead = formations->ProcessAsync();
  Engine::Task<Players::UserPlayerWithContentList> playersRead = sources.userPlayerGetAllByFranchise->ProcessAsync(franchiseId);
  Engine::Task<LineupPtr> lineupRead = sources.lineupGetAction->ProcessAsync(franchiseId);
  Engine::Task<StartingLimitsByPreset> limitsRead = limits->ProcessAsync(franchiseId);
  // The tasks already exist at this point, so waiting for them jointly doesn't put one read behind
  // another. The names bound below follow the order of these arguments; a change in one place
  // needs the same change in the other.
  auto all = Engine::WhenAll(std::move(presetsRead), std::move(formationsRead), std::move(playersRead), std::move(lineupRead),
                             std::move(limitsRead));
  auto [list, content, players, lineup, limitsByPreset] = co_await all;
  // The mapper gets a plain pointer to the line-up, null if there is none; the local `lineup`
  // keeps the object alive during the call.
  auto models = mapper->MapMany(list, content, players, lineup.get(), limitsByPreset);
  // Comes after the mapping, so the mapper isn't handed the filler entries.
  Pad(models);
  co_return models;
}

// Maps a single preset and adds no padding. It still reads the whole preset list, since the active
// preset is found there by its id.
template <class T, class TViewModel, class TFormations, class TPresets, class TLimits, class TMapper>
Engine::Task<std::shared_ptr<TViewModel>> LoadActive(TacticsLoadSources sources, std::shared_ptr<TFormations> formations,
                                                    std::shared_ptr<TPresets> presets, std::shared_ptr<TLimits> limits,
                                                    std::shared_ptr<TMapper> mapper) {
  const std::int64_t franchiseId = FranchiseIdOf(*sources.franchise);
  Engine::Task<ActiveTacticsPtr> idsRead = sources.activeTacticsIdsGetAction->ProcessAsync(franchiseId);
  Engine::Task<TacticsList<T>> presetsRead = presets->ProcessAsync(franchiseId);
  Engine::Task<FormationList> formationsRead = formations->ProcessAsync();
  Engine::Task<Players::UserPlayerWithContentList> playersRead = sources.userPlayerGetAllByFranchise->ProcessAsync(franchiseId);
  Engine::Task<LineupPtr> lineupRead = sources.lineupGetAction->ProcessAsync(franchiseId);
  Engine::Task<StartingLimitsByPreset> limitsRead = limits->ProcessAsync(franchiseId);
  auto all = Engine::WhenAll(std::move(idsRead), std::move(presetsRead), std::move(formationsRead), std::move(playersRead),
                             std::move(lineupRead), std::move(limitsRead));
  auto [ids, list, content, players, lineup, limitsByPreset] = co_await all;
  // Without the id pair there is nothing to look up, so this fails before any preset is searched.
  if (!ids) throw Engine::InvalidOperationException("The franchise has no active tactics.");
  // The side is chosen by type: with ids 7 for offense and 9 for defense, an OffenseTactics load
  // looks for 7 and a DefenseTactics load for 9. Every type other than OffenseTactics takes the
  // defense id.
  const std::int64_t activeId = std::is_same_v<T, OffenseTactics> ? ids->offenseTacticsId : ids->defenseTacticsId;
  // Refers into `list`, which stays in the coroutine frame until the mapping below is done.
  const T& active = ActivePreset(list, activeId);
  // The limits are looked up for this preset alone, so a missing entry for another preset doesn't
  // fail the load.
  co_return mapper->MapSingle(active, content, players, lineup.get(), LimitsOf(limitsByPreset, active.id));
}

}  // namespace

Engine::Task<std::vector<OffenseTacticsViewModelPtr>> LoadAllOffenseTactics(TacticsLoadSources sources,
                                                                            std::shared_ptr<IFormationGetAllOffenseAction> formations,
                                                                            std::shared_ptr<IOffenseTacticsGetAllByFranchiseAction> presets,
                                                                            std::shared_ptr<IStartingLimitsGetAllOffenseAction> limits,
                                                                            std::shared_ptr<IOffenseTacticsViewModelMapper> mapper) {
  return LoadAll<OffenseTactics, OffenseTacticsViewModel>(std::move(sources), std::move(formations), std::move(presets), std::move(limits),
                                                          std::move(mapper));
}

Engine::Task<OffenseTacticsViewModelPtr> LoadActiveOffenseTactics(TacticsLoadSources sources,
                                                                  std::shared_ptr<IFormationGetAllOffenseAction> formations,
                                                                  std::shared_ptr<IOffenseTacticsGetAllByFranchiseAction> presets,
                                                                  std::shared_ptr<IStartingLimitsGetAllOffenseAction> limits,
                                                                  std::shared_ptr<IOffenseTacticsViewModelMapper> mapper) {
  return LoadActive<OffenseTactics, OffenseTacticsViewModel>(std::move(sources), std::move(formations), std::move(presets),
                                                             std::move(limits), std::move(mapper));
}

Engine::Task<std::vector<DefenseTacticsViewModelPtr>> LoadAllDefenseTactics(TacticsLoadSources sources,
                                                                            std::shared_ptr<IFormationGetAllDefenseAction> formations,
                                                                            std::shared_ptr<IDefenseTacticsGetAllByFranchiseAction> presets,
                                                                            std::shared_ptr<IStartingLimitsGetAllDefenseAction> limits,
                                                                            std::shared_ptr<IDefenseTacticsViewModelMapper> mapper) {
  return LoadAll<DefenseTactics, DefenseTacticsViewModel>(std::move(sources), std::move(formations), std::move(presets), std::move(limits),
                                                          std::move(mapper));
}

Engine::Task<DefenseTacticsViewModelPtr> LoadActiveDefenseTactics(TacticsLoadSources sources,
                                                                  std::shared_ptr<IFormationGetAllDefenseAction> formations,
                                                                  std::shared_ptr<IDefenseTacticsGetAllByFranchiseAction> presets,
                                                                  std::shared_ptr<IStartingLimitsGetAllDefenseAction> limits,
                                                                  std::shared_ptr<IDefenseTacticsViewModelMapper> mapper) {
  return LoadActive<DefenseTactics, DefenseTacticsViewModel>(std::move(sources), std::move(formations), std::move(presets),
                                                             std::move(limits), std::move(mapper));
}

}  // namespace VNT::Playbook
