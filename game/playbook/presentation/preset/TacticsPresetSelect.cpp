/*
 * Runs the preset list screens of offense and defense through one presenter template that is
 * compiled once per side. Taps on a list reach the presenter through callbacks set by the view
 * controller; the presenter calls the side's actions, and entries come back through the bound view
 * into the list's data source. Creating and renaming first publish an alert on the message bus,
 * and the alert's buttons start the matching confirm coroutine. The busy state is spread over
 * these steps: one method turns it on and a later callback or coroutine turns it off, so a new
 * exit path has to end it too.
 */
#include "game/playbook/presentation/preset/TacticsPresetSelect.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/foundation/Log.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"

namespace VNT::Playbook {

namespace {

using Orvex::Presentation::AlertViewButtonColor;
using Orvex::Presentation::IAlertView;

Engine::LocalizedString PlaybookText(const char* key) { return Engine::LocalizedString(kPlaybookTable, key); }

// The alert as a shared reference: an engine object is kept alive by its own ownership; any other
// alert (a caller's) is the caller's to keep.
std::shared_ptr<IAlertView> Hold(IAlertView& alert) {
  // The aliasing constructor shares the object's ownership count but points at the IAlertView
  // part, so the alert's memory outlives the button callback that only had a reference.
  if (auto* object = dynamic_cast<Engine::Object*>(&alert)) return std::shared_ptr<IAlertView>(object->shared_from_this(), &alert);
  // An empty owner with a non-null pointer: get() works, but nothing is kept alive and use_count()
  // is 0.
  return std::shared_ptr<IAlertView>(std::shared_ptr<IAlertView>(), &alert);
}

// Holding a reference keeps the memory, not the engine object's live state, so IsDestroyed() is
// asked as well. An alert that is no engine object counts as gone only when it is null.
bool IsGone(const std::shared_ptr<IAlertView>& alert) {
  const auto* object = dynamic_cast<const Engine::Object*>(alert.get());
  return !alert || (object && object->IsDestroyed());
}

// For a gone alert the completion is dropped, not called. After a create this means that no editor
// opens.
void Dismiss(const std::shared_ptr<IAlertView>& alert, std::function<void()> completion) {
  if (!IsGone(alert)) alert->Dismiss(std::move(completion));
}

}  // namespace

// Does nothing without a bound view, so callers need not check for one after an await.
template <class Side>
void TacticsPresetSelectPresenter<Side>::SetLoading(bool isEnabled) {
  if (auto view = this->_view()) view->SetLoadingEnabled(isEnabled);
}

// Yields 0 when there is no franchise service or no current franchise; the actions and the empty
// preset then get 0 as the franchise id.
template <class Side>
std::int64_t TacticsPresetSelectPresenter<Side>::FranchiseId() const {
  const auto current = this->_franchise ? this->_franchise->current() : nullptr;
  return current ? current->id : 0;
}

template <class Side>
Engine::Task<TacticsPresetLoad<typename Side::ViewModel>> TacticsPresetSelectPresenter<Side>::LoadDataAsync() {
  // Several callers Forget() this task, so the coroutine itself has to hold the presenter while it
  // is suspended; the lambdas below use the raw this.
  auto keepAlive = this->Self();
  SetLoading(true);
  auto all = this->GetAllAsync();
  auto active = this->GetActiveAsync();
  // Filled only by onLoaded. It stays an empty pair otherwise, which ConfirmCreateAsync relies on
  // when it searches the list.
  TacticsPresetLoad<ViewModel> result;
  auto onLoaded = [this, &result](const std::vector<ViewModelPtr>& list, const ViewModelPtr& activeModel) {
    result = {list, activeModel};
    std::vector<Entry> entries;
    entries.reserve(list.size());
    // With presets 5 and 7 and active id 7 this gives (false, 5) and (true, 7). Without an active
    // preset each flag is false; a null model stays in the list as an unmarked entry.
    for (const auto& model : list) entries.emplace_back(model && activeModel && model->id == activeModel->id, model);
    if (auto view = this->_view()) {
      view->SetLoadingEnabled(false);
      view->DidLoadData(std::move(entries));
    }
  };
  // Does not end the busy state itself: the views of both sides do so in DidFailToLoadData.
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = this->_view()) view->DidFailToLoadData();
  };
  co_await this->ExecuteAsync(all, active, onLoaded, onFailed);
  co_return result;
}

