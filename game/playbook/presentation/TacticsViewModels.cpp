/*
 * Builds the starting state of a new preset and turns an edited preset back into its stored form.
 * Both sides share FillEmpty and FillModel for the common fields, and then set their own settings.
 * The formation list of the stored form is derived from the slot indexes at the moment of the
 * call, so edits to the slots count without any further step.
 */
#include "game/playbook/presentation/TacticsViewModels.h"

#include <algorithm>

#include "engine/text/LocalizedString.h"

namespace VNT::Playbook {

namespace {

// Appends to `formations`, so it expects a freshly made model.
void FillEmpty(BaseTacticsViewModel& model, std::int64_t franchiseId) {
  model.name = Engine::LocalizedString(kPlaybookTable, kPresetDefaultNameKey).GetLocalizedString();
  model.attitude = Attitude::Balanced;
  model.focus = 50;
  // The slot index is not set and keeps its default of 0, which marks all four as used. ToModel
  // then yields 1, 2, 3, 4, because the stable sort keeps equal slots in list order.
  for (std::int32_t id = 1; id <= 4; ++id) {
    auto formation = std::make_shared<FormationViewModel>();
    formation->id = id;
    model.formations.push_back(std::move(formation));
  }
  model.franchiseId = franchiseId;
}

void FillModel(const BaseTacticsViewModel& model, BaseTactics& out) {
  out.id = model.id;
  out.name = model.name;
  out.franchiseId = model.franchiseId;
  // Always assigns a list, even an empty one, when no formation is used.
  out.formations = model.UsedFormationIds();
  out.focus = model.focus;
  out.attitude = model.attitude;
}

}  // namespace

// Formations 5, 6 and 7 at slots 2, -1 and 0 give 7, 5. The raw pointers stay valid because
// `formations` owns the objects throughout the call.
std::vector<std::int32_t> BaseTacticsViewModel::UsedFormationIds() const {
  std::vector<const FormationViewModel*> used;
  for (const auto& formation : formations)
    if (formation && formation->isUsed()) used.push_back(formation.get());
  std::stable_sort(used.begin(), used.end(),
                   [](const FormationViewModel* a, const FormationViewModel* b) { return a->slotIndex < b->slotIndex; });
  std::vector<std::int32_t> ids;
  ids.reserve(used.size());
  for (const auto* formation : used) ids.push_back(formation->id);
  return ids;
}

// Uses the same test as UsedFormationIds, null entries included, so the count matches the length
// of that list.
std::size_t BaseTacticsViewModel::UsedFormationCount() const {
  return static_cast<std::size_t>(std::count_if(formations.begin(), formations.end(),
                                                [](const FormationViewModelPtr& f) { return f && f->isUsed(); }));
}

std::shared_ptr<OffenseTacticsViewModel> OffenseTacticsViewModel::Empty(std::int64_t franchiseId) {
  auto model = std::make_shared<OffenseTacticsViewModel>();
  FillEmpty(*model, franchiseId);
  model->passingPreference = PassingPreference::Mixed;
  model->runningFocus = RunningFocus::Balanced;
  model->rbRole = RBRole::Mixed;
  model->teRole = TERole::Mixed;
  model->qbStyle = QBStyle::GameManager;
  model->screensOccurrence = Occurrence::Rare;
  model->fourthAndShort = FourthAndShort::Medium;
  return model;
}

// Line-up, ratings and drawings are not carried over; they are display data joined in by the
// mappers.
OffenseTactics OffenseTacticsViewModel::ToModel() const {
  OffenseTactics out;
  FillModel(*this, out);
  out.passingPreference = passingPreference;
  out.runningFocus = runningFocus;
  out.rbRole = rbRole;
  out.teRole = teRole;
  out.qbStyle = qbStyle;
  out.screensOccurrence = screensOccurrence;
  out.fourthAndShort = fourthAndShort;
  return out;
}

std::shared_ptr<DefenseTacticsViewModel> DefenseTacticsViewModel::Empty(std::int64_t franchiseId) {
  auto model = std::make_shared<DefenseTacticsViewModel>();
  FillEmpty(*model, franchiseId);
  model->primaryCoverage = PrimaryCoverage::Mixed;
  model->defensiveLineRole = DefensiveLineRole::Mixed;
  model->lbRole = LBRole::Mixed;
  model->blitzingOccurrence = Occurrence::Rare;
  return model;
}

// A defense setting left out here would reach the stored form with its default value.
DefenseTactics DefenseTacticsViewModel::ToModel() const {
  DefenseTactics out;
  FillModel(*this, out);
  out.primaryCoverage = primaryCoverage;
  out.defensiveLineRole = defensiveLineRole;
  out.lbRole = lbRole;
  out.blitzingOccurrence = blitzingOccurrence;
  return out;
}

}  // namespace VNT::Playbook
