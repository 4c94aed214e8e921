#include "game/playbook/presentation/lineup/LineupPositionOrder.h"

#include <algorithm>
#include <set>

#include "engine/anim/Tweening.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/playbook/presentation/lineup/LineupDepth.h"

namespace VNT::Playbook {

using Players::UserPlayer;
using Players::UserPlayerViewModelPtr;
using Location = UserPlayer::Location;
namespace CGX = Orvex::UI::CanvasGroupExtensions;

namespace {

std::int64_t PersonOf(const UserPlayerViewModelPtr& player) { return player && player->content ? player->content->mainId : 0; }
std::int32_t RatingOf(const UserPlayerViewModelPtr& player) { return player ? player->primaryRating() : 0; }

}  // namespace

// ---- view -----------------------------------------------------------------------------------------

void LineupPositionOrderView::DidLoadData(LineupPositionOrderData models) {
  const auto roster = models.find(Location::Roster);
  if (roster != models.end() && !roster->second.empty()) _collectionView->SetPosition(LineupDepth::PositionOf(roster->second.front().player));
  _collectionView->SetDataSource(std::move(models));
}

void LineupPositionOrderView::DidTapAutoOrder() {
  if (auto* button = _autoOrderButton.get()) button->ShowIndicator();
  std::weak_ptr<LineupPositionOrderView> weak = SharedAs<LineupPositionOrderView>();
  auto fadedIn = [weak] {
    auto self = weak.lock();
    if (!self || self->isNullOrDestroyed()) return;
    if (auto* button = self->_autoOrderButton.get()) button->HideIndicator();
  };
  auto fadedOut = [weak, fadedIn] {
    auto self = weak.lock();
    if (!self || self->isNullOrDestroyed()) return;
    self->_collectionView->AutoOrderDataSource();
    if (auto* content = self->_collectionViewContentCanvasGroup.get())
      CGX::ShowCanvasGroup(*content, true, kFadeDuration, Engine::Ease::InOutSine, 0, fadedIn);
    else fadedIn();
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
  _autoOrderToken = 0;
}

// ---- presenter ------------------------------------------------------------------------------------

LineupPositionOrderData LineupPositionOrderPresenter::MakeRows(const std::vector<UserPlayerViewModelPtr>& players, const Lineup* lineup,
                                                               const StartingLimits& limits) {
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
    const std::int32_t starters = limit == limits.end() ? 0 : limit->second;
    entries.push_back({{player, depth < starters, depth}, player->GetSortedPosition()});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.row.index != b.row.index) return a.row.index < b.row.index;
    return RatingOf(a.row.player) > RatingOf(b.row.player);
  });
  LineupPositionOrderData data;
  auto& roster = data[Location::Roster];
  auto& collection = data[Location::Collection];
  for (auto& entry : entries) {
    if (entry.row.player->location == Location::Roster) roster.push_back(entry.row);
    else if (entry.row.player->location == Location::Collection && collection.size() < _maxOnCollectionSection)
      collection.push_back(entry.row);
  }
  return data;
}

Engine::Task<void> LineupPositionOrderPresenter::DidLoadPlayersAsync(std::vector<UserPlayerViewModelPtr> players) {
  auto keepAlive = Self();
  const std::int64_t franchiseId = _franchise && _franchise->current() ? _franchise->current()->id : 0;
  auto lineupLoad = _lineupGetAction->ProcessAsync(franchiseId);
  auto limitsLoad = _startingLimitsGetByActiveFormationsAction->ProcessAsync(franchiseId);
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
  message.builder = [](Orvex::Presentation::IToastView& toast) {
    toast.SetText(Engine::LocalizedString("Lineup", "LineupPositionOrder_DidAutoOrder_Toast"), {});
  };
  _messageBus->Publish(message);
}

// ---- list -----------------------------------------------------------------------------------------

const LineupPositionOrderRows& LineupPositionOrderCollectionView::Rows(Location location) const {
  static const LineupPositionOrderRows kNone;
  const auto it = _data.find(location);
  return it == _data.end() ? kNone : it->second;
}