template <class Side>
Engine::Task<void> TacticsPresetSelectPresenter<Side>::DidTapSelectAsync(ViewModelPtr viewModel) {
  // Leaves before the busy state is turned on, since nothing after this point would turn it off.
  if (!viewModel) co_return;
  auto keepAlive = this->Self();
  SetLoading(true);
  auto activate = _updateActiveAction->ProcessAsync(typename Side::UpdateActiveInput{FranchiseId(), viewModel->id});
  // ExecuteAsync reports the outcome through the callbacks, so this flag carries success past the
  // await. It lives in the coroutine frame, which makes the reference capture valid while the call
  // is pending.
  bool activated = false;
  auto onActivated = [this, &activated](const ActiveTacticsPtr&) {
    activated = true;
    SetLoading(false);
  };
  auto onFailed = [this](std::exception_ptr) { SetLoading(false); };
  co_await this->ExecuteAsync(activate, onActivated, onFailed);
  // Not awaited: this task ends while the reload still runs, and the reload turns the busy state
  // on again by itself.
  if (activated) LoadDataAsync().Forget();
}

// The busy state outlives this task, which ends as soon as the alert is published. The alert's
// callbacks or a confirm coroutine turn it off.
template <class Side>
Engine::Task<void> TacticsPresetSelectPresenter<Side>::CreateAsync() {
  SetLoading(true);
  auto preset = std::make_shared<Model>(ViewModel::Empty(FranchiseId())->ToModel());
  ShowNameAlert(AlertKind::Create, std::move(preset));
  co_return;
}

template <class Side>
Engine::Task<void> TacticsPresetSelectPresenter<Side>::DidTapRenameAsync(ViewModelPtr viewModel) {
  if (!viewModel) co_return;
  SetLoading(true);
  // A separate model takes the typed name, so a cancelled rename leaves the name in the list's
  // view model as it was.
  auto preset = std::make_shared<Model>(viewModel->ToModel());
  ShowNameAlert(AlertKind::Rename, std::move(preset));
  co_return;
}

template <class Side>
void TacticsPresetSelectPresenter<Side>::ShowNameAlert(AlertKind kind, std::shared_ptr<Model> preset) {
  // The alert holds the presenter until it is closed; an unbound presenter finds no view.
  auto self = std::static_pointer_cast<TacticsPresetSelectPresenter>(this->Self());
  const bool create = kind == AlertKind::Create;
  Orvex::Presentation::DisplayAlertMessage message;
  // The builder and its button callbacks can run after this method has returned, so they capture
  // by value. They share one preset: the input field writes its name, and the confirm button sends
  // that same object.
  message.builder = [self, preset, create](IAlertView& alert) {
    alert.SetTitle(PlaybookText(create ? "Alert_Create_Title" : "Alert_Rename_Title"), {});
    alert.AddText(PlaybookText(create ? "Alert_Create_Description" : "Alert_Rename_Description"), 36.0f, {});
    alert.AddInputField(
        PlaybookText(create ? "Alert_Create_InputPlaceholder" : "Alert_Rename_InputPlaceholder"), preset->name,
        [preset](const std::string& text) { preset->name = text; }, presetNameCharacterLimit, 80, false);
    // The callback only starts a coroutine and returns, so the alert reference is turned into a
    // shared pointer by Hold first.
    alert.AddButton(AlertViewButtonColor::Blue, PlaybookText(create ? "Alert_Button_Create" : "Alert_Button_Rename"),
                    [self, preset, create](IAlertView& shown, std::shared_ptr<Orvex::UI::UIButton> button) {
                      if (!self) return;
                      if (create)
                        self->ConfirmCreateAsync(Hold(shown), std::move(button), preset).Forget();
                      else
                        self->ConfirmRenameAsync(Hold(shown), std::move(button), preset).Forget();
                    });
    alert.AddButton(AlertViewButtonColor::DarkBlue, PlaybookText("Alert_Button_Cancel"),
                    [self](IAlertView& shown, std::shared_ptr<Orvex::UI::UIButton>) {
                      if (self) self->SetLoading(false);
                      shown.Dismiss({});
                    });
    alert.SetOnComplete([self] {
      if (self) self->SetLoading(false);
    });
  };
  this->_messageBus->Publish(message);
}

