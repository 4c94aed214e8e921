/*
 * Turns loaded trackers and the catalogue's rewards into view models in two stages. The tracker
 * mapper groups the rewards by type and hands each tracker's group, progress and definition
 * minimum to the reward mapper. That one sorts the group into levels and flags each against the
 * progress. The tracker mapper then reads those flags to pick the current and next level, so they
 * must be final before it looks. Bad content ends in exceptions, while trackers without rewards
 * are dropped.
 */
#include "game/progression/season-reset/presentation/SeasonResetTrackerMappers.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/Exceptions.h"
#include "engine/text/NumberFormat.h"
#include "framework/content/core/TaggableExtensions.h"
#include "framework/content/core/TagStringExtensions.h"
#include "framework/content/presentation/core/DefinitionFields.h"

namespace VNT::SeasonReset {

namespace {

using Orvex::Content::RewardViewModelPtr;

// The reward's "Type" tag; KeyNotFoundException without one.
std::string TypeOf(const RewardViewModelPtr& reward) {
  const auto tags = Orvex::Content::TagStringExtensions::GetTags(reward->tags);
  auto found = tags.find("Type");
  if (found == tags.end()) throw Engine::KeyNotFoundException("The given key 'Type' was not present in the dictionary.");
  return found->second;
}

template <class T>
std::string FormatValue(T value, std::int32_t decimals) {
  const bool whole = std::fmod(value, T(1)) == T(0);
  return Engine::FormatNumber(value, whole ? std::string("N0") : "N" + std::to_string(decimals), Engine::Culture::Current());
}

}  // namespace

void SeasonResetTrackerVisualDataDefinition::Deserialize(const Engine::AssetReader& fields) {
  objectiveType = fields.GetString("objectiveType");
  title = Orvex::Content::ReadLocalizedString(fields, "title");
  titleReward = Orvex::Content::ReadLocalizedString(fields, "titleReward");
  icon = Orvex::Content::ReadSprite(fields, "icon");
  color = Orvex::Content::ReadColor(fields, "color");
  priority = fields.GetInt("priority");
  minProgress = fields.GetDouble("minProgress");
}

// Returns null when nothing matches and throws on a second match, so the loop has to run to the
// end instead of stopping at the first hit. Null entries are passed over.
SeasonResetTrackerVisualDataDefinitionPtr SeasonResetTrackerVisualDataCollection::GetByObjective(const std::string& objective) {
  SeasonResetTrackerVisualDataDefinitionPtr found;
  for (const auto& definition : _items) {
    if (!definition || definition->objectiveType != objective) continue;
    if (found) throw Engine::InvalidOperationException("Sequence contains more than one matching element");
    found = definition;
  }
  return found;
}

std::string DoubleExtensions::FormatWithDecimals(double value, std::int32_t decimals) { return FormatValue(value, decimals); }
std::string FloatExtensions::FormatWithDecimals(float value, std::int32_t decimals) { return FormatValue(value, decimals); }

// The list must not be empty, since its first reward gives the threshold. With a threshold of 10,
// a next one of 20 and a minimum of 12.7, a progress of 15 makes the level current with the range
// 12 to 20; a progress of 20 leaves it unlocked but no longer current.
SeasonResetRewardViewModelPtr SeasonResetRewardViewModelMapper::MapSingle(const RewardViewModels& rewards, const RewardViewModelPtr& next,
                                                                         double progress, double minProgress, std::int32_t level) {
  const std::int32_t threshold = rewards.front()->result;
  auto model = std::make_shared<SeasonResetRewardViewModel>();
  if (next) model->isCurrent = progress < next->result && progress >= threshold;
  else model->isCurrent = progress >= threshold;
  model->isUnlocked = model->isCurrent || threshold < progress;
  model->minProgress = static_cast<float>(std::max(static_cast<double>(threshold), std::trunc(minProgress)));
  // The last level has no upper threshold, so its end equals its start; code that divides by the
  // range must allow for zero.
  model->maxProgress = next ? static_cast<float>(next->result) : model->minProgress;
  model->progress = progress;
  model->rewardViewModels = rewards;
  model->level = level;
  return model;
}

SeasonResetRewardViewModelPtr SeasonResetRewardViewModelMapper::MapRosterSingle(const RewardViewModels& rewards,
                                                                               const RewardViewModelPtr& next, double progress,
                                                                               double minProgress, std::int32_t level) {
  // Thresholds are hundredths of a rating point; the range shown is in points.
  auto model = MapSingle(rewards, next, progress * 100, minProgress, level);
  // MapSingle has stored the scaled value, so the original goes back in. With a low minimum, a
  // progress of 84.5 is compared as 8450, lies between thresholds 8400 and 8500, and ends as 84.5
  // in a range of 84 to 85.
  model->progress = progress;
  model->minProgress /= 100;
  model->maxProgress /= 100;
  return model;
}

SeasonResetRewardViewModelPtr SeasonResetRewardViewModelMapper::MapTierSingle(const RewardViewModels& rewards, const RewardViewModelPtr& next,
                                                                             double progress, double minProgress, std::int32_t index,
                                                                             std::int32_t count) {
  auto model = MapSingle(rewards, next, progress, minProgress, index + 1);
  // Tier numbers run against the level order: of five levels, index 0 looks up tier 5 and index 4
  // looks up tier 1. The icon stays unset without a collection or a matching tier.
  if (_tiers) {
    if (auto tier = _tiers->GetByLevelOrDefault(count - index)) model->icon = tier->largeTierSprite;
  }
  return model;
}

std::vector<SeasonResetRewardViewModelPtr> SeasonResetRewardViewModelMapper::MapMany(const RewardViewModels& rewardViewModels,
                                                                                    double progress, double minProgress) {
  RewardViewModels sorted;
  for (const auto& reward : rewardViewModels)
    if (reward) sorted.push_back(reward);
  // Stability keeps rewards with equal results in their incoming order, so the front of each level
  // is predictable; its result and type speak for the whole level.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->result < b->result; });
  std::vector<RewardViewModels> levels;
  for (const auto& reward : sorted) {
    // Relies on the sort: equal results are neighbours, so results 10, 10, 20 become two levels.
    if (levels.empty() || levels.back().front()->result != reward->result) levels.emplace_back();
    levels.back().push_back(reward);
  }

  std::vector<SeasonResetRewardViewModelPtr> result;
  const auto count = static_cast<std::int32_t>(levels.size());
  for (std::int32_t i = 0; i < count; ++i) {
    const RewardViewModels& level = levels[static_cast<std::size_t>(i)];
    RewardViewModelPtr next = i + 1 < count ? levels[static_cast<std::size_t>(i) + 1].front() : nullptr;
    const std::string type = TypeOf(level.front());
    SeasonResetRewardViewModelPtr model;
    if (type == VNTSeasonResetTrackerConstants::rosterOverallTracker) model = MapRosterSingle(level, next, progress, minProgress, i + 1);
    else if (type == VNTSeasonResetTrackerConstants::tierPointsTracker) model = MapTierSingle(level, next, progress, minProgress, i, count);
    else model = MapSingle(level, next, progress, minProgress, i + 1);
    model->isLast = next == nullptr;
    model->isNext = i > 0 && result.back()->isCurrent;
    result.push_back(std::move(model));
  }
  // A value below the lowest threshold makes no level current; the first one is then the goal.
  if (!result.empty() && std::none_of(result.begin(), result.end(), [](const auto& level) { return level->isCurrent; }))
    result.front()->isNext = true;
  return result;
}

SeasonResetTrackerViewModelPtr SeasonResetTrackerViewModelMapper::MapSingle(const SeasonResetTrackerPtr& tracker,
                                                                           const RewardViewModels& rewardViewModels) {
  auto definition = _definitions ? _definitions->GetByObjective(tracker->key) : nullptr;
  if (!definition)
    throw Engine::InvalidOperationException("No visual definition for the season-reset tracker '" + tracker->key + "'.");
  auto model = std::make_shared<SeasonResetTrackerViewModel>();
  model->rewardViewModels = _rewardMapper->MapMany(rewardViewModels, tracker->progress, definition->minProgress);
  const auto& levels = model->rewardViewModels;
  auto current = std::find_if(levels.begin(), levels.end(), [](const auto& level) { return level->isCurrent; });
  if (current != levels.end()) {
    model->currentRewardViewModel = *current;
    model->currentRewardIndex = static_cast<std::int32_t>(current - levels.begin());
  }
  // With the last level current there is nothing above it, so it also serves as the next one and
  // readers of the next level still find one.
  if (model->currentRewardViewModel && model->currentRewardViewModel->isLast) {
    model->nextRewardViewModel = model->currentRewardViewModel;
  } else {
    auto next = std::find_if(levels.begin(), levels.end(), [](const auto& level) { return level->isNext; });
    if (next != levels.end()) model->nextRewardViewModel = *next;
  }
  model->totalRewardCount = static_cast<std::int32_t>(levels.size());
  model->key = tracker->key;
  model->progress = tracker->progress;
  model->seasonResetTrackerVisualDataDefinition = std::move(definition);
  return model;
}

SeasonResetTrackerViewModelList SeasonResetTrackerViewModelMapper::MapMany(const SeasonResetTrackerList& trackers) {
  std::map<std::string, RewardViewModels> groups;
  if (_rewards) {
    const auto seasonReset = Orvex::Content::TaggableExtensions::GetByTags(_rewards->ViewModels(), {"Season:Reset"});
    for (const auto& reward : seasonReset) groups[TypeOf(reward)].push_back(reward);
  }
  SeasonResetTrackerViewModelList result;
  if (trackers) {
    for (const auto& tracker : *trackers) {
      if (!tracker) continue;
      auto group = groups.find(tracker->key);
      // Skipping comes before MapSingle, so a tracker without rewards needs no visual definition.
      if (group == groups.end() || group->second.empty()) continue;
      result.push_back(MapSingle(tracker, group->second));
    }
  }
  // The definitions can be read unchecked because MapSingle throws rather than return a model
  // without one. Equal priorities keep the tracker order.
  std::stable_sort(result.begin(), result.end(), [](const auto& a, const auto& b) {
    return a->seasonResetTrackerVisualDataDefinition->priority < b->seasonResetTrackerVisualDataDefinition->priority;
  });
  return result;
}

}  // namespace VNT::SeasonReset
