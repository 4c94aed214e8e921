/*
 * Carries one offense or defense preset from the screen's route into its editor and sends it to
 * the side's update action when the screen goes away. The controller passes the route's view model
 * to the presenter, which keeps it and hands it to the view to fill the bindings and rows. A
 * control's event runs through Listen into HandleTacticChange and edits that view model directly.
 * A formation press goes from the view's event to the presenter, which publishes a routing
 * request. Editor and picker hold the same object, so no result is passed back and ReloadData only
 * has to show it again.
 */
#include "game/playbook/presentation/editor/TacticsEditors.h"

#include "framework/core/foundation/Log.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/playbook/presentation/select/TacticsFormationSelectPresenter.h"

namespace VNT::Playbook {

namespace {

// Gives 0 both when there is no franchise service and when no franchise is current; the update
// action then receives 0 as the franchise id.
std::int64_t CurrentFranchiseId(const std::shared_ptr<Account::IFranchise>& franchise) {
  const auto current = franchise ? franchise->current() : nullptr;
  return current ? current->id : 0;
}

// Both sides share this route: the side's pointer is converted to the base view model pointer on
// the way in, so the dictionary holds the base type under its key, not the offense or defense
// type.
void RouteToFormationSelect(Orvex::Core::IMessageBus& bus, BaseTacticsViewModelPtr tactics, std::int32_t slotIndex) {
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set("BaseTacticsViewModel", std::move(tactics));
  parameters->Set("slotIndex", slotIndex);
  Orvex::Presentation::RoutingRequestMessage message;
  // The builder captures the dictionary's shared pointer by value, so the parameters stay alive
  // for as long as the message's builder does, whenever the router is handed to it.
  message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<ITacticsFormationSelectView>(parameters); };
  bus.Publish(message);
}

// A missing row is skipped. No view model, or a position without an entry in the lineup, binds the
// empty list instead of skipping the call, so the row is told that it has no starters.
void BindRow(Engine::ComponentRef<TacticsPlayerLineView>& row, const BaseTacticsViewModel* vm, Position position) {
  auto* line = row.get();
  if (!line) return;
  // Static, so the empty list is built once and outlives the call; both branches below can then be
  // bound by reference without copying a list.
  static const std::vector<TacticsLineupEntry> none;
  if (!vm) return line->Bind(none);
  // find leaves the lineup as it is when the position is absent; the view model is const here and
  // must not gain an empty entry from being displayed.
  const auto it = vm->lineup.find(position);
  line->Bind(it != vm->lineup.end() ? it->second : none);
}

// Subscribes `apply(tactics, value)` to a control's value event; returns the unsubscription.
template <class TView, class TControl, class TValue, class TApply>
std::function<void()> Listen(TView* view, Engine::ComponentRef<TControl>& ref, TApply apply) {
  // A control that isn't wired up yields an empty function, which OnDestroy has to test for before
  // calling. TValue can't be deduced from the arguments, so callers spell out view, control and
  // value type.
  auto* control = ref.get();
  if (!control) return {};
  // The handler holds the view as a raw pointer, so it has to be removed before the view is gone.
  // The inner lambda captures by reference, which works because HandleTacticChange runs it before
  // returning and doesn't keep it.
  const auto token = control->onValueChanged.Add([view, apply](TValue value) {
    view->HandleTacticChange([&](auto& tactics) { apply(tactics, value); });
  });
  // Captures the view's ComponentRef member by reference, not the control, and looks the control
  // up again at removal; if it no longer resolves, there is nothing to remove. The returned
  // function must not outlive the view that owns the ref.
  return [&ref, token] {
    if (auto* alive = ref.get()) alive->onValueChanged.Remove(token);
  };
}

}  // namespace

// ---- Presenters -------------------------------------------------------------------------------

void OffenseTacticsPresenter::LoadData(OffenseTacticsViewModelPtr viewModel) {
  // Assigned before the test, so loading none also drops a preset tracked earlier, and a later
  // ReloadData then does nothing.
  _trackedTactic = std::move(viewModel);
  if (!_trackedTactic) return;  // no preset to show: nothing is bound
  if (auto view = _view()) view->DidLoadData(_trackedTactic);
}

void OffenseTacticsPresenter::ReloadData() {
  if (!_trackedTactic) return;
  if (auto view = _view()) view->DidLoadData(_trackedTactic);
}

