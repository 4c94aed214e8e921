/*
 * Turns the values of a book group or a reward step into what canvas groups, bars, texts and
 * images show. The Bind methods check their arguments and hand the finished value to the
 * component, while the number rules sit in ScrapbookBindingTexts. Reward text and reward bar both
 * start from the same threshold, so they agree on the target of a step. Nothing is remembered
 * between calls, so a changed model shows up only after another Bind.
 */
#include "game/progression/collection-book/presentation/ScrapbookBindings.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Runtime.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/progress/UIProgressBar.h"

namespace VNT::Progression {

namespace {

constexpr const char* kPointsSprite = "<sprite name=\"CP\"> ";

// The points a step asks for: the reward's own result when it has a reward, else the upper end of
// its range. With a range of 100 to 200 and a reward result of 180 this gives 180; without the
// reward, 200.
std::int64_t Threshold(const ScrapbookRewardViewModel& model) {
  return model.reward ? model.reward->result : model.collectionPointsRange.second;
}

}  // namespace

// Rounds down, so 100% appears only when the share really gets there: 2 of 3 points give 66.67 and
// show "66%". With nothing collected the division is skipped, which also keeps 0 of 0 at "0%".
std::string ScrapbookBindingTexts::Percentage(const ScrapbookViewModel& model) {
  std::int64_t percent = 0;
  if (model.collectedPoints != 0) {
    // Single precision and truncated toward zero, as the book always showed it.
    const float share = static_cast<float>(model.collectedPoints) / static_cast<float>(model.collectiblePoints) * 100.0f;
    // Collected points over a collectible total of 0 give infinity, and converting that to an
    // integer is undefined, hence the finite test first.
    percent = std::isfinite(share) ? static_cast<std::int64_t>(share) : 0;
  }
  return std::to_string(percent) + "%";
}

// Being current is tested first, so a current step shows both numbers whatever its progress.
// Otherwise the comparison is strict and uses the range's end, not the threshold: with an end of
// 200, progress 200 still shows the threshold and 201 gives an empty text.
std::string ScrapbookBindingTexts::RewardProgress(const ScrapbookRewardViewModel& model) {
  const std::int64_t threshold = Threshold(model);
  if (model.isCurrent) return kPointsSprite + std::to_string(model.progress) + "/ " + std::to_string(threshold);
  if (model.collectionPointsRange.second < model.progress) return "";
  return kPointsSprite + std::to_string(threshold);
}

// Returns absolute points, not a fraction. For a threshold of 200 and progress 150, a claimable
// step gives 200, a current one 150 and any other 0; from progress 200 on, each case gives 200.
float ScrapbookBindingTexts::RewardBarValue(const ScrapbookRewardViewModel& model) {
  const std::int64_t threshold = Threshold(model);
  if (model.isClaimAble) return static_cast<float>(threshold);
  if (model.progress < threshold) return model.isCurrent ? static_cast<float>(model.progress) : 0.0f;
  return static_cast<float>(threshold);
}

// A group without a reward counts as having nothing to claim, so its overlay depends on the
// timestamp alone. A completedTimestamp of 0 or less means not complete.
void ScrapbookClaimedCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> component, std::shared_ptr<ScrapbookViewModel> model) {
  if (!component || !model) return;
  const bool claimable = model->reward && model->reward->isClaimAble;
  SetAlpha(*component, !claimable && model->completedTimestamp >= 1);
}

void ScrapbookProgressBarBinding::Bind(std::shared_ptr<Orvex::UI::UIProgressBar> component, std::shared_ptr<ScrapbookViewModel> model) {
  if (!component || !model) return;
  component->SetRange(0, static_cast<float>(model->collectiblePoints));
  component->SetValue(static_cast<float>(model->collectedPoints), false, false);
}

// Outside play mode the text is left untouched, so the text already on the component stays.
void ScrapbookProgressBarPercentageTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> component,
                                                     std::shared_ptr<ScrapbookViewModel> model) {
  if (!component || !model || !Engine::Application::isPlaying()) return;
  component->SetText(ScrapbookBindingTexts::Percentage(*model));
}

void ScrapbookProgressTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> component, std::shared_ptr<ScrapbookViewModel> model) {
  if (!component || !model) return;
  component->SetText(std::to_string(model->collectedPoints) + "/" + std::to_string(model->collectiblePoints));
}

// Without a definition the image keeps its earlier sprite; the three sprite bindings and the title
// binding below follow the same rule.
void ScrapbookSectionGroupHeaderSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> component,
                                                    std::shared_ptr<ScrapbookViewModel> model) {
  if (component && model && model->definition) component->SetSprite(model->definition->header);
}
void ScrapbookSectionGroupPageLeftSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> component,
                                                      std::shared_ptr<ScrapbookViewModel> model) {
  if (component && model && model->definition) component->SetSprite(model->definition->pageLeft);
}
void ScrapbookSectionGroupPageRightSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> component,
                                                       std::shared_ptr<ScrapbookViewModel> model) {
  if (component && model && model->definition) component->SetSprite(model->definition->pageRight);
}
void ScrapbookSectionGroupPlaceholderSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> component,
                                                         std::shared_ptr<ScrapbookViewModel> model) {
  if (component && model && model->definition) component->SetSprite(model->definition->placeholder);
}

void ScrapbookSectionTitleSpriteBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> component,
                                              std::shared_ptr<ScrapbookViewModel> model) {
  if (component && model && model->definition) component->SetStringReference(model->definition->groupNameLocalizedString);
}

// Looks only at the held user reward; isClaimAble plays no part here.
void ScrapbookRewardClaimButtonCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> component,
                                                        std::shared_ptr<ScrapbookRewardViewModel> model) {
  if (!component || !model) return;
  SetAlpha(*component, model->userReward != nullptr);
}

void ScrapbookRewardProgressBarBinding::Bind(std::shared_ptr<Orvex::UI::UIProgressBar> component,
                                             std::shared_ptr<ScrapbookRewardViewModel> model) {
  if (!component || !model) return;
  component->SetRange(static_cast<float>(model->collectionPointsRange.first), static_cast<float>(model->collectionPointsRange.second));
  component->SetValue(ScrapbookBindingTexts::RewardBarValue(*model), false, false);
}

void ScrapbookRewardProgressTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> component,
                                              std::shared_ptr<ScrapbookRewardViewModel> model) {
  if (!component || !model) return;
  component->SetText(ScrapbookBindingTexts::RewardProgress(*model));
}

// The base binding runs first and gets the arguments unchecked; the status sprite set afterwards
// is the last one applied. Locked wins over claimable, and the claimed sprite stands for every
// step that is neither.
void ScrapbookRewardStatusSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> component,
                                              std::shared_ptr<ScrapbookRewardViewModel> model) {
  SpriteBinding::Bind(component, model);
  if (!component || !model) return;
  if (model->isLocked) component->SetSprite(_lockedSprite);
  else if (model->isClaimAble) component->SetSprite(_claimSprite);
  else component->SetSprite(_claimedSprite);
}

}  // namespace VNT::Progression
