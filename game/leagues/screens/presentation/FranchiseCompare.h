#pragma once
// The head-to-head comparison of two franchises: "franchiseId" on the left, "otherFranchiseId" on
// the right, "matchType" the mode whose recent matches are compared.
//
//   FranchiseComparePresenter::LoadDataAsync(left, right, mode)
//       1 both franchises and both users together; a failure -> DidFailToLoadData, any of the four
//         missing -> DidLoadNoData, and the load ends
//       2 DidLoadUsers, DidLoadFranchises
//       3 the players step, then the match step (below)
//       4 DidLoadReportUserData(own is left, own is right); with the own franchise one of the two,
//         DidLoadFriendData(the other's user id); DidLoadAllData
//     players step: both sides' owned players together, each mapped and sorted by primaryRating from
//       high to low (stable); a side without players -> DidLoadNoData; every update of the user
//       strength runs it again for the pair last loaded (the later of two overlapping wins)
//     match step: League -> the recent league matches (current league and week, 3 at most);
//       QuickGame, DuelMatch, WeekendLeague -> the recent matches of the mode list (3 at most):
//         QuickGame      2, 1, 4, 3
//         DuelMatch      3, 2, 1, 4
//         WeekendLeague  4, 2, 1, 3
//       each side's averages (seen from its franchise) and its matches as view models; any other
//       mode is an ArgumentOutOfRangeException for "mode". A failing step ends the load after its
//       DidFailToLoadData or DidLoadNoData: the later steps do not run.
//   DidTapMatch(match)   the match report of the match ("match", "replay" true); no match (an empty
//       recent slot) -> the "Future" toast with entry "ToastFutureMatch" of table "Match"
//
//   FranchiseLeagueCompareView   the busy indicator until the content fades in; any failure or no
//       data shows the status text instead and keeps the content hidden for good. Player views and
//       recent-match views beyond the lists show their empty state.
//   FranchiseCompareViewController  loads with its context; when first shown, every other stacked
//       compare screen and match report leaves the stack.
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "game/content/presentation/Tiers.h"
#include "game/friends/presentation/FriendRequestButtonViewController.h"
#include "game/leagues/logic/RecentMatchActions.h"
#include "game/leagues/presentation/IFranchiseCompareView.h"
#include "game/leagues/presentation/LeagueMatchStatistics.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/match/presentation/ModeMatchViewModelMapper.h"
#include "game/modes/data/MatchMode.h"
#include "game/modes/quickgame/RecentMatchPlayedView.h"
#include "game/players/logic/UserPlayerActions.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "game/players/presentation/stats/PlayerStrengthViews.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"
#include "startup/account/logic/FranchiseActions.h"
#include "startup/account/logic/UserActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/presentation/AccountViewModelMappers.h"

namespace VNT::Leagues {

class IFranchiseComparePresenter : public virtual Orvex::Presentation::IPresenter<IFranchiseLeagueCompareView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::int64_t franchiseId, std::int64_t otherFranchiseId, Modes::MatchMode matchMode) = 0;
  virtual void DidTapMatch(Match::MatchViewModelPtr match) = 0;
};