// The slot index is passed on unchecked, and the tracked pointer is copied, so the presenter goes
// on tracking the object while the picker works on it.
void OffenseTacticsPresenter::ChooseFormationButtonPressed(std::int32_t slotIndex) {
  RouteToFormationSelect(*_messageBus, _trackedTactic, slotIndex);
}

// Saves the view model it is given, not _trackedTactic. The pointer is taken by value, so the
// coroutine owns its own reference even after the caller's view is destroyed.
Engine::Task<void> OffenseTacticsPresenter::UpdateTacticsAsync(OffenseTacticsViewModelPtr viewModel) {
  if (!viewModel) {
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI, "The offense editor closed without a preset; nothing is stored.");
    co_return;
  }
  // The controller doesn't wait for this task and goes on with its own destruction. This reference
  // keeps the presenter, and with it the update action, alive until the coroutine ends.
  auto keepAlive = Self();
  // The model is built before the co_await, so the save works on a separate OffenseTactics object
  // and later edits to the view model don't reach it.
  TacticsInput<OffenseTactics> input{CurrentFranchiseId(_franchise), std::make_shared<OffenseTactics>(viewModel->ToModel())};
  auto update = _offenseTacticsUpdateAction->ProcessAsync(input);
  co_await ExecuteAsync(update);
}

// Same order as on the offense side: the pointer is replaced first, so none clears the tracked
// preset and leaves the view untouched.
void DefenseTacticsPresenter::LoadData(DefenseTacticsViewModelPtr viewModel) {
  _trackedTactic = std::move(viewModel);
  if (!_trackedTactic) return;
  if (auto view = _view()) view->DidLoadData(_trackedTactic);
}

void DefenseTacticsPresenter::ReloadData() {
  if (!_trackedTactic) return;
  if (auto view = _view()) view->DidLoadData(_trackedTactic);
}

void DefenseTacticsPresenter::ChooseFormationButtonPressed(std::int32_t slotIndex) {
  RouteToFormationSelect(*_messageBus, _trackedTactic, slotIndex);
}

Engine::Task<void> DefenseTacticsPresenter::UpdateTacticsAsync(DefenseTacticsViewModelPtr viewModel) {
  if (!viewModel) {
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI, "The defense editor closed without a preset; nothing is stored.");
    co_return;
  }
  // Holds the presenter across the co_await, since the closing screen doesn't wait for the save.
  auto keepAlive = Self();
  TacticsInput<DefenseTactics> input{CurrentFranchiseId(_franchise), std::make_shared<DefenseTactics>(viewModel->ToModel())};
  auto update = _defenseTacticsUpdateAction->ProcessAsync(input);
  co_await ExecuteAsync(update);
}

// ---- Views ------------------------------------------------------------------------------------

void OffenseTacticsView::DidLoadData(std::shared_ptr<OffenseTacticsViewModel> vm) {
  BaseTacticsView::DidLoadData(vm);
  if (auto* bindable = _bindableView.get()) bindable->Bind(vm);
  // The starter rows are filled here and not in HandleTacticChange: changing a setting rebinds the
  // settings but leaves the rows as they were.
  BindRow(_qbPlayerLineView, vm.get(), Position::QB);
  BindRow(_rbPlayerLineView, vm.get(), Position::RB);
  BindRow(_tePlayerLineView, vm.get(), Position::TE);
}

// An empty change still rebinds, so it can serve as a plain refresh. Without tactics the change is
// skipped and the bindable view is bound to none.
void OffenseTacticsView::HandleTacticChange(const std::function<void(OffenseTacticsViewModel&)>& change) {
  if (change && tactics) change(*tactics);
  if (auto* bindable = _bindableView.get()) bindable->Bind(tactics);
}

