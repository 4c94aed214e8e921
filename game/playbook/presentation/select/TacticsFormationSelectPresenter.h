#pragma once
// The formation picker's presenter: fills one formation slot of a preset, in place on the editor's
// view model (nothing is sent to the server here; the editor saves when it closes).
//
//   LoadData(vm, slot)       offers the formations in the slot or unused (list order) and selects
//                            the slot's formation, else the first unused one
//   DidPickFormation(f)      the slot's formation loses its slot, f takes it; the formations are
//                            sorted by name (stable, current culture's text order); every line-up
//                            entry starts when its depth index is below its card position's
//                            limit (the most players of that position any used formation fields;
//                            a position no used formation fields starts nobody); then the picker
//                            removes itself, animated
//
// Closing with nothing selected (an empty slot and no unused formation left) changes nothing and
// closes. The picker has no cancel: closing commits. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "game/playbook/presentation/TacticsViewModels.h"

namespace VNT::Playbook {

class ITacticsFormationSelectView {
 public:
  virtual ~ITacticsFormationSelectView() = default;
  virtual void DidLoadData(BaseTacticsViewModelPtr tactics, std::vector<FormationViewModelPtr> unusedFormations,
                           FormationViewModelPtr selectedFormation, std::int32_t selectedSlotIndex) = 0;
};

class ITacticsFormationSelectPresenter : public virtual Orvex::Presentation::IPresenter<ITacticsFormationSelectView> {
 public:
  virtual void LoadData(BaseTacticsViewModelPtr baseTacticsViewModel, std::int32_t selectedSlotIndex) = 0;
  virtual void DidPickFormation(FormationViewModelPtr selectedFormation) = 0;
};

class TacticsFormationSelectPresenter final : public Orvex::Presentation::Presenter<ITacticsFormationSelectView>,
                                              public ITacticsFormationSelectPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus>;
  explicit TacticsFormationSelectPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : Presenter(std::move(messageBus)) {}

  void Bind(std::shared_ptr<ITacticsFormationSelectView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  void LoadData(BaseTacticsViewModelPtr baseTacticsViewModel, std::int32_t selectedSlotIndex) override;
  void DidPickFormation(FormationViewModelPtr selectedFormation) override;

  // The most players of each position over the used formations.
  static PositionCounts StarterLimits(const BaseTacticsViewModel& tactics);

 private:
  void Close();

  BaseTacticsViewModelPtr _trackedViewModel;
  std::int32_t _selectedSlotIndex = 0;
};

}  // namespace VNT::Playbook
