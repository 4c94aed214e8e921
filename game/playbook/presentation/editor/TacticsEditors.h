/*
 * Declares, for offense and defense alike, a view interface, a presenter interface, their
 * implementations and the view controller that joins them. The controllers are typed on the
 * presenter interface and the concrete view, so they reach the view's event and tactics directly
 * but the presenter only through its contract. Loading comes first: until a preset is loaded,
 * reloading has no effect. The two sides share no common editor class beyond the templates they
 * instantiate, so a change in behavior usually has to be made in both.
 */
#pragma once
// The two tactics editors (offense and defense, twins): one preset's four formation slots, the
// focus slider, one stepper per setting and the starters of three key positions. Every change is
// made in place on the shared view model; the preset is stored when the screen is destroyed.
//
//   presenter   LoadData(vm)      tracks vm and hands it to the view; none is tracked as none and
//                                 nothing is bound (an editor opened without its preset)
//               ReloadData()      the tracked object again (the picker changed it in place)
//               ChooseFormationButtonPressed(slot)  routes to the formation picker with
//                                 {"BaseTacticsViewModel": the tracked object, "slotIndex": slot}
//               UpdateTacticsAsync(vm)  the side's update action with (franchise, vm.ToModel())
//                                 through the task policy, changed or not; none stores nothing
//   view        DidLoadData(vm)   the slots (BaseTacticsView), every binding, the three rows
//               a control's change writes the setting into `tactics` and rebinds; the slider's
//               value is truncated toward zero
//   controller  ViewDidLoad: LoadData(the route's view model or none); ViewWillAppear after the
//               first time (back from the picker): ReloadData; destroyed: UpdateTacticsAsync(the
//               view's tactics) before the presenter is unbound
// Main thread; the save is not awaited.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/ui/ComponentRef.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/screens/ViewController.h"
#include "game/playbook/presentation/TacticsPresenters.h"
#include "game/playbook/presentation/TacticsViews.h"
#include "game/playbook/presentation/bindings/TacticsBindings.h"
#include "game/playbook/presentation/editor/TacticsEditorControls.h"

