/*
 * Builds the rows of two roster displays: the full roster, split into sections by position and
 * filtered by tab, and the depth chart of a single position. A view's DidLoadData wraps the
 * presenter's players in a data source and gives it to its list, which dequeues and configures a
 * cell for an index path. In the full roster a cell's move buttons call back into the list, which
 * moves the row and sets its dirty flag.
 */
#include "game/players/screens/roster/RosterViews.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/Log.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/players/presentation/tabbar/VNTUIConstants.h"
#include "startup/OrvexSettings.h"

namespace Orvex::CollectionView {
// An explicit instantiation has to stand in a namespace enclosing its template, which is why these
// sit outside VNT::Players.
template class UICollectionView<VNT::Players::Player::Position, VNT::Players::UserPlayerViewModelPtr>;
template class internal::StatusCollectionView<VNT::Players::Player::Position, VNT::Players::UserPlayerViewModelPtr>;
template class BaseCollectionView<VNT::Players::Player::Position, VNT::Players::UserPlayerViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Players {

namespace CanvasGroups = Orvex::UI::CanvasGroupExtensions;
using Orvex::CollectionView::UICollectionViewCellType;
using Orvex::UI::StyleBootstrap;

namespace {
constexpr float kAutoOrderFadeDelay = 0.25f;

std::string Formatted(const Engine::LocalizedString& format, std::int64_t value) {
  const std::array<Engine::FormatArg, 1> arguments{value};
  return format.GetLocalizedString(arguments);
}

void SetText(const Engine::ComponentRef<Orvex::UI::UITextView>& ref, const std::string& text) {
  if (auto* view = ref.get()) view->SetText(text);
}

// The button is made transparent, and interaction is switched off with it so that an unseen button
// cannot be pressed. Both values are written in either case because a reused cell may carry the
// previous row's state.
void ShowMoveButton(const Engine::ComponentRef<Orvex::UI::UIButton>& button, const Engine::ComponentRef<Engine::CanvasGroup>& group,
                    bool canMove) {
  if (auto* canvas = group.get()) canvas->SetAlpha(canMove ? 1.0f : 0.0f);
  if (auto* control = button.get()) control->SetInteractable(canMove);
}

float RowWidth(const std::shared_ptr<Orvex::CollectionView::UICollectionViewLayout>& layout, const Engine::RectTransform* content) {
  return layout && content ? layout->GetDesiredInsetSize(*content) : 0.0f;
}
}  // namespace

// ---- rows -------------------------------------------------------------------------------------

void RosterCollectionViewHeader::Configure(Player::Position position, std::int32_t starters, RosterPath indexPath, bool shouldAnimate) {
  BaseCollectionViewCell::Configure(position, indexPath, shouldAnimate);
  if (_positionCollection)
    SetText(_positionTitleTextView, _positionCollection->GetPositionLocalization(position, PlayerLocalizationType::Title).GetLocalizedString());
  const std::array<std::pair<const Engine::ComponentRef<Orvex::UI::UITextView>*, PlayerLocalizedRatingTitleCollection*>, 3> stats{{
      {&_stat1LocalizeStringEvent, _rating1Titles.get()},
      {&_stat2LocalizeStringEvent, _rating2Titles.get()},
      {&_stat3LocalizeStringEvent, _rating3Titles.get()},
  }};
  for (const auto& [text, titles] : stats)
    if (titles) SetText(*text, titles->GetLocalization(position, PlayerLocalizationType::Abbreviation).GetLocalizedString());
  SetText(_startersTextView, Formatted(_startersFormat, starters));
}

void RosterCollectionViewCell::Configure(UserPlayerViewModelPtr player, bool isStarter, RosterPath indexPath, bool canMoveUp,
                                         bool canMoveDown, RosterMove onMoveUp, RosterMove onMoveDown, bool shouldAnimate) {
  BaseCollectionViewCell::Configure(player, indexPath, shouldAnimate);
  // Replaced on every call, because a reused cell would otherwise keep the callbacks of the row it
  // showed before.
  _onMoveUp = std::move(onMoveUp);
  _onMoveDown = std::move(onMoveDown);
  if (auto* card = _bindableView.get()) card->Bind(player);
  ApplyStyles(isStarter ? StyleBootstrap::State::Highlighted : StyleBootstrap::State::Default);
  // Rows count from 0 and ranks from 1, so row 0 shows 1.
  SetText(_rankTextView, Formatted(_rankFormat, static_cast<std::int64_t>(indexPath.row) + 1));
  ShowMoveButton(_upButton, _upCanvasGroup, canMoveUp);
  ShowMoveButton(_downButton, _downCanvasGroup, canMoveDown);
}

// The click handlers are added once per cell and read the callbacks, model and path at the moment
// of the click, so configuring the cell again needs no new subscription.
void RosterCollectionViewCell::Awake() {
  BaseCollectionViewCell::Awake();
  if (auto* up = _upButton.get())
    _upToken = up->onClick.Add([this] {
      if (_onMoveUp) _onMoveUp(_model, _indexPath);
    });
  if (auto* down = _downButton.get())
    _downToken = down->onClick.Add([this] {
      if (_onMoveDown) _onMoveDown(_model, _indexPath);
    });
}

void RosterCollectionViewCell::OnDestroy() {
  if (auto* up = _upButton.get()) up->onClick.Remove(_upToken);
  if (auto* down = _downButton.get()) down->onClick.Remove(_downToken);
  BaseCollectionViewCell::OnDestroy();
}

void RosterContextCollectionViewCell::Configure(UserPlayerViewModelPtr player, bool isStarter, RosterPath indexPath, bool shouldAnimate) {
  BaseCollectionViewCell::Configure(player, indexPath, shouldAnimate);
  ApplyStyles(isStarter ? StyleBootstrap::State::Highlighted : StyleBootstrap::State::Default);
  SetText(_rankTextView, Formatted(_rankFormat, static_cast<std::int64_t>(indexPath.row) + 1));
  if (auto* card = _bindableView.get()) card->Bind(player);
}

// ---- roster list ------------------------------------------------------------------------------

void RosterCollectionView::Awake() {
  Base::Awake();
  _hasAutomaticReloadDataOnSetDataSource = false;
}

// The insert reports true only the first time a position is added, so the warning appears once per
// position although this runs for the header and for each row.
std::int32_t RosterCollectionView::StarterLimit(Player::Position position) {
  if (const auto found = _starters.find(position); found != _starters.end()) return found->second;
  // The host sets a limit for every position it shows; one it forgot has no starters.
  if (_reportedWithoutLimit.insert(position).second)
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::General,
                              "No starter limit for the position " + std::to_string(static_cast<int>(position)) + ": no starters shown.",
                              this);
  return 0;
}

std::shared_ptr<RosterCollectionView::Cell> RosterCollectionView::GetCellForIndexPath(const RosterPath& indexPath) {
  const Player::Position position = _sections.at(static_cast<std::size_t>(indexPath.section));
  if (indexPath.type == UICollectionViewCellType::Header) {
    auto header = Dequeue<RosterCollectionViewHeader>(indexPath);
    if (header) header->Configure(position, StarterLimit(position), indexPath, _shouldAnimateAppearingCells());
    return header;
  }
  auto cell = Dequeue<RosterCollectionViewCell>(indexPath);
  if (!cell) return cell;
  // The row count tells which row is last. With 3 rows and a limit of 2, rows 0 and 1 are
  // highlighted, row 0 cannot move up and row 2 cannot move down.
  const std::int32_t rows = RowCountOfSection(indexPath.section);
  cell->Configure(
      GetValue(indexPath), indexPath.row < StarterLimit(position), indexPath, indexPath.row > 0, indexPath.row < rows - 1,
      [this](UserPlayerViewModelPtr player, RosterPath path) { MoveUp(std::move(player), path); },
      [this](UserPlayerViewModelPtr player, RosterPath path) { MoveDown(std::move(player), path); }, _shouldAnimateAppearingCells());
  return cell;
}

Engine::Vector2 RosterCollectionView::SizeForItemAtIndexPath(const RosterPath& indexPath) {
  const float width = RowWidth(_layout, contentTransform.get());
  const bool item = indexPath.type == UICollectionViewCellType::Cell;
  return {width, item ? Startup::OrvexSettings::defaultCellHeight : Startup::OrvexSettings::defaultHeaderHeight};
}

void RosterCollectionView::DidSelectItem(Cell& cell, const RosterPath& indexPath) {
  Base::DidSelectItem(cell, indexPath);
  if (indexPath.type != UICollectionViewCellType::Cell || !Exists(indexPath)) return;
  onPlayerSelected.Raise(GetValue(indexPath));
}

// The callers pass a neighbouring row, so the move acts as a swap: in A, B, C, moving row 1 up
// targets row 0 and gives B, A, C. The type is forced to Cell so that both paths name a player
// row. If either path fails the Exists check, for example a target of −1 from row 0, nothing moves
// and the dirty flag stays as it was.
void RosterCollectionView::Swap(const RosterPath& indexPath, std::int32_t targetRow) {
  RosterPath from = indexPath;
  from.type = UICollectionViewCellType::Cell;
  RosterPath to = from;
  to.row = targetRow;
  if (!Exists(from) || !Exists(to)) return;
  UpdateDataSource([from, to](UICollectionViewBatchingChangeTracker& changes) { changes.Move(from, to); }, {}, true);
  _isDirty = true;
}

void RosterCollectionView::MoveUp(UserPlayerViewModelPtr, RosterPath indexPath) { Swap(indexPath, indexPath.row - 1); }
void RosterCollectionView::MoveDown(UserPlayerViewModelPtr, RosterPath indexPath) { Swap(indexPath, indexPath.row + 1); }

// Sorts each list in place by falling rating; equal ratings keep their order, so 80, 92, 80
// becomes 92 followed by the two 80s as they stood. A data source must have been set before this
// is called. The dirty flag is set even when nothing changed places.
void RosterCollectionView::AutoOrder() {
  for (const auto& [position, list] : *_initialDatasource) {
    if (!list) continue;
    std::stable_sort(list->begin(), list->end(), [](const UserPlayerViewModelPtr& a, const UserPlayerViewModelPtr& b) {
      return a->primaryRating() > b->primaryRating();
    });
  }
  auto* content = _contentCanvasGroup.get();
  // The content is disabled before the reload and enabled again only after it, with a delayed
  // fade, so the rows change places while hidden.
  if (content) CanvasGroups::DisableCanvasGroup(*content, false);
  ReloadData(true);
  if (content)
    CanvasGroups::EnableCanvasGroup(*content, true, CanvasGroups::kDefaultDuration, CanvasGroups::kDefaultEase, kAutoOrderFadeDelay);
  _isDirty = true;
}

// ---- roster view ------------------------------------------------------------------------------

void RosterView::Awake() {
  BaseViewControllerView::Awake();
  // This is a single assigned callback, not a list of subscribers, and it captures this; OnDestroy
  // clears it so that the bar cannot call a destroyed view.
  if (auto* bar = _tabBar.get()) bar->onTabSelected = [this](int index) { HandleTabSelected(index); };
}

void RosterView::OnDestroy() {
  if (auto* bar = _tabBar.get()) bar->onTabSelected = nullptr;
  BaseViewControllerView::OnDestroy();
}

// Each position's players are copied into their own shared vector, which the list can then
// reorder. Without a list nothing happens, and the tab bar is not filled either.
void RosterView::DidLoadData(RosterByPosition roster) {
  RosterCollectionView* list = _collectionView.get();
  if (list == nullptr) return;
  auto data = std::make_shared<RosterCollectionView::DataSource>();
  for (const auto& [position, players] : roster)
    data->Add(position, std::make_shared<std::vector<UserPlayerViewModelPtr>>(players));
  // Must come before the tab is selected, because HandleTabSelected ignores a selection while the
  // data source is empty.
  list->SetDataSource(data);
  auto* bar = _tabBar.get();
  if (bar == nullptr) return;
  // Applies the tab remembered in _tab, which SetPlatoon may have chosen before the load.
  bar->SetSelectedTab(static_cast<int>(_tab), true);
  UI::PlatoonTabBarView::Grouped grouped;
  for (const auto& [position, players] : list->GetDataSource()) grouped.emplace_back(position, players ? *players : std::vector<UserPlayerViewModelPtr>{});
  bar->SetPlayers(grouped);
  bar->Configure();
}

void RosterView::HandleTabSelected(int index) {
  RosterCollectionView* list = _collectionView.get();
  if (list == nullptr || list->GetDataSource().Count() == 0) return;
  if (auto* scroll = list->scrollView.get()) {
    scroll->SetEnabled(false);
    scroll->SetVerticalNormalizedPosition(1);
    scroll->SetEnabled(true);
  }
  // Checked here because SetFilter throws for any other index, while a selection outside the three
  // tabs should only reset the scrolling.
  if (index >= 0 && index <= 2) SetFilter(index);
}

void RosterView::SetFilter(std::int32_t tab) {
  if (tab < 0 || tab > 2) throw Engine::ArgumentOutOfRangeException("tab", std::to_string(tab));
  _tab = static_cast<Tab>(tab);
  // Platoon values lie one above tab values, so tab 0 is platoon 1 and tab 2 is platoon 3;
  // SetPlatoon applies the reverse.
  const auto platoon = static_cast<Platoon>(tab + 1);
  const auto& table = UI::VNTUIConstants::positions();
  std::vector<Player::Position> keys;
  if (const auto found = table.find(platoon); found != table.end()) keys = found->second;
  if (RosterCollectionView* list = _collectionView.get()) list->SetActiveSections(keys);
}

// Only stores the tab and filters nothing itself; DidLoadData later hands the stored tab to the
// bar. Any other platoon throws and leaves _tab unchanged.
void RosterView::SetPlatoon(Platoon platoon) {
  switch (platoon) {
    case Platoon::Offense:
    case Platoon::Defense:
    case Platoon::Special:
      _tab = static_cast<Tab>(static_cast<std::int32_t>(platoon) - 1);
      return;
    default:
      throw Engine::ArgumentException("No tab shows the platoon " + std::to_string(static_cast<int>(platoon)) + ".", "platoon");
  }
}

void RosterView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  if (RosterCollectionView* list = _collectionView.get()) list->ShowEmptyState();
}

