/*
 * Builds the reward track of a season and reads the assets that configure it. MapSingle maps the
 * season, then hands it with the user's tier level and a track definition to MapMany, which turns
 * the matching rewards into steps ordered by threshold and flags each against the season's points.
 * The getters and GetState only read those flags. They are fixed when mapped, so new points or the
 * passing of the season's end show only after mapping again.
 */
#include "game/modes/presentation/SeasonRewardTrack.h"

#include <algorithm>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/base/TypeName.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "game/modes/presentation/FranchiseTacticalApproach.h"
#include "game/modes/presentation/SeasonDefinitions.h"

namespace VNT::Modes {

using Orvex::Content::RewardViewModelPtr;
using Orvex::UI::StyleBootstrap;

void SeasonRewardTrackVisualDefinition::Deserialize(const Engine::AssetReader& fields) {
  rankLocalizedString = Orvex::Content::ReadLocalizedString(fields, "rankLocalizedString");
  progressLocalizedString = Orvex::Content::ReadLocalizedString(fields, "progressLocalizedString");
  currentCellFooterLocalizedString = Orvex::Content::ReadLocalizedString(fields, "currentCellFooterLocalizedString");
  claimableCellFooterLocalizedString = Orvex::Content::ReadLocalizedString(fields, "claimableCellFooterLocalizedString");
  nextCellHeaderLocalizedString = Orvex::Content::ReadLocalizedString(fields, "nextCellHeaderLocalizedString");
}

void SeasonRewardTrackDefinition::Deserialize(const Engine::AssetReader& fields) {
  canClaimInTrack = fields.GetBool("canClaimInTrack");
  tag = fields.GetString("tag");
  matchMode = static_cast<MatchMode>(fields.GetInt("matchMode"));
  const std::string guid = fields.GetString("visualDefinition");
  // Only the guid is kept here; MapMany fetches the asset through GetAsset. An empty guid gives a
  // null reference, and the steps then carry no visual.
  visualDefinition = guid.empty() ? nullptr : std::make_shared<SeasonRewardTrackVisualDefinitionAssetReference>(guid);
  fallbackFinalProductIdentifier.identifier = fields.GetLong("fallbackFinalProductIdentifier");
}

namespace {
// An empty key marks the asset as optional and gives null. A null from Load and an asset of
// another type end in the same exception, because the cast yields null for both.
template <class T>
std::shared_ptr<T> LoadByKey(const Engine::AssetReader& fields, const std::string& field) {
  const std::string key = fields.GetString(field);
  if (key.empty()) return nullptr;
  auto asset = std::dynamic_pointer_cast<T>(Orvex::Core::ConfigAssetRegistry::Load(key));
  if (!asset) throw Engine::FormatException("Asset " + fields.Origin() + ": '" + key + "' is no " + Engine::ShortTypeName<T>() + ".");
  return asset;
}
}  // namespace

void SeasonRewardTrackDefinitionCollection::Deserialize(const Engine::AssetReader& fields) {
  CollectionConfigAssetBase::Deserialize(fields);
  _fallbackDefinition = LoadByKey<SeasonRewardTrackDefinition>(fields, "fallbackDefinition");
}

void FranchiseTacticalApproachVisualDefinitionCollection::Deserialize(const Engine::AssetReader& fields) {
  CollectionConfigAssetBase::Deserialize(fields);
  _fallback = LoadByKey<FranchiseTacticalApproachVisualDefinition>(fields, "fallback");
}

void RegisterModesPresentationAssetTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  ConfigAssetRegistry::RegisterType<SeasonRewardTrackVisualDefinition>();
  ConfigAssetRegistry::RegisterType<SeasonRewardTrackDefinition>();
  ConfigAssetRegistry::RegisterType<SeasonRewardTrackDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<FranchiseTacticalApproachVisualDefinition>();
  ConfigAssetRegistry::RegisterType<FranchiseTacticalApproachVisualDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<SeasonActiveContentRestrictionDefinition>();
  ConfigAssetRegistry::RegisterType<SeasonCanPlayMatchesContentRestrictionDefinition>();
  ConfigAssetRegistry::RegisterType<SeasonProgressionOverlayDefinition>();
  ConfigAssetRegistry::RegisterType<ModeQualificationThresholdReachedOverlayDefinition>();
}

