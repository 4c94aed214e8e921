#pragma once
// The weekend league calendar: one slot per fixture of the season, oldest first.
//
//   slots [0, next)                     played matches (past cells; tap: the match report, a replay)
//   slot next, when below lastEligible  the next match with the pending opponent (tap: the
//                                       comparison with that opponent)
//   slots below lastReplenishing        unlock as the league tokens refill (slot i needs
//                                       i - next + 1 tokens)
//   slots below lastEligible            still reachable before the season ends
//   the rest                            out of reach this season
//
// The boundaries (WeekendLeagueCalendarViewModelMapper), with now the server's second, the
// token balance's refill cycle d, its cap M, the seconds t until its next refill, R = end - now
// and p the played matches (the season's wins, losses and draws):
//   E = 1 + floor((R - t) / d) when R > t, else floor(R / d)       refills before the season ends
//   n = floor((R - t) / d), plus 1 when R - t > 0
//   next = p, lastReplenishing = min(p + min(M, n), p + E), lastEligible = p + E + tokens held
// in single precision floored to 32 bits. The k-th forecast balance (k = 1..M) is the balance with
// a refill cycle of d * (k - tokens held), so its time until refill tells when k tokens are held
// (negative for tokens already held).
//
// The presenter reads the season first (outside the shared policy), then the pending opponents and
// the recent matches together through it; no pending opponent gives DidLoadNoData. A balance change
// of its currency reloads it whole; the last load to finish wins.
//
// Mended: a refill cycle of 0 seconds or less brings no refill (E and n are 0) instead of dividing
// by 0; a tap before the first load does nothing; a failing season read is logged (no view call, no
// toast) instead of leaving an unobserved failure.
// Main thread only; presenters are made anew per screen.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/collection-view/views/OrvexCollectionView.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/logic/EconomyMessages.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/presentation/binding/IBindable.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/contracts/IView.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/match/presentation/ModeMatchViewModelMapper.h"
#include "game/modes/logic/FixtureActions.h"
#include "game/modes/logic/MatchActions.h"
#include "game/modes/logic/SeasonActions.h"
#include "game/modes/presentation/SeasonBindings.h"
#include "game/modes/presentation/SeasonViewModels.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/presentation/AccountViewModelMappers.h"

namespace VNT::Modes {

struct WeekendLeagueCalendarViewModel : Orvex::Presentation::IBindable {
  std::int64_t ownFranchiseId = 0;
  std::shared_ptr<Account::UserViewModel> opponentUserViewModel;
  std::shared_ptr<Account::FranchiseViewModel> opponentFranchiseViewModel;
  std::vector<VNT::Match::MatchViewModelPtr> matchViewModels;
  std::vector<Orvex::Economy::BalanceViewModelPtr> balanceViewModels;
  std::int32_t nextOpponentMatchIndex = 0;
  std::int32_t lastReplenishingMatchIndex = 0;
  std::int32_t lastEligibleMatchIndex = 0;
};
using WeekendLeagueCalendarViewModelPtr = std::shared_ptr<WeekendLeagueCalendarViewModel>;

// ---- mapping ------------------------------------------------------------------------------------

class IWeekendLeagueCalendarViewModelMapper {
 public:
  virtual ~IWeekendLeagueCalendarViewModelMapper() = default;
  virtual WeekendLeagueCalendarViewModelPtr Map(std::int64_t franchiseId, const Account::UserPtr& opponentUser,
                                                const Account::FranchisePtr& opponentFranchise, const std::vector<MatchPtr>& matches,
                                                const std::vector<Account::UserPtr>& users,
                                                const std::vector<Account::FranchisePtr>& franchises, const SeasonViewModelPtr& seasonViewModel,
                                                std::int64_t currencyId) = 0;
};

class WeekendLeagueCalendarViewModelMapper final : public IWeekendLeagueCalendarViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Account::IFranchise, Orvex::Economy::IUserBalances, Account::IUserViewModelMapper,
                                         Account::IFranchiseViewModelMapper, IMatchViewModelMapper, Orvex::Core::IServerDateTime>;
  WeekendLeagueCalendarViewModelMapper(std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Orvex::Economy::IUserBalances> userBalances,
                                       std::shared_ptr<Account::IUserViewModelMapper> userViewModelMapper,
                                       std::shared_ptr<Account::IFranchiseViewModelMapper> franchiseViewModelMapper,
                                       std::shared_ptr<IMatchViewModelMapper> matchViewModelMapper,
                                       std::shared_ptr<Orvex::Core::IServerDateTime> serverDataDateTime)
      : _franchise(std::move(franchise)),
        _userBalances(std::move(userBalances)),
        _userViewModelMapper(std::move(userViewModelMapper)),
        _franchiseViewModelMapper(std::move(franchiseViewModelMapper)),
        _matchViewModelMapper(std::move(matchViewModelMapper)),
        _serverDataDateTime(std::move(serverDataDateTime)) {}

