#pragma once
// The game modes' view of a match (the match report and the quick-match replay read it) and its
// mapper, which sees each match from one franchise. Least form; the modes' issues complete it.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/presentation/binding/IBindable.h"
#include "game/modes/logic/MatchActions.h"

namespace VNT::Modes {

struct MatchViewModel : Orvex::Presentation::IBindable {
  std::int64_t matchId = 0;
  MatchMode mode = MatchMode::Unknown;
};
using MatchViewModelPtr = std::shared_ptr<MatchViewModel>;

class IMatchViewModelMapper {
 public:
  virtual ~IMatchViewModelMapper() = default;
  virtual MatchViewModelPtr MapSingle(std::int64_t franchiseId, const MatchPtr& match, const Account::UserPtr& homeUser,
                                      const Account::FranchisePtr& homeFranchise, const Account::UserPtr& awayUser,
                                      const Account::FranchisePtr& awayFranchise) = 0;
  virtual std::vector<MatchViewModelPtr> MapMany(std::int64_t franchiseId, const std::vector<MatchPtr>& matches,
                                                 const std::vector<Account::UserPtr>& users,
                                                 const std::vector<Account::FranchisePtr>& franchises) = 0;
};

}  // namespace VNT::Modes
