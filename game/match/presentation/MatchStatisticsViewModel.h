#pragma once
// Both sides' statistics of a played match, computed from its plays (the server's coarse totals
// are not used): yards, possession, scores, sacks, interceptions, yards per play, penalties,
// third-down efficiency and a passing, rushing and receiving leader per side.
//
// A side's plays are those it had on offence, in the given order; a play "counts" when it has no
// penalty or a declined one. Possession: the time between consecutive plays goes to the previous
// play's offence; across a quarter change it is what the previous quarter had left plus the new
// quarter's elapsed time (mended: the new quarter's length was added, which miscounts a change
// between quarters of different lengths). Third downs: converted when the next play of the drive is
// a first down; 100 x converted / all, single precision, truncated. A side without offensive plays
// averages 0/0, not a number, for the screen to show as it formats it. Leader: the player with the
// most involvements in the role (ties: the first seen), else the side's best-rated WR, RB or QB.
// Sums of outside numbers are taken in 64 bits and held to the 32-bit range.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/match/presentation/MatchViewModels.h"
#include "game/modes/data/MatchPlay.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Match {

struct MatchPassingLeader {
  Players::UserPlayerViewModelPtr player;
  std::int32_t completions = 0;
  std::int32_t attempts = 0;
  std::int32_t yards = 0;
  std::int32_t touchdowns = 0;
  std::int32_t interceptions = 0;
  bool operator==(const MatchPassingLeader&) const = default;
};

struct MatchRushingLeader {
  Players::UserPlayerViewModelPtr player;
  std::int32_t carries = 0;
  std::int32_t yards = 0;
  std::int32_t touchdowns = 0;
  bool operator==(const MatchRushingLeader&) const = default;
};

struct MatchReceivingLeader {
  Players::UserPlayerViewModelPtr player;
  std::int32_t receptions = 0;
  std::int32_t yards = 0;
  std::int32_t touchdowns = 0;
  bool operator==(const MatchReceivingLeader&) const = default;
};

struct MatchStatisticsViewModel : Orvex::Presentation::IBindable {
  std::int32_t awayPassYards = 0, awayRushYards = 0, awayPossessionInSeconds = 0, awayTouchdowns = 0, awayFieldGoals = 0,
               awaySacks = 0, awayInterceptions = 0;
  float awayAverageYardsPerPlay = 0;
  std::int32_t awayPenalties = 0, awayThirdDownEfficiency = 0;
  std::vector<Players::UserPlayerViewModelPtr> awayPlayers;
  MatchPassingLeader awayPassingLeader;
  MatchRushingLeader awayRushingLeader;
  MatchReceivingLeader awayReceivingLeader;
  std::int32_t homePassYards = 0, homeRushYards = 0, homePossessionInSeconds = 0, homeTouchdowns = 0, homeFieldGoals = 0,
               homeSacks = 0, homeInterceptions = 0;
  float homeAverageYardPerPlay = 0;
  std::int32_t homePenalties = 0, homeThirdDownEfficiency = 0;
  std::vector<Players::UserPlayerViewModelPtr> homePlayers;
  MatchPassingLeader homePassingLeader;
  MatchRushingLeader homeRushingLeader;
  MatchReceivingLeader homeReceivingLeader;
};
using MatchStatisticsViewModelPtr = std::shared_ptr<MatchStatisticsViewModel>;

class IMatchStatisticsViewModelMapper {
 public:
  virtual ~IMatchStatisticsViewModelMapper() = default;
  virtual MatchStatisticsViewModelPtr Map(const MatchViewModel& match, std::int64_t homeFranchiseId, std::int64_t awayFranchiseId,
                                          const std::vector<Modes::MatchPlayPtr>& plays,
                                          const std::vector<Players::UserPlayerViewModelPtr>& players) = 0;
};

class MatchStatisticsViewModelMapper final : public IMatchStatisticsViewModelMapper {
 public:
  MatchStatisticsViewModelPtr Map(const MatchViewModel& match, std::int64_t homeFranchiseId, std::int64_t awayFranchiseId,
                                  const std::vector<Modes::MatchPlayPtr>& plays,
                                  const std::vector<Players::UserPlayerViewModelPtr>& players) override;

  // (away seconds, home seconds) on the ball.
  static std::pair<std::int32_t, std::int32_t> CalculatePossessionTimeInSeconds(const std::vector<Modes::MatchPlayPtr>& plays,
                                                                                std::int64_t homeFranchiseId,
                                                                                Modes::MatchMode matchMode, std::int32_t week);
  static std::int32_t CalculateThirdDownEfficiency(const std::vector<const Modes::MatchPlay*>& plays);
};

}  // namespace VNT::Match
