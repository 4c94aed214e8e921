/*
 * Implements the tier ladder from asset data to screen. Definitions are read and searched by level
 * or points; the mapper joins them with the incoming tiers and rewards into view models; Tier
 * keeps those view models with the player's points and moves the current one as points change; the
 * bindings copy a view model's values into UI elements. Mapper and Tier share one range test,
 * Holds, so they agree on which tier a points value belongs to. SetTiers has to run before
 * UpdateTier can move anything.
 */
#include "game/content/presentation/Tiers.h"

#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/content/core/TaggableExtensions.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace Orvex::Content {

namespace {
// The maxPoints value that marks the top tier. TierBeforeLastLargeSpriteBinding tests for it,
// while the progress bar bindings test for level 1, so data for the top tier must satisfy both.
constexpr std::int32_t kTopTierMaxPoints = std::numeric_limits<std::int32_t>::max();

std::int32_t SaturatingAdd(std::int32_t points, std::int32_t amount) {
  // The sum is formed in 64 bits, where two 32-bit values can't overflow, and then clamped. For
  // example, 2147483600 + 100 gives 2147483700, which is returned as 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(points) + amount;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

// The upper bound is exclusive so that neighbouring tiers can share a boundary: with [0, 100) and
// [100, 300), 100 points belong to the second alone. A tier whose two bounds are equal holds
// nothing.
bool Holds(std::int32_t minPoints, std::int32_t maxPoints, std::int32_t points) { return minPoints <= points && points < maxPoints; }

std::string PointsText(std::int32_t points) { return "<sprite name=\"TP\"> " + std::to_string(points); }
}  // namespace

void TierDefinition::Deserialize(const Engine::AssetReader& fields) {
  id = fields.GetLong("id");
  level = fields.GetInt("level");
  // The bounds are taken as they stand, with no check for gaps or overlaps. The searches return
  // the first match in list order, so where ranges overlap the order decides.
  minPoints = fields.GetInt("minPoints");
  maxPoints = fields.GetInt("maxPoints");
  largeTierSprite = ReadSprite(fields, "largeTierSprite");
  smallTierSprite = ReadSprite(fields, "smallTierSprite");
  mainTierColor = ReadColor(fields, "mainTierColor");
  title = ReadLocalizedString(fields, "title");
}

TierDefinitionPtr TierDefinitionCollection::GetByLevelOrDefault(std::int32_t level) {
  for (const auto& definition : definitions())
    if (definition && definition->level == level) return definition;
  return GetFallback();
}

TierDefinitionPtr TierDefinitionCollection::GetByPoints(std::int32_t tierPoints) {
  for (const auto& definition : definitions())
    if (definition && Holds(definition->minPoints, definition->maxPoints, tierPoints)) return definition;
  return nullptr;
}

TierViewModelPtr TierViewModelMapper::MapSingle(const BaseTierPtr& baseTier, std::int32_t currentTierPoints,
                                                std::int32_t highestTierPoints) {
  if (!baseTier) return nullptr;
  auto tier = std::make_shared<TierViewModel>();
  tier->id = baseTier->id;
  tier->level = baseTier->level;
  tier->minPoints = baseTier->minPoints;
  tier->maxPoints = baseTier->maxPoints;
  // Unlocking follows the highest points ever passed in, not the current ones. With a highest of
  // 500 and a current of 80, the tier [100, 300) is unlocked but not current.
  tier->isUnlocked = highestTierPoints >= baseTier->minPoints;
  tier->isCurrent = Holds(baseTier->minPoints, baseTier->maxPoints, currentTierPoints);
  // May be null, without a collection or without a fallback, which is why the bindings check
  // definition before using it.
  tier->definition = _tiers ? _tiers->GetByLevelOrDefault(baseTier->level) : nullptr;
  // For level 3 the wanted tags are "Objective:Tier" and "TierLevel:3".
  const TagList wanted{"Objective:Tier", "TierLevel:" + std::to_string(baseTier->level)};
  if (_rewards) {
    for (const auto& reward : *_rewards) {
      if (reward && TaggableExtensions::ContainsTags(reward->tags, wanted)) {
        tier->reward = reward;
        break;
      }
    }
  }
  return tier;
}

TierViewModelList TierViewModelMapper::MapMany(const BaseTierList& tiers, std::int32_t currentTierPoints,
                                               std::int32_t highestTierPoints) {
  TierViewModelList mapped;
  if (!tiers) return mapped;
  for (const auto& tier : *tiers)
    if (tier) mapped.push_back(MapSingle(tier, currentTierPoints, highestTierPoints));
  if (mapped.empty()) return mapped;
  // An index equal to the size means that no current tier was found. With [0, 100), [100, 300) and
  // [300, 2147483647) in that order, 150 points give index 1, so index 2 becomes next; 350 points
  // give index 2, the last, which is then both current and next.
  std::size_t current = mapped.size();
  for (std::size_t i = 0; i < mapped.size(); ++i) {
    if (mapped[i]->isCurrent) {
      current = i;
      break;
    }
  }
  if (current == mapped.size()) mapped.front()->isNext = true;
  else if (current + 1 < mapped.size()) mapped[current + 1]->isNext = true;
  else mapped[current]->isNext = true;
  return mapped;
}

TierViewModelPtr Tier::HoldingPoints(std::int32_t points) const {
  for (const auto& tier : _tiers)
    if (tier && Holds(tier->minPoints, tier->maxPoints, points)) return tier;
  return nullptr;
}

TierViewModelPtr Tier::ByLevel(std::int64_t level) const {
  for (const auto& tier : _tiers)
    if (tier && tier->level == level) return tier;
  return nullptr;
}

TierViewModelPtr Tier::previousTier() const {
  const auto& tier = current();
  // Widened to 64 bits before the step, so that a level at the 32-bit limit can't overflow;
  // ByLevel takes a 64-bit level for the same reason.
  return tier ? ByLevel(static_cast<std::int64_t>(tier->level) + 1) : nullptr;
}

TierViewModelPtr Tier::nextTier() const {
  const auto& tier = current();
  return tier ? ByLevel(static_cast<std::int64_t>(tier->level) - 1) : nullptr;
}

void Tier::SetCurrentTier(std::int32_t points) {
  TierViewModelPtr holding = HoldingPoints(points);
  SetCurrent(holding);
  if (holding) holding->isCurrent = true;
}

void Tier::SetTiers(TierViewModelList tiers, std::int32_t tierPoints) {
  // The list must be stored first, because SetCurrentTier searches it. Neither onTierChanged nor
  // onTierPointsChanged is raised here.
  _tiers = std::move(tiers);
  _tierPoints = tierPoints;
  SetCurrentTier(tierPoints);
}

// Moves to the tier holding the points; with none there the current tier stays and nothing is
// announced.
bool Tier::ChangeCurrentTier() {
  // A copy of the pointer, not a reference: it keeps the old tier alive and its level readable
  // after SetCurrentTier has replaced the current one.
  TierViewModelPtr old = current();
  TierViewModelPtr holding = HoldingPoints(_tierPoints);
  if (!old || !holding || holding == old) return false;
  old->isCurrent = false;
  SetCurrentTier(_tierPoints);
  // Raised after the switch, so listeners already see the new current tier. On a ladder of level 3
  // [0, 100), level 2 [100, 300) and level 1 from 300, going from 50 to 450 points raises (3, 1)
  // once.
  _onTierChanged.Raise(old->level, holding->level);
  return true;
}

bool Tier::UpdateTier(std::int32_t amount) {
  const std::int32_t oldPoints = _tierPoints;
  _tierPoints = SaturatingAdd(_tierPoints, amount);
  // Raised before any tier move, so listeners still see the old current tier. The test is on the
  // amount: a gain at the upper limit raises the event with two equal values.
  if (amount != 0) _onTierPointsChanged.Raise(oldPoints, _tierPoints);
  TierViewModelPtr tier = current();
  if (!tier) return false;
  if (amount > 0) {
    if (tier->level == 1 || _tierPoints < tier->maxPoints) return false;
    return ChangeCurrentTier();
  }
  // The bottom tier is recognised by its level being equal to the list size, which needs levels
  // numbered from 1 without gaps. Points below the bottom tier's minPoints leave it current.
  if (tier->level != amountOfTiers() && _tierPoints < tier->minPoints) ChangeCurrentTier();
  return false;
}

void TierBeforeLastLargeSpriteBinding::Bind(std::shared_ptr<UI::UIImageView> image, std::shared_ptr<TierViewModel> model) {
  if (model->maxPoints == kTopTierMaxPoints) {
    if (!_collection) return;
    // Level + 1 is the tier below, so a top tier of level 1 shows the level 2 logo. The lookup may
    // also return the collection's fallback.
    if (auto below = _collection->GetByLevelOrDefault(model->level + 1)) image->SetSprite(below->largeTierSprite);
    return;
  }
  if (model->definition) image->SetSprite(model->definition->largeTierSprite);
}

void TierCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<TierViewModel> model) {
  if (IsReachedOrCurrentNext(*model)) UI::CanvasGroupExtensions::EnableCanvasGroup(*group, false);
  else UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
}