void LineupPositionOrderCollectionView::SetDataSource(LineupPositionOrderData models) {
  _data = std::move(models);
  _data[Location::Roster];
  _data[Location::Collection];
  const auto& roster = Rows(Location::Roster);
  _amountOfStarters = static_cast<std::int32_t>(std::count_if(roster.begin(), roster.end(), [](const auto& r) { return r.isStarter; }));
}

std::vector<UserPlayerViewModelPtr> LineupPositionOrderCollectionView::GetDataSource() const {
  std::vector<UserPlayerViewModelPtr> players;
  for (const auto& row : Rows(Location::Roster)) players.push_back(row.player);
  return players;
}

LineupPositionOrderCollectionView::MoveButtons LineupPositionOrderCollectionView::MoveButtonsOf(std::size_t k) const {
  const std::size_t count = Rows(Location::Roster).size();
  MoveButtons buttons;
  buttons.canMoveUp = k + 1 != count;
  buttons.canMoveDown = k != 0;
  buttons.color = buttons.canMoveDown ? MoveButtonColor::Gray : MoveButtonColor::Blue;
  return buttons;
}

bool LineupPositionOrderCollectionView::CanSubstitute(std::size_t collectionRow) const {
  const auto& collection = Rows(Location::Collection);
  if (collectionRow >= collection.size()) return false;
  const auto person = PersonOf(collection[collectionRow].player);
  const auto& roster = Rows(Location::Roster);
  return std::none_of(roster.begin(), roster.end(), [person](const auto& r) { return PersonOf(r.player) == person; });
}

bool LineupPositionOrderCollectionView::IsActionsContainerShown(Location section, std::size_t row) const {
  return std::find(_hiddenContainers.begin(), _hiddenContainers.end(), std::make_pair(section, row)) == _hiddenContainers.end();
}

void LineupPositionOrderCollectionView::Exchange(std::size_t a, std::size_t b) {
  auto& roster = Rows(Location::Roster);
  if (a >= roster.size() || b >= roster.size()) return;
  std::swap(roster[a].player, roster[b].player);
  _isDirty = true;
}

void LineupPositionOrderCollectionView::MoveUp(std::size_t k) {
  if (!MoveButtonsOf(k).canMoveUp) return;
  Exchange(k, k + 1);
}

void LineupPositionOrderCollectionView::MoveDown(std::size_t k) {
  if (!MoveButtonsOf(k).canMoveDown) return;
  Exchange(k, k - 1);
}

void LineupPositionOrderCollectionView::Substitute(std::size_t j) {
  auto& roster = Rows(Location::Roster);
  auto& collection = Rows(Location::Collection);
  if (roster.empty() || j >= collection.size()) return;
  const std::size_t t = roster.size() - 1;
  auto incoming = collection[j].player;
  auto outgoing = roster[t].player;
  if (outgoing) outgoing->location = Location::Collection;
  if (incoming) incoming->location = Location::Roster;
  // Each row keeps its flags and index; the players change rows.
  roster[t].player = incoming;
  collection[j].player = outgoing;
  // A move still running ends first, showing its containers again.
  if (_moveSequence && _moveSequence.IsActive()) _moveSequence.Kill(true);
  _hiddenContainers = {{Location::Collection, j}, {Location::Roster, t}};
  _moveSequence = Engine::Tweening::Sequence();
  _moveSequence.AppendInterval(kMoveDuration);
  _moveSequence.OnComplete([this] { _hiddenContainers.clear(); });
  _isDirty = true;
}