namespace VNT::Playbook {

// The part of the presenter contract that doesn't depend on the side's view model type. Virtual
// inheritance lets the interface be combined with the presenter base classes without adding
// another IPresenter for each path that inherits it virtually.
template <class TView>
class ITacticsBasePresenter : public virtual Orvex::Presentation::IPresenter<TView> {
 public:
  // The index names the formation slot to fill and travels on to the picker as it is; callers are
  // responsible for passing a slot that exists.
  virtual void ChooseFormationButtonPressed(std::int32_t slotIndex) = 0;
};

// Adds no members: it gives the offense editor its own view type, so its presenter can't be bound
// to another view that merely implements ITacticsView for the same view model.
class IOffenseTacticsView : public virtual ITacticsView<OffenseTacticsViewModel> {};
class IDefenseTacticsView : public virtual ITacticsView<DefenseTacticsViewModel> {};

// LoadData sets the object that ReloadData and ChooseFormationButtonPressed work on, while
// UpdateTacticsAsync is independent of it and takes its view model as an argument.
class IOffenseTacticsPresenter : public virtual ITacticsBasePresenter<IOffenseTacticsView> {
 public:
  // None is a valid argument and replaces whatever was tracked before.
  virtual void LoadData(OffenseTacticsViewModelPtr viewModel) = 0;
  virtual void ReloadData() = 0;
  // The caller chooses what is saved; the controller passes the view's tactics. The task can be
  // dropped, because the implementation keeps the presenter alive until it finishes.
  virtual Engine::Task<void> UpdateTacticsAsync(OffenseTacticsViewModelPtr viewModel) = 0;
};

// Mirrors the offense contract with the defense view model. The two aren't interchangeable, as
// LoadData and UpdateTacticsAsync take different pointer types.
class IDefenseTacticsPresenter : public virtual ITacticsBasePresenter<IDefenseTacticsView> {
 public:
  virtual void LoadData(DefenseTacticsViewModelPtr viewModel) = 0;
  virtual void ReloadData() = 0;
  virtual Engine::Task<void> UpdateTacticsAsync(DefenseTacticsViewModelPtr viewModel) = 0;
};

// Adds tracking, routing and saving to the base presenter. Of its ten dependencies, nine go to the
// base and only the update action is kept here.
class OffenseTacticsPresenter final : public BaseOffenseTacticsPresenter<IOffenseTacticsView>, public IOffenseTacticsPresenter {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, IStartingLimitsGetAllOffenseAction, IActiveTacticsIdsGetAction,
                        Players::IUserPlayerWithContentGetAllByFranchiseAction, ILineupGetAction, Account::IFranchise,
                        IFormationGetAllOffenseAction, IOffenseTacticsGetAllByFranchiseAction, IOffenseTacticsViewModelMapper,
                        IOffenseTacticsUpdateAction>;
  // The parameters follow the Dependencies list one for one and in the same order; a new service
  // has to be added to both, and to the base call if the base needs it.
  OffenseTacticsPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IStartingLimitsGetAllOffenseAction> limits,
                          std::shared_ptr<IActiveTacticsIdsGetAction> activeIds,
                          std::shared_ptr<Players::IUserPlayerWithContentGetAllByFranchiseAction> players,
                          std::shared_ptr<ILineupGetAction> lineup, std::shared_ptr<Account::IFranchise> franchise,
                          std::shared_ptr<IFormationGetAllOffenseAction> formations,
                          std::shared_ptr<IOffenseTacticsGetAllByFranchiseAction> presets,
                          std::shared_ptr<IOffenseTacticsViewModelMapper> mapper, std::shared_ptr<IOffenseTacticsUpdateAction> update)
      : BaseOffenseTacticsPresenter(std::move(messageBus), std::move(limits), std::move(activeIds), std::move(players), std::move(lineup),
                                    std::move(franchise), std::move(formations), std::move(presets), std::move(mapper)),
        _offenseTacticsUpdateAction(std::move(update)) {}

  // The class inherits from a presenter base and from an interface, so this gives it one final
  // Bind that hands the view to Presenter's implementation.
  void Bind(std::shared_ptr<IOffenseTacticsView> view) override { Presenter::Bind(std::move(view)); }
  // Ends the link to the view only; _trackedTactic isn't cleared, and a save already running is
  // unaffected because it holds its own references.
  void Unbind() override { Presenter::Unbind(); }

  void LoadData(OffenseTacticsViewModelPtr viewModel) override;
  void ReloadData() override;
  void ChooseFormationButtonPressed(std::int32_t slotIndex) override;
  Engine::Task<void> UpdateTacticsAsync(OffenseTacticsViewModelPtr viewModel) override;

 private:
  // Shared with the view and, after a formation press, with the picker, so it is never copied or
  // replaced by an edit. None before the first LoadData and after loading none.
  OffenseTacticsViewModelPtr _trackedTactic;
  // Used only by UpdateTacticsAsync; a running save reaches it through the presenter, which is why
  // that method holds a reference to its own object.
  std::shared_ptr<IOffenseTacticsUpdateAction> _offenseTacticsUpdateAction;
};

