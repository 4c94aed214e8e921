/*
 * Turns preset and formation values into what the widgets show: band indexes, percent and overall
 * texts, slider ranges and canvas group states. PercentText and SetFormationGroupEnabled serve
 * these bindings and the header's preset templates alike. Each Bind reads the model afresh and
 * stores nothing; where it finds no entry or definition it makes no call on the widget.
 */
#include "game/playbook/presentation/bindings/TacticsBindings.h"

#include <algorithm>

#include "engine/text/TextFormat.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/playbook/presentation/formations/FormationDefinition.h"

namespace VNT::Playbook {

std::int32_t FocusBand(std::int32_t focus, std::size_t count) {
  // Returns before the clamp, whose upper bound would be -1 here, below its lower bound 0, which
  // std::clamp does not allow.
  if (count == 0) return -1;
  // Integer division drops the remainder: focus 55 gives band 2, and 100 gives 5, which a list of
  // five entries clamps to 4.
  const std::int32_t band = focus / VNTPlaybookConstants::overallFocusScale;
  return std::clamp(band, 0, static_cast<std::int32_t>(count) - 1);
}

std::string PercentText(std::int32_t value) { return Engine::Format("{0}%", {value}); }

// Only an exact 0 becomes the dash; 0.04 is still formatted and shows as a zero with one decimal.
std::string OverallText(double overall) { return overall != 0 ? Engine::Format("{0:N1}", {overall}) : "-"; }

void SetFormationGroupEnabled(Engine::CanvasGroup& group, bool enabled) {
  if (enabled)
    Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(group, false);
  else
    Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(group, false);
}

void OffensiveTacticsRunningFocusLocalizedTextBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text,
                                                            std::shared_ptr<OffenseTacticsViewModel> model) {
  const auto count = static_cast<std::int64_t>(_values.size());
  // Counting in signed numbers lets an empty list or a value of 0 end at -1, which is skipped.
  // With two texts, value 3 gives min(3, 2) - 1 = 1.
  const std::int64_t index = std::min<std::int64_t>(static_cast<std::int64_t>(model->runningFocus), count) - 1;
  if (index >= 0) text->SetStringReference(_values[static_cast<std::size_t>(index)]);
}

void OffensiveTacticsRunningFocusSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image,
                                                     std::shared_ptr<OffenseTacticsViewModel> model) {
  const auto count = static_cast<std::int64_t>(_values.size());
  const std::int64_t index = std::min<std::int64_t>(static_cast<std::int64_t>(model->runningFocus) - 1, count - 1);
  if (index >= 0) image->SetSprite(_values[static_cast<std::size_t>(index)]);
}

void FormationTitleLocalizedTextBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text,
                                              std::shared_ptr<FormationViewModel> model) {
  if (model->definition) text->SetStringReference(model->definition->title);
}

void FormationOverallTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                       std::shared_ptr<FormationViewModel> model) {
  text->SetText(OverallText(model->overall));
}

void FormationFocusSliderBinding::Bind(std::shared_ptr<Orvex::UI::UISlider> slider,
                                       std::shared_ptr<FormationViewModel> model) {
  // The maximum goes first, so the value is set against this formation's range and not the
  // previous one's: pass 70 and rush 50 give 50 out of 120.
  slider->SetMaxValue(static_cast<float>(model->passRating + model->rushRating));
  slider->SetValue(static_cast<float>(model->rushRating));
}

void FormationPassFocusTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                         std::shared_ptr<FormationViewModel> model) {
  text->SetText(PercentText(model->passRating));
}

void FormationRushFocusTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                         std::shared_ptr<FormationViewModel> model) {
  text->SetText(PercentText(model->rushRating));
}

void FormationStrengthSpotsBinding::Bind(std::shared_ptr<FormationStrengthSpotsView> spots,
                                         std::shared_ptr<FormationViewModel> model) {
  spots->Bind(*model);
}

void FormationEmptyCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                            std::shared_ptr<FormationViewModel> model) {
  // The one Bind here that accepts a null model; the others dereference it.
  SetFormationGroupEnabled(*group, model == nullptr);
}

}  // namespace VNT::Playbook
