/*
 * Carries values one way, from a view model into a widget, through small binding classes that each
 * override Bind for one widget and one view-model type. Settings go through a getter passed as a
 * template argument, so a single template serves every setting that looks up a list entry
 * strictly; macros then stamp out the named classes. The focus, name and formation templates are
 * shared by offense and defense and made concrete by empty subclasses. The binding components at
 * the end fix the framework's wrappers to the same view-model types. Apart from the null check for
 * an empty formation, each Bind needs a non-null model.
 */
#pragma once
// The binding assets that write a tactics preset's or a formation's values into the user interface,
// with their binding components and the three bindable views (OffensiveTacticsBindableView,
// DefensiveTacticsBindableView, FormationBindableView).
//
// Settings (three bindings each): the localized text shows `_values[value - 1]`, the picture
// `_values[value - 1]`, the stepper gets the range 1 … `_max` (the number of values of the setting)
// and the value as its index, silently (the tactics stepper wraps). Running focus clamps to its
// lists: text min(value, count) - 1, picture min(value - 1, count - 1). A value whose entry the
// list lacks leaves the component as it was.
//
// Focus: bands of 20 (`overallFocusScale`): text and picture of band clamp(focus / 20, 0, count - 1),
// so a focus below 0 takes band 0 and 100 the last; the slider gets the focus silently; the pass
// text "{0}%" with the focus, the rush text "{0}%" with 100 - focus. The strength spots average
// the used formations in list order; the "not four formations" canvas group is enabled at once
// while the preset uses other than `requiredFormations` formations, disabled at four.
//
// Formation: the definition's title (none: left as it was), overall "{0:N1}" in the current
// culture or "-" for 0, the slider's maximum pass + rush with the rush rating as value, pass and
// rush texts "{0}%" with their ratings, the strength spots of the one formation, and the empty
// canvas group disabled (a bindable view bound to none runs no binding). Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "engine/ui/Sprite.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SliderBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/StepperBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "game/playbook/presentation/TacticsViewModels.h"
#include "game/playbook/presentation/formations/FormationViews.h"

namespace VNT::Playbook {

namespace P = Orvex::Presentation;

// The focus band of a focus value over `count` entries; -1 without entries.
std::int32_t FocusBand(std::int32_t focus, std::size_t count);
// The text of a "{0}%" figure.
std::string PercentText(std::int32_t value);
// A formation's overall as shown: one decimal in the current culture, "-" for 0.
std::string OverallText(double overall);
// Enables or disables a canvas group at once.
void SetFormationGroupEnabled(Engine::CanvasGroup& group, bool enabled);

// ---- Settings ------------------------------------------------------------------------------------

template <class VM>
using SettingGetter = std::int32_t (*)(const VM&);

// Get is a compile-time argument, so each setting yields a type of its own and Bind needs no
// stored accessor.
template <class VM, SettingGetter<VM> Get>
class SettingLocalizedTextBinding : public P::LocalizedTextBinding<VM> {
 public:
  // Ordered by the setting's numeric value, starting at 1: the first entry belongs to value 1.
  // Reordering the list changes which text a value shows.
  std::vector<Engine::LocalizedString> _values;
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<VM> model) override {
    // Widened to 64 bits before the subtraction, so even the lowest 32-bit value cannot overflow.
    const std::int64_t index = static_cast<std::int64_t>(Get(*model)) - 1;
    // With three entries, value 3 reads index 2, while values 0 and 4 fail the check and the text
    // is not touched.
    if (index >= 0 && index < static_cast<std::int64_t>(_values.size()))
      text->SetStringReference(_values[static_cast<std::size_t>(index)]);
  }
};

