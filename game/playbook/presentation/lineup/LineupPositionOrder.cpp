/*
 * Lets the user reorder the players of one position and swap them between a roster section and a
 * collection section. The screen asks the presenter for the players; the presenter joins them with
 * the lineup and the starting limits into rows of player, starter flag and depth, and the view
 * hands those to the list. The list owns the rows from then on: the cells' buttons call back into
 * it with their index path, and it edits the rows in place and marks itself dirty. Starter flag
 * and depth belong to the row's place and not to the player, so each edit has to keep them where
 * they were. When the screen is destroyed, a dirty list's roster goes to the completion found in
 * the context.
 */
#include "game/playbook/presentation/lineup/LineupPositionOrder.h"

#include <algorithm>
#include <set>

#include <array>

#include "engine/anim/Tweening.h"
#include "engine/text/FormatArg.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/playbook/presentation/lineup/LineupDepth.h"
#include "startup/OrvexSettings.h"

namespace Orvex::CollectionView {
// Explicit instantiations: the members of these templates are compiled here for the location and
// row types of the lineup list.
template class UICollectionView<VNT::Players::UserPlayer::Location, VNT::UI::LineupCellItem>;
template class internal::StatusCollectionView<VNT::Players::UserPlayer::Location, VNT::UI::LineupCellItem>;
template class BaseCollectionView<VNT::Players::UserPlayer::Location, VNT::UI::LineupCellItem>;
}  // namespace Orvex::CollectionView

namespace VNT::Playbook {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using Players::UserPlayer;
using Players::UserPlayerViewModelPtr;
using Location = UserPlayer::Location;
namespace CGX = Orvex::UI::CanvasGroupExtensions;

namespace {

// The key that tells whether two cards are of the same person. A row without player or content
// gives 0, so all such rows compare as one person.
std::int64_t PersonOf(const UserPlayerViewModelPtr& player) { return player && player->content ? player->content->mainId : 0; }
std::int32_t RatingOf(const UserPlayerViewModelPtr& player) { return player ? player->primaryRating() : 0; }
const UserPlayerViewModelPtr& PlayerOf(const LineupPositionOrderRow& row) { return std::get<0>(row); }
IndexPath CellPath(std::int32_t section, std::size_t row) {
  return IndexPath{.section = section, .row = static_cast<std::int32_t>(row), .index = 0, .type = UICollectionViewCellType::Cell};
}

// Shown: from 0 at once, then to 1; hidden: from 1 at once, then to 0.
void FadeContainer(Engine::CanvasGroup* group, bool show, float duration) {
  if (!group) return;
  group->SetAlpha(show ? 0.0f : 1.0f);
  if (show) CGX::ShowCanvasGroup(*group, true, duration, Engine::Ease::InOutSine);
  else CGX::HideCanvasGroup(*group, true, duration, Engine::Ease::InOutSine);
}

// A fade still running would otherwise go on to its own end on the reused cell.
void Opaque(Engine::CanvasGroup* group) {
  if (!group) return;
  Engine::Tweening::Kill(group);
  CGX::ShowCanvasGroup(*group, false);
}

}  // namespace

// ---- view -----------------------------------------------------------------------------------------

void LineupPositionOrderView::DidLoadData(LineupPositionOrderData models) {
  if (!_collectionView) return;
  const auto roster = models.find(Location::Roster);
  // The position comes from the first roster row and has to be read before the models are moved
  // away. It is set ahead of the data because the list passes it to the headers it configures.
  // With an empty roster the position set earlier stays.
  if (roster != models.end() && !roster->second.empty()) _collectionView->SetPosition(LineupDepth::PositionOf(PlayerOf(roster->second.front())));
  _collectionView->SetDataSource(std::move(models));
}

// Runs as a chain: the content fades out, the rows are reordered while it is invisible, it fades
// in again, and the button's indicator goes off at the end. Without a content canvas group the
// same steps run at once, one after the other.
void LineupPositionOrderView::DidTapAutoOrder() {
  if (auto* button = _autoOrderButton.get()) button->ShowIndicator();
  // The fades can outlast the view, so each step locks this pointer and gives up if the view is
  // gone or destroyed.
  std::weak_ptr<LineupPositionOrderView> weak = SharedAs<LineupPositionOrderView>();
  auto fadedIn = [weak] {
    auto self = weak.lock();
    if (!self || self->isNullOrDestroyed()) return;
    if (auto* button = self->_autoOrderButton.get()) button->HideIndicator();
  };
  auto fadedOut = [weak, fadedIn] {
    auto self = weak.lock();
    if (!self || self->isNullOrDestroyed()) return;
    if (self->_collectionView) self->_collectionView->AutoOrderDataSource();
    if (auto* content = self->_collectionViewContentCanvasGroup.get())
      CGX::ShowCanvasGroup(*content, true, kFadeDuration, Engine::Ease::InOutSine, 0, fadedIn);
    else fadedIn();
    // Raised once the rows have their new order; with a content group the fade-in has just been
    // started and need not be over.
    self->onAutoOrder.Raise();
  };
  if (auto* content = _collectionViewContentCanvasGroup.get())
    CGX::HideCanvasGroup(*content, true, kFadeDuration, Engine::Ease::InOutSine, 0, fadedOut);
  else fadedOut();
}

void LineupPositionOrderView::AddListeners() {
  BaseViewControllerView::AddListeners();
  std::weak_ptr<LineupPositionOrderView> weak = SharedAs<LineupPositionOrderView>();
  if (auto* button = _autoOrderButton.get())
    _autoOrderToken = button->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->DidTapAutoOrder();
    });
}

