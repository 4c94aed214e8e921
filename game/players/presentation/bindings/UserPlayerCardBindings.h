#pragma once
// The bindings of an owned player card (UserPlayerViewModel): focus, injury, upgrade and location
// marks, the side-by-side rating marks, the rarity-driven preview, tween, shine and walk-out
// background of its content card, and the experience bar's fixed values.
//
// Ratings compared side by side are injury-reduced (GetReducedRating); the mark shows on the
// strictly better card only. Bindings that read the content card leave their component as it was
// for a card without content or whose rarity finds no definition. Main thread.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/base/Color.h"
#include "framework/presentation/binding/wrappers/AnimationSequenceControllerBinding.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/EffectTweenerBinding.h"
#include "framework/presentation/binding/wrappers/GraphicBinding.h"
#include "framework/presentation/binding/wrappers/SliderBinding.h"
#include "framework/presentation/binding/wrappers/SpriteBinding.h"
#include "framework/presentation/binding/wrappers/StackedProgressBarBinding.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/ui/assets/UINonAtlasedSpriteAssetReferenceComponent.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"
#include "framework/ui/styling/TextColorStyleDefinition.h"
#include "game/players/presentation/UserPlayerViewModel.h"
#include "game/players/presentation/bindings/PlayerCardBindings.h"

namespace VNT::Players {

using UserPlayerTextBindingBase = Orvex::Presentation::TextBinding<UserPlayerViewModel>;
using UserPlayerCanvasGroupBindingBase = Orvex::Presentation::CanvasGroupBinding<UserPlayerViewModel>;
using UserPlayerGraphicBindingBase = Orvex::Presentation::GraphicBinding<UserPlayerViewModel>;
using UserPlayerSpriteBindingBase = Orvex::Presentation::SpriteBinding<UserPlayerViewModel>;

// The rarity definitions, reached through the owned card's content.
template <class TBase>
class UserPlayerRarityBinding : public TBase {
 public:
  void Constructor(std::shared_ptr<UI::IPlayerRarityDefinitionCollection> collection) {
    _playerRarityDefinitionCollection = std::move(collection);
  }
  std::shared_ptr<UI::IPlayerRarityDefinitionCollection> _playerRarityDefinitionCollection;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    TBase::CollectInjectionMethods(methods);
    methods.Add(&UserPlayerRarityBinding::Constructor);
  }
  // GetByQualityAndRarity of the content card.
  UI::BasePlayerCardRarityDefinitionPtr DefinitionOf(const UserPlayerViewModel* model) const {
    return RarityDefinitionOf(_playerRarityDefinitionCollection.get(), model ? model->content.get() : nullptr);
  }
  // GetByRarity of the content card's rarity.
  UI::BasePlayerCardRarityDefinitionPtr RarityOf(const UserPlayerViewModel* model) const {
    if (!_playerRarityDefinitionCollection || !model || !model->content) return nullptr;
    return _playerRarityDefinitionCollection->GetByRarity(model->content->rarity);
  }
};

class PlayerFocusTextBinding : public UserPlayerTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserPlayerViewModel> model) override;
};
// Segment 1: the range colour of the focus, then the focus; segment 0: the forecast colour, then the focus.
class PlayerFocusStackedProgressBarBinding : public Orvex::Presentation::StackedProgressBarBinding<UserPlayerViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::View::Elements::UIStackedProgressBar> bar, std::shared_ptr<UserPlayerViewModel> model) override;
  using StackedProgressBarBinding::_ranges;
};
// "-" below a loss of 1, else "{0}%".
class PlayerInjuredTextBinding : public UserPlayerTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserPlayerViewModel> model) override;
};
class PlayerInjuredFullTextBinding : public PlayerInjuredTextBinding {};
class PlayerInjuredSpriteBinding : public UserPlayerSpriteBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<UserPlayerViewModel> model) override;
};
// `_definition` applied for an injured card; an unhurt one keeps the text's colour.
class PlayerInjuredTextColorBinding : public UserPlayerTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserPlayerViewModel> model) override;
  std::shared_ptr<Orvex::UI::TextColorStyleDefinition> _definition;
};
class PlayerIsUpgradeCanvasGroupBinding : public UserPlayerCanvasGroupBindingBase {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<UserPlayerViewModel> model) override;
  bool _animated = false;
};
class PlayerCanUpgradeCanvasGroupBinding : public UserPlayerCanvasGroupBindingBase {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<UserPlayerViewModel> model) override;
};
// Roster cards only; other locations keep the colour.
class UserPlayerUpgradeGraphicBinding : public UserPlayerGraphicBindingBase {
 public:
  void Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<UserPlayerViewModel> model) override;
};
class PlayerLocationCanvasGroupBinding : public UserPlayerCanvasGroupBindingBase {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<UserPlayerViewModel> model) override;
  UserPlayer::Location _location = UserPlayer::Location::Roster;
  float _disabledAlpha = 0.25f;
};
class PlayerAllowedLocationCanvasGroupBinding : public UserPlayerCanvasGroupBindingBase {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<UserPlayerViewModel> model) override;
  std::vector<UserPlayer::Location> _allowedLocations;
};
// The style at location − 1 (Roster, Collection, Market); Unknown and Unassigned leave the image.
class PlayerLocationSpriteBinding : public UserPlayerSpriteBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<UserPlayerViewModel> model) override;
  std::vector<std::shared_ptr<Orvex::UI::SpriteStyleDefinition>> _definitions;
};

