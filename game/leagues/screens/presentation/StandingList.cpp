/*
 * Shows the league standings as a sectioned, sortable table with a filter dropdown, and one
 * standing as a tile. The list controller starts the presenter's load; the view hands the rows to
 * the table, which keeps a sorted copy in _models and regroups it on a filter change, so a new
 * filter needs no new load. A dropdown choice travels through the controller to the view and on to
 * the table, while a tapped row goes back to the presenter as a franchise id. Listeners must be
 * removed before the list controller goes away, since their lambdas hold its bare pointer.
 */
#include "game/leagues/screens/presentation/StandingList.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "startup/OrvexSettings.h"

namespace Orvex::CollectionView {
// These match the extern template declarations in StandingList.h, which stop other sources from
// instantiating the classes themselves. The two lists must stay in step, or the linker misses the
// members of a class that is only declared.
template class UICollectionView<std::int32_t, VNT::Leagues::StandingViewModelPtr>;
template class internal::StatusCollectionView<std::int32_t, VNT::Leagues::StandingViewModelPtr>;
template class BaseCollectionView<std::int32_t, VNT::Leagues::StandingViewModelPtr>;
template class BaseSortableDictionaryCollectionView<std::int32_t, VNT::Leagues::StandingViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Leagues {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;

// With no model the base is still configured, but the bindable views keep what they last showed.
void StandingCollectionViewCell::Configure(StandingViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  if (!model) return;
  if (auto* standing = _standingBindableView.get()) standing->Bind(model);
  if (auto* franchise = _franchiseBindableView.get()) franchise->Bind(model->franchiseViewModel);
  if (auto* user = _userBindableView.get()) user->Bind(model->userViewModel);
}

// The title stays null when the filter's collection is not set, the key lies outside its list or
// the filter is unknown; the text components are then left alone.
void StandingCollectionViewHeaderCell::Configure(std::int32_t key, StandingFilter filter, Orvex::CollectionView::IndexPath indexPath,
                                                 bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(key, indexPath, shouldAnimateAppear);
  const Engine::LocalizedString* title = nullptr;
  switch (filter) {
    case StandingFilter::Division: title = _divisionNameCollection ? _divisionNameCollection->GetLocalization(key) : nullptr; break;
    case StandingFilter::Conference: title = _conferenceNameCollection ? _conferenceNameCollection->GetLocalization(key) : nullptr; break;
    case StandingFilter::All: title = &_leagueLocalizedString; break;
    default: break;
  }
  if (!title) return;
  for (const auto& ref : _headerNameTextComponents)
    if (auto* text = ref.get()) text->SetStringReference(*title);
}

// The flag is set after the base's Awake, so nothing there can overwrite it.
void StandingCollectionView::Awake() {
  Base::Awake();
  // The list reloads itself with the own row as its scroll target.
  _hasAutomaticReloadDataOnSetDataSource = false;
}

void StandingCollectionView::SetDataSource(ItemListPtr dataSource) {
  _models = dataSource ? *dataSource : std::vector<StandingViewModelPtr>{};
  // This order also decides the order of the sections, which are created as keys first appear.
  // Rows with conference/division/seed 1/1/3, 2/2/1 and 2/1/5 come out as 2/1/5, 2/2/1, 1/1/3, so
  // conference 2 leads the table.
  std::stable_sort(_models.begin(), _models.end(), [](const auto& a, const auto& b) {
    if (a->conferenceId != b->conferenceId) return a->conferenceId > b->conferenceId;
    if (a->divisionId != b->divisionId) return a->divisionId < b->divisionId;
    return a->seed < b->seed;
  });
  Base::SetDataSource(std::make_shared<ItemList>(_models));
  // From here on SetStandingFilter regroups at once instead of only storing the filter.
  _hasData = true;
  SetupDataSource(_filter);
}

// Groups from _models rather than from the sections on screen, so filters can be switched in any
// order without losing rows. The filter is stored before the reload because GetCellForIndexPath
// passes it to the headers for their titles.
void StandingCollectionView::SetupDataSource(StandingFilter filter) {
  _filter = filter;
  const auto own = std::find_if(_models.begin(), _models.end(), [](const auto& row) { return row && row->isOwnStanding; });
  // The table is always the own league's: without the own row it has nothing to centre.
  if (own == _models.end()) throw Engine::InvalidOperationException("Sequence contains no matching element");
  const StandingViewModelPtr ownRow = *own;

  // Stays -1 when the filter matches no case, which leaves the sections alone further down.
  std::int32_t sortIndex = -1;
  std::vector<std::int32_t> keys;
  auto sections = std::make_shared<DataSource>();
  // Opens a section when a key first turns up and appends to it afterwards, so rows enter a
  // section in the order of _models.
  const auto group = [&](auto keyOf) {
    for (const auto& row : _models) {
      const std::int32_t key = keyOf(*row);
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
        keys.push_back(key);
        sections->Add(key, std::make_shared<ItemList>());
      }
      sections->At(key)->push_back(row);
    }
  };
  switch (filter) {
    case StandingFilter::All: group([](const StandingViewModel&) { return 0; }), sortIndex = 0; break;
    case StandingFilter::Conference: group([](const StandingViewModel& row) { return row.conferenceId; }), sortIndex = 1; break;
    case StandingFilter::Division:
      // The offset keeps equal division ids of the two conferences apart: division 3 gives key 3
      // in conference 1 and key 7 in conference 2. The header looks up its name by this key, so
      // the name list must follow the same numbering.
      group([](const StandingViewModel& row) { return row.conferenceId == 1 ? row.divisionId : row.divisionId + 4; });
      sortIndex = 2;
      break;
    default: break;
  }
  IndexPath target{.section = 0, .row = 0, .index = 0, .type = UICollectionViewCellType::Cell};
  if (sortIndex >= 0) {
    Base::SetDataSource(sections, sortIndex);
    // The search runs after the base has taken the sections and their sorting, because the row's
    // place there can differ from its place in _models. It compares pointers, not contents; the
    // sections share their row objects with _models.
    for (std::size_t section = 0; section < _sections.size(); ++section) {
      const auto& rows = *GetValuesInSection(static_cast<std::int32_t>(section));
      const auto found = std::find(rows.begin(), rows.end(), ownRow);
      if (found == rows.end()) continue;
      target.section = static_cast<std::int32_t>(section);
      target.row = static_cast<std::int32_t>(found - rows.begin());
      break;
    }
  }
  ReloadData(false, target, Orvex::CollectionView::UICollectionViewScrollPosition::Center);
}

// A path that is not a Cell gets a header. If nothing can be dequeued, the null pointer goes back
// before any configuring.
std::shared_ptr<StandingCollectionView::Cell> StandingCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  if (indexPath.type == UICollectionViewCellType::Cell) {
    auto cell = Dequeue<StandingCollectionViewCell>(indexPath);
    if (!cell) return cell;
    const StandingViewModelPtr& row = GetValue(indexPath);
    cell->Configure(row, indexPath, _shouldAnimateAppearingCells());
    // Both states are set explicitly, so a reused cell that last showed the own row does not keep
    // its highlight.
    cell->ApplyStyles(row && row->isOwnStanding ? Orvex::UI::StyleBootstrap::State::Highlighted : Orvex::UI::StyleBootstrap::State::Default);
    return cell;
  }
  auto header = Dequeue<StandingCollectionViewHeaderCell>(indexPath);
  if (!header) return header;
  header->Configure(_sections.at(static_cast<std::size_t>(indexPath.section)), _filter, indexPath, _shouldAnimateAppearingCells());
  if (auto* sortable = header->standingSortableHeader.get()) {
    sortable->Delegate = SharedAs<StandingCollectionView>();
    sortable->groupIndex = indexPath.section;
    if (const auto found = _currentSorting.find(indexPath.section); found != _currentSorting.end())
      sortable->SetSortingWithoutNotify(found->second.descriptor, found->second.ascending);
  }
  return header;
}