void LineupPositionOrderView::RemoveListeners() {
  BaseViewControllerView::RemoveListeners();
  if (auto* button = _autoOrderButton.get(); button && _autoOrderToken) button->onClick.Remove(_autoOrderToken);
  // A zero token means not listening, so a repeated call removes nothing.
  _autoOrderToken = 0;
}

// ---- presenter ------------------------------------------------------------------------------------

LineupPositionOrderData LineupPositionOrderPresenter::MakeRows(const std::vector<UserPlayerViewModelPtr>& players, const Lineup* lineup,
                                                               const StartingLimits& limits) {
  // Keeps the sorted position next to the row while sorting; it is dropped when the rows are
  // handed out.
  struct Entry {
    LineupPositionOrderRow row;
    std::int32_t order = 0;
  };
  std::vector<Entry> entries;
  for (const auto& player : players) {
    if (!player) continue;
    const auto position = LineupDepth::PositionOf(player);
    const std::int32_t depth = LineupDepth::IndexOf(lineup, position, player->id);
    const auto limit = limits.find(position);
    // A position without a limit counts as 0 starters, so a depth of 0 or more is never a starter
    // there. With a limit of 2, depths 0 and 1 are starters and depth 2 is not.
    const std::int32_t starters = limit == limits.end() ? 0 : limit->second;
    entries.push_back({{player, depth < starters, depth}, player->GetSortedPosition()});
  }
  // Order of rows: sorted position, then depth in the lineup, then the higher rating first. Being
  // stable, it leaves players equal in all three in the order they were loaded.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.order != b.order) return a.order < b.order;
    if (std::get<2>(a.row) != std::get<2>(b.row)) return std::get<2>(a.row) < std::get<2>(b.row);
    return RatingOf(PlayerOf(a.row)) > RatingOf(PlayerOf(b.row));
  });
  LineupPositionOrderData data;
  // Indexing creates both entries, so each section exists in the result even when no player falls
  // into it.
  auto& roster = data[Location::Roster];
  auto& collection = data[Location::Collection];
  for (auto& entry : entries) {
    const auto location = PlayerOf(entry.row)->location;
    if (location == Location::Roster) roster.push_back(entry.row);
    else if (location == Location::Collection && collection.size() < _maxOnCollectionSection)
      collection.push_back(entry.row);
  }
  return data;
}