void OffenseTacticsView::Awake() {
  BaseTacticsView::Awake();
  using VM = OffenseTacticsViewModel;
  // Each stepper hands over an index that is cast straight to the enum: index 2 becomes the
  // enumerator with value 2. The steps must therefore follow the enum's values, as no range is
  // checked here. The slider's float loses its fraction, so 62.9 is stored as 62.
  _unsubscribe = {
      Listen<OffenseTacticsView, TacticSliderView, float>(this, _offensiveFocusSlider,
                                                          [](VM& t, float v) { t.focus = static_cast<std::int32_t>(v); }),
      Listen<OffenseTacticsView, TacticStepperView, int>(this, _passingPreferenceStepper,
                                                         [](VM& t, int i) { t.passingPreference = static_cast<PassingPreference>(i); }),
      Listen<OffenseTacticsView, TacticStepperView, int>(this, _runningFocusStepper,
                                                         [](VM& t, int i) { t.runningFocus = static_cast<RunningFocus>(i); }),
      Listen<OffenseTacticsView, TacticStepperView, int>(this, _rbRoleStepper, [](VM& t, int i) { t.rbRole = static_cast<RBRole>(i); }),
      Listen<OffenseTacticsView, TacticStepperView, int>(this, _teRoleStepper, [](VM& t, int i) { t.teRole = static_cast<TERole>(i); }),
      Listen<OffenseTacticsView, TacticStepperView, int>(this, _qbTuckAndRunOccurrenceStepper,
                                                         [](VM& t, int i) { t.qbStyle = static_cast<QBStyle>(i); }),
      Listen<OffenseTacticsView, TacticStepperView, int>(this, _screensOccurrenceStepper,
                                                         [](VM& t, int i) { t.screensOccurrence = static_cast<Occurrence>(i); }),
      Listen<OffenseTacticsView, TacticStepperView, int>(this, _attitudeStepper, [](VM& t, int i) { t.attitude = static_cast<Attitude>(i); }),
      Listen<OffenseTacticsView, TacticStepperView, int>(this, _fourthAndShortStepper,
                                                         [](VM& t, int i) { t.fourthAndShort = static_cast<FourthAndShort>(i); }),
  };
}

// Unsubscribes before the base class tears down, while the refs the functions point to still
// exist. Entries are empty where a control was missing in Awake. Clearing the list makes a second
// pass harmless.
void OffenseTacticsView::OnDestroy() {
  for (auto& unsubscribe : _unsubscribe)
    if (unsubscribe) unsubscribe();
  _unsubscribe.clear();
  BaseTacticsView::OnDestroy();
}

void DefenseTacticsView::DidLoadData(std::shared_ptr<DefenseTacticsViewModel> vm) {
  BaseTacticsView::DidLoadData(vm);
  if (auto* bindable = _bindableView.get()) bindable->Bind(vm);
  BindRow(_lbBindableView, vm.get(), Position::LB);
  BindRow(_deBindableView, vm.get(), Position::DE);
  BindRow(_dtBindableView, vm.get(), Position::DT);
}

// Edits the shared view model first and binds afterwards, so the bindings show the new value; with
// the order swapped they would lag one change behind.
void DefenseTacticsView::HandleTacticChange(const std::function<void(DefenseTacticsViewModel&)>& change) {
  if (change && tactics) change(*tactics);
  if (auto* bindable = _bindableView.get()) bindable->Bind(tactics);
}

void DefenseTacticsView::Awake() {
  BaseTacticsView::Awake();
  using VM = DefenseTacticsViewModel;
  // The same index-to-enum rule as for offense applies: reordering a stepper's steps or
  // renumbering its enum changes which setting is written.
  _unsubscribe = {
      Listen<DefenseTacticsView, TacticSliderView, float>(this, _focusSlider, [](VM& t, float v) { t.focus = static_cast<std::int32_t>(v); }),
      Listen<DefenseTacticsView, TacticStepperView, int>(this, _primaryCoverageStepper,
                                                         [](VM& t, int i) { t.primaryCoverage = static_cast<PrimaryCoverage>(i); }),
      Listen<DefenseTacticsView, TacticStepperView, int>(this, _defensiveLineRoleStepper,
                                                         [](VM& t, int i) { t.defensiveLineRole = static_cast<DefensiveLineRole>(i); }),
      Listen<DefenseTacticsView, TacticStepperView, int>(this, _lbRoleStepper, [](VM& t, int i) { t.lbRole = static_cast<LBRole>(i); }),
      Listen<DefenseTacticsView, TacticStepperView, int>(this, _blitzingOccurrenceStepper,
                                                         [](VM& t, int i) { t.blitzingOccurrence = static_cast<Occurrence>(i); }),
      Listen<DefenseTacticsView, TacticStepperView, int>(this, _defensiveAttitudeStepper,
                                                         [](VM& t, int i) { t.attitude = static_cast<Attitude>(i); }),
  };
}