void LineupPositionOrderCollectionView::AutoOrderDataSource() {
  const auto roster = Rows(Location::Roster);
  const auto collection = Rows(Location::Collection);
  const std::size_t r = roster.size();

  std::vector<UserPlayerViewModelPtr> candidates;
  for (const auto* section : {&roster, &collection})
    for (const auto& row : *section)
      if (row.player && std::find(candidates.begin(), candidates.end(), row.player) == candidates.end()) candidates.push_back(row.player);
  const auto byRating = [](const UserPlayerViewModelPtr& a, const UserPlayerViewModelPtr& b) { return RatingOf(a) > RatingOf(b); };
  std::stable_sort(candidates.begin(), candidates.end(), byRating);

  std::vector<UserPlayerViewModelPtr> kept;
  std::set<std::int64_t> persons;
  for (const auto& player : candidates)
    if (persons.insert(PersonOf(player)).second) kept.push_back(player);
  if (kept.size() < r) {
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI,
                              "The automatic ordering needs as many persons as roster rows; the list is left as it was.");
    return;
  }
  kept.resize(r);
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
      return PersonOf(row.player) != PersonOf(player) && RatingOf(row.player) > RatingOf(player);
    });
    newRoster.push_back({player, static_cast<std::int32_t>(i) < _amountOfStarters, static_cast<std::int32_t>(i)});
  }
  LineupPositionOrderRows newCollection;
  for (std::size_t j = 0; j < collection.size() && j < rest.size(); ++j) {
    const auto& player = rest[j];
    player->location = Location::Collection;
    player->isUpgrade = std::any_of(newRoster.begin(), newRoster.end(), [&](const auto& row) {
      return PersonOf(row.player) != PersonOf(player) && RatingOf(row.player) < RatingOf(player);
    });
    newCollection.push_back({player, false, 0});
  }
  _data[Location::Roster] = std::move(newRoster);
  _data[Location::Collection] = std::move(newCollection);
  _isDirty = true;
}

void LineupPositionOrderCollectionView::SelectItem(Location section, std::size_t row) {
  const auto& rows = Rows(section);
  if (row < rows.size()) onPlayerSelected.Raise(rows[row].player);
}

// ---- screen ---------------------------------------------------------------------------------------

LineupPositionOrderScreen::LineupPositionOrderScreen(std::shared_ptr<ILineupPositionOrderPresenter> presenter,
                                                     std::shared_ptr<Orvex::Core::Dictionary> context,
                                                     std::shared_ptr<LineupPositionOrderCollectionView> list)
    : _list(list ? std::move(list) : std::make_shared<LineupPositionOrderCollectionView>()),
      collectionView(*_list),
      _presenter(std::move(presenter)),
      _context(std::move(context)) {
  _selectionToken = collectionView.onPlayerSelected.Add([this](UserPlayerViewModelPtr player) {
    auto data = std::make_shared<Orvex::Core::Dictionary>();
    data->Set("player", Orvex::Core::Value(player));
    data->Set("initialtabindex", Orvex::Core::Value(std::int32_t{0}));
    if (openPlayer) openPlayer(data);
  });
}

LineupPositionOrderScreen::~LineupPositionOrderScreen() { OnDestroy(); }

Engine::Task<void> LineupPositionOrderScreen::ViewDidLoad() {
  const auto position = Orvex::Core::ValueOr(_context, "Position", Players::Player::Position::Unknown);
  collectionView.SetPosition(position);
  auto filter = std::make_shared<Players::PlayerFilterViewModel>();
  filter->positions = std::make_shared<std::vector<std::int32_t>>(1, static_cast<std::int32_t>(position));
  if (!_presenter) co_return;
  auto load = _presenter->LoadDataAsync(-1, nullptr, filter);
  co_await load;
}

void LineupPositionOrderScreen::DidTapAutoOrder() {
  collectionView.AutoOrderDataSource();
  if (_presenter) _presenter->DidAutoOrder();
}

void LineupPositionOrderScreen::OnDestroy() {
  if (_destroyed) return;
  _destroyed = true;
  collectionView.onPlayerSelected.Remove(_selectionToken);
  if (!collectionView.isDirty()) return;
  auto completion = Orvex::Core::ValueOr<std::shared_ptr<LineupCompletion>>(_context, "completion", nullptr);
  if (completion && *completion) (*completion)(collectionView.GetDataSource());
}

}  // namespace VNT::Playbook
