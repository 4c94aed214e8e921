/*
 * Turns a season, its recent matches, the pending opponent and the token balance into a row of
 * calendar slots, and picks each slot's cell by comparing its position with three boundary
 * indexes. The view controller starts the presenter's load; the presenter reads the data, has the
 * mapper build one view model, keeps it for judging taps and hands it through the view to the
 * collection view. Taps travel back from the list to the presenter, which publishes routing
 * requests. A balance change of the loaded currency runs the whole load again. The tile at the end
 * shares none of this state.
 */
#include "game/modes/weekendleague/WeekendLeagueCalendar.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/base/Console.h"

#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/leagues/presentation/IFranchiseCompareView.h"
#include "game/match/presentation/IMatchReportView.h"

namespace Orvex::CollectionView {
// These definitions answer the extern template declarations at the end of the header. Those stop
// other units from instantiating the three classes themselves, so without these lines the program
// would not link.
template class UICollectionView<std::int32_t, VNT::Match::MatchViewModelPtr>;
template class internal::StatusCollectionView<std::int32_t, VNT::Match::MatchViewModelPtr>;
template class OrvexCollectionView<std::int32_t, VNT::Match::MatchViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Modes {

using Orvex::CollectionView::IndexPath;
using Orvex::Economy::BalanceViewModel;
using Orvex::Economy::BalanceViewModelPtr;

namespace {

// Single-precision division floored to 32 bits, as the calendar counts refills.
std::int32_t FlooredDivision(std::int64_t numerator, std::int64_t denominator) {
  // Floors towards minus infinity, where integer division would cut towards zero: -100 / 3600
  // gives -1, not 0. A float holds whole numbers exactly only up to 16777216, so longer spans in
  // seconds are rounded first. The denominator must not be 0; Map calls this only for a cycle
  // above 0.
  return static_cast<std::int32_t>(std::floor(static_cast<float>(numerator) / static_cast<float>(denominator)));
}

// The builder may run after the caller has returned, so it must own what it uses. The callers
// below capture their parameters by shared pointer for that reason.
void Publish(const std::shared_ptr<Orvex::Core::IMessageBus>& bus, std::function<void(Orvex::Presentation::IRouter&)> builder) {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = std::move(builder);
  bus->Publish(message);
}

}  // namespace

// ---- mapping ------------------------------------------------------------------------------------

std::vector<BalanceViewModelPtr> WeekendLeagueCalendarViewModelMapper::CreateUpcomingReplenishmentCycleAsBalanceViewModels(
    const BalanceViewModelPtr& balance) {
  std::vector<BalanceViewModelPtr> forecasts;
  // Without a balance or its currency there is no cycle to forecast, and the empty list later
  // gives slots without a forecast.
  if (!balance || !balance->currency) return forecasts;
  const auto& settings = balance->currency->settings;
  const std::int32_t maximum = static_cast<std::int32_t>(settings.replenishmentMaximum);
  const std::int32_t amount = static_cast<std::int32_t>(balance->amount);
  for (std::int32_t k = 1; k <= maximum; ++k) {
    // The currency is copied for each forecast because its settings are changed next; writing to
    // the shared one would alter the live balance.
    auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>(*balance->currency);
    // Read from the untouched original settings, so the factors do not build up. With a cycle of
    // 3600 and 2 tokens held, k = 1 to 4 gives -3600, 0, 3600 and 7200.
    currency->settings.replenishmentCycleDuration = settings.replenishmentCycleDuration * (k - amount);
    // The copy keeps the amount held now. Playable cells compare that amount with what their slot
    // needs, so only the time differs between forecasts.
    auto forecast = std::make_shared<BalanceViewModel>(*balance);
    forecast->currency = std::move(currency);
    forecasts.push_back(std::move(forecast));
  }
  return forecasts;
}

std::vector<VNT::Match::MatchViewModelPtr> WeekendLeagueCalendarViewModelMapper::GenerateMatchViewModels(
    std::int64_t franchiseId, const std::vector<MatchPtr>& played, const std::vector<Account::UserPtr>& users,
    const std::vector<Account::FranchisePtr>& franchises, std::int32_t maxFixtures) {
  std::vector<VNT::Match::MatchViewModelPtr> slots = _matchViewModelMapper->MapMany(franchiseId, played, users, franchises);
  std::reverse(slots.begin(), slots.end());  // the recent matches come newest first
  // Numbers the weeks from 1 and fills up with placeholders: 3 played matches and 5 fixtures give
  // weeks 1 to 3 on the matches and placeholders for 4 and 5. Slots beyond maxFixtures stay in the
  // list but get no week here.
  for (std::int32_t i = 0; i < maxFixtures; ++i) {
    if (static_cast<std::size_t>(i) < slots.size()) {
      // A null slot keeps its place, so the positions after it still agree with the boundaries.
      if (slots[static_cast<std::size_t>(i)]) slots[static_cast<std::size_t>(i)]->week = i + 1;
      continue;
    }
    auto placeholder = std::make_shared<VNT::Match::MatchViewModel>();
    placeholder->week = i + 1;
    // A placeholder carries only its week and mode.
    placeholder->matchMode = MatchMode::WeekendLeague;
    slots.push_back(std::move(placeholder));
  }
  return slots;
}

WeekendLeagueCalendarViewModelPtr WeekendLeagueCalendarViewModelMapper::Map(
    std::int64_t franchiseId, const Account::UserPtr& opponentUser, const Account::FranchisePtr& opponentFranchise,
    const std::vector<MatchPtr>& matches, const std::vector<Account::UserPtr>& users, const std::vector<Account::FranchisePtr>& franchises,
    const SeasonViewModelPtr& seasonViewModel, std::int64_t currencyId) {
  // Read once, so that every boundary is worked out for the same second.
  const std::int64_t now = _serverDataDateTime->GetCurrentTimestamp();
  // Without a balance, the cycle, maximum, time and amount below all become 0, which leaves no
  // refill and no token.
  const BalanceViewModelPtr balance = _userBalances ? _userBalances->GetBalanceByCurrency(currencyId) : nullptr;
  const std::int64_t d = balance && balance->currency ? balance->currency->settings.replenishmentCycleDuration : 0;
  const std::int32_t maximum = balance && balance->currency ? static_cast<std::int32_t>(balance->currency->settings.replenishmentMaximum) : 0;
  const std::int64_t t = balance ? balance->GetTimeUntilReplenishment(now) : 0;
  const std::int32_t amount = balance ? static_cast<std::int32_t>(balance->amount) : 0;
  const std::int64_t end = seasonViewModel ? seasonViewModel->endTimestamp : 0;

  // 1. The played matches.
  const std::int64_t total = seasonViewModel ? seasonViewModel->GetTotalMatchesPlayed() : 0;
  // Bounded on both sides so that the iterator range below stays inside the list: a season total
  // of 4 with 10 matches gives 4, a total of 6 with 5 matches gives 5.
  const std::size_t playedCount = static_cast<std::size_t>(std::clamp<std::int64_t>(total, 0, static_cast<std::int64_t>(matches.size())));
  // The list comes newest first, so its front part holds the latest matches, those the season's
  // total accounts for.
  const std::vector<MatchPtr> played(matches.begin(), matches.begin() + static_cast<std::ptrdiff_t>(playedCount));
  const std::int32_t p = static_cast<std::int32_t>(playedCount);

  // 2. and 3. Refills before the season ends; without a refill cycle none arrives.
  const std::int64_t remaining = end - now;
  std::int32_t eligible = 0;
  std::int32_t refills = 0;
  if (d > 0) {
    // With d = 3600, t = 600 and 8000 seconds remaining, this gives 1 + floor(7400 / 3600) = 3. If
    // the season ends before the next refill, say 500 seconds remaining, it gives floor(500 /
    // 3600) = 0.
    eligible = remaining > t ? 1 + FlooredDivision(remaining - t, d) : FlooredDivision(remaining, d);
    const std::int64_t x = end - now - t;
    // The same figures give 2 + 1 = 3 here. With 500 seconds remaining x is -100 and the result is
    // -1, which puts the bound below the next match; GetSlot then finds no replenishing slot.
    refills = FlooredDivision(x, d) + (x > 0 ? 1 : 0);
  }
  // The cap also keeps every replenishing slot within the forecasts, which hold one entry for each
  // token up to the maximum.
  const std::int32_t rawBound = p + std::min(maximum, refills);

  auto viewModel = std::make_shared<WeekendLeagueCalendarViewModel>();
  viewModel->ownFranchiseId = franchiseId;
  viewModel->opponentUserViewModel = opponentUser ? _userViewModelMapper->MapSingle(opponentUser) : nullptr;
  viewModel->opponentFranchiseViewModel = opponentFranchise ? _franchiseViewModelMapper->MapSingle(opponentFranchise) : nullptr;
  const std::int32_t maxFixtures = seasonViewModel && seasonViewModel->settingViewModel ? seasonViewModel->settingViewModel->maxFixtures : 0;
  // Receives only the bounded matches, so the slots before index p are the played ones and the
  // first placeholder stands at p.
  viewModel->matchViewModels = GenerateMatchViewModels(franchiseId, played, users, franchises, maxFixtures);
  viewModel->balanceViewModels = CreateUpcomingReplenishmentCycleAsBalanceViewModels(balance);
  viewModel->nextOpponentMatchIndex = p;
  viewModel->lastReplenishingMatchIndex = std::min(rawBound, p + eligible);
  // With p = 3, eligible = 3, maximum = 2 and 1 token held, the boundaries are 3, 5 and 7: slots 0
  // to 2 are past, 3 is current, 4 replenishes, 5 and 6 are eligible and the rest are out of
  // reach. The boundaries may lie beyond the last slot, as they are only compared with positions.
  viewModel->lastEligibleMatchIndex = p + eligible + amount;
  return viewModel;
}

// ---- presenter ----------------------------------------------------------------------------------

std::int64_t WeekendLeagueCalendarPresenter::FranchiseId() const {
  const auto& current = _franchise ? _franchise->current() : nullptr;
  // 0 stands for no current franchise.
  return current ? current->id : 0;
}

Engine::Task<void> WeekendLeagueCalendarPresenter::LoadDataAsync(std::int64_t currencyId) {
  // Holds the presenter through the suspensions below. Callers start this load with Forget(), so
  // none of them keeps it alive.
  auto keepAlive = Self();
  // Set before the first suspension, so a balance change that arrives during the load already
  // passes the currency check in OnMessage.
  _currencyId = currencyId;
  const std::int64_t franchiseId = FranchiseId();
  SeasonViewModelPtr season;
  try {
    const SeasonGetInput input(franchiseId, MatchMode::WeekendLeague);
    auto reading = _seasonGetAction->ProcessAsync(input);
    // Awaited inside the try, so a failed read ends in the handler below and the later reads are
    // not started.
    const SeasonWithSettings loaded = co_await reading;
    season = _seasonViewModelMapper->MapSingle(loaded.settings, loaded.season);
  } catch (...) {
    // Outside the shared policy: no toast and no view call; the calendar keeps what it shows.
    Engine::Console::LogException(std::current_exception());
    co_return;
  }
  const FixtureGetPendingInput pendingInput(franchiseId, MatchMode::WeekendLeague);
  auto pending = _fixtureGetPendingOpponentAction->ProcessAsync(pendingInput);
  // The season's fixture count is enough as a limit, since a season has no more matches to show
  // than slots.
  const std::int32_t limit = season->settingViewModel ? season->settingViewModel->maxFixtures : 0;
  MatchGetRecentInput recentInput(franchiseId, std::vector<MatchMode>(1, MatchMode::WeekendLeague), limit);
  // Both reads are begun before ExecuteAsync waits for them, so neither waits for the other, and
  // onLoaded gets both results at once.
  auto recent = _matchGetRecentAction->ProcessAsync(std::move(recentInput));
  const std::function<void(const std::vector<PendingOpponent>&, const RecentMatches&)> onLoaded =
      [this, season, franchiseId](const std::vector<PendingOpponent>& opponents, const RecentMatches& matches) {
        // Fetched when the data arrives and not before, because the view may have gone while the
        // reads ran.
        auto view = _view();
        if (IsDataEmpty(opponents)) {
          if (view) view->DidLoadNoData();
          return;
        }
        // Several opponents can be pending; the calendar offers only the first, and its id is kept
        // for the comparison screen.
        const PendingOpponent& first = opponents.front();
        _pendingOpponentFranchiseId = first.franchise ? first.franchise->id : 0;
        // Stored even without a view, and before the view is told, so that taps on the new slots
        // are judged by the model they were built from.
        _viewModel = _weekendLeagueCalendarViewModelMapper->Map(franchiseId, first.user, first.franchise, matches.matches, matches.users,
                                                                matches.franchises, season, _currencyId);
        if (view) view->DidLoadData(_viewModel);
      };
  const Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(pending, recent, onLoaded, onFailed);
}

void WeekendLeagueCalendarPresenter::HandleOnDidSelectItem(const VNT::Match::MatchViewModelPtr& model, const IndexPath& indexPath) {
  // Taps are judged against the last load; before it there is nothing to open.
  if (!_viewModel) return;
  const std::int32_t i = indexPath.row;
  // With next = 3, positions 0 to 2 lead to a match report, position 3 to the comparison, and from
  // 4 on a tap does nothing.
  if (i > _viewModel->nextOpponentMatchIndex) return;
  // Made anew for each tap, and kept alive by the builder that captures it until the router has
  // used it.
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  if (i < _viewModel->nextOpponentMatchIndex && model) {
    parameters->Set("match", Orvex::Core::Value(model));
    parameters->Set("replay", Orvex::Core::Value(true));
    Publish(_messageBus, [parameters](Orvex::Presentation::IRouter& router) { router.Route<VNT::Match::IMatchReportView>(parameters); });
    return;
  }
  parameters->Set("franchiseId", Orvex::Core::Value(FranchiseId()));
  // The id comes from the last load and not from the tapped model, since the slot of the next
  // match is a placeholder without an opponent.
  parameters->Set("otherFranchiseId", Orvex::Core::Value(_pendingOpponentFranchiseId));
  parameters->Set("matchType", Orvex::Core::Value(MatchMode::WeekendLeague));
  Publish(_messageBus, [parameters](Orvex::Presentation::IRouter& router) { router.Route<Leagues::IFranchiseLeagueCompareView>(parameters); });
}

void WeekendLeagueCalendarPresenter::OnMessage(const Orvex::Economy::BalanceChangedMessage& message) {
  // Changes of other currencies cannot move a boundary, so they cause no reload.
  if (message.currencyId() != _currencyId) return;
  // Loads are not cancelled or queued; a second change during a load starts another one beside it.
  LoadDataAsync(_currencyId).Forget();
}

// ---- cells --------------------------------------------------------------------------------------

void BaseWeekendLeagueCalendarCollectionViewPlayableCell::Configure(std::int32_t requiredBalanceAmount, const BalanceViewModelPtr& balanceViewModel,
                                                                     VNT::Match::MatchViewModelPtr matchViewModel, Orvex::CollectionView::IndexPath indexPath,
                                                                     bool /*shouldAnimateAppear*/) {
  BaseMatchCalendarCell::Configure(std::move(matchViewModel), indexPath, false);
  // A missing balance counts as locked. Otherwise the amount held now decides: with 2 tokens, a
  // slot that needs 2 is open and one that needs 3 is locked.
  _isUnlocked = balanceViewModel && balanceViewModel->amount >= requiredBalanceAmount;
  // Both groups are set on every call, in opposite states, because a reused cell still shows what
  // its previous slot left.
  if (auto* group = _unlockCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*group, _isUnlocked, false);
  if (auto* group = _balanceReplenishmentCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*group, !_isUnlocked, false);
  // The countdown shows only on a locked cell, so an unlocked one skips the binding.
  if (!_isUnlocked)
    if (auto* view = _balanceBindableView.get()) view->Bind(balanceViewModel);
}

void WeekendLeagueCalendarCollectionViewCurrentCell::Configure(const std::shared_ptr<Account::UserViewModel>& opponentUserViewModel,
                                                               const std::shared_ptr<Account::FranchiseViewModel>& opponentFranchiseViewModel,
                                                               std::int32_t balanceAmount, const BalanceViewModelPtr& balanceViewModel,
                                                               VNT::Match::MatchViewModelPtr matchViewModel, Orvex::CollectionView::IndexPath indexPath,
                                                               bool shouldAnimateAppear) {
  // The shared part settles the match and the locked state first; the match model is moved into it
  // and must not be used after this call.
  BaseWeekendLeagueCalendarCollectionViewPlayableCell::Configure(balanceAmount, balanceViewModel, std::move(matchViewModel), indexPath,
                                                                 shouldAnimateAppear);
  if (auto* view = _userBindableView.get()) view->Bind(opponentUserViewModel);
  if (auto* view = _franchiseBindableView.get()) view->Bind(opponentFranchiseViewModel);
}

void WeekendLeagueCalendarCollectionViewReplenishingCell::Configure(std::int32_t unlockIndex, std::int32_t balanceAmount,
                                                                    const BalanceViewModelPtr& balanceViewModel,
                                                                    VNT::Match::MatchViewModelPtr matchViewModel, Orvex::CollectionView::IndexPath indexPath,
                                                                    bool shouldAnimateAppear) {
  BaseWeekendLeagueCalendarCollectionViewPlayableCell::Configure(balanceAmount, balanceViewModel, std::move(matchViewModel), indexPath,
                                                                 shouldAnimateAppear);
  // Set on every call whether the slot is locked or not, so a reused cell does not keep the number
  // of another slot.
  if (auto* text = _playableTextView.get()) text->SetText(_playableLocalizedString.GetLocalizedString({unlockIndex}));
}

// ---- collection view ----------------------------------------------------------------------------

void WeekendLeagueCalendarCollectionView::SetDataSource(const WeekendLeagueCalendarViewModelPtr& viewModel) {
  // Stored before the base gets the items, because building cells reads the boundaries from
  // _viewModel. The other order could pair new items with old boundaries.
  _viewModel = viewModel;
  // A null view model gives an empty list, which clears the calendar.
  auto items = std::make_shared<ItemList>(viewModel ? viewModel->matchViewModels : std::vector<VNT::Match::MatchViewModelPtr>{});
  Base::SetDataSource(std::move(items));
}

BalanceViewModelPtr WeekendLeagueCalendarCollectionView::GetBalanceViewModel(const WeekendLeagueCalendarViewModel& viewModel,
                                                                             std::int32_t currentIndex) {
  const auto& forecasts = viewModel.balanceViewModels;
  if (forecasts.empty()) return nullptr;
  // Entry 0 belongs to the next match: with next = 3, position 5 reads entry 2, the forecast of
  // the third token. Positions before next turn negative and get none.
  const std::int64_t entry = static_cast<std::int64_t>(currentIndex) - viewModel.nextOpponentMatchIndex;
  if (entry < 0 || entry >= static_cast<std::int64_t>(forecasts.size())) return nullptr;
  return forecasts[static_cast<std::size_t>(entry)];
}

BalanceViewModelPtr WeekendLeagueCalendarCollectionView::GetBalanceViewModel(std::int32_t currentIndex) const {
  return _viewModel ? GetBalanceViewModel(*_viewModel, currentIndex) : nullptr;
}

// The order of the tests matters, since each branch relies on the earlier ones having failed. It
// is static and reads only the view model, so the choice can be checked without a list or cells.
WeekendLeagueCalendarSlot WeekendLeagueCalendarCollectionView::GetSlot(const WeekendLeagueCalendarViewModel& viewModel, std::int32_t i) {
  using Kind = WeekendLeagueCalendarSlot::Kind;
  WeekendLeagueCalendarSlot slot;
  const std::int32_t next = viewModel.nextOpponentMatchIndex;
  if (i < next) {
    slot.kind = Kind::Past;
  } else if (i == next && i < viewModel.lastEligibleMatchIndex) {
    // With no token held and no refill to come, lastEligible equals next, and the next match falls
    // through to Ineligible instead.
    slot.kind = Kind::Current;
    slot.balanceAmount = 1;
    slot.balanceViewModel = GetBalanceViewModel(viewModel, i);
  } else if (i < viewModel.lastReplenishingMatchIndex) {
    slot.kind = Kind::Replenishing;
    const auto& match = static_cast<std::size_t>(i) < viewModel.matchViewModels.size() ? viewModel.matchViewModels[static_cast<std::size_t>(i)] : nullptr;
    // Weeks count from 1, so this is the number of the match before: position 5 has week 6 and
    // shows 5. A missing match gives -1.
    slot.unlockIndex = (match ? match->week : 0) - 1;
    // Counts on from the single token of the next match: with next = 3, position 4 needs 2 tokens
    // and position 5 needs 3.
    slot.balanceAmount = i - next + 1;
    slot.balanceViewModel = GetBalanceViewModel(viewModel, i);
  } else {
    // These slots lie past the forecasts or the refill bound, so they carry neither a token amount
    // nor a balance.
    slot.kind = i < viewModel.lastEligibleMatchIndex ? Kind::Eligible : Kind::Ineligible;
  }
  return slot;
}

Engine::Vector2 WeekendLeagueCalendarCollectionView::SizeForItemAtIndexPath(const IndexPath&) {
  const auto* content = contentTransform.get();
  // Without a layout or content transform the side is 0 and the slots take no room.
  const float side = _layout && content ? _layout->GetDesiredInsetSize(*content) : 0.0f;
  return {side, side};
}

std::shared_ptr<WeekendLeagueCalendarCollectionView::Cell> WeekendLeagueCalendarCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  using Kind = WeekendLeagueCalendarSlot::Kind;
  // The boundaries are needed to choose a cell, so there is none before the first data source.
  if (!_viewModel) return nullptr;
  const VNT::Match::MatchViewModelPtr match = GetValue(indexPath);
  const WeekendLeagueCalendarSlot slot = GetSlot(*_viewModel, indexPath.row);
  switch (slot.kind) {
    case Kind::Past: {
      auto cell = Dequeue<MatchCalendarPastCell>(indexPath);
      // Past cells also get the own franchise id, because a match has a home and an away side and
      // either can be the player's.
      if (cell) cell->Configure(_viewModel->ownFranchiseId, match, indexPath, false);
      return cell;
    }
    case Kind::Current: {
      auto cell = Dequeue<WeekendLeagueCalendarCollectionViewCurrentCell>(indexPath);
      if (cell)
        cell->Configure(_viewModel->opponentUserViewModel, _viewModel->opponentFranchiseViewModel, slot.balanceAmount, slot.balanceViewModel,
                        match, indexPath, false);
      return cell;
    }
    case Kind::Replenishing: {
      auto cell = Dequeue<WeekendLeagueCalendarCollectionViewReplenishingCell>(indexPath);
      if (cell) cell->Configure(slot.unlockIndex, slot.balanceAmount, slot.balanceViewModel, match, indexPath, false);
      return cell;
    }
    case Kind::Eligible: {
      auto cell = Dequeue<WeekendLeagueCalendarCollectionViewEligibleCell>(indexPath);
      if (cell) cell->Configure(match, indexPath, false);
      return cell;
    }
    // Leaves the switch for the cell made below it, which also means every path returns a dequeued
    // cell.
    case Kind::Ineligible: break;
  }
  auto cell = Dequeue<WeekendLeagueCalendarCollectionViewIneligibleCell>(indexPath);
  if (cell) cell->Configure(match, indexPath, false);
  return cell;
}

// ---- view and view controller -------------------------------------------------------------------

void WeekendLeagueCalendarView::DidLoadData(const WeekendLeagueCalendarViewModelPtr& viewModel) {
  if (auto* list = collectionView.get()) list->SetDataSource(viewModel);
}

void WeekendLeagueCalendarViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  // Started without waiting; the load handles its own failures, so nothing is left here to
  // observe.
  if (_presenter) _presenter->LoadDataAsync(_currencyIdentifier.identifier).Forget();
}