// Bound with a pair (first, other): alpha 1 when this side's reduced rating is strictly above the
// opposite side's, else 0; this side is `other` with `_isOther`.
class PlayerCompareRatingValueCanvasGroupBinding : public UserPlayerCanvasGroupBindingBase {
 public:
  using UserPlayerCanvasGroupBindingBase::Bind;
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<UserPlayerViewModel> model,
            std::shared_ptr<UserPlayerViewModel> otherModel) override;
  bool _isOther = false;

 protected:
  virtual std::int32_t GetRating(const UserPlayerViewModel& model) = 0;
};
class PlayerComparePrimaryRatingValueCanvasGroupBinding : public PlayerCompareRatingValueCanvasGroupBinding {
 protected:
  std::int32_t GetRating(const UserPlayerViewModel& model) override { return model.GetReducedRating(model.primaryRating()); }
};
class PlayerCompareRatingOneValueCanvasGroupBinding : public PlayerCompareRatingValueCanvasGroupBinding {
 protected:
  std::int32_t GetRating(const UserPlayerViewModel& model) override { return model.GetReducedRating(model.rating1()); }
};
class PlayerCompareRatingTwoValueCanvasGroupBinding : public PlayerCompareRatingValueCanvasGroupBinding {
 protected:
  std::int32_t GetRating(const UserPlayerViewModel& model) override { return model.GetReducedRating(model.rating2()); }
};
class PlayerCompareRatingThreeValueCanvasGroupBinding : public PlayerCompareRatingValueCanvasGroupBinding {
 protected:
  std::int32_t GetRating(const UserPlayerViewModel& model) override { return model.GetReducedRating(model.rating3()); }
};

class PlayerRaritySmallPreviewBinding : public UserPlayerRarityBinding<UserPlayerSpriteBindingBase> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<UserPlayerViewModel> model) override;
};
// The base's stop (completing the running sequence), then a play when the rarity plays its tween.
class PlayerAnimationSequenceControllerBinding
    : public UserPlayerRarityBinding<Orvex::Presentation::AnimationSequenceControllerBinding<UserPlayerViewModel>> {
 public:
  using UserPlayerRarityBinding::Bind;
  void Bind(std::shared_ptr<Engine::AnimationSequenceController> controller, std::shared_ptr<UserPlayerViewModel> model) override;
};
// The shine: enabled exactly when the rarity plays it; then with `_duration`, a loop interval drawn
// from [_loopDelayMinOffset, _loopDelayMaxOffset] and a start delay from [_minStartDelay,
// _maxStartDelay] (uniform), looping with `_shouldLoop`, started; without it stopped.
class PlayerEffectTweenerBinding : public UserPlayerRarityBinding<Orvex::Presentation::EffectTweenerBinding<UserPlayerViewModel>> {
 public:
  using UserPlayerRarityBinding::Bind;
  void Bind(std::shared_ptr<Engine::UIEffectTweener> tweener, std::shared_ptr<UserPlayerViewModel> model) override;
  // Draws from a sequence of its own (tests fix the seed).
  void Seed(std::uint32_t seed) { _random.seed(seed); }

  float _duration = 1;
  float _loopDelayMinOffset = 0;
  float _loopDelayMaxOffset = 0;
  float _minStartDelay = 0;
  float _maxStartDelay = 0;
  bool _shouldLoop = true;

 protected:
  bool GetEffectBaseEnabled(const std::shared_ptr<UserPlayerViewModel>& model) override;

 private:
  float Draw(float low, float high);
  std::mt19937 _random{std::random_device{}()};
};
// After the base, starts loading the rarity's walk-out background into the loader, not waiting.
class PlayerWalkoutBackgroundSpriteBinding
    : public UserPlayerRarityBinding<Orvex::Presentation::BaseBinding<Orvex::UI::UINonAtlasedSpriteAssetReferenceComponent, UserPlayerViewModel>> {
 public:
  using UserPlayerRarityBinding::Bind;
  void Bind(std::shared_ptr<Orvex::UI::UINonAtlasedSpriteAssetReferenceComponent> loader,
            std::shared_ptr<UserPlayerViewModel> model) override;
};
// Fixed values whatever the card: 500000 to 750000 at 625000.
class PlayerExperienceSliderBinding : public Orvex::Presentation::SliderBinding<UserPlayerViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UISlider> slider, std::shared_ptr<UserPlayerViewModel> model) override;
};
// Fixed text "123456/789012" whatever the card.
class PlayerExperienceTextBinding : public UserPlayerTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserPlayerViewModel> model) override;
};

}  // namespace VNT::Players