// The width falls to 0 while the layout or the content transform is missing.
Engine::Vector2 StandingCollectionView::SizeForItemAtIndexPath(const IndexPath& indexPath) {
  const auto* content = contentTransform.get();
  const float width = _layout && content ? _layout->GetDesiredInsetSize(*content) : 0.0f;
  if (indexPath.type == UICollectionViewCellType::Cell) return {width, Startup::OrvexSettings::defaultCellHeight};
  return {width, Startup::OrvexSettings::defaultHeaderHeight};
}

// The three selection callbacks share this rule, so they agree on which rows react. The type is
// tested first, which keeps header paths away from the row lookup.
bool StandingCollectionView::TakesSelection(const IndexPath& indexPath) const {
  if (indexPath.type != UICollectionViewCellType::Cell) return false;
  const auto& row = GetValue(indexPath);
  return row && !row->isOwnStanding;
}

void StandingCollectionView::WillSelectItem(Cell& cell, const IndexPath& indexPath) {
  if (TakesSelection(indexPath)) Base::WillSelectItem(cell, indexPath);
}

// TakesSelection has ruled out an empty row, so the franchise id can be read directly.
void StandingCollectionView::DidSelectItem(Cell& cell, const IndexPath& indexPath) {
  if (!TakesSelection(indexPath)) return;
  Base::DidSelectItem(cell, indexPath);
  onFranchiseSelected.Raise(GetValue(indexPath)->franchiseId);
}