void WeekendLeagueCalendarViewController::AddListeners() {
  ViewController::AddListeners();
  auto* shown = view.get();
  auto* list = shown ? shown->collectionView.get() : nullptr;
  // A token already held means the list is subscribed; a second subscription would handle each tap
  // twice and lose the first token.
  if (!list || _selectToken) return;
  // The controller shares ownership of the list, so the handler can still be removed from this
  // same list if the view's reference changes.
  _list = list->SharedAs<WeekendLeagueCalendarCollectionView>();
  // The handler captures a bare this, so RemoveListeners must run before the controller goes away.
  _selectToken = list->onDidSelectItem.Add([this](VNT::Match::MatchViewModelPtr model, IndexPath indexPath) {
    if (_presenter) _presenter->HandleOnDidSelectItem(model, indexPath);
  });
}

void WeekendLeagueCalendarViewController::RemoveListeners() {
  ViewController::RemoveListeners();
  // The handler is removed while both the list and the token are still held. Resetting them
  // afterwards lets AddListeners subscribe again.
  if (_list && _selectToken) _list->onDidSelectItem.Remove(*_selectToken);
  _selectToken.reset();
  _list.reset();
}

// ---- tile ---------------------------------------------------------------------------------------

Engine::Task<void> WeekendLeagueCalendarTilePresenter::LoadDataAsync() {
  // The tile has nothing to read, so it reports loaded at once and returns a finished task. A
  // missing view is skipped.
  if (auto view = _view()) view->DidLoadData();
  return Engine::CompletedTask();
}

void WeekendLeagueCalendarTileViewController::ViewDidLoad() {
  TileViewController::ViewDidLoad();
  // Runs after the base has loaded its view, as the presenter answers within this same call.
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

}  // namespace VNT::Modes