// The picture counterpart of the text binding, with the same lookup but a list of its own, so the
// two lists may differ in length and one can have an entry where the other has none.
template <class VM, SettingGetter<VM> Get>
class SettingSpriteBinding : public P::SpriteBinding<VM> {
 public:
  // The first picture belongs to value 1. An entry that is in range is handed over as it is, even
  // when the pointer in it is null.
  std::vector<std::shared_ptr<Engine::Sprite>> _values;
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<VM> model) override {
    const std::int64_t index = static_cast<std::int64_t>(Get(*model)) - 1;
    if (index >= 0 && index < static_cast<std::int64_t>(_values.size()))
      image->SetSprite(_values[static_cast<std::size_t>(index)]);
  }
};

// Unlike the two list bindings, this one subtracts nothing: the stepper itself counts from 1, so
// value 3 is index 3.
template <class VM, SettingGetter<VM> Get, std::int32_t Max>
class SettingStepperBinding : public P::StepperBinding<VM> {
 public:
  // Starts at the template's Max but is an ordinary public member, so one instance can carry
  // another limit. Bind reads this member, not Max.
  std::int32_t _max = Max;
  void Bind(std::shared_ptr<Orvex::UI::UIStepper> stepper, std::shared_ptr<VM> model) override {
    // The range is written before the index, so the index is set against this setting's limits and
    // not those the stepper had before.
    stepper->min = 1;
    stepper->max = _max;
    // The value is passed on without a range check here. The silent setter keeps a refresh from
    // the model from being announced as if the stepper had been changed.
    stepper->SetIndexWithoutNotify(Get(*model));
  }
};

namespace settings {
// Pastes the view model and field names into one function name, such as
// OffenseTacticsViewModel_attitude. The cast gives every getter the exact signature that
// SettingGetter demands, whatever integral or enum type the field has; inline allows the
// definition in a header included by several sources.
#define VNT_PLAYBOOK_GETTER(VM, Field) \
  inline std::int32_t VM##_##Field(const VM& m) { return static_cast<std::int32_t>(m.Field); }
// A field needs its getter here before a setting binding can name it, since the macro below builds
// the same pasted name and takes its address.
VNT_PLAYBOOK_GETTER(OffenseTacticsViewModel, attitude)
VNT_PLAYBOOK_GETTER(OffenseTacticsViewModel, fourthAndShort)
VNT_PLAYBOOK_GETTER(OffenseTacticsViewModel, passingPreference)
VNT_PLAYBOOK_GETTER(OffenseTacticsViewModel, qbStyle)
VNT_PLAYBOOK_GETTER(OffenseTacticsViewModel, rbRole)
VNT_PLAYBOOK_GETTER(OffenseTacticsViewModel, runningFocus)
VNT_PLAYBOOK_GETTER(OffenseTacticsViewModel, screensOccurrence)
VNT_PLAYBOOK_GETTER(OffenseTacticsViewModel, teRole)
VNT_PLAYBOOK_GETTER(DefenseTacticsViewModel, attitude)
VNT_PLAYBOOK_GETTER(DefenseTacticsViewModel, blitzingOccurrence)
VNT_PLAYBOOK_GETTER(DefenseTacticsViewModel, defensiveLineRole)
VNT_PLAYBOOK_GETTER(DefenseTacticsViewModel, lbRole)
VNT_PLAYBOOK_GETTER(DefenseTacticsViewModel, primaryCoverage)
#undef VNT_PLAYBOOK_GETTER
}  // namespace settings

// One use makes three classes: OffensiveTacticsAttitude becomes
// OffensiveTacticsAttitudeLocalizedTextBinding, OffensiveTacticsAttitudeSpriteBinding and
// OffensiveTacticsAttitudeStepperBinding. Name shapes only the class names and Field only the
// getter, so the two may be spelled differently, as with ScreenOccurrence and screensOccurrence.
#define VNT_PLAYBOOK_SETTING_BINDINGS(Name, VM, Field, Max)                                                           \
  class Name##LocalizedTextBinding final : public SettingLocalizedTextBinding<VM, &settings::VM##_##Field> {};     \
  class Name##SpriteBinding final : public SettingSpriteBinding<VM, &settings::VM##_##Field> {};                   \
  class Name##StepperBinding final : public SettingStepperBinding<VM, &settings::VM##_##Field, Max> {};