Engine::Task<void> LineupPositionOrderPresenter::DidLoadPlayersAsync(std::vector<UserPlayerViewModelPtr> players) {
  // Holds the presenter in the coroutine frame until the load has ended, since both callbacks use
  // this.
  auto keepAlive = Self();
  // Without a current franchise the id is 0 and the two requests are still made with it.
  const std::int64_t franchiseId = _franchise && _franchise->current() ? _franchise->current()->id : 0;
  auto lineupLoad = _lineupGetAction->ProcessAsync(franchiseId);
  auto limitsLoad = _startingLimitsGetByActiveFormationsAction->ProcessAsync(franchiseId);
  // The players are copied into the callback, as the rows can be made only when lineup and limits
  // have both arrived. The view is asked for at that moment and may be gone by then.
  auto onLoaded = [this, players](const LineupPtr& lineup, const StartingLimits& limits) {
    auto rows = MakeRows(players, lineup.get(), limits);
    if (auto view = _view()) view->DidLoadData(std::move(rows));
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(lineupLoad, limitsLoad, onLoaded, onFailed);
}

void LineupPositionOrderPresenter::DidAutoOrder() {
  Orvex::Presentation::DisplayToastMessage message;
  message.id = kAutoOrderToastId;
  message.shouldShowOnceDuringLifetime = true;
  // The text is looked up inside the builder, when a toast view is there to take it.
  message.builder = [](Orvex::Presentation::IToastView& toast) {
    toast.SetText(Engine::LocalizedString("Lineup", "LineupPositionOrder_DidAutoOrder_Toast"), {});
  };
  _messageBus->Publish(message);
}

// ---- cells ----------------------------------------------------------------------------------------

void LineupPositionOrderRosterCollectionViewCell::SetActions(std::vector<Action> actions) {
  // A missing entry becomes an empty action, so a reused cell cannot run one left from its last
  // row.
  _onMoveUp = actions.size() > 0 ? actions[0] : Action{};
  _onMoveDown = actions.size() > 1 ? actions[1] : Action{};
  if (_listening) return;
  _listening = true;
  // The cell's own buttons: they live and die with it.
  if (auto* up = _moveUpButton.get())
    up->onClick.Add([this] {
      // Action and path are both read at the click, so the handler follows the cell to whatever
      // row it is bound to.
      if (_onMoveUp) _onMoveUp(IndexPath);
    });
  if (auto* down = _moveDownButton.get())
    down->onClick.Add([this] {
      if (_onMoveDown) _onMoveDown(IndexPath);
    });
}

void LineupPositionOrderRosterCollectionViewCell::ShowActionsContainer() { FadeContainer(_actionContainerCanvasGroup.get(), true, kFadeDuration); }
void LineupPositionOrderRosterCollectionViewCell::HideActionsContainer() { FadeContainer(_actionContainerCanvasGroup.get(), false, kFadeDuration); }

// A hidden container is left at alpha 0, and without this reset the next row to use the cell would
// come up with no visible buttons.
void LineupPositionOrderRosterCollectionViewCell::PrepareForReuse() {
  PlayerCardLineupCollectionViewCell::PrepareForReuse();
  Opaque(_actionContainerCanvasGroup.get());
}

void LineupPositionOrderRosterCollectionViewCell::SetMoveButtonInteractable(bool canMoveUp, bool canMoveDown) {
  // Both buttons take one colour, decided by canMoveDown alone: blue on row 0, gray on the others.
  // MoveButtonsOf states the same rule for its colour field, so the two have to change together.
  const auto color = canMoveDown ? UI::BaseButton::ButtonColor::Gray : UI::BaseButton::ButtonColor::Blue;
  auto* up = _moveUpButton.get();
  auto* down = _moveDownButton.get();
  if (up) up->SetStyle(color);
  if (down) down->SetStyle(color);
  if (up) up->SetInteractable(canMoveUp);
  if (down) down->SetInteractable(canMoveDown);
}

void LineupPositionOrderCollectionCollectionViewCell::Awake() {
  PlayerCardLineupCollectionViewCell::Awake();
  // The toast tells why a press does nothing: the button is disabled when CanSubstitute finds the
  // person in the roster already.
  if (auto* button = _substituteButton.get()) button->SetNonInteractableToastLocalization(_alreadyInRosterLocalizedString, {});
}

// Follows the roster cell's scheme: the action is swapped at each bind, the listener is added on
// the first call only.
void LineupPositionOrderCollectionCollectionViewCell::SetActions(std::vector<Action> actions) {
  _onSubstitute = actions.empty() ? Action{} : actions[0];
  if (_listening) return;
  _listening = true;
  if (auto* button = _substituteButton.get())
    button->onClick.Add([this] {
      if (_onSubstitute) _onSubstitute(IndexPath);
    });
}

void LineupPositionOrderCollectionCollectionViewCell::ShowActionsContainer() {
  FadeContainer(_actionContainerCanvasGroup.get(), true, kFadeDuration);
}
void LineupPositionOrderCollectionCollectionViewCell::HideActionsContainer() {
  FadeContainer(_actionContainerCanvasGroup.get(), false, kFadeDuration);
}

void LineupPositionOrderCollectionCollectionViewCell::PrepareForReuse() {
  PlayerCardLineupCollectionViewCell::PrepareForReuse();
  Opaque(_actionContainerCanvasGroup.get());
}

// The list passes the roster's row count, which is the rank from 1 of the last roster row, the one
// Substitute replaces. A roster of 5 rows puts 5 in the title.
void LineupPositionOrderCollectionCollectionViewCell::SetSubstitutePlayerIndex(std::int32_t index) {
  auto* title = _replaceButtonTitleTextView.get();
  if (!title) return;
  const std::array<Engine::FormatArg, 1> arguments{static_cast<std::int64_t>(index)};
  title->SetText(_replaceButtonTitleLocalization.GetLocalizedString(arguments));
}

void LineupPositionOrderCollectionCollectionViewCell::SetInteractable(bool isInteractable) {
  if (auto* button = _substituteButton.get()) button->SetInteractable(isInteractable);
}

void LineupPositionOrderRosterCollectionViewHeader::SetTitle(const std::string& title) {
  if (auto* text = _titleView.get()) text->SetText(title);
}

// ---- list -----------------------------------------------------------------------------------------

std::int32_t LineupPositionOrderCollectionView::SectionOf(Location location) const {
  for (std::size_t i = 0; i < _sections.size(); ++i)
    if (_sections[i] == location) return static_cast<std::int32_t>(i);
  // No section shows this location.
  return -1;
}

// Gives the list that the data source itself holds, so a change through the pointer is a change of
// the shown data. The view is not told; callers follow up with a batch update or a reload. Null
// when the location has no list.
LineupPositionOrderRows* LineupPositionOrderCollectionView::MutableRows(Location location) {
  const auto* list = _dataSource->Find(location);
  return list && *list ? list->get() : nullptr;
}

// A location without a list answers with one shared empty list, so callers can loop or take the
// size without a null check. The reference otherwise points into the data source and follows its
// edits.
const LineupPositionOrderRows& LineupPositionOrderCollectionView::RowsOf(Location location) const {
  static const LineupPositionOrderRows kNone;
  const auto* list = _dataSource->Find(location);
  return list && *list ? **list : kNone;
}

void LineupPositionOrderCollectionView::SetDataSource(LineupPositionOrderData models) {
  auto data = std::make_shared<DataSource>();
  // Indexing the models creates a missing location as an empty list, so both keys are in the new
  // data source.
  for (const auto location : {Location::Roster, Location::Collection})
    data->Add(location, std::make_shared<LineupPositionOrderRows>(std::move(models[location])));
  const auto& roster = *data->At(Location::Roster);
  // The count of starter flags is remembered here because AutoOrderDataSource builds new rows and
  // needs to know how many from the top are starters.
  _amountOfStarters = static_cast<std::int32_t>(std::count_if(roster.begin(), roster.end(), [](const auto& r) { return std::get<1>(r); }));
  Base::SetDataSource(std::move(data));
}

// Only the roster is returned, in the order of its rows; the screen passes this on as the result
// of the edit.
std::vector<UserPlayerViewModelPtr> LineupPositionOrderCollectionView::GetDataSource() const {
  std::vector<UserPlayerViewModelPtr> players;
  for (const auto& row : RowsOf(Location::Roster)) players.push_back(PlayerOf(row));
  return players;
}

// Up means the next higher row number and down the next lower one. With three rows, row 0 can only
// go up, row 1 both ways and row 2 only down; a single row can do neither.
LineupPositionOrderCollectionView::MoveButtons LineupPositionOrderCollectionView::MoveButtonsOf(std::size_t k) const {
  const std::size_t count = RowsOf(Location::Roster).size();
  MoveButtons buttons;
  buttons.canMoveUp = k + 1 != count;
  buttons.canMoveDown = k != 0;
  buttons.color = buttons.canMoveDown ? MoveButtonColor::Gray : MoveButtonColor::Blue;
  return buttons;
}

bool LineupPositionOrderCollectionView::CanSubstitute(std::size_t collectionRow) const {
  const auto& collection = RowsOf(Location::Collection);
  // A row past the end cannot be substituted, which also guards the access below.
  if (collectionRow >= collection.size()) return false;
  const auto person = PersonOf(PlayerOf(collection[collectionRow]));
  const auto& roster = RowsOf(Location::Roster);
  // Compares persons and not cards, so a second card of someone in the roster is refused. The row
  // that would be replaced is part of the check.
  return std::none_of(roster.begin(), roster.end(), [person](const auto& r) { return PersonOf(PlayerOf(r)) == person; });
}

IndexPath LineupPositionOrderCollectionView::substituteTargetPlayerIndexPath() const {
  // The last roster row. The roster must not be empty, or the subtraction wraps; Substitute tests
  // that before it gets here.
  return CellPath(SectionOf(Location::Roster), RowsOf(Location::Roster).size() - 1);
}

// Binds a header or a cell completely on each call, as a dequeued one may still carry another
// row's state. Button states are worked out from the rows at this moment, so a later change of the
// rows shows only after a new bind.
std::shared_ptr<LineupPositionOrderCollectionView::Cell> LineupPositionOrderCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  const bool animate = _shouldAnimateAppearingCells();
  if (indexPath.type != UICollectionViewCellType::Cell) {
    auto header = Dequeue<LineupPositionOrderRosterCollectionViewHeader>(indexPath);
    if (!header) return header;
    header->Configure(_position, indexPath, animate);
    const auto& title = indexPath.section == 0 ? _titleRosterLocalizedString : _titleCollectionLocalizedString;
    header->SetTitle(title.GetLocalizedString());
    return header;
  }
  // The cells' actions hold the list weakly and do nothing once it is gone or destroyed.
  std::weak_ptr<LineupPositionOrderCollectionView> weak = SharedAs<LineupPositionOrderCollectionView>();
  const auto row = static_cast<std::size_t>(indexPath.row);
  if (_sections[static_cast<std::size_t>(indexPath.section)] == Location::Collection) {
    auto cell = Dequeue<LineupPositionOrderCollectionCollectionViewCell>(indexPath);
    if (!cell) return cell;
    cell->Configure(GetValue(indexPath), indexPath, animate);
    // Taken from the roster although this is a collection cell, because the button names the row
    // to be replaced.
    cell->SetSubstitutePlayerIndex(static_cast<std::int32_t>(RowsOf(Location::Roster).size()));
    cell->SetActions({[weak](const IndexPath& path) {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->Substitute(static_cast<std::size_t>(path.row));
    }});
    cell->SetInteractable(CanSubstitute(row));
    return cell;
  }
  auto cell = Dequeue<LineupPositionOrderRosterCollectionViewCell>(indexPath);
  if (!cell) return cell;
  cell->Configure(GetValue(indexPath), indexPath, animate);
  const auto buttons = MoveButtonsOf(row);
  cell->SetMoveButtonInteractable(buttons.canMoveUp, buttons.canMoveDown);
  cell->SetActions({[weak](const IndexPath& path) {
                      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->MoveUp(static_cast<std::size_t>(path.row));
                    },
                    [weak](const IndexPath& path) {
                      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->MoveDown(static_cast<std::size_t>(path.row));
                    }});
  return cell;
}

