/*
 * Declares the classes that carry training view model values onto UI components. Each binding
 * derives from a base template that fixes the component type, takes the view model as template
 * argument and overrides Bind(component, model). The bindings that depend on one player field also
 * override ReadFields, so that a caller knowing what changed, such as UpdatePlayer of the result
 * cell, can hand its view a mask of changed fields instead of binding everything again. The
 * wrappers at the end add no code; they fix the view model of a generic wrapper.
 */
#pragma once
// The training screens' binding assets and their wrappers. Each binding writes one value of a
// training view model into one kind of component; every field is the asset's and never changes
// while the game runs. Scaled focus = clamp(focus × 0.05, 0, 5); a timer's time left = end −
// max(start, server now).
//
// Owned players:   fitness bar (segment 1 by the colour ranges, segment 0 the forecast colour, both
//                  at the fitness), fitness sprite and text, focus rating fill (1 above 99, else the
//                  scaled fraction) and text (the floored scale, the fallback below 1), efficiency
//                  sprite (entries searched by increasing `maxValue`; location Unknown leaves the
//                  image alone) and text ("{0:F1}"), the focus statistic
// Training types:  cost "-{0}", duration in whole hours, name, description and icon of the visual
// Sessions:        time-left text; the bar over the training's duration (hidden once ended, empty
//                  for a training without duration)
// Slots:           the finished text with the visual's name; the locked overlay
// Results:         the quality's name background, arrow, glow colour and name; the effect tweener
//                  plays only for the listed qualities
// Training select: background, header, scaled focus gain text and sprite, the staged focus bar
//
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/UIEffect.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/presentation/binding/BaseBinding.h"
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/EffectTweenerBinding.h"
#include "framework/presentation/binding/wrappers/EffectTweenerBindingWrapper.h"
#include "framework/presentation/binding/wrappers/GraphicBinding.h"
#include "framework/presentation/binding/wrappers/GraphicBindingWrapper.h"
#include "framework/presentation/binding/wrappers/ImageViewBinding.h"
#include "framework/presentation/binding/wrappers/ImageViewBindingWrapper.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBinding.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBinding.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/StackedProgressBarBinding.h"
#include "framework/presentation/binding/wrappers/StackedProgressBarWrapper.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "game/players/presentation/stats/BasePlayerStatBinding.h"
#include "game/training/logic/PlayerFitnessCalculator.h"
#include "game/training/logic/PlayerTrainingEfficiencyCalculator.h"
#include "game/training/presentation/PlayerTrainingCenterSlots.h"
#include "game/training/presentation/PlayerTrainingFocusViews.h"
#include "game/training/presentation/PlayerTrainingViewModels.h"
#include "game/ui/timer/StackedProgressBarTimerWrapper.h"
#include "game/ui/timer/VNTTimerTextBinding.h"
#include "game/ui/timer/VNTTimerTextBindingWrapper.h"

namespace VNT::Training {

namespace P = Orvex::Presentation;
using Players::UserPlayerViewModel;

// ---- Owned players --------------------------------------------------------------------------------

class PlayerFitnessStackedProgressBarBinding : public P::StackedProgressBarBinding<UserPlayerViewModel> {
 public:
  // Names the model field that Bind depends on. Field constants are bits that callers combine with
  // |, and BindChanged receives such a mask, so a Bind that starts to read another player field
  // must add its bit here or it may keep showing an old value after a partial update.
  P::BoundFields ReadFields() const noexcept override { return UserPlayerViewModel::kFitnessReplenishedTimestampField; }
  void Bind(std::shared_ptr<Orvex::View::Elements::UIStackedProgressBar> bar, std::shared_ptr<UserPlayerViewModel> model) override;

  // The two segment indexes must stay different, since both segments belong to the same bar and
  // would otherwise overwrite each other.
  static constexpr int _fitnessProgressBarIndex = 1;
  static constexpr int _forecastProgressBarIndex = 0;
  // The model stores a moment, fitnessReplenishedTimestamp, and not a fitness number, so a
  // calculator is needed to turn one into the other. Here it is an asset reference, while the
  // sprite and text bindings below hold the calculator interface directly.
  PlayerFitnessCalculatorAssetReference _fitnessCalculator;
  float _minValue = 0;
  float _maxValue = 100;
  using P::StackedProgressBarBinding<UserPlayerViewModel>::_ranges;
};

// Works in two steps: the calculator turns the replenish timestamp into a fitness, and the visual
// definition supplies the picture for it. Both references have to be set on the asset for that
// chain to be complete.
class PlayerFitnessValueSpriteBinding : public P::SpriteBinding<UserPlayerViewModel> {
 public:
  // Depends on fitness alone, so a step that changes only the focus does not concern this binding.
  P::BoundFields ReadFields() const noexcept override { return UserPlayerViewModel::kFitnessReplenishedTimestampField; }
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<UserPlayerViewModel> model) override;
  std::shared_ptr<PlayerFitnessVisualDefinition> _playerFitnessVisualDefinition;
  std::shared_ptr<IPlayerFitnessCalculator> _calculator;
};