  WeekendLeagueCalendarViewModelPtr Map(std::int64_t franchiseId, const Account::UserPtr& opponentUser,
                                        const Account::FranchisePtr& opponentFranchise, const std::vector<MatchPtr>& matches,
                                        const std::vector<Account::UserPtr>& users, const std::vector<Account::FranchisePtr>& franchises,
                                        const SeasonViewModelPtr& seasonViewModel, std::int64_t currencyId) override;

  // The k-th entry (k = 1..M) holds the balance's refill forecast of its k-th token; none for M <= 0.
  static std::vector<Orvex::Economy::BalanceViewModelPtr> CreateUpcomingReplenishmentCycleAsBalanceViewModels(
      const Orvex::Economy::BalanceViewModelPtr& balance);

 private:
  std::vector<VNT::Match::MatchViewModelPtr> GenerateMatchViewModels(std::int64_t franchiseId, const std::vector<MatchPtr>& played,
                                                                     const std::vector<Account::UserPtr>& users,
                                                                     const std::vector<Account::FranchisePtr>& franchises,
                                                                     std::int32_t maxFixtures);

  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Orvex::Economy::IUserBalances> _userBalances;
  std::shared_ptr<Account::IUserViewModelMapper> _userViewModelMapper;
  std::shared_ptr<Account::IFranchiseViewModelMapper> _franchiseViewModelMapper;
  std::shared_ptr<IMatchViewModelMapper> _matchViewModelMapper;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDataDateTime;
};

// ---- presenter ----------------------------------------------------------------------------------

class IWeekendLeagueCalendarView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(const WeekendLeagueCalendarViewModelPtr& viewModel) = 0;
};

class IWeekendLeagueCalendarPresenter : public virtual Orvex::Presentation::IPresenter<IWeekendLeagueCalendarView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::int64_t currencyId) = 0;
  virtual void HandleOnDidSelectItem(const VNT::Match::MatchViewModelPtr& model, const Orvex::CollectionView::IndexPath& indexPath) = 0;
};

