/*
 * Loads a side's active preset and puts it on the tactics button or tile. A view controller starts
 * the first load once its view has loaded, bus messages start the later ones, and both go through
 * LoadDataAsync, whose two callbacks end in DidLoadData or DidFailToLoadData on the view. The
 * callbacks ask for the view afresh, so a load that finishes after the view has gone changes
 * nothing. The template bodies live here, so each side is instantiated explicitly for the other
 * units.
 */
#include "game/playbook/presentation/buttons/TacticsButtons.h"

#include <type_traits>

#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Playbook {

namespace {

// True for the offense mapper alone; it lets LoadDataAsync pick its half of the pair at compile
// time.
template <class TMapper>
constexpr bool kIsOffense = std::is_same_v<TMapper, IOffenseTacticsViewModelMapper>;

}  // namespace

template <class TView, class TInterface, class TMapper, class TUpdated>
Engine::Task<void> TacticsButtonPresenter<TView, TInterface, TMapper, TUpdated>::LoadDataAsync() {
  // The callers drop the task with Forget and the callbacks hold a bare this, so this shared
  // pointer in the coroutine frame keeps the presenter alive across the co_await.
  auto keepAlive = this->Self();
  const auto current = _franchise ? _franchise->current() : nullptr;
  // With no franchise service, or none current, the read is made with id 0.
  auto read = _activeTacticsGetAction->ProcessAsync(current ? current->id : 0);
  auto onLoaded = [this](const ActiveTacticsPair& pair) {
    auto view = this->_view();
    if (!view) return;
    // The branch not taken is discarded, so neither mapper is compiled against the other side's
    // preset.
    if constexpr (kIsOffense<TMapper>) {
      // A pair without the side's preset has nothing to show (the mapper needs one).
      if (!pair.activeOffensiveTactics) return view->DidFailToLoadData();
      view->DidLoadData(_mapper->MapSingle(*pair.activeOffensiveTactics));
    } else {
      if (!pair.activeDefensiveTactics) return view->DidFailToLoadData();
      view->DidLoadData(_mapper->MapSingle(*pair.activeDefensiveTactics));
    }
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = this->_view()) view->DidFailToLoadData();
  };
  co_await this->ExecuteAsync(read, onLoaded, onFailed);
}

template class TacticsButtonPresenter<IOffenseTacticsButtonView, IOffenseTacticsButtonPresenter, IOffenseTacticsViewModelMapper,
                                      OffenseTacticsUpdatedMessage>;
template class TacticsButtonPresenter<IDefenseTacticsButtonView, IDefenseTacticsButtonPresenter, IDefenseTacticsViewModelMapper,
                                      DefenseTacticsUpdatedMessage>;

template <class TViewModel, class TBindable, class TInterface>
void TacticsButtonView<TViewModel, TBindable, TInterface>::Awake() {
  BaseViewControllerView::Awake();
  auto* button = _baseButton.get();
  if (!button) return;
  if (auto* content = button->contentCanvasGroup()) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*content, false);
  button->ShowIndicator();
}

template <class TViewModel, class TBindable, class TInterface>
void TacticsButtonView<TViewModel, TBindable, TInterface>::DidLoadData(std::shared_ptr<TViewModel> viewModel) {
  // Binding comes before the button check, so the preset is bound even where no button is
  // assigned.
  if (auto* bindable = bindableView()) bindable->Bind(viewModel);
  auto* button = _baseButton.get();
  if (!button) return;
  button->HideIndicator();
  if (auto* content = button->contentCanvasGroup()) {
    // HideIndicator has just shown the content, so it goes back to nothing for the fade to start
    // from.
    content->SetAlpha(0);
    Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*content, true, 0.2f, Engine::Ease::InOutSine);
  }
}

template <class TViewModel, class TBindable, class TInterface>
void TacticsButtonView<TViewModel, TBindable, TInterface>::DidFailToLoadData() {
  auto* button = _baseButton.get();
  if (!button) return;
  button->HideIndicator();
  if (auto* content = button->contentCanvasGroup()) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*content, false);
}

template class TacticsButtonView<OffenseTacticsViewModel, OffensiveTacticsBindableView, IOffenseTacticsButtonView>;
template class TacticsButtonView<DefenseTacticsViewModel, DefensiveTacticsBindableView, IDefenseTacticsButtonView>;

void OffenseTacticsButtonViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  // Nothing waits for the load: Forget lets ViewDidLoad return, and the result reaches the view
  // through the presenter's callbacks.
  if (_presenter) _presenter->LoadDataAsync().Forget();
}
void DefenseTacticsButtonViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

template <class TBase, class View, class TInterface, class TUpdated>
Engine::Task<void> TacticsTilePresenter<TBase, View, TInterface, TUpdated>::LoadDataAsync() {
  auto keepAlive = this->Self();
  // The model comes ready from the side's base presenter, so unlike the button there is no mapping
  // and no check for a missing preset here.
  auto active = this->GetActiveAsync();
  using Model = typename decltype(active)::ValueType;
  auto onLoaded = [this](const Model& model) {
    if (auto view = this->_view()) view->DidLoadData(model);
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = this->_view()) view->DidFailToLoadData();
  };
  co_await this->ExecuteAsync(active, onLoaded, onFailed);
}

template class TacticsTilePresenter<BaseOffenseTacticsPresenter<IOffenseTacticsTileView>, IOffenseTacticsTileView,
                                    IOffenseTacticsTilePresenter, OffenseTacticsUpdatedMessage>;
template class TacticsTilePresenter<BaseDefenseTacticsPresenter<IDefenseTacticsTileView>, IDefenseTacticsTileView,
                                    IDefenseTacticsTilePresenter, DefenseTacticsUpdatedMessage>;

void OffenseTacticsTileView::DidLoadData(std::shared_ptr<OffenseTacticsViewModel> viewModel) {
  if (auto* bindable = _bindableView.get()) bindable->Bind(viewModel);
}
void DefenseTacticsTileView::DidLoadData(std::shared_ptr<DefenseTacticsViewModel> viewModel) {
  if (auto* bindable = _bindableView.get()) bindable->Bind(viewModel);
}

void OffenseTacticsTileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}
void DefenseTacticsTileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

}  // namespace VNT::Playbook