Engine::Vector2 LineupPositionOrderCollectionView::SizeForItemAtIndexPath(const IndexPath& indexPath) {
  float width = 0;
  // The width stays 0 while there is no content transform or no layout to ask.
  if (Engine::RectTransform* content = contentTransform.get(); content && layout()) width = layout()->GetDesiredInsetSize(*content);
  const float height = indexPath.type == UICollectionViewCellType::Cell ? Startup::OrvexSettings::defaultCellHeight
                                                                         : Startup::OrvexSettings::defaultHeaderHeight;
  return {width, height};
}

void LineupPositionOrderCollectionView::DidSelectItem(Cell& cell, const IndexPath& indexPath) {
  Base::DidSelectItem(cell, indexPath);
  // Headers raise nothing, and the path is checked first because GetValue needs an existing row.
  if (indexPath.type != UICollectionViewCellType::Cell || !Exists(indexPath)) return;
  onPlayerSelected.Raise(PlayerOf(GetValue(indexPath)));
}

// Raises the same event as a tap on a cell, but by section and row; a row past the end is ignored.
void LineupPositionOrderCollectionView::SelectItem(Location section, std::size_t row) {
  const auto& rows = RowsOf(section);
  if (row < rows.size()) onPlayerSelected.Raise(PlayerOf(rows[row]));
}