void TierDefinitionSmallSpriteBinding::Bind(std::shared_ptr<UI::UIImageView> image, std::shared_ptr<TierDefinition> model) {
  image->SetSprite(model->smallTierSprite);
}

void TierLargeSpriteBinding::Bind(std::shared_ptr<UI::UIImageView> image, std::shared_ptr<TierViewModel> model) {
  if (model->definition) image->SetSprite(model->definition->largeTierSprite);
}

void TierSmallSpriteBinding::Bind(std::shared_ptr<UI::UIImageView> image, std::shared_ptr<TierViewModel> model) {
  if (model->definition) image->SetSprite(model->definition->smallTierSprite);
}

void TierLevelTextBinding::Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<TierViewModel> model) {
  text->SetText(std::to_string(model->level));
}

void TierLocalizedNameBinding::Bind(std::shared_ptr<UI::LocalizeStringEvent> text, std::shared_ptr<TierViewModel> model) {
  if (model->definition) text->SetStringReference(model->definition->title);
}

void TierMainColorBinding::Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<TierViewModel> model) {
  if (model->definition) graphic->SetColor(model->definition->mainTierColor);
}

void TierUnlockedColorBinding::Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<TierViewModel> model) {
  graphic->SetColor(model->isUnlocked ? unlockedColor : lockedColor);
}

