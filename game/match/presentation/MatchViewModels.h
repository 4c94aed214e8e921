#pragma once
// The match presentation's view of a match with its participants (the replay screen and the
// own-match restriction read it) and its mapper. Least form; the match presentation's issues
// complete it.
#include <cstdint>
#include <memory>

#include "framework/presentation/binding/IBindable.h"
#include "game/leagues/logic/MatchInteractor.h"
#include "game/modes/logic/MatchActions.h"

namespace VNT::Match {

struct MatchViewModel : Orvex::Presentation::IBindable {
  std::int64_t matchId = 0;
  std::int32_t week = 0;
  bool isOwnMatch = false;  // a match of the user's own franchise
};
using MatchViewModelPtr = std::shared_ptr<MatchViewModel>;

class IMatchViewModelMapper {
 public:
  virtual ~IMatchViewModelMapper() = default;
  virtual MatchViewModelPtr MapSingle(const Modes::MatchWithParticipants& data, std::int64_t franchiseId) = 0;
  // A league match seen from the franchise in the league's current week.
  virtual MatchViewModelPtr MapSingle(const Leagues::LeagueMatchParticipants& data, std::int32_t currentWeek,
                                      std::int64_t franchiseId) = 0;
};

}  // namespace VNT::Match