// The last number limits the stepper alone; nothing ties it to the length of the text and picture
// lists. With a limit of 5 and only four texts, stepping to 5 would leave the text of the earlier
// value standing. Adding a value to a setting therefore means raising this number and extending
// both lists.
VNT_PLAYBOOK_SETTING_BINDINGS(OffensiveTacticsAttitude, OffenseTacticsViewModel, attitude, 5)
VNT_PLAYBOOK_SETTING_BINDINGS(OffensiveTacticsFourthAndShort, OffenseTacticsViewModel, fourthAndShort, 3)
VNT_PLAYBOOK_SETTING_BINDINGS(OffensiveTacticsPassingPreference, OffenseTacticsViewModel, passingPreference, 4)
VNT_PLAYBOOK_SETTING_BINDINGS(OffensiveTacticsQBStyle, OffenseTacticsViewModel, qbStyle, 3)
VNT_PLAYBOOK_SETTING_BINDINGS(OffensiveTacticsRBRole, OffenseTacticsViewModel, rbRole, 4)
VNT_PLAYBOOK_SETTING_BINDINGS(OffensiveTacticsScreenOccurrence, OffenseTacticsViewModel, screensOccurrence, 3)
VNT_PLAYBOOK_SETTING_BINDINGS(OffensiveTacticsTERole, OffenseTacticsViewModel, teRole, 3)
VNT_PLAYBOOK_SETTING_BINDINGS(DefensiveTacticsAttitude, DefenseTacticsViewModel, attitude, 5)
VNT_PLAYBOOK_SETTING_BINDINGS(DefensiveTacticsBlitzingOccurrence, DefenseTacticsViewModel, blitzingOccurrence, 3)
VNT_PLAYBOOK_SETTING_BINDINGS(DefensiveTacticsDefensiveLineRole, DefenseTacticsViewModel, defensiveLineRole, 3)
VNT_PLAYBOOK_SETTING_BINDINGS(DefensiveTacticsLBRole, DefenseTacticsViewModel, lbRole, 3)
VNT_PLAYBOOK_SETTING_BINDINGS(DefensiveTacticsPrimaryCoverage, DefenseTacticsViewModel, primaryCoverage, 3)
#undef VNT_PLAYBOOK_SETTING_BINDINGS

// Running focus: a shorter list shows its last entry for the higher values.
class OffensiveTacticsRunningFocusLocalizedTextBinding final : public P::LocalizedTextBinding<OffenseTacticsViewModel> {
 public:
  // Needs at least one entry for anything to be shown; with an empty list Bind leaves the text
  // alone.
  std::vector<Engine::LocalizedString> _values;
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<OffenseTacticsViewModel> model) override;
};
// Reaches the same index as the text binding although it subtracts before taking the minimum:
// value 4 with three pictures gives min(3, 2) = 2.
class OffensiveTacticsRunningFocusSpriteBinding final : public P::SpriteBinding<OffenseTacticsViewModel> {
 public:
  std::vector<std::shared_ptr<Engine::Sprite>> _values;
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<OffenseTacticsViewModel> model) override;
};
// Only the stepper uses the common template, because the strict lookup of the common text and
// picture bindings would ignore values past the end of a list instead of falling back to the last
// entry.
class OffensiveTacticsRunningFocusStepperBinding final
    : public SettingStepperBinding<OffenseTacticsViewModel, &settings::OffenseTacticsViewModel_runningFocus, 4> {};

// ---- Focus, name and formations of a preset (both sides) -----------------------------------------

