#pragma once
// The head-to-head comparison screen's view contracts, and its routing target.
//
//   IFranchiseCompareView        the two users, the two franchises, then the end of the load
//   IFranchiseLeagueCompareView  adds the players, the recent-match averages and matches, the
//                                report buttons and the friend button; routing to it opens the
//                                comparison with "franchiseId" (left), "otherFranchiseId" (right),
//                                both 64-bit, and "matchType" (a MatchMode)
//
// The match view models belong to the match presentation, which sits above the league data: the
// contract names them only, so the league data need not link it. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ui/contracts/IView.h"
#include "game/leagues/presentation/LeagueViewModelMappers.h"
#include "game/players/presentation/UserPlayerViewModel.h"
#include "startup/account/presentation/AccountViewModels.h"
#include "startup/account/presentation/UserViewModel.h"

namespace VNT::Match {
struct MatchViewModel;
}

namespace VNT::Leagues {

class IFranchiseCompareView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadUsers(std::shared_ptr<Account::UserViewModel> user, std::shared_ptr<Account::UserViewModel> otherUser) = 0;
  virtual void DidLoadFranchises(std::shared_ptr<Account::FranchiseViewModel> franchise,
                                 std::shared_ptr<Account::FranchiseViewModel> otherFranchise) = 0;
  virtual void DidLoadAllData() = 0;
};

class IFranchiseLeagueCompareView : public virtual IFranchiseCompareView {
 public:
  using PlayerList = std::vector<std::shared_ptr<VNT::Players::UserPlayerViewModel>>;
  using MatchList = std::vector<std::shared_ptr<Match::MatchViewModel>>;

  virtual void DidLoadPlayers(PlayerList players, PlayerList otherPlayers) = 0;
  virtual void DidLoadMatchData(std::int64_t franchiseId, std::shared_ptr<LeagueMatchStatisticsViewModel> statistics, MatchList matches,
                                std::int64_t otherFranchiseId, std::shared_ptr<LeagueMatchStatisticsViewModel> otherStatistics,
                                MatchList otherMatches) = 0;
  virtual void DidLoadReportUserData(bool isSelf, bool isOtherSelf) = 0;
  virtual void DidLoadFriendData(std::int64_t otherUserId) = 0;
};

}  // namespace VNT::Leagues
