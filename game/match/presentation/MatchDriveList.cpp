/*
 * Loads a match's drives and shows them as a list that folds by quarter and by drive. The
 * controller starts the presenter once, the presenter maps and filters the drives, and the view
 * groups them by quarter for the collection view. The collection view keeps those groups and two
 * sets of expanded keys, and derives its visible rows from them. A tap only changes a set and
 * rebuilds the rows, so nothing is loaded again.
 */
#include "game/match/presentation/MatchDriveList.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "framework/core/foundation/ValueOr.h"

namespace Orvex::CollectionView {
// These explicit instantiations generate the template members for this key and row type in this
// unit. They must stand in a namespace that encloses the templates.
template class UICollectionView<std::int32_t, VNT::Match::MatchDriveRow>;
template class internal::StatusCollectionView<std::int32_t, VNT::Match::MatchDriveRow>;
template class BaseCollectionView<std::int32_t, VNT::Match::MatchDriveRow>;
}  // namespace Orvex::CollectionView

namespace VNT::Match {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using Type = MatchDriveCollectionViewCellType;

// ---- Presenter ----------------------------------------------------------------------------------

Engine::Task<void> MatchDriveListPresenter::LoadDataAsync(MatchViewModelPtr match, std::int32_t tillQuarter) {
  // Keeps the presenter alive across the await below, because both callbacks capture a bare this.
  auto keepAlive = Self();
  if (!match) co_return;
  auto playsTask = _matchPlayGetAllAction->ProcessAsync(match->matchId);
  auto playersTask = _userPlayerGetAllInMatchAction->ProcessAsync(match->matchId);
  // Named, not written inside co_await: gcc 12 destroys a closure temporary there twice.
  auto onLoaded = [this, match, tillQuarter](const Modes::MatchPlayList& plays, const Players::UserPlayerList& players) {
    // The view is looked up when the data arrives, not before, since it may be gone by then.
    auto view = _view();
    if (!view) return;
    const auto drives = _driveMapper->MapMany(*match, plays ? *plays : std::vector<Modes::MatchPlayPtr>{}, players);
    std::vector<MatchDriveViewModelPtr> kept;
    // A tillQuarter of 0 keeps every drive; 2 keeps quarters 1 and 2 and drops quarter 3.
    for (const auto& drive : drives)
      if (drive && (tillQuarter == 0 || drive->quarterNumber <= tillQuarter)) kept.push_back(drive);
    view->DidLoadData(std::move(kept));
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(playsTask, playersTask, onLoaded, onFailed);
}

// ---- Cells --------------------------------------------------------------------------------------

std::int32_t MatchDriveListHeader::TextIndexOf(std::int32_t quarter, std::size_t count) {
  // The count is capped so that the final index fits 32 bits, and the 64-bit arithmetic lets the
  // subtraction below work for any quarter.
  const auto texts = static_cast<std::int64_t>(std::min<std::size_t>(count, INT32_MAX));
  // Quarters count from 1 and later ones reuse the last text: with four texts, quarter 2 gives
  // index 1 and quarter 5 gives index 3.
  const auto i = std::min<std::int64_t>(quarter, texts) - 1;
  return i < 0 ? -1 : static_cast<std::int32_t>(i);  // no texts, or quarter 0: there is no entry to show
}

std::string MatchDriveListHeader::TitleOf(std::int32_t quarter) const {
  const auto i = TextIndexOf(quarter, _quarterTexts.size());
  if (i < 0) return {};
  return _quarterTexts[static_cast<std::size_t>(i)].GetLocalizedString();
}

void MatchDriveListHeader::Configure(MatchDriveRow model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  if (auto* view = _matchDriveBindableView.get()) view->Bind(model.drive);
  // A header without a drive asks for quarter 0, which yields an empty title.
  if (auto* title = _titleTextView.get()) title->SetText(TitleOf(model.drive ? model.drive->quarterNumber : 0));
  if (auto* indicator = _expandedIndicatorImageView.get()) {
    // Negating both x and y turns the indicator by half a circle when the quarter is closed, so
    // one image serves both states.
    const float scale = model.expanded ? 1.0f : -1.0f;
    indicator->rectTransform().SetLocalScale({scale, scale, scale});
  }
}

void MatchDriveListHeader::SetFranchises(const std::shared_ptr<Account::FranchiseViewModel>& home,
                                         const std::shared_ptr<Account::FranchiseViewModel>& away) {
  if (auto* view = _homeFranchiseBindableView.get()) view->Bind(home);
  if (auto* view = _awayFranchiseBindableView.get()) view->Bind(away);
}

void MatchDriveListCell::Configure(MatchDriveRow model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  if (auto* view = _matchDriveBindableView.get()) view->Bind(model.drive);
  if (auto* view = _matchPlayBindableView.get()) view->Bind(model.play);
  // Null is bound when the row has no play, so a reused cell's view is still told of the change.
  if (auto* view = _franchiseDriveBindableView.get()) view->Bind(model.play ? model.play->possessingFranchise : nullptr);
  if (auto* view = _userDriveBindableView.get()) view->Bind(model.play ? model.play->possessingUser : nullptr);
  if (auto* indicator = _expandedIndicatorImageView.get()) indicator->SetSprite(model.expanded ? _shrinkSprite : _expandSprite);
}

void MatchDrivePlayListCell::Configure(MatchDriveRow model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  if (auto* view = _matchPlayBindableView.get()) view->Bind(model.play);
  if (auto* view = _franchiseDriveBindableView.get()) view->Bind(model.play ? model.play->possessingFranchise : nullptr);
}

// ---- Collection view ----------------------------------------------------------------------------

void MatchDriveListCollectionView::ExpandListElement(std::int32_t key, std::set<std::int32_t>& set) {
  // Toggles the key: erase returns 0 when it was absent, and only then is it inserted.
  if (!set.erase(key)) set.insert(key);
}

// Only stores the franchises; headers receive them when their cells are requested. Call it before
// SetDataSource so that the first headers have them.
void MatchDriveListCollectionView::SetFranchises(std::shared_ptr<Account::FranchiseViewModel> homeFranchise,
                                                 std::shared_ptr<Account::FranchiseViewModel> awayFranchise) {
  _homeFranchise = std::move(homeFranchise);
  _awayFranchise = std::move(awayFranchise);
}

// The expanded sets are left alone, so quarters and drives with the same keys stay open when new
// data comes in.
void MatchDriveListCollectionView::SetDataSource(Quarters quarters) {
  _originalDataSource = std::move(quarters);
  Rebuild();
}

// Flattens each quarter into one section. An open quarter with two drives, the first open with
// three plays, gives six rows: header, drive, three plays, drive. Closed, it gives the header
// alone.
void MatchDriveListCollectionView::Rebuild() {
  auto rows = std::make_shared<DataSource>();
  for (const auto& [quarter, drives] : _originalDataSource) {
    auto list = std::make_shared<ItemList>();
    const bool quarterOpen = _expandedQuarters.contains(quarter);
    // The header stands for the quarter's last drive. The empty check is needed because back() on
    // an empty vector is undefined.
    list->push_back({drives.empty() ? nullptr : drives.back(), nullptr, Type::Quarter, quarterOpen});
    if (quarterOpen) {
      for (const auto& drive : drives) {
        if (!drive) continue;
        // The key is the drive number without its quarter, so numbers must be unique across the
        // match. Closing a quarter does not clear it, so its open drives reappear open.
        const bool driveOpen = _expandedDrives.contains(drive->drive);
        list->push_back({drive, drive->primaryPlay, Type::Drive, driveOpen});
        if (driveOpen)
          for (const auto& play : drive->plays) list->push_back({drive, play, Type::Play, true});
      }
    }
    rows->Add(quarter, std::move(list));
  }
  _rows = rows;
  Base::SetDataSource(_rows);
}

std::shared_ptr<MatchDriveListCollectionView::Cell> MatchDriveListCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  const auto row = GetValue(indexPath);
  switch (row.type) {
    case Type::Quarter: {
      auto header = Dequeue<MatchDriveListHeader>(indexPath);
      if (header) {
        header->Configure(row, indexPath, _shouldAnimateAppearingCells());
        header->SetFranchises(_homeFranchise, _awayFranchise);
      }
      return header;
    }
    case Type::Drive: {
      auto cell = Dequeue<MatchDriveListCell>(indexPath);
      if (cell) cell->Configure(row, indexPath, _shouldAnimateAppearingCells());
      return cell;
    }
    // Play rows leave the switch for the shared code below, which gives every path a return value.
    case Type::Play: break;
  }
  auto cell = Dequeue<MatchDrivePlayListCell>(indexPath);
  if (cell) cell->Configure(row, indexPath, _shouldAnimateAppearingCells());
  return cell;
}

Engine::Vector2 MatchDriveListCollectionView::SizeForItemAtIndexPath(const IndexPath& indexPath) {
  const auto* content = contentTransform.get();
  // Without a layout or content transform the width falls back to 0, while the height still
  // follows the row type.
  const float width = _layout && content ? _layout->GetDesiredInsetSize(*content) : 0.0f;
  const auto row = GetValue(indexPath);
  switch (row.type) {
    case Type::Drive: return {width, _cellHeight};
    case Type::Quarter: return {width, _headerHeight};
    case Type::Play: break;
  }
  return {width, row.play && row.play->HasPenalty() ? _smallCellHeightWithPenalty : _smallCellHeight};
}

void MatchDriveListCollectionView::Select(const IndexPath& indexPath) {
  // Existence is checked before GetValue, so a tap on a path that has no row is ignored.
  if (indexPath.type != UICollectionViewCellType::Cell || !Exists(indexPath)) return;
  const auto row = GetValue(indexPath);
  switch (row.type) {
    case Type::Quarter:
      // The section's own quarter: quarters need not run 1, 2, 3 (a limited or gapped list).
      ExpandListElement(_sections.at(static_cast<std::size_t>(indexPath.section)), _expandedQuarters);
      break;
    case Type::Drive:
    case Type::Play:
      // Only the row showing the drive's primary play toggles it. That is the drive row, or the
      // same play among the expanded ones; other plays return without a rebuild, and a drive
      // lacking a primary play cannot be opened.
      if (!row.drive || !row.play || row.play != row.drive->primaryPlay) return;
      ExpandListElement(row.drive->drive, _expandedDrives);
      break;
  }
  Rebuild();
}

void MatchDriveListCollectionView::DidSelectItem(Cell& cell, const IndexPath& indexPath) {
  Base::DidSelectItem(cell, indexPath);
  Select(indexPath);
}

// ---- View and controller ------------------------------------------------------------------------

void MatchDriveListView::DidLoadData(std::vector<MatchDriveViewModelPtr> models) {
  MatchDriveListCollectionView::Quarters quarters;
  // Quarters keep the order in which they first occur, and drives keep theirs within a quarter.
  // Drives from quarters 1, 2, 1 become quarter 1 with two drives, then quarter 2 with one.
  for (const auto& drive : models) {
    if (!drive) continue;
    const std::int32_t quarter = drive->primaryPlay ? drive->primaryPlay->quarterNumber : drive->quarterNumber;
    auto entry = std::find_if(quarters.begin(), quarters.end(), [&](const auto& q) { return q.first == quarter; });
    // The iterator must be taken from insert, because growing the vector invalidates the old one.
    if (entry == quarters.end()) entry = quarters.insert(quarters.end(), {quarter, {}});
    entry->second.push_back(drive);
  }
  if (auto* list = collectionView.get()) list->SetDataSource(std::move(quarters));
}

void MatchDriveListView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  if (auto* list = collectionView.get()) list->ShowEmptyState();
}

void MatchDriveListViewController::ViewDidAppear(bool animated) {
  Base::ViewDidAppear(animated);
  if (_loaded) return;
  // Set before loading, so later appearances start no second load, even if the first failed or
  // found no match.
  _loaded = true;
  auto match = Orvex::Core::ValueOr<MatchViewModelPtr>(context(), "match", nullptr);
  // Must come before the load, both for the headers and because match is moved away below.
  if (view && match)
    if (auto* list = view->collectionView.get()) list->SetFranchises(match->homeFranchise, match->awayFranchise);
  // Nothing awaits the task; its outcome reaches the view through DidLoadData or
  // DidFailToLoadData.
  if (_presenter) _presenter->LoadDataAsync(std::move(match), _tillQuarter).Forget();
}

}  // namespace VNT::Match