template <class VM>
class TacticsFocusLocalizedTextBinding : public P::LocalizedTextBinding<VM> {
 public:
  // Ordered from the lowest focus band to the highest, since the band is used directly as the
  // index.
  std::vector<Engine::LocalizedString> _values;
  std::vector<std::shared_ptr<Engine::Sprite>> _sprites;
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<VM> model) override {
    // The band is limited by this list's own length; -1 means the list is empty and nothing is
    // written.
    const std::int32_t band = FocusBand(model->focus, _values.size());
    if (band >= 0) text->SetStringReference(_values[static_cast<std::size_t>(band)]);
  }
};
template <class VM>
class TacticsFocusSpriteBinding : public P::SpriteBinding<VM> {
 public:
  std::vector<Engine::LocalizedString> _values;
  // Ordered by rising focus band, like the texts.
  std::vector<std::shared_ptr<Engine::Sprite>> _sprites;
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<VM> model) override {
    // Counts the pictures, not the texts, so the same focus can fall on different indexes: focus
    // 90 is band 4, which is index 4 among five texts but index 2 among three pictures.
    const std::int32_t band = FocusBand(model->focus, _sprites.size());
    if (band >= 0) image->SetSprite(_sprites[static_cast<std::size_t>(band)]);
  }
};
template <class VM>
class TacticsFocusSliderBinding : public P::SliderBinding<VM> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UISlider> slider, std::shared_ptr<VM> model) override {
    // Only the value is written; the slider's range has to suit the focus already. A notifying
    // setter would report this refresh as a change of the slider.
    slider->SetValueWithoutNotify(static_cast<float>(model->focus));
  }
};
template <class VM>
class TacticsPassFocusTextBinding : public P::TextBinding<VM> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<VM> model) override {
    // The focus is itself the pass share, so it is shown unchanged.
    text->SetText(PercentText(model->focus));
  }
};
template <class VM>
class TacticsRushFocusTextBinding : public P::TextBinding<VM> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<VM> model) override {
    // The complement of the pass text: focus 35 shows 35% for the pass and 65% for the rush. This
    // relies on a focus between 0 and 100, as nothing clamps it here.
    text->SetText(PercentText(100 - model->focus));
  }
};
template <class VM>
class TacticsNameTextBinding : public P::TextBinding<VM> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<VM> model) override { text->SetText(model->name); }
};
template <class VM>
class TacticsFormationStrengthSpotsBinding : public P::BaseBinding<FormationStrengthSpotsView, VM> {
 public:
  void Bind(std::shared_ptr<FormationStrengthSpotsView> spots, std::shared_ptr<VM> model) override {
    // Filled afresh on each call, so a formation that is no longer used drops out at the next
    // Bind.
    std::vector<FormationViewModelPtr> used;
    // Empty entries and unused formations are skipped while the order is kept: A used, none, B
    // unused, C used gives A, C.
    for (const auto& formation : model->formations)
      if (formation && formation->isUsed()) used.push_back(formation);
    // Called even when no formation is used, so the view receives an empty list instead of keeping
    // the spots of the previous preset.
    spots->Bind(used);
  }
};
template <class VM>
class TacticsHasFourFormationCanvasGroupBinding : public P::CanvasGroupBinding<VM> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<VM> model) override {
    // The group shows that the count is wrong, so it is on for three and also for five. The badge
    // of the preset row differs: it tests for fewer than required and stays off at five.
    SetFormationGroupEnabled(*group, model->UsedFormationCount() != VNTPlaybookConstants::requiredFormations);
  }
};
// The empty subclasses below give each template and view-model pair a plain, non-template name;
// their behavior is wholly that of the base, so a change to a template reaches offense and defense
// together.
class OffensiveTacticsFocusLocalizedTextBinding final : public TacticsFocusLocalizedTextBinding<OffenseTacticsViewModel> {};
class OffensiveTacticsFocusSpriteBinding final : public TacticsFocusSpriteBinding<OffenseTacticsViewModel> {};
class OffensiveTacticsFocusSliderBinding final : public TacticsFocusSliderBinding<OffenseTacticsViewModel> {};
class OffensiveTacticsPassFocusTextBinding final : public TacticsPassFocusTextBinding<OffenseTacticsViewModel> {};
class OffensiveTacticsRushFocusTextBinding final : public TacticsRushFocusTextBinding<OffenseTacticsViewModel> {};
class OffensiveTacticsNameTextBinding final : public TacticsNameTextBinding<OffenseTacticsViewModel> {};
class OffensiveTacticsFormationStrengthSpotsBinding final
    : public TacticsFormationStrengthSpotsBinding<OffenseTacticsViewModel> {};
