#pragma once
// The contract of the season modes' match mapper: a played match of a mode with its sides, seen from
// one franchise, as the match presentation's `MatchViewModel` (the one the replay reads under
// "match"). Implemented by the modes' presentation, which sits above this module; the match
// report and quick-match overlays resolve it.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/match/presentation/MatchViewModels.h"
#include "game/modes/logic/MatchActions.h"

namespace VNT::Modes {

using MatchViewModel = ::VNT::Match::MatchViewModel;
using MatchViewModelPtr = ::VNT::Match::MatchViewModelPtr;

class IMatchViewModelMapper {
 public:
  virtual ~IMatchViewModelMapper() = default;
  virtual MatchViewModelPtr MapSingle(std::int64_t franchiseId, const MatchPtr& match, const Account::UserPtr& homeUser,
                                      const Account::FranchisePtr& homeFranchise, const Account::UserPtr& awayUser,
                                      const Account::FranchisePtr& awayFranchise) = 0;
  // None gives an empty list; each match's sides are looked up by id (franchises) and by the
  // franchise's user id (users), a missing one failing the whole call.
  virtual std::vector<MatchViewModelPtr> MapMany(std::int64_t franchiseId, const std::vector<MatchPtr>& matches,
                                                 const std::vector<Account::UserPtr>& users,
                                                 const std::vector<Account::FranchisePtr>& franchises) = 0;
};

}  // namespace VNT::Modes