class FranchiseComparePresenter final : public Orvex::Presentation::Presenter<IFranchiseLeagueCompareView>,
                                        public IFranchiseComparePresenter {
 public:
  static constexpr std::int32_t kMatchCount = 3;
  static constexpr const char* kFutureToastId = "Future";

  // The mode list asked for a mode's recent matches, in request order; none for League (the league
  // action) and for any other mode.
  static std::vector<Modes::MatchMode> ModesFor(Modes::MatchMode mode);

  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Account::IFranchiseGetByIdAction, Account::IUserGetByFranchiseAction,
                        Players::IUserPlayerGetAllByFranchiseAction, Players::IUserPlayerViewModelMapper,
                        IMatchGetRecentLeagueWithParticipantsAction, IMatchGetRecentWithParticipantsAction, Account::IUserViewModelMapper,
                        Account::IFranchiseViewModelMapper, ILeagueMatchStaticsViewModelMapper, Match::IMatchViewModelMapper,
                        Modes::IMatchViewModelMapper, Account::IFranchise, ILeague, Account::IUserStrength>;
  FranchiseComparePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                            std::shared_ptr<Account::IFranchiseGetByIdAction> franchiseGetByIdAction,
                            std::shared_ptr<Account::IUserGetByFranchiseAction> userGetByFranchiseAction,
                            std::shared_ptr<Players::IUserPlayerGetAllByFranchiseAction> userPlayerGetAllByFranchiseAction,
                            std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerViewModelMapper,
                            std::shared_ptr<IMatchGetRecentLeagueWithParticipantsAction> matchGetRecentLeagueWithParticipantsAction,
                            std::shared_ptr<IMatchGetRecentWithParticipantsAction> matchGetRecentWithParticipantsAction,
                            std::shared_ptr<Account::IUserViewModelMapper> userViewModelMapper,
                            std::shared_ptr<Account::IFranchiseViewModelMapper> franchiseViewModelMapper,
                            std::shared_ptr<ILeagueMatchStaticsViewModelMapper> statisticsMapper,
                            std::shared_ptr<Match::IMatchViewModelMapper> leagueMatchViewModelMapper,
                            std::shared_ptr<Modes::IMatchViewModelMapper> modeMatchViewModelMapper, std::shared_ptr<Account::IFranchise> franchise,
                            std::shared_ptr<ILeague> league, std::shared_ptr<Account::IUserStrength> userStrength);

  void Bind(std::shared_ptr<IFranchiseLeagueCompareView> view) override;
  void Unbind() override;

  Engine::Task<void> LoadDataAsync(std::int64_t franchiseId, std::int64_t otherFranchiseId, Modes::MatchMode matchMode) override;
  void DidTapMatch(Match::MatchViewModelPtr match) override;

  void HandleOnUserStrengthUpdated();
  // The pair last loaded.
  std::int64_t trackedFranchiseId() const noexcept { return _trackedFranchiseId; }
  std::int64_t trackedOtherFranchiseId() const noexcept { return _trackedOtherFranchiseId; }

 private:
  // Each returns whether the load may go on.
  Engine::Task<bool> LoadPlayersAsync(std::int64_t franchiseId, std::int64_t otherFranchiseId);
  Engine::Task<bool> LoadMatchDataAsync(Modes::MatchMode mode, std::int64_t franchiseId, std::int64_t otherFranchiseId);
  Engine::Task<bool> LoadLeagueMatchDataAsync(std::int64_t franchiseId, std::int64_t otherFranchiseId);
  Engine::Task<bool> LoadModeMatchDataAsync(Modes::MatchMode mode, std::int64_t franchiseId, std::int64_t otherFranchiseId);
  void ShowFailure(bool noData);

  std::shared_ptr<Account::IFranchiseGetByIdAction> _franchiseGetByIdAction;
  std::shared_ptr<Account::IUserGetByFranchiseAction> _userGetByFranchiseAction;
  std::shared_ptr<Players::IUserPlayerGetAllByFranchiseAction> _userPlayerGetAllByFranchiseAction;
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _userPlayerViewModelMapper;
  std::shared_ptr<IMatchGetRecentLeagueWithParticipantsAction> _matchGetRecentLeagueWithParticipantsAction;
  std::shared_ptr<IMatchGetRecentWithParticipantsAction> _matchGetRecentWithParticipantsAction;
  std::shared_ptr<Account::IUserViewModelMapper> _userViewModelMapper;
  std::shared_ptr<Account::IFranchiseViewModelMapper> _franchiseViewModelMapper;
  std::shared_ptr<ILeagueMatchStaticsViewModelMapper> _statisticsMapper;
  std::shared_ptr<Match::IMatchViewModelMapper> _leagueMatchViewModelMapper;
  std::shared_ptr<Modes::IMatchViewModelMapper> _modeMatchViewModelMapper;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<ILeague> _league;
  std::shared_ptr<Account::IUserStrength> _userStrength;
  std::int64_t _trackedFranchiseId = 0;
  std::int64_t _trackedOtherFranchiseId = 0;
  std::optional<Engine::Event<>::Token> _userStrengthToken;
};

