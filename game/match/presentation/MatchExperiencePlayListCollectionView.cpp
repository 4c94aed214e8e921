/*
 * Groups plays by quarter in one data source and turns that source into header and item cells.
 * Adding and showing are separate steps: appending touches only the lists, while showing hands the
 * same data source object to the base view again and then scrolls. Cell requests read it back by
 * index path, a header getting its section's quarter number and an item getting its play. Spare
 * quarter lists made with the view are used up as new quarters appear.
 */
#include "game/match/presentation/MatchExperiencePlayListCollectionView.h"

#include <algorithm>

#include "startup/OrvexSettings.h"

namespace Orvex::CollectionView {
// The header declares these three instantiations extern, so their code is generated here and other
// users of the header link to it.
template class UICollectionView<std::int32_t, VNT::Match::MatchPlayViewModelPtr>;
template class internal::StatusCollectionView<std::int32_t, VNT::Match::MatchPlayViewModelPtr>;
template class BaseCollectionView<std::int32_t, VNT::Match::MatchPlayViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Match {

namespace {
// A starting capacity, not a limit: a 65th play in one quarter is still added, at the cost of a
// reallocation.
constexpr std::size_t kQuarterPlaysReserved = 64;

// Room for a quarter's plays (about 40 in a game), so a play's end does not regrow the list.
std::shared_ptr<MatchExperiencePlayListCollectionView::ItemList> MakeQuarterList() {
  auto quarter = std::make_shared<MatchExperiencePlayListCollectionView::ItemList>();
  quarter->reserve(kQuarterPlaysReserved);
  return quarter;
}
}  // namespace

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;

Orvex::UI::StyleBootstrap::State MatchExperiencePlayListCollectionViewCell::StateOf(const Orvex::CollectionView::IndexPath& indexPath) {
  return indexPath.row % 2 == 1 ? Orvex::UI::StyleBootstrap::State::Highlighted : Orvex::UI::StyleBootstrap::State::Default;
}

// A null model still reaches the franchise and user views, as a null bind, so the call for an
// empty row does not skip them.
void MatchExperiencePlayListCollectionViewCell::Configure(MatchPlayViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  if (_matchPlayBindableView) _matchPlayBindableView->Bind(model);
  if (_franchiseBindableView) _franchiseBindableView->Bind(model ? model->possessingFranchise : nullptr);
  if (_userBindableView) _userBindableView->Bind(model ? model->possessingUser : nullptr);
  ApplyStyles(StateOf(indexPath));
}

std::string MatchExperiencePlayListCollectionViewHeader::TitleOf(std::int32_t quarter) const {
  // Without texts there is nothing to index (the entry −1 does not exist).
  if (_quarterTexts.empty()) return {};
  // With 5 texts, quarter 7 gives min(4, 7) = 4, the last entry. With 6 texts, quarter 5 gives 5,
  // which the next return turns into "Overtime" without reading entry 5. A negative quarter gives
  // "".
  const std::int32_t i = std::min(static_cast<std::int32_t>(_quarterTexts.size()) - 1, quarter);
  if (i < 0) return {};
  return i <= 4 ? _quarterTexts[static_cast<std::size_t>(i)].GetLocalizedString() : std::string("Overtime");
}

void MatchExperiencePlayListCollectionViewHeader::Configure(std::int32_t model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  if (auto* title = _titleTextView.get()) title->SetText(TitleOf(model));
}

// A null play returns before the refresh, so it causes no scroll either.
void MatchExperiencePlayListCollectionView::AddPlay(const MatchPlayViewModelPtr& play, bool animated) {
  if (!play) return;
  AppendPlay(play);
  ShowPlays(animated);
}

void MatchExperiencePlayListCollectionView::AppendPlay(const MatchPlayViewModelPtr& play) {
  if (!play) return;
  if (const auto* list = _plays->Find(play->quarterNumber)) {
    (*list)->push_back(play);
  } else {
    ItemListPtr quarter;
    // Spare lists are taken from the back until none are left; with five made up front, the sixth
    // distinct quarter number is the first to need a new one.
    if (!_quarterLists.empty()) {
      quarter = std::move(_quarterLists.back());
      _quarterLists.pop_back();
    } else {
      quarter = MakeQuarterList();
    }
    // The play goes in before the list is moved into the data source, because `quarter` is empty
    // after the move.
    quarter->push_back(play);
    _plays->Add(play->quarterNumber, std::move(quarter));
  }
}

std::shared_ptr<MatchExperiencePlayListCollectionView::DataSource> MatchExperiencePlayListCollectionView::MakePlays() {
  auto plays = std::make_shared<DataSource>();
  plays->Reserve(kQuartersReserved);
  return plays;
}

std::vector<MatchExperiencePlayListCollectionView::ItemListPtr> MatchExperiencePlayListCollectionView::MakeQuarterLists() {
  std::vector<ItemListPtr> lists;
  lists.reserve(kQuartersReserved);
  // Each pass makes its own list. Filling the vector with copies of one pointer would make the
  // quarters share their plays.
  for (std::size_t i = 0; i < kQuartersReserved; ++i) lists.push_back(MakeQuarterList());
  return lists;
}

void MatchExperiencePlayListCollectionView::ShowPlays(bool animated) {
  // The data is set before the scroll, so the end scrolled to takes in the plays just appended.
  SetDataSource(_plays);
  ScrollToEnd(animated);
}

std::shared_ptr<MatchExperiencePlayListCollectionView::Cell> MatchExperiencePlayListCollectionView::GetCellForIndexPath(
    const IndexPath& indexPath) {
  if (indexPath.type == UICollectionViewCellType::Header) {
    auto header = Dequeue<MatchExperiencePlayListCollectionViewHeader>(indexPath);
    // The section index is a position, not a quarter number; `_sections` translates it into the
    // quarter the title needs.
    if (header) header->Configure(_sections.at(static_cast<std::size_t>(indexPath.section)), indexPath, _shouldAnimateAppearingCells());
    return header;
  }
  auto cell = Dequeue<MatchExperiencePlayListCollectionViewCell>(indexPath);
  if (cell) cell->Configure(GetValue(indexPath), indexPath, _shouldAnimateAppearingCells());
  return cell;
}

Engine::Vector2 MatchExperiencePlayListCollectionView::SizeForItemAtIndexPath(const IndexPath& indexPath) {
  const auto* content = contentTransform.get();
  // Without a layout or content transform the width is 0, while the height still follows the cell
  // type.
  const float width = _layout && content ? _layout->GetDesiredInsetSize(*content) : 0.0f;
  if (indexPath.type == UICollectionViewCellType::Cell) return {width, _cellHeight};
  return {width, Startup::OrvexSettings::defaultHeaderHeight};
}

}  // namespace VNT::Match