class PlayerFitnessValueTextBinding : public P::TextBinding<UserPlayerViewModel> {
 public:
  // Same dependency as the fitness sprite and bar: the three have to name the same field, or a
  // partial update would leave one of them showing a different fitness from the others.
  P::BoundFields ReadFields() const noexcept override { return UserPlayerViewModel::kFitnessReplenishedTimestampField; }
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserPlayerViewModel> model) override;
  std::shared_ptr<IPlayerFitnessCalculator> _calculator;
};

class PlayerFocusIncreasedRatingSpriteBinding : public P::SpriteBinding<UserPlayerViewModel> {
 public:
  // Depends on focus alone. Sprite and text of the rating name the same bit, so they are updated
  // together while a focus gain is counted up.
  P::BoundFields ReadFields() const noexcept override { return UserPlayerViewModel::kFocusField; }
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<UserPlayerViewModel> model) override;
  std::shared_ptr<Orvex::View::Elements::PlayerTrainingStackedProgressBarColorRanges> _colorRanges;
};

class PlayerFocusIncreasedRatingTextBinding : public P::TextBinding<UserPlayerViewModel> {
 public:
  // The text moves in whole steps while the fill moves smoothly. With the scale given at the top,
  // focus 50 is 2.5 and reads 2, while focus 19 is 0.95, floors to 0 and so takes the fallback
  // text.
  P::BoundFields ReadFields() const noexcept override { return UserPlayerViewModel::kFocusField; }
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserPlayerViewModel> model) override;
  Engine::LocalizedString _fallbackLocalizedStringText;  // may be empty
};

// One step of the efficiency scale: the sprite holds up to `maxValue`, and the lower end is
// implied by the next smaller entry. With entries at 50 and 100, an efficiency of 70 is past the
// first and belongs to the second.
struct PlayerTrainingEfficiencySpriteDefinition {
  float maxValue = 0;
  SpritePtr sprite;
};

// Has no ReadFields override, unlike the fitness and focus bindings, so the answer of the base
// class applies. The efficiency comes from a calculator and is not tied here to one player field.
class PlayerTrainingEfficiencySpriteBinding : public P::SpriteBinding<UserPlayerViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<UserPlayerViewModel> model) override;
  std::vector<PlayerTrainingEfficiencySpriteDefinition> _definitions;  // any order
  // Held through the interface, as in the text binding below; both should point to the same
  // calculator, or the sprite and the number could disagree.
  std::shared_ptr<IPlayerTrainingEfficiencyCalculator> _calculator;
};

class PlayerTrainingEfficiencyTextBinding : public P::TextBinding<UserPlayerViewModel> {
 public:
  // The format keeps one decimal, so an efficiency of 87.25 is shown with a single digit after the
  // point, while the sprite is chosen from the entry limits.
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserPlayerViewModel> model) override;
  std::shared_ptr<IPlayerTrainingEfficiencyCalculator> _calculator;
};

// Targets a BasePlayerStatView instead of a plain text or image, and so derives from the stat base
// and is used through the stat wrapper at the end.
class PlayerTrainingFocusStatBinding : public UI::BasePlayerStatBinding<UserPlayerViewModel> {
 public:
  void Bind(std::shared_ptr<UI::BasePlayerStatView> view, std::shared_ptr<UserPlayerViewModel> model) override;
};

// ---- Training types -------------------------------------------------------------------------------

class PlayerTrainingCostTextBinding : public P::TextBinding<PlayerTrainingViewModel> {
 public:
  // The minus sign belongs to the format, not to the value: a cost of 15 reads "-15". The result
  // cell passes the same cost to DecreaseFitness, so the value itself has to stay unsigned in
  // meaning.
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerTrainingViewModel> model) override;
};

class PlayerTrainingDurationTextBinding : public P::TextBinding<PlayerTrainingViewModel> {
 public:
  // Because only whole hours are shown, a duration that is not a multiple of an hour cannot be
  // read back exactly from this text.
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerTrainingViewModel> model) override;
  Engine::LocalizedString _durationLocalization;
};