class OffenseTacticsCanvasHasFourFormationCanvasGroupBinding final
    : public TacticsHasFourFormationCanvasGroupBinding<OffenseTacticsViewModel> {};

// The defense counterparts, built on the same templates as the offense classes.
class DefensiveTacticsFocusLocalizedTextBinding final : public TacticsFocusLocalizedTextBinding<DefenseTacticsViewModel> {};
class DefensiveTacticsFocusSpriteBinding final : public TacticsFocusSpriteBinding<DefenseTacticsViewModel> {};
class DefensiveTacticsFocusSliderBinding final : public TacticsFocusSliderBinding<DefenseTacticsViewModel> {};
// Behaves exactly like DefensiveTacticsFocusSliderBinding, from which its name differs by one
// letter. They are separate types, so whatever refers to one does not accept the other.
class DefensiveTacticFocusSliderBinding final : public TacticsFocusSliderBinding<DefenseTacticsViewModel> {};
class DefensiveTacticsPassFocusTextBinding final : public TacticsPassFocusTextBinding<DefenseTacticsViewModel> {};
class DefensiveTacticsRushFocusTextBinding final : public TacticsRushFocusTextBinding<DefenseTacticsViewModel> {};
class DefensiveTacticsNameTextBinding final : public TacticsNameTextBinding<DefenseTacticsViewModel> {};
class DefensiveTacticsFormationStrengthSpotsBinding final
    : public TacticsFormationStrengthSpotsBinding<DefenseTacticsViewModel> {};
class DefensiveTacticsCanvasHasFourFormationCanvasGroupBinding final
    : public TacticsHasFourFormationCanvasGroupBinding<DefenseTacticsViewModel> {};

// The strength-spots binding bases, one per view-model type.
class OffensiveTacticsFormationStrengthSpotsViewBinding
    : public P::BaseBinding<FormationStrengthSpotsView, OffenseTacticsViewModel> {};
class DefensiveTacticsFormationStrengthSpotsViewBinding
    : public P::BaseBinding<FormationStrengthSpotsView, DefenseTacticsViewModel> {};
// FormationStrengthSpotsBinding derives from this one, whereas the presets' spots bindings derive
// from TacticsFormationStrengthSpotsBinding.
class FormationStrengthSpotsViewBinding : public P::BaseBinding<FormationStrengthSpotsView, FormationViewModel> {};

// ---- One formation --------------------------------------------------------------------------------

class FormationTitleLocalizedTextBinding final : public P::LocalizedTextBinding<FormationViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<FormationViewModel> model) override;
};
// Shows the overall through OverallText, so a formation rated 0 reads as a dash and not as a
// number.
class FormationOverallTextBinding final : public P::TextBinding<FormationViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<FormationViewModel> model) override;
};
// The range follows the formation's own ratings, unlike the preset's focus slider, whose range its
// binding leaves alone.
class FormationFocusSliderBinding final : public P::SliderBinding<FormationViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UISlider> slider, std::shared_ptr<FormationViewModel> model) override;
};
// A rating and not a share: pass and rush texts of a formation need not add up to 100, as those of
// a preset do.
class FormationPassFocusTextBinding final : public P::TextBinding<FormationViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<FormationViewModel> model) override;
};
// The rush rating, as the pass text shows the pass rating.
class FormationRushFocusTextBinding final : public P::TextBinding<FormationViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<FormationViewModel> model) override;
};
// Hands the view the single formation, where the presets' binding hands it a list.
class FormationStrengthSpotsBinding final : public FormationStrengthSpotsViewBinding {
 public:
  void Bind(std::shared_ptr<FormationStrengthSpotsView> spots, std::shared_ptr<FormationViewModel> model) override;
};
// Enables the group only for a null model, so with a formation present it turns the group off.
class FormationEmptyCanvasGroupBinding final : public P::CanvasGroupBinding<FormationViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<FormationViewModel> model) override;
};