void TierMinPointsTextBinding::Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<TierViewModel> model) {
  text->SetText(PointsText(model->minPoints));
}

void TierMaxPointsTextBinding::Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<TierViewModel> model) {
  text->SetText(PointsText(model->maxPoints));
}

void TierProgressBarBinding::Bind(std::shared_ptr<UI::UIProgressBar> bar, std::shared_ptr<TierViewModel> model) {
  // The top tier's maxPoints is no real goal, so its range collapses to its minimum, for example
  // 300 to 300.
  if (model->level > 1) bar->SetRange(static_cast<float>(model->minPoints), static_cast<float>(model->maxPoints));
  else bar->SetRange(static_cast<float>(model->minPoints), static_cast<float>(model->minPoints));
}

void TierProgressBarComponentBinding::Bind(std::shared_ptr<Engine::Component> component, std::shared_ptr<TierViewModel> model) {
  if (auto* object = component->GetGameObject()) object->SetActive(model->level != 1);
}

void TierRewardBindableView::Bind(std::shared_ptr<TierViewModel> viewModel) {
  // The base binding runs even for a null view model; just the styling below is skipped then.
  BaseBindableView::Bind(viewModel);
  if (!viewModel) return;
  if (auto* style = _rewardStyleBootstrap.get())
    style->ApplyStyles(IsReachedOrCurrentNext(*viewModel) ? UI::StyleBootstrap::State::Inactive : UI::StyleBootstrap::State::Default);
}

}  // namespace Orvex::Content
