/*
 * Reads the current league's matches, has them mapped to week entries and shows those in a
 * dropdown. The view is bound to its presenter at injection, and Awake then starts the load; the
 * answer returns through the view's callbacks, which either fill the dropdown or hide it.
 * _isLoaded splits the handling of a selection: before the entries exist a week is only
 * remembered, afterwards it is looked up among the rows.
 */
#include "game/leagues/screens/presentation/MatchDropdown.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Leagues {

using Orvex::CollectionView::UIDropdownEntry;

MatchDropdownPresenter::MatchDropdownPresenter(std::shared_ptr<Match::IMatchDropdownViewModelMapper> mapper,
                                               std::shared_ptr<IMatchInteractor> interactor, std::shared_ptr<ILeague> league,
                                               std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
    : Presenter(std::move(messageBus)), _mapper(std::move(mapper)), _interactor(std::move(interactor)), _league(std::move(league)) {}

Engine::Task<void> MatchDropdownPresenter::LoadDataAsync() {
  // Held by the coroutine until it ends: onRead and onFailed capture a bare this, and Awake keeps
  // no hold on the task.
  auto keepAlive = Self();
  const LeagueViewModelPtr league = _league ? _league->current() : nullptr;
  if (!league) {
    if (auto view = _view()) view->DidLoadNoData();
    co_return;
  }
  Engine::Task<LeagueMatchList> reading = _interactor->GetAllMatchesAsync(league->id, std::nullopt, std::nullopt);
  // Copied before the wait, so the entries are marked by the week the league had when the read
  // began.
  const std::int32_t week = league->week;
  // Named, not written inside co_await: gcc 12 destroys a closure temporary there twice.
  auto onRead = [this, week](const LeagueMatchList& matches) {
    // Asked for only now, since the view may have been unbound during the wait; the result is then
    // dropped.
    auto view = _view();
    if (!view) return;
    if (!matches || matches->empty()) view->DidLoadNoData();
    else view->DidLoadData(_mapper->MapMany(*matches, week));
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(std::move(reading), onRead, onFailed);
}

void MatchDropdown::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  BaseDropdown::CollectInjectionMethods(methods);
  methods.Add(&MatchDropdown::Constructor);
}

void MatchDropdown::Constructor(std::shared_ptr<IMatchDropDownPresenter> presenter) {
  // The base dropdown injects twice: the second presenter replaces the first, which lets go of us.
  if (_presenter) _presenter->Unbind();
  _presenter = std::move(presenter);
  if (_presenter) _presenter->Bind(SharedAs<MatchDropdown>());
}

void MatchDropdown::Awake() {
  BaseDropdown::Awake();
  if (_presenter) _presenter->LoadDataAsync();
}

void MatchDropdown::DidLoadData(std::vector<UI::DropdownViewModel> models) {
  auto entries = std::make_shared<std::vector<UIDropdownEntry>>();
  entries->reserve(models.size());
  for (auto& model : models) entries->push_back(UIDropdownEntry{.icon = nullptr, .title = std::move(model.title), .value = model.value});
  auto dataSource = std::make_shared<DataSource>();
  dataSource->Add(kSection, entries);
  SetDataSource(dataSource);
  // Has to follow SetDataSource, because SelectValue searches the rows now in section 0.
  SelectValue(_initialValue);
  // SetDataSource shows the root at once; it is faded in from hidden.
  if (Engine::CanvasGroup* root = _rootCanvasGroup.get()) {
    root->SetAlpha(0);
    Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*root, true, 0.2f, Engine::Ease::InOutSine, 0);
  }
  _isLoaded = true;
}

void MatchDropdown::SetSelectedValue(std::int32_t selectedValue) {
  if (!_isLoaded) {
    // The last call before loading wins: 3 and then 5 selects week 5.
    _initialValue = selectedValue;
    return;
  }
  SelectValue(selectedValue);
}

void MatchDropdown::SelectValue(std::int32_t value) {
  const auto entries = GetValuesInSection(0);
  if (!entries) return;
  for (std::size_t row = 0; row < entries->size(); ++row)
    if ((*entries)[row].value == value) {
      // Selection goes by row, not by week: with entries valued 1, 2, 3, the value 3 selects row
      // 2. The first match ends the search.
      UIDropdown::SetSelectedItem(0, static_cast<std::int32_t>(row));
      return;
    }
}

void MatchDropdown::Hide() {
  if (Engine::CanvasGroup* root = _rootCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*root, false);
}

}  // namespace VNT::Leagues