// Writes to a LocalizeStringEvent and not to a UITextView: the component receives a localized
// string, where the TextBinding classes have to produce the finished text themselves.
class PlayerTrainingDescriptionLocalizedTextBinding : public P::LocalizedTextBinding<PlayerTrainingViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<PlayerTrainingViewModel> model) override;
};

class PlayerTrainingNameLocalizedTextBinding : public P::LocalizedTextBinding<PlayerTrainingViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<PlayerTrainingViewModel> model) override;
};

class PlayerTrainingIconSpriteBinding : public P::SpriteBinding<PlayerTrainingViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<PlayerTrainingViewModel> model) override;
};

// ---- Sessions -----------------------------------------------------------------------------------

class PlayerTrainingSessionTimeLeftTimerTextBinding : public UI::VNTTimerTextBinding<PlayerTrainingSessionViewModel> {
 public:
  // Taking the later of start and server time keeps the text from exceeding the full duration.
  // With start 900 and end 1000, a server time of 850 gives 1000 − 900 = 100, and a server time of
  // 960 gives 40.
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerTrainingSessionViewModel> model) override;
};

class PlayerTrainingSessionTimerStackedProgressBarBinding : public P::StackedProgressBarBinding<PlayerTrainingSessionViewModel> {
 public:
  // Once the server time passes the end, the time left is no longer positive: end 1000 at server
  // time 1010 gives −10, which counts as ended. The duration is the whole that the time left is
  // measured against, hence the separate case for a training without one.
  void Bind(std::shared_ptr<Orvex::View::Elements::UIStackedProgressBar> bar, std::shared_ptr<PlayerTrainingSessionViewModel> model) override;
  // A single colour, white unless the asset sets another, where the fitness bar works with
  // `_ranges`.
  Engine::Color _color = Engine::Color::white();
};

// ---- Slots --------------------------------------------------------------------------------------

class PlayerTrainingCenterSlotClaimTrainingNameLocalizedTextBinding : public P::TextBinding<PlayerTrainingCenterSlotViewModel> {
 public:
  // Despite the class name this is a TextBinding: it is given a UITextView, so it has to build the
  // final string itself from the localized text below.
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerTrainingCenterSlotViewModel> model) override;
  Engine::LocalizedString _finishedLocalizedString;
};

class PlayerTrainingCenterSlotLockedCanvasGroupEnabledBinding : public P::CanvasGroupBinding<PlayerTrainingCenterSlotViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<PlayerTrainingCenterSlotViewModel> model) override;
  // Off by default, so an asset has to opt in to an animated change of the overlay.
  bool _animated = false;
};

// ---- Results ------------------------------------------------------------------------------------

class PlayerTrainingResultTrainingQualityNameBackgroundImageViewBinding : public P::ImageViewBinding<PlayerTrainingResultViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<PlayerTrainingResultViewModel> model) override;
};

class PlayerTrainingResultTrainingQualityArrowEffectViewImageBinding : public P::ImageViewBinding<PlayerTrainingResultViewModel> {
 public:
  // Takes the same component type as the name background above. Which image gets which picture is
  // therefore decided only by where each binding is assigned, not by the types.
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<PlayerTrainingResultViewModel> model) override;
};

class PlayerTrainingResultTrainingQualityGlowColorGraphicBinding : public P::GraphicBinding<PlayerTrainingResultViewModel> {
 public:
  // Takes a Graphic and not an image view, because only a colour is written.
  void Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<PlayerTrainingResultViewModel> model) override;
};

class PlayerTrainingResultTrainingQualityTextGroupBinding : public P::TextBinding<PlayerTrainingResultViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerTrainingResultViewModel> model) override;
};

class PlayerTrainingResultTrainingQualityEffectTweenBinding : public P::EffectTweenerBinding<PlayerTrainingResultViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::UIEffectTweener> tweener, std::shared_ptr<PlayerTrainingResultViewModel> model) override;
  // An empty list matches no quality, so such an asset plays the effect for no result.
  std::vector<PlayerTrainingResult::Quality> _enabledTrainingQualities;
};

// ---- Training select ----------------------------------------------------------------------------

class PlayerTrainingTrainingSelectBackgroundSpriteBinding : public P::SpriteBinding<PlayerTrainingTrainingSelectViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<PlayerTrainingTrainingSelectViewModel> model) override;
};

class PlayerTrainingTrainingSelectHeaderSpriteBinding : public P::SpriteBinding<PlayerTrainingTrainingSelectViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<PlayerTrainingTrainingSelectViewModel> model) override;
};