// The first definition of the mode in GetAll order wins, so a second one for the same mode is
// never returned. Without a match the result is the fallback, which is null when its key was
// empty.
SeasonRewardTrackDefinitionPtr SeasonRewardTrackDefinitionCollection::GetByMatchMode(MatchMode matchMode) {
  for (const auto& definition : GetAll())
    if (definition && definition->matchMode == matchMode) return definition;
  return _fallbackDefinition;
}

// Flags overlap, so the order decides: a claimable step is also current, and the last step shows
// Highlighted even while it is current.
StyleBootstrap::State SeasonRewardTrackRewardViewModel::GetState() const noexcept {
  if (isClaimable) return StyleBootstrap::State::Inactive;
  if (isNext || isLast) return StyleBootstrap::State::Highlighted;
  if (isCurrent) return StyleBootstrap::State::Selected;
  return StyleBootstrap::State::Default;
}

// Ranges are half-open: with 100 to 200, 199 is inside and 200 belongs to the next step. The last
// of several steps has equal bounds, such as 300 and 300, which a half-open test would never
// match, so it takes everything from 300 up.
bool SeasonRewardTrackRewardViewModel::ContainsProgress(std::int32_t points) const noexcept {
  if (isLast) return points >= minProgress && points >= maxProgress;
  return minProgress <= points && points < maxProgress;
}

namespace {
template <class F>
SeasonRewardTrackRewardViewModelPtr FirstWhere(const SeasonRewardTrackRewardViewModelList& steps, F test) {
  for (const auto& step : steps)
    if (step && test(*step)) return step;
  return nullptr;
}

// Whole tags are compared, so Tier:1 does not match Tier:10.
bool HasTag(const Orvex::Content::RewardViewModel& reward, const std::string& tag) {
  return std::find(reward.tags.begin(), reward.tags.end(), tag) != reward.tags.end();
}
}  // namespace

SeasonRewardTrackRewardViewModelPtr SeasonRewardTrackViewModel::GetCurrent() const {
  return FirstWhere(seasonRewardTrackRewardViewModels, [](const auto& step) { return step.isCurrent; });
}
SeasonRewardTrackRewardViewModelPtr SeasonRewardTrackViewModel::GetClaimable() const {
  return FirstWhere(seasonRewardTrackRewardViewModels, [](const auto& step) { return step.isClaimable; });
}
SeasonRewardTrackRewardViewModelPtr SeasonRewardTrackViewModel::GetDisplayTarget() const {
  return FirstWhere(seasonRewardTrackRewardViewModels, [](const auto& step) { return step.isDisplayTarget; });
}