// ---- roster context ---------------------------------------------------------------------------

std::shared_ptr<RosterContextCollectionView::Cell> RosterContextCollectionView::GetCellForIndexPath(const RosterPath& indexPath) {
  auto cell = Dequeue<RosterContextCollectionViewCell>(indexPath);
  if (cell) cell->Configure(GetValue(indexPath), indexPath.row < _starters, indexPath, _shouldAnimateAppearingCells());
  return cell;
}

Engine::Vector2 RosterContextCollectionView::SizeForItemAtIndexPath(const RosterPath&) {
  return {RowWidth(_layout, contentTransform.get()), Startup::OrvexSettings::defaultCellHeight};
}

// This card stands outside the list and has no row of its own, so it gets the empty path and is
// never highlighted as a starter.
void RosterContextView::SetPlayer(UserPlayerViewModelPtr userPlayer) {
  if (auto* cell = _playerCell.get()) cell->Configure(std::move(userPlayer), false, RosterPath::empty, false);
}

// userPlayer must not be null; RosterContextPresenter fails the load earlier when there is none.
// The header is filled and enabled here because its starter count arrives with this call.
void RosterContextView::DidLoadData(UserPlayerViewModelPtr userPlayer, std::vector<UserPlayerViewModelPtr> lineupPlayers,
                                    std::int32_t starterLimits) {
  if (auto* header = _header.get())
    header->Configure(RosterOrder::PositionOf(*userPlayer), starterLimits, RosterPath::empty, false);
  if (auto* group = _headerCanvasGroup.get()) CanvasGroups::EnableCanvasGroup(*group, true);
  if (auto* list = _collectionView.get()) {
    list->SetDataSource(std::make_shared<std::vector<UserPlayerViewModelPtr>>(std::move(lineupPlayers)));
    list->SetStarterLimits(starterLimits);
  }
}

void RosterContextView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  if (auto* list = _collectionView.get()) list->ShowEmptyState();
}

}  // namespace VNT::Players
