/*
 * Offers the formations that can fill one slot and writes the choice straight into the shared view
 * model. LoadData has to come first, because it stores the model and slot that DidPickFormation
 * works on. A pick then runs in order: slots are reassigned, formations sorted, starter limits
 * recomputed, starter flags rewritten, and the picker closed through the message bus.
 */
#include "game/playbook/presentation/select/TacticsFormationSelectPresenter.h"

#include <algorithm>

#include "engine/text/Culture.h"
#include "engine/text/TextComparer.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"

namespace VNT::Playbook {

void TacticsFormationSelectPresenter::LoadData(BaseTacticsViewModelPtr baseTacticsViewModel, std::int32_t selectedSlotIndex) {
  _trackedViewModel = std::move(baseTacticsViewModel);
  _selectedSlotIndex = selectedSlotIndex;
  std::vector<FormationViewModelPtr> offered;
  FormationViewModelPtr inSlot;
  FormationViewModelPtr firstUnused;
  if (_trackedViewModel) {
    for (const auto& formation : _trackedViewModel->formations) {
      if (!formation) continue;
      // With slot 1 selected, the formation in slot 1 and the unused ones are offered; one used in
      // slot 0 is left out.
      const bool isInSlot = formation->slotIndex == selectedSlotIndex;
      if (!isInSlot && formation->isUsed()) continue;
      offered.push_back(formation);
      if (isInSlot && !inSlot) inSlot = formation;
      if (!formation->isUsed() && !firstUnused) firstUnused = formation;
    }
  }
  auto selected = inSlot ? inSlot : firstUnused;
  if (auto view = _view()) view->DidLoadData(_trackedViewModel, std::move(offered), std::move(selected), selectedSlotIndex);
}

PositionCounts TacticsFormationSelectPresenter::StarterLimits(const BaseTacticsViewModel& tactics) {
  PositionCounts limits;
  for (const auto& formation : tactics.formations) {
    if (!formation || !formation->isUsed()) continue;
    for (const auto& [position, count] : formation->positions) {
      auto [it, inserted] = limits.try_emplace(position, count);
      // Takes the maximum, not the sum: two used formations with 2 and 3 players of a position
      // give a limit of 3.
      if (!inserted) it->second = std::max(it->second, count);
    }
  }
  return limits;
}

void TacticsFormationSelectPresenter::DidPickFormation(FormationViewModelPtr selectedFormation) {
  auto& tactics = _trackedViewModel;
  // Nothing to put into the slot (an empty slot with every formation used): the preset stays as it is.
  if (!tactics || !selectedFormation) {
    Close();
    return;
  }
  // The slot is released before it is assigned. Picking the formation already there sets it to -1
  // and then back; in the reverse order this loop could clear the new assignment.
  for (const auto& formation : tactics->formations)
    if (formation && formation->slotIndex == _selectedSlotIndex) {
      formation->slotIndex = -1;
      break;
    }
  for (const auto& formation : tactics->formations)
    if (formation && formation->id == selectedFormation->id) {
      formation->slotIndex = _selectedSlotIndex;
      break;
    }
  std::vector<FormationViewModelPtr> sorted = tactics->formations;
  const Engine::TextComparer byName(Engine::Culture::Current());
  std::stable_sort(sorted.begin(), sorted.end(), [&byName](const FormationViewModelPtr& a, const FormationViewModelPtr& b) {
    // Null entries sort to the end, and two nulls count as equal, which keeps the ordering valid
    // for the sort.
    if (!a || !b) return a && !b;
    return byName.Compare(a->name, b->name) < 0;
  });
  tactics->formations = std::move(sorted);

  // Computed after the slots change, so the limits include the picked formation and no longer the
  // one it replaced.
  const auto limits = StarterLimits(*tactics);
  for (auto& [position, entries] : tactics->lineup) {
    for (auto& entry : entries) {
      // An entry without a player or card gets no limit and does not start. With a limit of 2,
      // depth indices 0 and 1 start and 2 does not.
      const auto* card = entry.player ? entry.player->content.get() : nullptr;
      const auto limit = card ? limits.find(card->position) : limits.end();
      // A position no used formation fields has no starters.
      entry.isStarter = limit != limits.end() && entry.depthIndex < limit->second;
    }
  }
  Close();
}

void TacticsFormationSelectPresenter::Close() {
  Orvex::Presentation::RoutingRequestMessage message;
  // The router finds the screen by its view interface, so the message captures nothing from the
  // presenter.
  message.builder = [](Orvex::Presentation::IRouter& router) { router.Remove<ITacticsFormationSelectView>(true); };
  _messageBus->Publish(message);
}

}  // namespace VNT::Playbook