// Has to run its functions before the view's members are destroyed, because each one refers to a
// ComponentRef member of this view.
void DefenseTacticsView::OnDestroy() {
  for (auto& unsubscribe : _unsubscribe)
    if (unsubscribe) unsubscribe();
  _unsubscribe.clear();
  BaseTacticsView::OnDestroy();
}

// ---- Screen controllers -------------------------------------------------------------------------

namespace {

// A route without the key gives the presenter none, which it accepts by tracking nothing.
// TViewModel must be the side's own type, since the value is requested as a shared pointer to
// exactly that.
template <class TController, class TViewModel>
void LoadFromRoute(TController& controller, const char* key) {
  if (!controller.presenter()) return;
  controller.presenter()->LoadData(Orvex::Core::ValueOr<std::shared_ptr<TViewModel>>(controller.context(), key, nullptr));
}

// The handler keeps only a weak reference, so the view's event doesn't prolong the presenter's
// life; a press after the presenter is gone is dropped. The caller must keep the token to remove
// the handler.
template <class TPresenter>
Engine::Event<std::int32_t>::Token ForwardFormationPresses(Engine::Event<std::int32_t>& pressed, const std::shared_ptr<TPresenter>& presenter) {
  std::weak_ptr<TPresenter> weak = presenter;
  return pressed.Add([weak](std::int32_t slot) {
    if (auto alive = weak.lock()) alive->ChooseFormationButtonPressed(slot);
  });
}

}  // namespace

void OffenseTacticsViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  LoadFromRoute<OffenseTacticsViewController, OffenseTacticsViewModel>(*this, "OffenseTacticsViewModel");
}

void OffenseTacticsViewController::ViewWillAppear(bool animated) {
  // Read before the base call, so the answer concerns earlier appearances whatever the base
  // records. On the first one ViewDidLoad has already loaded the data, and a reload would only
  // bind it twice.
  const bool cameBack = hasAppearedBefore();
  Base::ViewWillAppear(animated);
  if (cameBack && _presenter) _presenter->ReloadData();
}

// The token is overwritten on each call, so every call needs its RemoveListeners before the next;
// otherwise the earlier handler could no longer be removed and one press would route twice.
void OffenseTacticsViewController::AddListeners() {
  Base::AddListeners();
  if (view && _presenter) _formationToken = ForwardFormationPresses(view->onFormationPressed, _presenter);
}

void OffenseTacticsViewController::RemoveListeners() {
  Base::RemoveListeners();
  if (view && _formationToken) view->onFormationPressed.Remove(_formationToken);
  // Reset even when the view is already gone, so a repeated call finds no token and removes
  // nothing.
  _formationToken = 0;
}

// Forget starts the save without waiting for it. If the view never received a preset, its tactics
// are none and the presenter only logs a warning.
void OffenseTacticsViewController::OnDestroy() {
  // Stored every time, changed or not, before the presenter is unbound.
  if (_presenter && view) _presenter->UpdateTacticsAsync(view->tactics).Forget();
  Base::OnDestroy();
}

void DefenseTacticsViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  LoadFromRoute<DefenseTacticsViewController, DefenseTacticsViewModel>(*this, "DefenseTacticsViewModel");
}

// Coming back from the picker shows the object already tracked; the route's parameters aren't read
// again.
void DefenseTacticsViewController::ViewWillAppear(bool animated) {
  const bool cameBack = hasAppearedBefore();
  Base::ViewWillAppear(animated);
  if (cameBack && _presenter) _presenter->ReloadData();
}

void DefenseTacticsViewController::AddListeners() {
  Base::AddListeners();
  if (view && _presenter) _formationToken = ForwardFormationPresses(view->onFormationPressed, _presenter);
}

void DefenseTacticsViewController::RemoveListeners() {
  Base::RemoveListeners();
  if (view && _formationToken) view->onFormationPressed.Remove(_formationToken);
  _formationToken = 0;
}

// The save must come before Base::OnDestroy, while presenter and view are still there to supply
// the update action and the edited tactics.
void DefenseTacticsViewController::OnDestroy() {
  if (_presenter && view) _presenter->UpdateTacticsAsync(view->tactics).Forget();
  Base::OnDestroy();
}

}  // namespace VNT::Playbook