SeasonRewardTrackRewardViewModelList SeasonRewardTrackRewardViewModelMapper::MapMany(std::int32_t tier, const SeasonViewModelPtr& season,
                                                                                    const SeasonRewardTrackDefinitionPtr& definition) {
  SeasonRewardTrackVisualDefinitionPtr visual;
  if (definition && definition->visualDefinition) visual = definition->visualDefinition->GetAsset();

  const MatchMode mode = season ? season->matchMode : MatchMode::Unknown;
  const std::string tierTag = "Tier:" + std::to_string(tier);
  const std::string modeTag = "MatchMode:" + std::to_string(static_cast<std::int32_t>(mode));
  std::vector<RewardViewModelPtr> rewards;
  if (_rewards)
    for (const auto& reward : _rewards->ViewModels())
      if (reward && HasTag(*reward, tierTag) && HasTag(*reward, "Season:Points") && HasTag(*reward, modeTag)) rewards.push_back(reward);
  // Sorting puts equal results side by side, which the grouping below relies on: 100, 250, 100
  // becomes the groups {100, 100} and {250}. Being stable, it keeps rewards of one result in their
  // listed order.
  std::stable_sort(rewards.begin(), rewards.end(), [](const auto& a, const auto& b) { return a->result < b->result; });

  std::vector<std::vector<RewardViewModelPtr>> groups;
  for (const auto& reward : rewards) {
    if (groups.empty() || groups.back().front()->result != reward->result) groups.emplace_back();
    groups.back().push_back(reward);
  }

  const std::int32_t points = season ? season->points : 0;
  // With the end at second 1000, 999 leaves 1 and the season still runs, while 1000 leaves 0 and
  // it has ended. A missing season or clock counts as not ended, so nothing is claimable.
  const bool ended = season && _serverDateTime && season->endTimestamp - _serverDateTime->GetCurrentTimestamp() < 1;
  const bool canClaim = definition && definition->canClaimInTrack;
  const auto count = static_cast<std::int32_t>(groups.size());
  SeasonRewardTrackRewardViewModelList steps;
  for (std::int32_t i = 0; i < count; ++i) {
    const RewardViewModelPtr next = i + 1 < count ? groups[i + 1].front() : nullptr;
    const bool hasPrevious = i > 0;
    const std::int32_t threshold = groups[i].front()->result;
    auto step = std::make_shared<SeasonRewardTrackRewardViewModel>();
    // Exactly one step is current. With thresholds 100, 200 and 300, 150 points pick the first
    // step, 200 the second and 300 or more the third; 50 picks the first through the last clause.
    step->isCurrent = (next && threshold <= points && points < next->result) || (!next && points >= threshold) ||
                      (!hasPrevious && points < threshold);
    step->isUnlocked = !step->isCurrent && threshold < points;
    step->isClaimable = step->isCurrent && canClaim && ended;
    step->maxProgress = next ? next->result : threshold;
    // With the same thresholds the steps span 0 to 200, 200 to 300 and 300 to 300; starting at 0
    // lets the first take in points below its own threshold.
    step->minProgress = hasPrevious ? threshold : 0;
    step->progress = points;
    step->rewardViewModels = groups[i];
    step->visualDefinition = visual;
    // Here steps.back() is still the previous step, since this one is pushed only at the end of
    // the loop.
    step->isNext = hasPrevious && steps.back()->isCurrent;
    // Counts down, so three steps get ranks 3, 2 and 1 and the highest threshold is rank 1.
    step->rank = count - i;
    step->isLast = i == count - 1;
    if (hasPrevious && step->isCurrent) steps.back()->isPrevious = true;
    steps.push_back(std::move(step));
  }

  // Prefers the claimable step, then the one after the current, then the current itself, which
  // remains when the last step is reached. An empty track gets no target.
  auto target = FirstWhere(steps, [](const auto& step) { return step.isClaimable; });
  if (!target) target = FirstWhere(steps, [](const auto& step) { return step.isNext; });
  if (!target) target = FirstWhere(steps, [](const auto& step) { return step.isCurrent; });
  if (target) target->isDisplayTarget = true;
  return steps;
}

SeasonRewardTrackViewModelPtr SeasonRewardTrackViewModelMapper::MapSingle(const SeasonWithSettings& season,
                                                                         const SeasonRewardTrackDefinitionPtr& definition) {
  auto track = std::make_shared<SeasonRewardTrackViewModel>();
  track->seasonViewModel = _seasonMapper->MapSingle(season.settings, season.season);
  const auto tier = _tier ? _tier->current() : nullptr;
  // A missing tier is looked up as level 0, that is, by the tag Tier:0.
  track->seasonRewardTrackRewardViewModels = _stepMapper->MapMany(tier ? tier->level : 0, track->seasonViewModel, definition);
  track->rewardTrackDefinition = definition;
  return track;
}

namespace internal {

// Turns a claim task into one without a result; a failure still reaches whoever awaits it.
Engine::Task<void> DiscardClaim(Engine::Task<SeasonClaimOutput> task) { (void)co_await task; }

// Only publishes the request; the builder is not run here.
void Route(const std::shared_ptr<Orvex::Core::IMessageBus>& bus, const std::function<void(Orvex::Presentation::IRouter&)>& builder) {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = builder;
  bus->Publish(message);
}

}  // namespace internal

}  // namespace VNT::Modes