void StandingCollectionView::DidUnselectItem(Cell& cell, const IndexPath& indexPath) {
  if (TakesSelection(indexPath)) Base::DidUnselectItem(cell, indexPath);
}

}  // namespace VNT::Leagues

// ---- Screen -------------------------------------------------------------------------------------

namespace VNT::Leagues {

// The entries must be set before row 0 can be selected, and an empty list selects nothing. The
// table starts on Division, so the first editor entry should carry that filter for label and list
// to agree.
void StandingDropdown::Start() {
  BaseDropdown::Start();
  auto entries = std::make_shared<std::vector<Orvex::CollectionView::UIDropdownEntry>>();
  for (const auto& data : _standingDropDownData)
    entries->push_back(Orvex::CollectionView::UIDropdownEntry{.icon = data.sprite, .title = data.dropdownTile(), .value = data.index});
  auto dataSource = std::make_shared<DataSource>();
  dataSource->Add(kSection, entries);
  SetDataSource(dataSource);
  if (!entries->empty()) SetSelectedItem(0, 0);
  if (Engine::CanvasGroup* root = _rootCanvasGroup.get()) root->SetAlpha(1);
}

// The table throws without an own standing, so an empty vector belongs in DidLoadNoData, not here.
void StandingListView::DidLoadData(std::vector<StandingViewModelPtr> models) {
  if (auto* table = _collectionView.get()) table->SetDataSource(std::make_shared<StandingCollectionView::ItemList>(std::move(models)));
}

void StandingListView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  if (auto* table = _collectionView.get()) table->ShowEmptyState();
}

void StandingListView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  if (auto* table = _collectionView.get()) table->ShowEmptyState();
}

// The cast is unchecked: a value that names no filter ends in the default branch of
// SetupDataSource once there is data.
void StandingListView::HandleDropDownOnValueChanged(std::int64_t value) {
  if (auto* table = _collectionView.get()) table->SetStandingFilter(static_cast<StandingFilter>(value));
}

void StandingListViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

// Keeps shared pointers to the table and the dropdown so that RemoveListeners reaches the very
// objects subscribed to here. A second call without RemoveListeners would overwrite the tokens and
// leave the first listeners attached.
void StandingListViewController::AddListeners() {
  ViewController::AddListeners();
  auto* shown = view.get();
  if (!shown) return;
  if (auto* table = shown->collectionView()) {
    _table = table->SharedAs<StandingCollectionView>();
    _selectToken = _table->onFranchiseSelected.Add([this](std::int64_t franchiseId) { HandleFranchiseSelected(franchiseId); });
  }
  if (auto* filters = shown->dropdown()) {
    _filters = filters->SharedAs<StandingDropdown>();
    // Looks the view up on each choice instead of capturing shown, which may be gone by then.
    _filterToken = _filters->onValueChanged.Add([this](std::int64_t value) {
      if (auto* current = view.get()) current->HandleDropDownOnValueChanged(value);
    });
  }
}

// The listeners go before the pointers are dropped; a second call then finds both empty and
// removes nothing from them.
void StandingListViewController::RemoveListeners() {
  ViewController::RemoveListeners();
  if (_table) _table->onFranchiseSelected.Remove(_selectToken);
  if (_filters) _filters->onValueChanged.Remove(_filterToken);
  _table.reset();
  _filters.reset();
  _selectToken = _filterToken = 0;
}

void StandingListViewController::HandleFranchiseSelected(std::int64_t franchiseId) {
  if (_presenter) _presenter->OpenFranchiseCompare(franchiseId);
}

// Without a model it leaves before the rank too, so a new rank is not paired with an old standing.
void StandingTileView::DidLoadData(StandingViewModelPtr model, std::int32_t rank) {
  if (!model) return;
  if (auto* franchise = _franchiseBindableView.get()) franchise->Bind(model->franchiseViewModel);
  if (auto* standing = _standingBindableView.get()) standing->Bind(model);
  if (auto* text = _rankTextView.get()) text->SetText(_rankLocalization.GetLocalizedString({Engine::FormatArg(rank)}));
}

void StandingTileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

}  // namespace VNT::Leagues