// The cell of the path as the batch binds it for its animation (the bound one, else one from the pool).
void LineupPositionOrderCollectionView::SetContainerShown(const IndexPath& indexPath, bool shown) {
  // Substitute's completion calls this after an animation, when the path may no longer exist.
  if (!Exists(indexPath)) return;
  auto cell = GetCellForIndexPath(indexPath);
  auto* container = dynamic_cast<ILineupPositionOrderActionContainer*>(cell.get());
  if (!container) return;
  if (shown) container->ShowActionsContainer();
  else container->HideActionsContainer();
}

// The rows keep their flags: they are exchanged first, then the batch's move exchanges the items.
void LineupPositionOrderCollectionView::Exchange(std::size_t from, std::size_t to) {
  auto* roster = MutableRows(Location::Roster);
  if (!roster || from >= roster->size() || to >= roster->size()) return;
  auto& a = (*roster)[from];
  auto& b = (*roster)[to];
  // Flag and depth are swapped so that they stay with the place once the items change places. From
  // rows (A, true, 0) and (B, false, 1) this makes (A, false, 1) and (B, true, 0); after the move
  // B is in row 0 as the starter of depth 0.
  std::swap(std::get<1>(a), std::get<1>(b));
  std::swap(std::get<2>(a), std::get<2>(b));
  const std::int32_t section = SectionOf(Location::Roster);
  const IndexPath source = CellPath(section, from);
  const IndexPath target = CellPath(section, to);
  auto updates = [source, target](UICollectionViewBatchingChangeTracker& changes) { changes.Move(source, target); };
  UpdateDataSource(updates, {}, true);
  _isDirty = true;
}

