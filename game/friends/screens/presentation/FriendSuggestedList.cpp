/*
 * Loads friend suggestions grouped by provider, drops people the player is already tied to, and
 * shows the rest as rows with an add button. The presenter maps the filtered suggestions to view
 * models and hands them to the view, which wraps them as the collection view's data source; cells
 * are filled when they are dequeued. A tap travels back from the cell through a collection view
 * event to the controller and on to the presenter, and the user id it carries is how the answer
 * finds the rows again.
 */
#include "game/friends/screens/presentation/FriendSuggestedList.h"

#include <algorithm>
#include <unordered_set>

#include "game/friends/screens/presentation/FriendRequestList.h"
#include "startup/OrvexSettings.h"

namespace Orvex::CollectionView {
// These explicit instantiations pair with the extern template declarations at the end of the
// header, so the collection view code for this key and row type is compiled here once instead of
// in the files that include it.
template class UICollectionView<std::string, VNT::Friends::FriendSuggestionViewModelPtr>;
template class internal::StatusCollectionView<std::string, VNT::Friends::FriendSuggestionViewModelPtr>;
template class BaseCollectionView<std::string, VNT::Friends::FriendSuggestionViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Friends {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;

// Walks the providers in the order the input holds them and stores each result under the same
// identifier, so the section order survives the mapping.
FriendSuggestionSections FriendSuggestionViewModelMapper::MapMany(const FriendSuggestionsByProvider& friendSuggestions) {
  FriendSuggestionSections sections;
  for (const auto& [identifier, suggestions] : friendSuggestions) {
    FriendSuggestionViewModelList rows;
    // A null list still gives an empty section. The list position becomes the index, so a null
    // suggestion yields a null row and uses up a rank: {null, s} becomes a null row followed by s
    // with rank 2.
    if (suggestions)
      for (std::size_t i = 0; i < suggestions->size(); ++i) rows.push_back(MapSingle((*suggestions)[i], static_cast<int>(i)));
    sections.Set(identifier, std::move(rows));
  }
  return sections;
}

FriendSuggestionViewModelPtr FriendSuggestionViewModelMapper::MapSingle(const FriendSuggestionPtr& friendSuggestion, int index) {
  if (!friendSuggestion) return nullptr;
  auto model = std::make_shared<FriendSuggestionViewModel>();
  model->id = friendSuggestion->id;
  // The index counts from zero, so the first row, index 0, shows rank 1.
  model->rank = index + 1;
  const auto& current = _user ? _user->current() : nullptr;
  // Needs a user on both sides: with no current user the row is simply not own.
  model->isOwn = friendSuggestion->user && current && friendSuggestion->user->id == current->id;
  model->user = friendSuggestion->user ? _users->MapSingle(friendSuggestion->user) : nullptr;
  model->franchise = friendSuggestion->franchise ? _franchises->MapSingle(friendSuggestion->franchise) : nullptr;
  model->context = friendSuggestion->context;
  return model;
}


Engine::Task<void> FriendSuggestedListPresenter::LoadDataAsync() {
  // The callbacks below capture a bare this, so the coroutine holds its own reference to the
  // presenter until the load has ended, even if the screen lets go of it meanwhile.
  auto keepAlive = Self();
  co_await LoadFriendDataAsync();
  auto friends = _friendGetAllAction->ProcessAsync(CurrentUserId());
  auto received = _friendRequestGetReceivedAction->ProcessAsync();
  auto sent = _friendRequestGetSentAction->ProcessAsync();
  auto suggestions = _friendSuggestionProviderCollection->GetSuggestionsAsync();
  // Handing the four tasks over together means the success callback receives the four results at
  // once, so the filter is not run on suggestions before the connected users are known.
  co_await ExecuteAsync(
      friends, received, sent, suggestions,
      [this](const FriendList& friendList, const FriendRequestList& receivedList, const FriendRequestList& sentList,
             const FriendSuggestionsByProvider& byProvider) {
        // Gathers user ids rather than friend or request ids, since a suggestion can be compared
        // only through its user. A set also absorbs a user who turns up in several of the lists.
        std::unordered_set<std::int64_t> excluded;
        if (friendList)
          for (const auto& f : *friendList)
            if (f && f->user) excluded.insert(f->user->id);
        // Looping over pointers to the two lists lets one body serve both without copying them; a
        // null list adds nothing.
        for (const auto* list : {&sentList, &receivedList})
          if (*list)
            for (const auto& r : **list)
              if (r && r->user) excluded.insert(r->user->id);
        FriendSuggestionsByProvider filtered;
        for (const auto& [identifier, list] : byProvider) {
          // Builds a new list and leaves the provider's own list unchanged. A null suggestion is
          // dropped, while one without a user is kept because there is no id to check.
          auto kept = std::make_shared<std::vector<FriendSuggestionPtr>>();
          if (list)
            for (const auto& s : *list)
              if (s && !(s->user && excluded.contains(s->user->id))) kept->push_back(s);
          filtered.Set(identifier, kept);
        }
        // Mapping comes after filtering so the ranks have no gaps: with 7 excluded, users 5, 7 and
        // 9 become rows 5 and 9 with ranks 1 and 2. The view is looked up only now, as it may be
        // gone by the time the results arrive.
        if (auto view = _view()) view->DidLoadData(_friendSuggestionViewModelMapper->MapMany(filtered));
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
}

// Sends the request from the current user to the given one. Both callbacks ignore what the action
// returned or threw and pass on the captured user id, which is what the view needs to find the
// affected rows.
Engine::Task<void> FriendSuggestedListPresenter::AddFriendAsync(std::int64_t friendUserId) {
  auto keepAlive = Self();
  FriendRequestCreateInput input{CurrentUserId(), friendUserId};
  auto task = _friendRequestCreateAction->ProcessAsync(input);
  co_await ExecuteAsync(
      task,
      [this, friendUserId](const FriendRequestPtr&) {
        if (auto view = _view()) view->DidCreateRequest(friendUserId);
      },
      [this, friendUserId](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToCreateRequest(friendUserId);
      });
}

void FriendSuggestedListPresenter::OpenFranchiseCompare(std::int64_t franchiseId) {
  // Without a current franchise the comparison is published with 0 as the own id.
  const auto& own = _franchise ? _franchise->current() : nullptr;
  PublishQuickGameCompare(*_messageBus, own ? own->id : 0, franchiseId);
}

// Detaches the task because the message handlers that call this cannot await it; the load keeps
// the presenter alive by itself.
void FriendSuggestedListPresenter::Reload() { LoadDataAsync().Forget(); }

// ---- Cell ---------------------------------------------------------------------------------------

void BaseFriendSuggestedListCollectionViewCell::Awake() {
  // The token check keeps a second Awake from subscribing again, which would send two requests for
  // one click. The handler reads _model at the click instead of capturing a row, so a reused cell
  // reports the row it shows now.
  BaseCollectionViewCell::Awake();
  auto* add = createRequestButtonView.get();
  if (!add) return;
  add->SetState(IFriendRequestButtonView::State::CreateRequest);
  if (auto* button = add->button.get(); button && !_clickToken)
    _clickToken = button->onClick.Add([this] {
      // The indicator goes up before the callback runs, so the button already shows progress when
      // the request starts. Nothing in this handler takes it down; PrepareForReuse does.
      if (auto* b = createRequestButtonView.get() ? createRequestButtonView.get()->button.get() : nullptr) b->ShowIndicator();
      if (onFriendCreateRequest) onFriendCreateRequest(_model);
    });
}

// Unsubscribes before the base tears down, since the handler captures this cell and must not
// outlive it on the button.
void BaseFriendSuggestedListCollectionViewCell::OnDestroy() {
  if (auto* add = createRequestButtonView.get(); add && _clickToken)
    if (auto* button = add->button.get()) button->onClick.Remove(*_clickToken);
  _clickToken.reset();
  BaseCollectionViewCell::OnDestroy();
}

// A cell recycled after a click would otherwise carry the running indicator over to another user's
// row.
void BaseFriendSuggestedListCollectionViewCell::PrepareForReuse() {
  BaseCollectionViewCell::PrepareForReuse();
  if (auto* add = createRequestButtonView.get())
    if (auto* button = add->button.get()) button->HideIndicator();
}

void BaseFriendSuggestedListCollectionViewCell::Configure(FriendSuggestionViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  // Views are bound even when there is nothing to show, so a reused cell does not keep the
  // previous row's model.
  if (auto* view = _userBindableView.get()) view->Bind(model ? model->user : nullptr);
  if (auto* view = _franchiseBindableView.get()) view->Bind(model ? model->franchise : nullptr);
  // The tier is not part of the view model; it is looked up from the franchise's tier points.
  // Without a tier collection the tier view is left untouched.
  if (auto* tier = _tierDefinitionBindableView.get(); tier && _tierDefinitionCollection)
    tier->Bind(model && model->franchise ? _tierDefinitionCollection->GetByPoints(model->franchise->tierPoints) : nullptr);
  if (auto* view = _friendSuggestionBindableView.get()) view->Bind(model);
}

// ---- Collection view ----------------------------------------------------------------------------

template <class TCell, class THeader>
std::shared_ptr<FriendSuggestedListCollectionView::Cell> FriendSuggestedListCollectionView::DequeueSuggested(const IndexPath& indexPath) {
  // Headers return straight from the dequeue, because they hold no row that could be read with
  // GetValue.
  if (indexPath.type == UICollectionViewCellType::Header) return Dequeue<THeader>(indexPath);
  auto cell = Dequeue<TCell>(indexPath);
  if (cell) SetUpSuggestedCell(*cell, indexPath);
  return cell;
}

// Counts and state are written on each set-up, so a recycled button takes the present values
// instead of those of its last row.
void FriendSuggestedListCollectionView::SetUpSuggestedCell(BaseFriendSuggestedListCollectionViewCell& cell, const IndexPath& indexPath) {
  cell.Configure(GetValue(indexPath), indexPath, _shouldAnimateAppearingCells());
  if (auto* add = cell.createRequestButtonView.get()) {
    add->SetFriendCount(_currentFriendCount);
    add->SetSentRequestCount(_currentSentRequestCount);
    add->SetState(IFriendRequestButtonView::State::CreateRequest);
  }
  // Set once per cell, as the cell object is reused. The lambda passes the model it is given and
  // captures only the list, so it need not change with the row.
  if (!cell.onFriendCreateRequest) cell.onFriendCreateRequest = [this](FriendSuggestionViewModelPtr m) { onFriendCreateRequest.Raise(m); };
}

std::shared_ptr<FriendSuggestedListCollectionView::Cell> FriendSuggestedListCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  return DequeueSuggested<LeaderboardFriendSuggestedListCollectionViewCell, LeaderboardFriendSuggestedListCollectionViewHeader>(indexPath);
}

void FriendSuggestedListCollectionView::DidSelectItem(Cell& cell, const IndexPath& indexPath) {
  // Header taps and paths that no longer match a row, such as one removed in the meantime, are
  // ignored before GetValue is reached.
  if (indexPath.type != UICollectionViewCellType::Cell || !Exists(indexPath)) return;
  Base::DidSelectItem(cell, indexPath);
  onFriendSelected.Raise(GetValue(indexPath));
}

Engine::Vector2 FriendSuggestedListCollectionView::SizeForItemAtIndexPath(const IndexPath& indexPath) {
  // The width stays 0 until both the content transform and a layout exist; the height depends only
  // on whether the path is a row or a header.
  float width = 0;
  if (Engine::RectTransform* content = contentTransform.get(); content && layout()) width = layout()->GetDesiredInsetSize(*content);
  const bool item = indexPath.type == UICollectionViewCellType::Cell;
  return {width, item ? Startup::OrvexSettings::defaultCellHeight : Startup::OrvexSettings::defaultHeaderHeight};
}

namespace {
// A null row or a row without a user matches no id, not even 0.
bool OfUser(const FriendSuggestionViewModelPtr& row, std::int64_t userId) { return row && row->user && row->user->id == userId; }
}  // namespace

// Works on copies of the section lists, so the lists now in use stay as they are until
// UpdateDataSource receives the new set. A null list becomes an empty one and emptied sections
// stay. The rows keep their ranks: removing rank 2 from 1, 2, 3 leaves 1 and 3 until the next
// load.
void FriendSuggestedListCollectionView::RemoveSuggestion(std::int64_t friendUserId) {
  auto sections = std::make_shared<DataSource>();
  for (const auto& [key, rows] : *_dataSource) {
    auto copy = std::make_shared<ItemList>(rows ? *rows : ItemList{});
    std::erase_if(*copy, [&](const FriendSuggestionViewModelPtr& row) { return OfUser(row, friendUserId); });
    sections->Add(key, copy);
  }
  UpdateDataSource(sections);
}

std::vector<IndexPath> FriendSuggestedListCollectionView::RowsOfUser(std::int64_t friendUserId) const {
  std::vector<IndexPath> paths;
  std::int32_t position = 0;
  for (const auto& [key, rows] : *_dataSource) {
    if (rows)
      for (std::size_t i = 0; i < rows->size(); ++i)
        if (OfUser((*rows)[i], friendUserId)) {
          // One path per section is enough, so the scan moves on to the next section. For sections
          // {5, 7}, null and {7}, user 7 gives section 0 row 1 and section 2 row 0.
          paths.push_back(IndexPath{.section = position, .row = static_cast<std::int32_t>(i), .index = 0, .type = UICollectionViewCellType::Cell});
          break;
        }
    // Counts null sections too, so the position stays equal to the section's place in the data
    // source.
    ++position;
  }
  return paths;
}

void FriendSuggestedListCollectionView::ReloadSuggestion(std::int64_t friendUserId) {
  // The paths are collected in full before the first reload, so reloading does not disturb the
  // search.
  for (const auto& path : RowsOfUser(friendUserId)) ReloadItem(path);
}

// ---- View and controller ------------------------------------------------------------------------

void FriendSuggestedListView::DidLoadData(FriendSuggestionSections models) {
  auto* list = collectionView.get();
  if (!list) return;
  auto sections = std::make_shared<FriendSuggestedListCollectionView::DataSource>();
  // Each list is copied into a shared one, the form the data source holds; empty sections are
  // added as well.
  for (const auto& [identifier, rows] : models) sections->Add(identifier, std::make_shared<FriendSuggestionViewModelList>(rows));
  list->SetDataSource(sections);
}
void FriendSuggestedListView::DidCreateRequest(std::int64_t friendUserId) {
  // Removes the user from all sections at once, as several providers may suggest the same person.
  if (auto* list = collectionView.get()) list->RemoveSuggestion(friendUserId);
}
void FriendSuggestedListView::DidFailToCreateRequest(std::int64_t friendUserId) {
  // The rows stay, since the request was not made; reloading them is how the button leaves its
  // progress state.
  if (auto* list = collectionView.get()) list->ReloadSuggestion(friendUserId);
}
void FriendSuggestedListView::DidLoadFriendData(std::int32_t friendCount, std::int32_t sentRequestCount) {
  auto* list = collectionView.get();
  if (!list) return;
  list->SetCurrentFriendCount(friendCount);
  list->SetCurrentSentRequestCount(sentRequestCount);
}
void FriendSuggestedListView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  if (auto* list = collectionView.get()) list->ShowEmptyState();
}
void FriendSuggestedListView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  if (auto* list = collectionView.get()) list->ShowEmptyState();
}

void FriendSuggestedListViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (!_presenter) return;
  // The first load starts here; later ones come from the presenter's message handlers.
  _loading = _presenter->LoadDataAsync();
  _loading.Forget();
}