// Creates the preset, reloads the list and opens the editor on the reloaded view model, not on the
// model the action returned. The alert stays up until the reload has finished.
template <class Side>
Engine::Task<void> TacticsPresetSelectPresenter<Side>::ConfirmCreateAsync(std::shared_ptr<IAlertView> alert,
                                                                         std::shared_ptr<Orvex::UI::UIButton> button,
                                                                         std::shared_ptr<Model> preset) {
  auto keepAlive = this->Self();
  alert->SetButtonLoading(true, button);
  // Blocks further taps while the request runs. It is not turned on again here, because success
  // and failure both end in dismissing the alert.
  alert->SetUserInteractionEnabled(false);
  auto create = _createAction->ProcessAsync(TacticsInput<Model>{FranchiseId(), preset});
  bool created = false;
  std::shared_ptr<Model> made;
  auto onCreated = [&created, &made](const std::shared_ptr<Model>& answer) {
    created = true;
    made = answer;
  };
  auto onFailed = [this, alert](std::exception_ptr) {
    SetLoading(false);
    Dismiss(alert, {});
  };
  co_await this->ExecuteAsync(create, onCreated, onFailed);
  if (created) {
    SetLoading(true);
    auto reload = LoadDataAsync();
    // A failed reload yields an empty list: no preset is found, the warning is logged and the
    // alert still closes.
    const auto loaded = co_await reload;
    ViewModelPtr opened;
    // With a created id of 12 and a reloaded list of 5, 9 and 12, the third model is opened. Null
    // models are skipped.
    if (made)
      for (const auto& model : loaded.first)
        if (model && model->id == made->id) {
          opened = model;
          break;
        }
    if (!opened)
      // The editor needs the preset's view model: without it there is nothing to edit or save.
      Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI, "The created preset " + std::to_string(made ? made->id : 0) +
                                                                 " is not in the reloaded list; no editor is opened.");
    // The completion can run after this coroutine has ended and released keepAlive. The weak
    // pointer keeps the alert from prolonging the presenter's life; if the presenter is gone, no
    // editor is routed to.
    std::weak_ptr<Orvex::Presentation::PresenterBase> weak = this->Self();
    Dismiss(alert, [weak, opened] {
      auto self = std::static_pointer_cast<TacticsPresetSelectPresenter>(weak.lock());
      if (self && opened) self->DidTapEditAsync(opened).Forget();
    });
  }
  SetLoading(false);
}

// Follows the create path without the editor step. The model in the answer is ignored, because the
// reload supplies the renamed entry.
template <class Side>
Engine::Task<void> TacticsPresetSelectPresenter<Side>::ConfirmRenameAsync(std::shared_ptr<IAlertView> alert,
                                                                         std::shared_ptr<Orvex::UI::UIButton> button,
                                                                         std::shared_ptr<Model> preset) {
  auto keepAlive = this->Self();
  alert->SetButtonLoading(true, button);
  alert->SetUserInteractionEnabled(false);
  auto update = _updateAction->ProcessAsync(TacticsInput<Model>{FranchiseId(), preset});
  bool updated = false;
  auto onUpdated = [&updated](const std::shared_ptr<Model>&) { updated = true; };
  auto onFailed = [this, alert](std::exception_ptr) {
    SetLoading(false);
    Dismiss(alert, {});
  };
  co_await this->ExecuteAsync(update, onUpdated, onFailed);
  if (updated) {
    SetLoading(true);
    auto reload = LoadDataAsync();
    co_await reload;
    Dismiss(alert, {});
  }
  SetLoading(false);
}

template <class Side>
Engine::Task<void> TacticsPresetSelectPresenter<Side>::DidTapEditAsync(ViewModelPtr viewModel) {
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  // The key belongs to the side and has to match the one its editor reads. The value is the shared
  // pointer itself, so list and editor refer to the same view model.
  parameters->Set(Side::editorKey, std::move(viewModel));
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<typename Side::EditorView>(parameters); };
  this->_messageBus->Publish(message);
  co_return;
}

// The message's content is not used; the list and the active preset are both fetched again.
template <class Side>
void TacticsPresetSelectPresenter<Side>::OnMessage(const typename Side::UpdatedMessage&) {
  LoadDataAsync().Forget();
}

// The member definitions are in this .cpp and the header declares both instantiations extern, so a
// further side needs a line in each place.
template class TacticsPresetSelectPresenter<OffensePresetSide>;
template class TacticsPresetSelectPresenter<DefensePresetSide>;

// ---- Cells, lists, views, screens ----------------------------------------------------------------

void OffenseTacticsPresetSelectCollectionViewCell::Configure(TacticsPresetEntry<OffenseTacticsViewModel> entry,
                                                             Orvex::CollectionView::IndexPath indexPath, bool isLoading, bool shouldAnimate) {
  // The qualified call runs the base version instead of dispatching back here. The entry is not
  // moved, since its preset is bound next.
  BaseTacticsPresetSelectCollectionViewCell::Configure(entry, indexPath, isLoading, shouldAnimate);
  if (auto* bindable = _bindableView.get()) bindable->Bind(entry.second);
}

void DefenseTacticsPresetSelectCollectionViewCell::Configure(TacticsPresetEntry<DefenseTacticsViewModel> entry,
                                                             Orvex::CollectionView::IndexPath indexPath, bool isLoading, bool shouldAnimate) {
  BaseTacticsPresetSelectCollectionViewCell::Configure(entry, indexPath, isLoading, shouldAnimate);
  if (auto* bindable = _bindableView.get()) bindable->Bind(entry.second);
}