void LineupPositionOrderCollectionView::MoveUp(std::size_t k) {
  // The last row has no next one to change with.
  if (!MoveButtonsOf(k).canMoveUp) return;
  Exchange(k, k + 1);
}

void LineupPositionOrderCollectionView::MoveDown(std::size_t k) {
  // Row 0 is refused here, which also keeps k - 1 from wrapping around.
  if (!MoveButtonsOf(k).canMoveDown) return;
  Exchange(k, k - 1);
}

// Changes collection row j with the last roster row. The players' locations and the row flags are
// updated first, then the batch moves the items between the sections, with the action buttons
// faded out for the duration.
void LineupPositionOrderCollectionView::Substitute(std::size_t j) {
  auto* roster = MutableRows(Location::Roster);
  auto* collection = MutableRows(Location::Collection);
  // An empty roster has no row to give up, and its size minus one would wrap.
  if (!roster || !collection || roster->empty() || j >= collection->size()) return;
  const std::size_t t = roster->size() - 1;
  auto& incoming = (*collection)[j];
  auto& outgoing = (*roster)[t];
  if (const auto& player = PlayerOf(outgoing)) player->location = Location::Collection;
  if (const auto& player = PlayerOf(incoming)) player->location = Location::Roster;
  // As in Exchange, flag and depth stay with the place: the incoming player takes over those of
  // the last roster row.
  std::swap(std::get<1>(incoming), std::get<1>(outgoing));
  std::swap(std::get<2>(incoming), std::get<2>(outgoing));
  const IndexPath source = CellPath(SectionOf(Location::Collection), j);
  const IndexPath target = substituteTargetPlayerIndexPath();
  SetContainerShown(source, false);
  SetContainerShown(target, false);
  std::weak_ptr<LineupPositionOrderCollectionView> weak = SharedAs<LineupPositionOrderCollectionView>();
  auto updates = [source, target](UICollectionViewBatchingChangeTracker& changes) { changes.Move(source, target); };
  auto completion = [weak, source, target] {
    auto self = weak.lock();
    if (!self || self->isNullOrDestroyed()) return;
    self->SetContainerShown(source, true);
    self->SetContainerShown(target, true);
    // The collection is bound anew because the changed roster can alter CanSubstitute for its
    // other rows too, such as further cards of the player who just came in.
    self->ReloadSection(source.section);
  };
  _isDirty = true;
  UpdateDataSource(updates, completion, true);
}

