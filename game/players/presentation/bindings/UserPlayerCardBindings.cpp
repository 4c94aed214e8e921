/*
 * Each Bind pushes one aspect of an owned card into the UI component it is handed, and keeps no
 * card state between calls. Simple marks read the card's own fields directly, so they need a
 * non-null model. Rarity-driven ones go through DefinitionOf (quality and rarity) or RarityOf
 * (rarity alone), which return null for a missing card, content or collection. Three of those call
 * the base Bind first and then add their own step. Where a Bind returns early, a reused component
 * keeps what the previous card gave it.
 */
#include "game/players/presentation/bindings/UserPlayerCardBindings.h"

#include <algorithm>
#include <string>

#include "engine/anim/UIEffect.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Players {

namespace {
constexpr Engine::Color kOpaque{1, 1, 1, 1};
// Alpha 0 hides a graphic through its colour alone; the component itself stays enabled.
constexpr Engine::Color kClear{0, 0, 0, 0};
}  // namespace

void PlayerFocusTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserPlayerViewModel> model) {
  text->SetText(std::to_string(model->focus));
}

void PlayerFocusStackedProgressBarBinding::Bind(std::shared_ptr<Orvex::View::Elements::UIStackedProgressBar> bar,
                                                std::shared_ptr<UserPlayerViewModel> model) {
  const auto focus = static_cast<float>(model->focus);
  // Both segments receive the same focus and differ only in colour. Without `_ranges` the colours
  // stay as they are and the values are still written.
  if (_ranges) bar->SetColor(1, _ranges->GetColor(focus));
  bar->SetValue(1, focus);
  if (_ranges) bar->SetColor(0, _ranges->GetForecastColor());
  bar->SetValue(0, focus);
}

void PlayerInjuredTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserPlayerViewModel> model) {
  // The loss is a whole percentage: 0 gives "-", 1 gives "1%", 12 gives "12%".
  text->SetText(model->ratingLossPercentage < 1 ? std::string("-") : std::to_string(model->ratingLossPercentage) + "%");
}

void PlayerInjuredSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<UserPlayerViewModel> model) {
  image->SetColor(model->ratingLossPercentage >= 1 ? kOpaque : kClear);
}

void PlayerInjuredTextColorBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserPlayerViewModel> model) {
  if (model->ratingLossPercentage != 0 && _definition) _definition->ApplyColor(text.get());
}

void PlayerIsUpgradeCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<UserPlayerViewModel> model) {
  Orvex::UI::CanvasGroupExtensions::SetCanvasGroupVisibility(*group, model->isUpgrade, _animated);
}

void PlayerCanUpgradeCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<UserPlayerViewModel> model) {
  // Both conditions must hold, so an upgradable card in the Market location shows no mark.
  SetAlpha(*group, model->location == UserPlayer::Location::Roster && model->canUpgrade);
}

void UserPlayerUpgradeGraphicBinding::Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<UserPlayerViewModel> model) {
  if (model->location != UserPlayer::Location::Roster) return;
  graphic->SetColor(model->canUpgrade ? kOpaque : kClear);
}

void PlayerLocationCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<UserPlayerViewModel> model) {
  // With the default fields a Roster card gets alpha 1 and a card anywhere else 0.25, dimmed
  // rather than hidden.
  group->SetAlpha(model->location == _location ? 1.0f : _disabledAlpha);
}

void PlayerAllowedLocationCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                   std::shared_ptr<UserPlayerViewModel> model) {
  // An empty list matches no location, so the group is then hidden for every card.
  SetAlpha(*group, std::find(_allowedLocations.begin(), _allowedLocations.end(), model->location) != _allowedLocations.end());
}

void PlayerLocationSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<UserPlayerViewModel> model) {
  if (model->location == UserPlayer::Location::Unknown || model->location == UserPlayer::Location::Unassigned) return;
  // The signed 64-bit type lets a location of 0 or less give a negative index that the next check
  // rejects, instead of wrapping to a huge one. A list shorter than the locations, or a null
  // entry, leaves the image alone.
  const auto index = static_cast<std::int64_t>(model->location) - 1;
  if (index < 0 || index >= static_cast<std::int64_t>(_definitions.size())) return;
  if (const auto& style = _definitions[static_cast<std::size_t>(index)]) style->ApplyStyle(image.get());
}

void PlayerCompareRatingValueCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                      std::shared_ptr<UserPlayerViewModel> model,
                                                      std::shared_ptr<UserPlayerViewModel> otherModel) {
  // The same pair goes to both sides, and `_isOther` only swaps the roles. With reduced ratings 82
  // and 80, the first side gets 82 > 80 and shows, the other 80 > 82 and hides; at 80 and 80
  // neither shows. If either card is missing, the alpha is left alone.
  const auto& own = _isOther ? otherModel : model;
  const auto& opposite = _isOther ? model : otherModel;
  if (!own || !opposite) return;
  SetAlpha(*group, GetRating(*own) > GetRating(*opposite));
}

void PlayerRaritySmallPreviewBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<UserPlayerViewModel> model) {
  if (const auto definition = DefinitionOf(model.get())) image->SetSprite(definition->smallPreviewCard);
}

void PlayerAnimationSequenceControllerBinding::Bind(std::shared_ptr<Engine::AnimationSequenceController> controller,
                                                    std::shared_ptr<UserPlayerViewModel> model) {
  // The base stops the running sequence, so it must come before Play; the other way round it would
  // end the tween just started.
  UserPlayerRarityBinding::Bind(controller, model);
  if (const auto definition = RarityOf(model.get()); definition && definition->shouldPlayTween) controller->Play();
}

bool PlayerEffectTweenerBinding::GetEffectBaseEnabled(const std::shared_ptr<UserPlayerViewModel>& model) {
  const auto definition = RarityOf(model.get());
  // No definition counts as no shine, so Bind switches the tweener off for such a card instead of
  // leaving the previous card's shine running.
  return definition && definition->shouldPlayShine;
}

float PlayerEffectTweenerBinding::Draw(float low, float high) {
  // An empty or reversed range returns `low` without using up a random number, and keeps the
  // distribution's need for low <= high. Draw(0, 0) is 0, Draw(5, 2) is 5, and Draw(2, 5) falls
  // between 2 and 5.
  if (!(low < high)) return low;
  return std::uniform_real_distribution<float>(low, high)(_random);
}

void PlayerEffectTweenerBinding::Bind(std::shared_ptr<Engine::UIEffectTweener> tweener, std::shared_ptr<UserPlayerViewModel> model) {
  UserPlayerRarityBinding::Bind(tweener, model);
  const bool shine = GetEffectBaseEnabled(model);
  tweener->SetEnabled(shine);
  if (!shine) {
    tweener->Stop();
    return;
  }
  tweener->duration = _duration;
  // The interval is drawn before the delay; swapping the two lines would change the results for a
  // fixed seed. All settings are written before Play starts the tweener.
  tweener->loopInterval = Draw(_loopDelayMinOffset, _loopDelayMaxOffset);
  tweener->startDelay = Draw(_minStartDelay, _maxStartDelay);
  tweener->wrapMode = _shouldLoop ? Engine::UIEffectTweener::WrapMode::Loop : Engine::UIEffectTweener::WrapMode::Once;
  tweener->Play();
}

void PlayerWalkoutBackgroundSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UINonAtlasedSpriteAssetReferenceComponent> loader,
                                                std::shared_ptr<UserPlayerViewModel> model) {
  UserPlayerRarityBinding::Bind(loader, model);
  const auto definition = DefinitionOf(model.get());
  // The reference is dereferenced below, so a rarity without a walk-out background has to leave
  // here, with only the base's work done.
  if (!definition || !definition->packOpenBackgroundSpriteAssetReference) return;
  loader->LoadAssetAsync(*definition->packOpenBackgroundSpriteAssetReference).Forget();
}

void PlayerExperienceSliderBinding::Bind(std::shared_ptr<Orvex::UI::UISlider> slider, std::shared_ptr<UserPlayerViewModel>) {
  slider->SetMinValue(500000);
  slider->SetMaxValue(750000);
  slider->SetValue(625000);
}

void PlayerExperienceTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserPlayerViewModel>) {
  text->SetText(std::to_string(123456) + "/" + std::to_string(789012));
}

}  // namespace VNT::Players