class WeekendLeagueCalendarPresenter final : public Orvex::Presentation::Presenter<IWeekendLeagueCalendarView>,
                                             public IWeekendLeagueCalendarPresenter,
                                             public Orvex::Core::ISubscriber<Orvex::Economy::BalanceChangedMessage> {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Account::IFranchise, ISeasonGetAction, IFixtureGetPendingOpponentAction,
                                         IMatchGetRecentAction, ISeasonViewModelMapper, IWeekendLeagueCalendarViewModelMapper>;
  WeekendLeagueCalendarPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IFranchise> franchise,
                                 std::shared_ptr<ISeasonGetAction> seasonGetAction,
                                 std::shared_ptr<IFixtureGetPendingOpponentAction> fixtureGetPendingOpponentAction,
                                 std::shared_ptr<IMatchGetRecentAction> matchGetRecentAction,
                                 std::shared_ptr<ISeasonViewModelMapper> seasonViewModelMapper,
                                 std::shared_ptr<IWeekendLeagueCalendarViewModelMapper> weekendLeagueCalendarViewModelMapper)
      : Presenter(std::move(messageBus)),
        _franchise(std::move(franchise)),
        _seasonGetAction(std::move(seasonGetAction)),
        _fixtureGetPendingOpponentAction(std::move(fixtureGetPendingOpponentAction)),
        _matchGetRecentAction(std::move(matchGetRecentAction)),
        _seasonViewModelMapper(std::move(seasonViewModelMapper)),
        _weekendLeagueCalendarViewModelMapper(std::move(weekendLeagueCalendarViewModelMapper)) {}

  Engine::Task<void> LoadDataAsync(std::int64_t currencyId) override;
  void HandleOnDidSelectItem(const VNT::Match::MatchViewModelPtr& model, const Orvex::CollectionView::IndexPath& indexPath) override;
  void OnMessage(const Orvex::Economy::BalanceChangedMessage& message) override;

  const WeekendLeagueCalendarViewModelPtr& viewModel() const noexcept { return _viewModel; }
  std::int64_t pendingOpponentFranchiseId() const noexcept { return _pendingOpponentFranchiseId; }

 private:
  std::int64_t FranchiseId() const;

  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<ISeasonGetAction> _seasonGetAction;
  std::shared_ptr<IFixtureGetPendingOpponentAction> _fixtureGetPendingOpponentAction;
  std::shared_ptr<IMatchGetRecentAction> _matchGetRecentAction;
  std::shared_ptr<ISeasonViewModelMapper> _seasonViewModelMapper;
  std::shared_ptr<IWeekendLeagueCalendarViewModelMapper> _weekendLeagueCalendarViewModelMapper;
  WeekendLeagueCalendarViewModelPtr _viewModel;
  std::int64_t _pendingOpponentFranchiseId = 0;
  std::int64_t _currencyId = 0;
};

// ---- cells and views ----------------------------------------------------------------------------

class BaseWeekendLeagueCalendarCollectionViewPlayableCell : public BaseMatchCalendarCell {
 public:
  using BaseMatchCalendarCell::Configure;
  void Configure(std::int32_t requiredBalanceAmount, const Orvex::Economy::BalanceViewModelPtr& balanceViewModel,
                 VNT::Match::MatchViewModelPtr matchViewModel, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear);

  bool isUnlocked() const noexcept { return _isUnlocked; }

  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _balanceReplenishmentCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _unlockCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UITextView> _playableTextView;
  Engine::ComponentRef<Orvex::Economy::BalanceBindableView> _balanceBindableView;

 private:
  bool _isUnlocked = false;
};

class WeekendLeagueCalendarCollectionViewCurrentCell final : public BaseWeekendLeagueCalendarCollectionViewPlayableCell {
 public:
  using BaseWeekendLeagueCalendarCollectionViewPlayableCell::Configure;
  void Configure(const std::shared_ptr<Account::UserViewModel>& opponentUserViewModel,
                 const std::shared_ptr<Account::FranchiseViewModel>& opponentFranchiseViewModel, std::int32_t balanceAmount,
                 const Orvex::Economy::BalanceViewModelPtr& balanceViewModel, VNT::Match::MatchViewModelPtr matchViewModel,
                 Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear);
};

class WeekendLeagueCalendarCollectionViewReplenishingCell final : public BaseWeekendLeagueCalendarCollectionViewPlayableCell {
 public:
  using BaseWeekendLeagueCalendarCollectionViewPlayableCell::Configure;
  void Configure(std::int32_t unlockIndex, std::int32_t balanceAmount, const Orvex::Economy::BalanceViewModelPtr& balanceViewModel,
                 VNT::Match::MatchViewModelPtr matchViewModel, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear);

  // ---- Template data ----------------------------------------------------------------------------
  Engine::LocalizedString _playableLocalizedString;
};

class WeekendLeagueCalendarCollectionViewEligibleCell final : public BaseMatchCalendarCell {};
class WeekendLeagueCalendarCollectionViewIneligibleCell final : public BaseMatchCalendarCell {};