// Rebuilds both sections by rating: the roster gets the best card of each person, as many as it
// has rows now, and the cards left over fill the collection. Players' locations and upgrade marks
// are rewritten on the way.
void LineupPositionOrderCollectionView::AutoOrderDataSource() {
  auto* rosterRows = MutableRows(Location::Roster);
  auto* collectionRows = MutableRows(Location::Collection);
  if (!rosterRows || !collectionRows) return;
  // Copies, because both lists are replaced at the end while the old sizes and the old collection
  // are still read in between.
  const auto roster = *rosterRows;
  const auto collection = *collectionRows;
  const std::size_t r = roster.size();

  std::vector<UserPlayerViewModelPtr> candidates;
  for (const auto* section : {&roster, &collection})
    for (const auto& row : *section)
      if (PlayerOf(row) && std::find(candidates.begin(), candidates.end(), PlayerOf(row)) == candidates.end())
        candidates.push_back(PlayerOf(row));
  const auto byRating = [](const UserPlayerViewModelPtr& a, const UserPlayerViewModelPtr& b) { return RatingOf(a) > RatingOf(b); };
  std::stable_sort(candidates.begin(), candidates.end(), byRating);

  std::vector<UserPlayerViewModelPtr> kept;
  std::set<std::int64_t> persons;
  for (const auto& player : candidates)
    if (persons.insert(PersonOf(player)).second) kept.push_back(player);
  // Three roster rows with only two different persons in both sections end here. Nothing has been
  // written so far, so rows, locations and marks are unchanged.
  if (kept.size() < r) {
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI,
                              "The automatic ordering needs as many persons as roster rows; the list is left as it was.");
    return;
  }
  kept.resize(r);
  // The leftovers are told apart by card id and not by person, so a weaker card of a chosen person
  // stays available for the collection.
  std::set<std::int64_t> chosen;
  for (const auto& player : kept) chosen.insert(player->id);
  std::vector<UserPlayerViewModelPtr> rest;
  for (const auto& player : candidates)
    if (!chosen.count(player->id)) rest.push_back(player);
  std::stable_sort(rest.begin(), rest.end(), byRating);

  LineupPositionOrderRows newRoster;
  for (std::size_t i = 0; i < r; ++i) {
    const auto& player = kept[i];
    player->location = Location::Roster;
    player->canUpgrade = std::any_of(collection.begin(), collection.end(), [&](const auto& row) {
      // Another card of the same person does not count as an upgrade, however high its rating.
      return PersonOf(PlayerOf(row)) != PersonOf(player) && RatingOf(PlayerOf(row)) > RatingOf(player);
    });
    // The depth is simply the new row number, and the first _amountOfStarters rows are the
    // starters: with 2, rows 0 and 1.
    newRoster.emplace_back(player, static_cast<std::int32_t>(i) < _amountOfStarters, static_cast<std::int32_t>(i));
  }
  LineupPositionOrderRows newCollection;
  // The collection does not grow beyond its former row count; it gets shorter if fewer cards are
  // left.
  for (std::size_t j = 0; j < collection.size() && j < rest.size(); ++j) {
    const auto& player = rest[j];
    player->location = Location::Collection;
    player->isUpgrade = std::any_of(newRoster.begin(), newRoster.end(), [&](const auto& row) {
      return PersonOf(PlayerOf(row)) != PersonOf(player) && RatingOf(PlayerOf(row)) < RatingOf(player);
    });
    newCollection.emplace_back(player, false, 0);
  }
  *rosterRows = std::move(newRoster);
  *collectionRows = std::move(newCollection);
  // The lists were replaced as a whole, with no single moves to describe to a batch, so everything
  // is reloaded from the first cell of the first section.
  ReloadData(true, CellPath(0, 0));
  _isDirty = true;
}