class PlayerTrainingTrainingSelectScaledFocusGainTextBinding : public P::TextBinding<PlayerTrainingTrainingSelectViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerTrainingTrainingSelectViewModel> model) override;
  // On the scale at the top ten focus points are worth 0.5, so the localized text has to cope with
  // fractions of a step.
  Engine::LocalizedString _scaledFocusGainLocalization;
};

class PlayerTrainingTrainingSelectTypeEfficiencySpriteBinding : public P::SpriteBinding<PlayerTrainingTrainingSelectViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<PlayerTrainingTrainingSelectViewModel> model) override;
  // A shared pointer, so that several binding assets can refer to one definition.
  std::shared_ptr<PlayerTrainingTypeEfficiencyVisualDefinition> typeEfficiencyVisualDefinition;
};

// Gives the staged bar the same kind of common binding base that text and sprites have. It adds no
// members; the staged bar wrapper below names it as its binding type, so a binding has to derive
// from it to fit there. The constraint limits it to bindable view models.
template <P::Bindable TViewModel>
class PlayerTrainingStagedProgressBarViewBinding : public P::BaseBinding<PlayerTrainingStagedProgressBarView, TViewModel> {};

class PlayerTrainingTrainingSelectFocusStagedProgressBarBinding
    : public PlayerTrainingStagedProgressBarViewBinding<PlayerTrainingTrainingSelectViewModel> {
 public:
  void Bind(std::shared_ptr<PlayerTrainingStagedProgressBarView> bar, std::shared_ptr<PlayerTrainingTrainingSelectViewModel> model) override;
};

// ---- Wrappers -----------------------------------------------------------------------------------

class PlayerTrainingTextBindingWrapper : public P::TextBindingWrapper<PlayerTrainingViewModel> {};
// Each wrapper is a distinct named type even where its body is empty. The view model argument has
// to match that of the bindings it is to hold.
class PlayerTrainingLocalizedTextBindingWrapper : public P::LocalizedTextBindingWrapper<PlayerTrainingViewModel> {};
class PlayerTrainingSpriteBindingWrapper : public P::SpriteBindingWrapper<PlayerTrainingViewModel> {};
class PlayerTrainingTrainingSelectTextBindingWrapper : public P::TextBindingWrapper<PlayerTrainingTrainingSelectViewModel> {};
class PlayerTrainingTrainingSelectSpriteBindingWrapper : public P::SpriteBindingWrapper<PlayerTrainingTrainingSelectViewModel> {};
// Spells out view model, binding base and component, since it builds on the general component
// wrapper and not on one made for a component.
class PlayerTrainingTrainingSelectStagedProgressBarBindingWrapper
    : public P::BaseComponentBindingWrapper<PlayerTrainingTrainingSelectViewModel,
                                            PlayerTrainingStagedProgressBarViewBinding<PlayerTrainingTrainingSelectViewModel>,
                                            PlayerTrainingStagedProgressBarView> {};
class PlayerTrainingSessionTimerTextBindingWrapper : public UI::VNTTimerTextBindingWrapper<PlayerTrainingSessionViewModel> {};
// Go by the base class, not the name: this one is the timer wrapper for sessions, and the next
// one, with Timer in its name, is the plain progress bar wrapper.
class PlayerTrainingStackedProgressBarBindingWrapper : public UI::StackedProgressBarTimerWrapper<PlayerTrainingSessionViewModel> {};
class PlayerTrainingSessionStackerProgressBarTimerWrapper : public P::StackedProgressBarWrapper<PlayerTrainingSessionViewModel> {};
class PlayerTrainingCenterSlotTextBindingWrapper : public P::TextBindingWrapper<PlayerTrainingCenterSlotViewModel> {};
class PlayerTrainingCenterSlotCanvasGroupBindingWrapper : public P::CanvasGroupBindingWrapper<PlayerTrainingCenterSlotViewModel> {};
class PlayerTrainingResultTextBindingWrapper : public P::TextBindingWrapper<PlayerTrainingResultViewModel> {};
class PlayerTrainingResultImageViewBindingWrapper : public P::ImageViewBindingWrapper<PlayerTrainingResultViewModel> {};
class PlayerTrainingResultGraphicBindingWrapper : public P::GraphicBindingWrapper<PlayerTrainingResultViewModel> {};
class PlayerTrainingResultCanvasGroupBindingWrapper : public P::CanvasGroupBindingWrapper<PlayerTrainingResultViewModel> {};
class PlayerTrainingResultEffectTweenBindingWrapper : public P::EffectTweenerBindingWrapper<PlayerTrainingResultViewModel> {};
class PlayerTrainingStatBindingWrapper : public UI::BasePlayerStatBindingWrapper<UserPlayerViewModel> {};

}  // namespace VNT::Training