std::shared_ptr<OffenseTacticsPresetSelectCollectionView::Cell> OffenseTacticsPresetSelectCollectionView::GetCellForIndexPath(
    const Orvex::CollectionView::IndexPath& indexPath) {
  // A null preset marks a free place. Dequeue's result is checked before configuring, and a null
  // cell is returned as it is.
  if (GetValue(indexPath).second) {
    auto cell = Dequeue<OffenseTacticsPresetSelectCollectionViewCell>(indexPath);
    if (cell) ConfigurePresetCell(*cell, indexPath);
    return cell;
  }
  auto cell = Dequeue<CreateTacticsPresetCell<OffenseTacticsViewModel>>(indexPath);
  if (cell) ConfigureCreateCell(*cell, indexPath);
  return cell;
}

std::shared_ptr<DefenseTacticsPresetSelectCollectionView::Cell> DefenseTacticsPresetSelectCollectionView::GetCellForIndexPath(
    const Orvex::CollectionView::IndexPath& indexPath) {
  if (GetValue(indexPath).second) {
    auto cell = Dequeue<DefenseTacticsPresetSelectCollectionViewCell>(indexPath);
    if (cell) ConfigurePresetCell(*cell, indexPath);
    return cell;
  }
  auto cell = Dequeue<CreateTacticsPresetCell<DefenseTacticsViewModel>>(indexPath);
  if (cell) ConfigureCreateCell(*cell, indexPath);
  return cell;
}

// Each load hands over a new vector, so entries from an earlier load are not changed in place.
// Without a list component the entries are dropped.
void OffenseTacticsPresetSelectView::DidLoadData(std::vector<TacticsPresetEntry<OffenseTacticsViewModel>> models) {
  if (auto* list = collectionView.get())
    list->SetDataSource(std::make_shared<std::vector<TacticsPresetEntry<OffenseTacticsViewModel>>>(std::move(models)));
}
// Also ends a failed load through DidFailToLoadData. It leaves the data source alone, so earlier
// entries stay.
void OffenseTacticsPresetSelectView::SetLoadingEnabled(bool isEnabled) {
  if (auto* list = collectionView.get()) list->SetLoadingEnabled(isEnabled);
}
void DefenseTacticsPresetSelectView::DidLoadData(std::vector<TacticsPresetEntry<DefenseTacticsViewModel>> models) {
  if (auto* list = collectionView.get())
    list->SetDataSource(std::make_shared<std::vector<TacticsPresetEntry<DefenseTacticsViewModel>>>(std::move(models)));
}
void DefenseTacticsPresetSelectView::SetLoadingEnabled(bool isEnabled) {
  if (auto* list = collectionView.get()) list->SetLoadingEnabled(isEnabled);
}

namespace {

// The callbacks hold the presenter weakly, so the list does not keep it alive, and a tap after its
// end does nothing. The generic lambdas take either side's view model. With a null list or
// presenter, the existing callbacks stay as they are.
template <class TList, class TPresenter>
void WireList(TList* list, const std::shared_ptr<TPresenter>& presenter) {
  if (!list || !presenter) return;
  std::weak_ptr<TPresenter> weak = presenter;
  list->onSelectPreset = [weak](auto model) {
    if (auto p = weak.lock()) p->DidTapSelectAsync(std::move(model)).Forget();
  };
  list->onRenamePreset = [weak](auto model) {
    if (auto p = weak.lock()) p->DidTapRenameAsync(std::move(model)).Forget();
  };
  list->onEditPreset = [weak](auto model) {
    if (auto p = weak.lock()) p->DidTapEditAsync(std::move(model)).Forget();
  };
  list->onCreatePreset = [weak] {
    if (auto p = weak.lock()) p->CreateAsync().Forget();
  };
}

// Clears the same callbacks that WireList sets; one added there has to be cleared here too.
template <class TList>
void UnwireList(TList* list) {
  if (!list) return;
  list->onSelectPreset = nullptr;
  list->onRenamePreset = nullptr;
  list->onEditPreset = nullptr;
  list->onCreatePreset = nullptr;
}

}  // namespace

void OffenseTacticsPresetSelectViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  // The task holds the presenter itself, so it can finish after the screen has let go of it.
  if (_presenter) _presenter->LoadDataAsync().Forget();
}
void OffenseTacticsPresetSelectViewController::AddListeners() {
  Base::AddListeners();
  if (view) WireList(view->collectionView.get(), _presenter);
}
void OffenseTacticsPresetSelectViewController::RemoveListeners() {
  Base::RemoveListeners();
  if (view) UnwireList(view->collectionView.get());
}

void DefenseTacticsPresetSelectViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}
void DefenseTacticsPresetSelectViewController::AddListeners() {
  Base::AddListeners();
  if (view) WireList(view->collectionView.get(), _presenter);
}
void DefenseTacticsPresetSelectViewController::RemoveListeners() {
  Base::RemoveListeners();
  if (view) UnwireList(view->collectionView.get());
}

}  // namespace VNT::Playbook