// The defense twin, with its own limits, formations, presets, mapper and update action; message
// bus, active ids, players, lineup and franchise are the same service types as for offense.
class DefenseTacticsPresenter final : public BaseDefenseTacticsPresenter<IDefenseTacticsView>, public IDefenseTacticsPresenter {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, IStartingLimitsGetAllDefenseAction, IActiveTacticsIdsGetAction,
                        Players::IUserPlayerWithContentGetAllByFranchiseAction, ILineupGetAction, Account::IFranchise,
                        IFormationGetAllDefenseAction, IDefenseTacticsGetAllByFranchiseAction, IDefenseTacticsViewModelMapper,
                        IDefenseTacticsUpdateAction>;
  // Same ten-part order as Dependencies above, with the update action last because it is the one
  // that isn't forwarded to the base.
  DefenseTacticsPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IStartingLimitsGetAllDefenseAction> limits,
                          std::shared_ptr<IActiveTacticsIdsGetAction> activeIds,
                          std::shared_ptr<Players::IUserPlayerWithContentGetAllByFranchiseAction> players,
                          std::shared_ptr<ILineupGetAction> lineup, std::shared_ptr<Account::IFranchise> franchise,
                          std::shared_ptr<IFormationGetAllDefenseAction> formations,
                          std::shared_ptr<IDefenseTacticsGetAllByFranchiseAction> presets,
                          std::shared_ptr<IDefenseTacticsViewModelMapper> mapper, std::shared_ptr<IDefenseTacticsUpdateAction> update)
      : BaseDefenseTacticsPresenter(std::move(messageBus), std::move(limits), std::move(activeIds), std::move(players), std::move(lineup),
                                    std::move(franchise), std::move(formations), std::move(presets), std::move(mapper)),
        _defenseTacticsUpdateAction(std::move(update)) {}

  void Bind(std::shared_ptr<IDefenseTacticsView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  void LoadData(DefenseTacticsViewModelPtr viewModel) override;
  void ReloadData() override;
  void ChooseFormationButtonPressed(std::int32_t slotIndex) override;
  Engine::Task<void> UpdateTacticsAsync(DefenseTacticsViewModelPtr viewModel) override;

 private:
  // The object itself is edited by the controls, so reloading after the picker needs no new
  // pointer.
  DefenseTacticsViewModelPtr _trackedTactic;
  std::shared_ptr<IDefenseTacticsUpdateAction> _defenseTacticsUpdateAction;
};

// Implements the view contract on top of BaseTacticsView, which supplies `tactics` and the
// formation event. The refs below are the editor's wiring; a missing one is tolerated, and its
// row, binding or control is left out.
class OffenseTacticsView : public BaseTacticsView<OffenseTacticsViewModel>, public IOffenseTacticsView {
 public:
  // Runs for the first load and again on each return from the picker, so it must stay repeatable:
  // it binds but subscribes nothing.
  void DidLoadData(std::shared_ptr<OffenseTacticsViewModel> vm) override;
  // Applies `change` (when given) to `tactics` and rebinds.
  void HandleTacticChange(const std::function<void(OffenseTacticsViewModel&)>& change);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<OffensiveTacticsBindableView> _bindableView;
  // This row and the next two show starters looked up by position in the view model's lineup, and
  // change only in DidLoadData.
  Engine::ComponentRef<TacticsPlayerLineView> _qbPlayerLineView;
  Engine::ComponentRef<TacticsPlayerLineView> _rbPlayerLineView;
  Engine::ComponentRef<TacticsPlayerLineView> _tePlayerLineView;
  // Reports a float, while the view model's focus is a whole number; positions between two whole
  // numbers are stored as the one nearer zero.
  Engine::ComponentRef<TacticSliderView> _offensiveFocusSlider;
  // This and the following steppers report an index that becomes the enum value of their setting,
  // so the order of a stepper's options is part of the data that gets saved.
  Engine::ComponentRef<TacticStepperView> _passingPreferenceStepper;
  Engine::ComponentRef<TacticStepperView> _runningFocusStepper;
  Engine::ComponentRef<TacticStepperView> _rbRoleStepper;
  Engine::ComponentRef<TacticStepperView> _teRoleStepper;
  // Writes qbStyle as a QBStyle, not an Occurrence as the name suggests; its steps have to match
  // QBStyle's values.
  Engine::ComponentRef<TacticStepperView> _qbTuckAndRunOccurrenceStepper;
  Engine::ComponentRef<TacticStepperView> _screensOccurrenceStepper;
  Engine::ComponentRef<TacticStepperView> _attitudeStepper;
  Engine::ComponentRef<TacticStepperView> _fourthAndShortStepper;

