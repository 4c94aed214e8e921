/*
 * Works out how many players of each position start, for the active pair of presets or for each
 * preset of one side. The three actions at the end only hand their collaborators to the coroutines
 * OfActive and PerPreset, which await the presets and the formation content together and then run
 * the shared calculation on them. OfActive merges both sides and the fixed K and P entries into
 * one map through Gather, while PerPreset keeps a separate map for each preset id. Missing
 * formation content fails in both.
 */
#include "game/playbook/logic/StartingLimitsActions.h"

#include <algorithm>
#include <string>

#include "engine/async/WhenAll.h"
#include "engine/base/Exceptions.h"
#include "game/playbook/logic/TacticsActions.h"

namespace VNT::Playbook {

template <class TInput, class TOutput>
StartingLimits StartingLimitsBaseScriptableAction<TInput, TOutput>::CalculateStartingLimitsGetByFormations(
    const FormationList& formations, const std::optional<std::vector<std::int32_t>>& selectedFormations) {
  // The loop runs over the content and not over the selected ids, so an id selected twice, as in
  // 5, 5, 8, still takes its formation once. Null entries are skipped.
  std::vector<FormationPtr> taken;
  if (formations && selectedFormations)
    for (const auto& formation : *formations)
      if (formation && std::find(selectedFormations->begin(), selectedFormations->end(), formation->id) != selectedFormations->end())
        taken.push_back(formation);
  StartingLimits limits;
  // Also reached when the preset has no formation list at all or when none of its ids is in the
  // content.
  if (taken.empty()) {
    // Checked before front() is read, since front() on an empty vector is undefined behaviour.
    if (!formations || formations->empty() || !formations->front())
      throw Engine::InvalidOperationException("No formation to take the positions from: the formation content is empty.");
    for (const auto& [position, count] : formations->front()->positions) limits.emplace(position, 0);
    return limits;
  }
  for (const auto& formation : taken)
    for (const auto& [position, count] : formation->positions) {
      // emplace leaves an existing entry alone, so a repeated position needs the max step: counts
      // 2, 3 and 1 in three taken formations end as 3, not as the sum 6.
      auto [it, added] = limits.emplace(position, count);
      if (!added) it->second = std::max(it->second, count);
    }
  return limits;
}

// The member template is defined in this file, so other files can link only against the output
// types instantiated here; a new output type needs its own line.
template class StartingLimitsBaseScriptableAction<std::int64_t, StartingLimits>;
template class StartingLimitsBaseScriptableAction<std::int64_t, StartingLimitsByPreset>;

namespace {

using Base = StartingLimitsBaseScriptableAction<std::int64_t, StartingLimits>;

// Adds a part to the gathered limits; a position already there is an error, as adding a key twice.
void Gather(StartingLimits& into, const StartingLimits& part) {
  // A clash throws midway and leaves the earlier entries in the target, which does no harm to
  // OfActive because its map is local and is dropped with the exception.
  for (const auto& [position, count] : part)
    if (!into.emplace(position, count).second)
      throw Engine::ArgumentException("Position " + std::string(Players::ToString(position)) + " has starting limits twice.");
}

const FormationsPtr& RequireContent(const FormationsPtr& content) {
  if (!content) throw Engine::InvalidOperationException("No formation content.");
  return content;
}

// Takes the first preset with the id; a null list and a list without the id fail alike.
template <class T>
std::shared_ptr<T> Active(const TacticsList<T>& list, std::int64_t id, std::int64_t franchiseId) {
  if (list)
    for (const auto& preset : *list)
      if (preset && preset->id == id) return preset;
  throw Engine::InvalidOperationException("Franchise " + std::to_string(franchiseId) + " lacks its active preset " + std::to_string(id) + ".");
}

// The shared pointers are taken by value so that the coroutine frame owns them across the await,
// independent of the action that started it.
Engine::Task<StartingLimits> OfActive(std::shared_ptr<IFormationsGetAction> formations, std::shared_ptr<IActiveTacticsIdsGetAction> ids,
                                      std::shared_ptr<IOffenseTacticsGetAllByFranchiseAction> offense,
                                      std::shared_ptr<IDefenseTacticsGetAllByFranchiseAction> defense, std::int64_t franchiseId) {
  Engine::Task<ActiveTacticsPtr> pairRead = ids->ProcessAsync(franchiseId);
  Engine::Task<TacticsList<OffenseTactics>> offenseRead = offense->ProcessAsync(franchiseId);
  Engine::Task<TacticsList<DefenseTactics>> defenseRead = defense->ProcessAsync(franchiseId);
  Engine::Task<FormationsPtr> contentRead = formations->ProcessAsync();
  auto all = Engine::WhenAll(std::move(pairRead), std::move(offenseRead), std::move(defenseRead), std::move(contentRead));
  // The names follow the order of the WhenAll arguments; a change to one needs the same change to
  // the other.
  auto [pair, offenses, defenses, content] = co_await all;
  // Must come before the ids are read from the pair.
  if (!pair) throw Engine::InvalidOperationException("Franchise " + std::to_string(franchiseId) + " has no active tactics.");
  RequireContent(content);
  const auto activeOffense = Active(offenses, pair->offenseTacticsId, franchiseId);
  const auto activeDefense = Active(defenses, pair->defenseTacticsId, franchiseId);
  StartingLimits limits;
  Gather(limits, Base::CalculateStartingLimitsGetByFormations(content->offensiveFormations, activeOffense->formations));
  Gather(limits, Base::CalculateStartingLimitsGetByFormations(content->defensiveFormations, activeDefense->formations));
  // Added as a part of its own, so a K or P already named by a formation fails here even if its
  // count is also 1.
  Gather(limits, StartingLimits{{Position::K, 1}, {Position::P, 1}});
  co_return limits;
}

template <class T, class TPresets>
Engine::Task<StartingLimitsByPreset> PerPreset(std::shared_ptr<IFormationsGetAction> formations, std::shared_ptr<TPresets> presets,
                                               std::int64_t franchiseId) {
  Engine::Task<TacticsList<T>> presetsRead = presets->ProcessAsync(franchiseId);
  Engine::Task<FormationsPtr> contentRead = formations->ProcessAsync();
  auto all = Engine::WhenAll(std::move(presetsRead), std::move(contentRead));
  auto [list, content] = co_await all;
  RequireContent(content);
  StartingLimitsByPreset limits;
  // A null preset list gives an empty map and no failure.
  if (list)
    for (const auto& preset : *list) {
      if (!preset) continue;
      // Runs for each preset, so an empty content list fails the whole call as soon as there is
      // one preset, but goes unnoticed when there are none.
      auto entry = Base::CalculateStartingLimitsGetByFormations(TacticsSide<T>::FormationsOf(*content), preset->formations);
      if (!limits.emplace(preset->id, std::move(entry)).second)
        throw Engine::ArgumentException("Preset " + std::to_string(preset->id) + " is listed twice.");
    }
  co_return limits;
}

}  // namespace

Engine::Task<StartingLimits> StartingLimitsGetByActiveFormationsAction::GenerateOutputAsync(std::int64_t franchiseId) {
  return OfActive(_formations, _ids, _offense, _defense, franchiseId);
}

Engine::Task<StartingLimitsByPreset> StartingLimitsGetAllOffenseAction::GenerateOutputAsync(std::int64_t franchiseId) {
  return PerPreset<OffenseTactics>(_formations, _presets, franchiseId);
}

Engine::Task<StartingLimitsByPreset> StartingLimitsGetAllDefenseAction::GenerateOutputAsync(std::int64_t franchiseId) {
  return PerPreset<DefenseTactics>(_formations, _presets, franchiseId);
}

}  // namespace VNT::Playbook