// What the slot at one position shows, as the collection view configures it.
struct WeekendLeagueCalendarSlot {
  enum class Kind : std::int32_t { Past, Current, Replenishing, Eligible, Ineligible };
  Kind kind = Kind::Ineligible;
  std::int32_t balanceAmount = 0;  // the tokens a playable slot needs
  std::int32_t unlockIndex = 0;    // a replenishing slot's text argument: its week - 1
  Orvex::Economy::BalanceViewModelPtr balanceViewModel;
};

class WeekendLeagueCalendarCollectionView
    : public Orvex::CollectionView::OrvexCollectionView<std::int32_t, VNT::Match::MatchViewModelPtr> {
 public:
  using Base = Orvex::CollectionView::OrvexCollectionView<std::int32_t, VNT::Match::MatchViewModelPtr>;
  using Base::SetDataSource;
  void SetDataSource(const WeekendLeagueCalendarViewModelPtr& viewModel);
  // The forecast for position `currentIndex`: none without forecasts, else entry
  // currentIndex - nextOpponentMatchIndex (none outside the list).
  Orvex::Economy::BalanceViewModelPtr GetBalanceViewModel(std::int32_t currentIndex) const;
  static Orvex::Economy::BalanceViewModelPtr GetBalanceViewModel(const WeekendLeagueCalendarViewModel& viewModel, std::int32_t currentIndex);
  static WeekendLeagueCalendarSlot GetSlot(const WeekendLeagueCalendarViewModel& viewModel, std::int32_t index);

  const WeekendLeagueCalendarViewModelPtr& viewModel() const noexcept { return _viewModel; }

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  // Every slot a square of the layout's inset width, as the league's calendar lays its weeks.
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;

 private:
  WeekendLeagueCalendarViewModelPtr _viewModel;
};

class WeekendLeagueCalendarView : public Orvex::Presentation::BaseViewControllerView, public virtual IWeekendLeagueCalendarView {
 public:
  void DidLoadData(const WeekendLeagueCalendarViewModelPtr& viewModel) override;

  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<WeekendLeagueCalendarCollectionView> collectionView;
};

class WeekendLeagueCalendarViewController final
    : public Orvex::Presentation::ViewController<WeekendLeagueCalendarView, IWeekendLeagueCalendarView, IWeekendLeagueCalendarPresenter> {
 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

  // ---- Editor data ------------------------------------------------------------------------------
  Orvex::Economy::CurrencyIdentifier _currencyIdentifier;

 private:
  std::shared_ptr<WeekendLeagueCalendarCollectionView> _list;
  std::optional<Engine::Event<VNT::Match::MatchViewModelPtr, Orvex::CollectionView::IndexPath>::Token> _selectToken;
};

// ---- tile ---------------------------------------------------------------------------------------

class IWeekendLeagueCalendarTileView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData() = 0;
};

class IWeekendLeagueCalendarTilePresenter : public virtual Orvex::Presentation::IPresenter<IWeekendLeagueCalendarTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

class WeekendLeagueCalendarTilePresenter final : public Orvex::Presentation::Presenter<IWeekendLeagueCalendarTileView>,
                                                 public IWeekendLeagueCalendarTilePresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus>;
  explicit WeekendLeagueCalendarTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus) : Presenter(std::move(messageBus)) {}
  Engine::Task<void> LoadDataAsync() override;
};

class WeekendLeagueCalendarTileView : public Orvex::Presentation::TileViewControllerView, public virtual IWeekendLeagueCalendarTileView {
 public:
  void DidLoadData() override {}
};

class WeekendLeagueCalendarTileViewController final
    : public Orvex::Presentation::TileViewController<WeekendLeagueCalendarTileView, IWeekendLeagueCalendarTileView,
                                                     IWeekendLeagueCalendarTilePresenter> {
 public:
  void ViewDidLoad() override;
};

}  // namespace VNT::Modes

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, VNT::Match::MatchViewModelPtr>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::Match::MatchViewModelPtr>;
extern template class OrvexCollectionView<std::int32_t, VNT::Match::MatchViewModelPtr>;
}  // namespace Orvex::CollectionView