class FranchiseLeagueCompareView : public Orvex::Presentation::BaseViewControllerView, public IFranchiseLeagueCompareView {
 public:
  // One side of the comparison, laid out in the editor.
  struct Side {
    Engine::ComponentRef<Account::UserBindableView> userBindableView;
    Engine::ComponentRef<Account::FranchiseBindableView> franchiseBindableView;
    Engine::ComponentRef<Orvex::Content::TierDefinitionBindableView> tierDefinitionBindableView;
    Engine::ComponentRef<UI::PlayerStatsGroupView> playerStatsGroupView;
    Engine::ComponentRef<LeagueMatchStatisticsBindableView> statisticsBindableView;
    std::vector<Engine::ComponentRef<Players::UserPlayerBindableView>> playerViews;
    std::vector<Engine::ComponentRef<Modes::RecentMatchPlayedView>> recentMatchViews;
    Engine::ComponentRef<Orvex::Presentation::BaseDeeplinkButton> reportUserButton;
  };

  // ---- Editor data ------------------------------------------------------------------------------
  Side _left;
  Side _right;
  Engine::ComponentRef<Friends::FriendRequestButtonViewController> _friendRequestButtonViewController;
  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _indicator;
  Engine::ComponentRef<Engine::CanvasGroup> _statusTextCanvasGroup;
  std::shared_ptr<Orvex::Content::ITierCollection> _tierDefinitionCollection;

  // ---- Run time ---------------------------------------------------------------------------------
  Engine::Event<Match::MatchViewModelPtr> onMatchSelected;

  void Awake() override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;
  void DidLoadUsers(std::shared_ptr<Account::UserViewModel> user, std::shared_ptr<Account::UserViewModel> otherUser) override;
  void DidLoadFranchises(std::shared_ptr<Account::FranchiseViewModel> franchise,
                         std::shared_ptr<Account::FranchiseViewModel> otherFranchise) override;
  void DidLoadAllData() override;
  void DidLoadPlayers(PlayerList players, PlayerList otherPlayers) override;
  void DidLoadMatchData(std::int64_t franchiseId, std::shared_ptr<LeagueMatchStatisticsViewModel> statistics, MatchList matches,
                        std::int64_t otherFranchiseId, std::shared_ptr<LeagueMatchStatisticsViewModel> otherStatistics,
                        MatchList otherMatches) override;
  void DidLoadReportUserData(bool isSelf, bool isOtherSelf) override;
  void DidLoadFriendData(std::int64_t otherUserId) override;

  bool didFailToLoadAnyData() const noexcept { return _didFailToLoadAnyData; }

 private:
  void BindMatches(Side& side, std::int64_t franchiseId, const MatchList& matches);
  void ShowStatusText();

  bool _didFailToLoadAnyData = false;
  std::shared_ptr<Account::UserViewModel> _user, _otherUser;
  std::shared_ptr<Account::FranchiseViewModel> _franchise, _otherFranchise;
  std::vector<std::uint64_t> _buttonTokens;
};

class FranchiseCompareViewController
    : public Orvex::Presentation::ModalViewController<FranchiseLeagueCompareView, IFranchiseLeagueCompareView, IFranchiseComparePresenter> {
  using Base = Orvex::Presentation::ModalViewController<FranchiseLeagueCompareView, IFranchiseLeagueCompareView, IFranchiseComparePresenter>;

 public:
  void ViewDidLoad() override;
  void ViewDidAppear(bool animated) override;
  void AddListeners() override;
  void RemoveListeners() override;

  // The load started when the screen loaded.
  const Engine::Task<void>& loading() const noexcept { return _loading; }

 private:
  void HandleOnMatchSelected(Match::MatchViewModelPtr match);

  Engine::Task<void> _loading;
  bool _didAppearOnce = false;
  std::optional<Engine::Event<Match::MatchViewModelPtr>::Token> _matchSelectedToken;
};

// The deep links and routes that open the comparison name its view type.
void RegisterFranchiseCompareViewTypes();

}  // namespace VNT::Leagues