// ---- screen ---------------------------------------------------------------------------------------

LineupPositionOrderScreen::LineupPositionOrderScreen(std::shared_ptr<ILineupPositionOrderPresenter> presenter,
                                                     std::shared_ptr<Orvex::Core::Dictionary> context,
                                                     std::shared_ptr<LineupPositionOrderCollectionView> list)
    : _list(std::move(list)), _presenter(std::move(presenter)), _context(std::move(context)) {
  if (!_list) return;
  // The handler captures this and the list is shared, so it can outlive the screen; OnDestroy has
  // to remove the handler.
  _selectionToken = _list->onPlayerSelected.Add([this](UserPlayerViewModelPtr player) {
    auto data = std::make_shared<Orvex::Core::Dictionary>();
    data->Set("player", Orvex::Core::Value(player));
    data->Set("initialtabindex", Orvex::Core::Value(std::int32_t{0}));
    // Read when a player is picked, so openPlayer may be set after construction.
    if (openPlayer) openPlayer(data);
  });
}

LineupPositionOrderScreen::~LineupPositionOrderScreen() { OnDestroy(); }

Engine::Task<void> LineupPositionOrderScreen::ViewDidLoad() {
  const auto position = Orvex::Core::ValueOr(_context, "Position", Players::Player::Position::Unknown);
  // Set before the load, so the list has a position even if no roster row arrives to give it one.
  if (_list) _list->SetPosition(position);
  auto filter = std::make_shared<Players::PlayerFilterViewModel>();
  // A list of one element, the position.
  filter->positions = std::make_shared<std::vector<std::int32_t>>(1, static_cast<std::int32_t>(position));
  if (!_presenter) co_return;
  auto load = _presenter->LoadDataAsync(-1, nullptr, filter);
  co_await load;
}

// Reorders at once, without the fades that the view's own button handler puts around the same
// call.
void LineupPositionOrderScreen::DidTapAutoOrder() {
  if (_list) _list->AutoOrderDataSource();
  if (_presenter) _presenter->DidAutoOrder();
}

void LineupPositionOrderScreen::OnDestroy() {
  // The destructor calls this too; the flag keeps an explicit call before it from running the
  // completion twice.
  if (_destroyed) return;
  _destroyed = true;
  if (!_list) return;
  _list->onPlayerSelected.Remove(_selectionToken);
  // Without an edit the completion is not called at all.
  if (!_list->isDirty()) return;
  auto completion = Orvex::Core::ValueOr<std::shared_ptr<LineupCompletion>>(_context, "completion", nullptr);
  // Both the pointer and the function it holds may be empty.
  if (completion && *completion) (*completion)(_list->GetDataSource());
}

}  // namespace VNT::Playbook
