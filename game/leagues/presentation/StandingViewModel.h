#pragma once
// StandingViewModel: a franchise's league standing as the standings table and tile, the standing
// bindings and the match view models show it, joined with the franchise and its owner.
//
// IStandingViewModelMapper (singleton, over the account's franchise and user mappers):
//   MapMany(standings, franchises, users, franchiseId)  one row per standing, in input order; the
//       row's franchise is the first franchise of the standing's franchise id
//   MapSingle(standing, franchise, users, franchiseId)  the owner is the first user of the
//       franchise's userId
//   MapSingle(standing, franchise, user, franchiseId)   copies the figures and computes
//       totalNetScore = pointsScored - pointsAgainst (32-bit, wrapping: 2147483647 - (-1) is
//       -2147483648), qualified = seed below 9 (0 included), isOwnStanding = the joined
//       franchise's id equals franchiseId (not the standing's franchiseId)
// A standing whose franchise is not in the list maps with no franchise and no user view model and
// is never the own row. A null standing maps to none. A MapMany's rows are made in one allocation,
// their franchise and user view models in another: each keeps the whole table's alive while held.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/binding/IBindable.h"
#include "game/leagues/data/Standing.h"
#include "startup/account/data/Franchise.h"
#include "startup/account/data/User.h"
#include "startup/account/presentation/AccountViewModelMappers.h"
#include "startup/account/presentation/AccountViewModels.h"
#include "startup/account/presentation/UserViewModel.h"

namespace VNT::Leagues {

struct StandingViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  std::int64_t franchiseId = 0;
  std::int64_t leagueId = 0;
  std::int32_t conferenceId = 1;
  std::int32_t divisionId = 1;
  std::int32_t wins = 0;
  std::int32_t ties = 0;
  std::int32_t losses = 0;
  std::int32_t seed = 0;  // 0: no seed
  double winningPercentage = 0;
  std::int32_t totalPointsScored = 0;
  std::int32_t totalPointsAgainst = 0;
  std::int32_t divisionWins = 0;
  std::int32_t divisionLosses = 0;
  std::int32_t divisionTies = 0;
  double divisionWinningPercentage = 0;
  std::int32_t conferenceWins = 0;
  std::int32_t conferenceLosses = 0;
  std::int32_t conferenceTies = 0;
  double conferenceWinningPercentage = 0;
  std::int32_t touchdownsScored = 0;
  std::int32_t touchdownsAgainst = 0;
  std::int32_t totalNetScore = 0;
  bool qualified = false;
  bool isOwnStanding = false;
  std::shared_ptr<Account::FranchiseViewModel> franchiseViewModel;
  std::shared_ptr<Account::UserViewModel> userViewModel;
};
using StandingViewModelPtr = std::shared_ptr<StandingViewModel>;
using StandingViewModelList = std::shared_ptr<std::vector<StandingViewModelPtr>>;

// The 32-bit difference the table shows, wrapping instead of overflowing.
constexpr std::int32_t NetScore(std::int32_t scored, std::int32_t against) noexcept {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(scored) - static_cast<std::uint32_t>(against));
}

class IStandingViewModelMapper {
 public:
  virtual ~IStandingViewModelMapper() = default;
  virtual StandingViewModelList MapMany(const std::vector<StandingPtr>& standings, const std::vector<Account::FranchisePtr>& franchises,
                                        const std::vector<Account::UserPtr>& users, std::int64_t franchiseId) = 0;
  virtual StandingViewModelPtr MapSingle(const StandingPtr& standing, const Account::FranchisePtr& franchise,
                                         const std::vector<Account::UserPtr>& users, std::int64_t franchiseId) = 0;
  virtual StandingViewModelPtr MapSingle(const StandingPtr& standing, const Account::FranchisePtr& franchise,
                                         const Account::UserPtr& user, std::int64_t franchiseId) = 0;
};

class StandingViewModelMapper final : public IStandingViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Account::IFranchiseViewModelMapper, Account::IUserViewModelMapper>;
  StandingViewModelMapper(std::shared_ptr<Account::IFranchiseViewModelMapper> franchiseMapper,
                          std::shared_ptr<Account::IUserViewModelMapper> userMapper)
      : _franchiseMapper(std::move(franchiseMapper)), _userMapper(std::move(userMapper)) {}

  StandingViewModelList MapMany(const std::vector<StandingPtr>& standings, const std::vector<Account::FranchisePtr>& franchises,
                                const std::vector<Account::UserPtr>& users, std::int64_t franchiseId) override;
  StandingViewModelPtr MapSingle(const StandingPtr& standing, const Account::FranchisePtr& franchise,
                                 const std::vector<Account::UserPtr>& users, std::int64_t franchiseId) override;
  StandingViewModelPtr MapSingle(const StandingPtr& standing, const Account::FranchisePtr& franchise,
                                 const Account::UserPtr& user, std::int64_t franchiseId) override;

 private:
  // The standing's figures and whether it is the own row; not the franchise or its owner.
  void FillFigures(StandingViewModel& row, const Standing& standing, const Account::FranchisePtr& franchise, std::int64_t franchiseId);

  std::shared_ptr<Account::IFranchiseViewModelMapper> _franchiseMapper;
  std::shared_ptr<Account::IUserViewModelMapper> _userMapper;
};

}  // namespace VNT::Leagues