 protected:
  // Subscribes once per control. A control has to be resolvable by then, as a ref that resolves
  // later is not picked up.
  void Awake() override;
  void OnDestroy() override;

 private:
  // One entry per control, empty for a missing one. The functions refer to the ComponentRef
  // members above, so they must be run in OnDestroy and never be copied to an owner that lives
  // longer.
  std::vector<std::function<void()>> _unsubscribe;
};

// Built like the offense view, with six controls in place of nine and the LB, DE and DT starters
// in its rows.
class DefenseTacticsView : public BaseTacticsView<DefenseTacticsViewModel>, public IDefenseTacticsView {
 public:
  void DidLoadData(std::shared_ptr<DefenseTacticsViewModel> vm) override;
  // Accepts an empty function, which then only rebinds the current tactics.
  void HandleTacticChange(const std::function<void(DefenseTacticsViewModel&)>& change);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<DefensiveTacticsBindableView> _bindableView;
  // Despite the name, this and the next two are player rows like those of the offense view; the
  // settings are bound through _bindableView.
  Engine::ComponentRef<TacticsPlayerLineView> _lbBindableView;
  Engine::ComponentRef<TacticsPlayerLineView> _deBindableView;
  Engine::ComponentRef<TacticsPlayerLineView> _dtBindableView;
  Engine::ComponentRef<TacticSliderView> _focusSlider;
  Engine::ComponentRef<TacticStepperView> _primaryCoverageStepper;
  Engine::ComponentRef<TacticStepperView> _defensiveLineRoleStepper;
  Engine::ComponentRef<TacticStepperView> _lbRoleStepper;
  // Stored as an Occurrence, the same enum that offense uses for its screens setting, so a change
  // to that enum affects both editors.
  Engine::ComponentRef<TacticStepperView> _blitzingOccurrenceStepper;
  // Written to the view model's attitude, with the Attitude enum shared with the offense editor.
  Engine::ComponentRef<TacticStepperView> _defensiveAttitudeStepper;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Filled in Awake and emptied in OnDestroy; a second Awake without the latter would replace the
  // functions and leave the earlier handlers attached.
  std::vector<std::function<void()>> _unsubscribe;
};

// Holds no preset itself: it reads one from the route, lets presenter and view share it, and takes
// the view's tactics back for the save.
class OffenseTacticsViewController
    : public Orvex::Presentation::ViewController<OffenseTacticsView, IOffenseTacticsView, IOffenseTacticsPresenter> {
  using Base = Orvex::Presentation::ViewController<OffenseTacticsView, IOffenseTacticsView, IOffenseTacticsPresenter>;

 public:
  void ViewDidLoad() override;
  // Reloads only on later appearances, because the first one follows the load in ViewDidLoad.
  void ViewWillAppear(bool animated) override;
  void AddListeners() override;
  void RemoveListeners() override;

 protected:
  // The only place where the editor triggers a save, so edits live in the shared view model alone
  // until the screen is destroyed.
  void OnDestroy() override;

 private:
  // 0 stands for no subscription; RemoveListeners tests it and sets it back.
  Engine::Event<std::int32_t>::Token _formationToken = 0;
};

// Follows the offense controller step by step but reads its preset under the
// "DefenseTacticsViewModel" key, which the route that opens this editor has to use.
class DefenseTacticsViewController
    : public Orvex::Presentation::ViewController<DefenseTacticsView, IDefenseTacticsView, IDefenseTacticsPresenter> {
  using Base = Orvex::Presentation::ViewController<DefenseTacticsView, IDefenseTacticsView, IDefenseTacticsPresenter>;

 public:
  void ViewDidLoad() override;
  void ViewWillAppear(bool animated) override;
  void AddListeners() override;
  void RemoveListeners() override;

 protected:
  void OnDestroy() override;

 private:
  // Belongs to the current view's onFormationPressed event and is meaningless for another view's
  // event.
  Engine::Event<std::int32_t>::Token _formationToken = 0;
};

}  // namespace VNT::Playbook