// ---- Binding components ------------------------------------------------------------------------

template <class VM>
class StrengthSpotsBindingWrapper
    : public P::BaseComponentBindingWrapper<VM, P::BaseBinding<FormationStrengthSpotsView, VM>, FormationStrengthSpotsView> {};

// Each component below is tied to one widget kind and one view-model type, so an offense component
// cannot take a defense binding.
class OffensiveTacticsCanvasGroupBindingWrapper final : public P::CanvasGroupBindingWrapper<OffenseTacticsViewModel> {};
// Built on StrengthSpotsBindingWrapper, which names the general BaseBinding as its binding type
// and so fits any spots binding for the same view model.
class OffensiveTacticsFormationStrengthViewBindingWrapper final : public StrengthSpotsBindingWrapper<OffenseTacticsViewModel> {};
class OffensiveTacticsLocalizedTextBindingWrapper final : public P::LocalizedTextBindingWrapper<OffenseTacticsViewModel> {};
class OffensiveTacticsSliderBindingWrapper final : public P::SliderBindingWrapper<OffenseTacticsViewModel> {};
class OffensiveTacticsSpriteBindingWrapper final : public P::SpriteBindingWrapper<OffenseTacticsViewModel> {};
class OffensiveTacticsStepperBindingWrapper final : public P::StepperBindingWrapper<OffenseTacticsViewModel> {};
class OffensiveTacticsTextBindingWrapper final : public P::TextBindingWrapper<OffenseTacticsViewModel> {};
class DefensiveTacticsCanvasGroupBindingWrapper final : public P::CanvasGroupBindingWrapper<DefenseTacticsViewModel> {};
class DefensiveTacticsFormationStrengthSpotsViewBindingWrapper final
    : public StrengthSpotsBindingWrapper<DefenseTacticsViewModel> {};
class DefensiveTacticsLocalizedTextBindingWrapper final : public P::LocalizedTextBindingWrapper<DefenseTacticsViewModel> {};
class DefensiveTacticsSliderBindingWrapper final : public P::SliderBindingWrapper<DefenseTacticsViewModel> {};
class DefensiveTacticsSpriteBindingWrapper final : public P::SpriteBindingWrapper<DefenseTacticsViewModel> {};
class DefensiveTacticsStepperBindingWrapper final : public P::StepperBindingWrapper<DefenseTacticsViewModel> {};
class DefensiveTacticsTextBindingWrapper final : public P::TextBindingWrapper<DefenseTacticsViewModel> {};
// Formations have no sprite or stepper component, matching the formation bindings above, none of
// which writes a picture or a stepper.
class FormationCanvasGroupBindingWrapper final : public P::CanvasGroupBindingWrapper<FormationViewModel> {};
class FormationLocalizedTextBindingWrapper final : public P::LocalizedTextBindingWrapper<FormationViewModel> {};
class FormationSliderBindingWrapper final : public P::SliderBindingWrapper<FormationViewModel> {};
class FormationStrengthSpotsViewBindingWrapper final : public StrengthSpotsBindingWrapper<FormationViewModel> {};
class FormationTextBindingWrapper final : public P::TextBindingWrapper<FormationViewModel> {};

// ---- Bindable views ------------------------------------------------------------------------------

class OffensiveTacticsBindableView : public P::BaseBindableView<OffenseTacticsViewModel> {};
class DefensiveTacticsBindableView : public P::BaseBindableView<DefenseTacticsViewModel> {};
// Each TacticsFormationView refers to one of these for the values of its slot, next to its own
// canvas groups for the filled and the empty state.
class FormationBindableView : public P::BaseBindableView<FormationViewModel> {};

}  // namespace VNT::Playbook