void FriendSuggestedListViewController::AddListeners() {
  Base::AddListeners();
  auto* list = view ? view->collectionView.get() : nullptr;
  // One token guards both subscriptions because they are added together, so a repeated call adds
  // nothing.
  if (!list || _selectedToken) return;
  _selectedToken = list->onFriendSelected.Add([this](FriendSuggestionViewModelPtr row) {
    // A row without a franchise still opens the comparison, with 0 as the other id.
    if (_presenter && row) _presenter->OpenFranchiseCompare(row->franchise ? row->franchise->id : 0);
  });
  _createToken = list->onFriendCreateRequest.Add([this](FriendSuggestionViewModelPtr row) {
    if (_presenter && row && row->user) _presenter->AddFriendAsync(row->user->id).Forget();
  });
}

void FriendSuggestedListViewController::RemoveListeners() {
  Base::RemoveListeners();
  if (auto* list = view ? view->collectionView.get() : nullptr) {
    if (_selectedToken) list->onFriendSelected.Remove(*_selectedToken);
    if (_createToken) list->onFriendCreateRequest.Remove(*_createToken);
  }
  // The tokens are cleared even when the list is gone, otherwise the guard in AddListeners would
  // block a later subscription.
  _selectedToken.reset();
  _createToken.reset();
}

}  // namespace VNT::Friends
