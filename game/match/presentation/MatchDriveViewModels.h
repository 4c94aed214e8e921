#pragma once
// The plays of one played match as the field, the drive list and the replay show them: each play
// with where the ball starts and ends, the first-down line, who has the ball and the clock left,
// grouped into drives (all plays of one drive number) with the detail levels that animate them.
//
// IMatchPlayViewModelMapper (no collaborators):
//   firstDownLine   line + yards to go, clamped to 0..100
//   possession      the defence for a kickoff or an opponent touchdown, else the offence
//   yardSpan        from the line to line + gained; a touchdown, a two-point success or a touchback
//                   ends at a whole number drawn from 102..107 (anew on every mapping); a kickoff
//                   starts at 35 (a downed kickoff ends at its own line), a field goal runs from
//                   100 - distance to 115, a one-point kick from 85 to 115
//   clock           900 s a quarter; overtime 600 s in the regular league season (week < 19), else 900
// Sums of outside numbers are taken in 64 bits and held to the 32-bit range.
//
// IMatchDriveViewModelMapper (play mapper, owned-player mapper): drives in the order of each drive
// number's first play; per play its sequence, the sides, its players by role and its penalty; a
// series of plays restarts when a down does not rise; a scoring attempt marks its series for Scores
// and Highlights with the factors k/n (itself 1), another highlight marks it for Highlights; the
// primary play is the last one, or the play before a closing conversion try. The drive's own
// quarter, clock and scores are filled after its plays, so while they are marked only the
// play-level highlight rules decide.
//   An involved player who is not among the match's players is left out of that play (one warning
//   per mapping), a role named twice keeps its first player: the rest of the match still maps.
//   A drive of only a conversion try keeps it as its primary play.
//
// MatchPlayViewModelExtensions: the running score at the end of each quarter (at least five, the
// fifth is overtime) and the points scored in each, (away, home).
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/match/presentation/MatchViewModels.h"
#include "game/modes/data/MatchMode.h"
#include "game/modes/data/MatchPlay.h"
#include "game/players/data/UserPlayer.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"

namespace VNT::Match {

struct VNTMatchPresentationConstants {
  static constexpr std::int32_t kickOffYardLine = 35;
  static constexpr std::int32_t midfield = 50;
  static constexpr std::int32_t fieldGoalYardLine = 85;
  static constexpr std::int32_t totalPlayableYardage = 100;
  static constexpr std::int32_t redZoneYardage = 80;
  static constexpr std::int32_t endZoneYardageStartRange = 102;
  static constexpr std::int32_t endZoneYardageEndRange = 108;  // excluded
  static constexpr std::int32_t fieldGoalYardage = 115;
};

enum class MatchExperienceMatchMode : std::int32_t { None = 0, Scores = 1, Highlights = 2, Full = 4 };
constexpr MatchExperienceMatchMode operator|(MatchExperienceMatchMode a, MatchExperienceMatchMode b) {
  return static_cast<MatchExperienceMatchMode>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr MatchExperienceMatchMode& operator|=(MatchExperienceMatchMode& a, MatchExperienceMatchMode b) { return a = a | b; }
constexpr bool HasAll(MatchExperienceMatchMode value, MatchExperienceMatchMode flags) {
  return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flags)) == static_cast<std::int32_t>(flags);
}

using Role = Modes::MatchPlay::InvolvedPlayer::Role;
using EventType = Modes::MatchPlay::EventType;
using StrategyType = Modes::MatchPlay::PlayStrategyType;

struct MatchPlayViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  std::int32_t sequence = 0;
  std::int32_t drive = 0;
  std::int64_t homeScore = 0;
  std::int64_t awayScore = 0;
  std::int64_t offensiveFranchiseId = 0;
  std::int64_t defensiveFranchiseId = 0;
  std::int32_t currentQuarterTimeInSeconds = 0;
  std::int32_t quarterNumber = 0;
  std::int32_t down = 0;
  std::int32_t yardsToGo = 0;
  std::int32_t yardsGained = 0;
  std::int32_t eventYards = 0;
  std::int32_t opponentEventYards = 0;
  EventType eventType = EventType::Unknown;
  StrategyType playStrategyType{};
  std::int32_t lineOfScrimmage = 0;
  std::int32_t firstDownLine = 0;
  std::pair<std::int32_t, std::int32_t> yardSpan{};
  std::int32_t yardSpanDifference = 0;
  bool isAwayPlay = false;
  std::int64_t possessingFranchiseId = 0;
  bool isSuccessfulFirstDown = false;
  std::shared_ptr<Account::FranchiseViewModel> homeFranchise;
  std::shared_ptr<Account::FranchiseViewModel> awayFranchise;
  std::shared_ptr<Account::UserViewModel> homeUser;
  std::shared_ptr<Account::UserViewModel> awayUser;
  std::shared_ptr<Account::UserViewModel> possessingUser;
  std::shared_ptr<Account::FranchiseViewModel> possessingFranchise;
  // One owned player per role, in the order the play names them.
  std::vector<std::pair<Role, Players::UserPlayerViewModelPtr>> involvedPlayers;
  std::shared_ptr<PenaltyViewModel> penalty;
  MatchExperienceMatchMode visibleInModes = MatchExperienceMatchMode::None;
  bool isDetailed = false;
  float anticipationFactor = 0;
  std::int32_t totalQuarterTime = 0;
  std::int32_t quarterTimeLeft = 0;

  bool IsScoringWithSuccessPlay() const;
  bool IsScoringPlay() const;
  bool IsPunting() const;
  bool IsTurnoverPlay() const;
  bool AwayTeamHasPossession() const;
  bool HasPenalty() const;
  bool HasNoneDeclinedPenalty() const;
  bool IsOvertime() const { return quarterNumber > 4; }
  // The player who scored; none unless a successful score, or when the play lacks the role.
  Players::UserPlayerViewModelPtr GetScoringPlayer() const;
  // The owned player under the role, none without.
  Players::UserPlayerViewModelPtr PlayerOf(Role role) const;
};
using MatchPlayViewModelPtr = std::shared_ptr<MatchPlayViewModel>;

struct MatchDriveViewModel : Orvex::Presentation::IBindable {
  std::int32_t drive = 0;
  std::int64_t homeScore = 0;
  std::int64_t awayScore = 0;
  std::int32_t quarterTimeInSeconds = 0;
  std::int32_t quarterNumber = 0;
  std::int32_t yardsGained = 0;
  std::vector<MatchPlayViewModelPtr> plays;
  MatchPlayViewModelPtr primaryPlay;
  MatchExperienceMatchMode visibility = MatchExperienceMatchMode::Full;

  bool IsPlayHighlight(const MatchPlayViewModel& play) const;
  bool IsPlayDetailed(const MatchPlayViewModel& play) const;
  static bool IsInRedZone(std::int32_t firstDownLine) { return firstDownLine > 79; }
  bool IsLastTwoMinuteWithAnticipation() const;
  bool IsOvertime() const { return quarterNumber > 4; }
};
using MatchDriveViewModelPtr = std::shared_ptr<MatchDriveViewModel>;

class IMatchPlayViewModelMapper {
 public:
  virtual ~IMatchPlayViewModelMapper() = default;
  virtual MatchPlayViewModelPtr MapSingle(const Modes::MatchPlay& play, const MatchViewModel& match, std::int32_t week,
                                          Modes::MatchMode matchMode) = 0;
  virtual std::vector<MatchPlayViewModelPtr> MapMany(const std::vector<Modes::MatchPlayPtr>& plays, const MatchViewModel& match,
                                                     std::int32_t week, Modes::MatchMode matchMode) = 0;
};

class IMatchDriveViewModelMapper {
 public:
  virtual ~IMatchDriveViewModelMapper() = default;
  virtual std::vector<MatchDriveViewModelPtr> MapMany(const MatchViewModel& match, const std::vector<Modes::MatchPlayPtr>& plays,
                                                      const std::vector<Players::UserPlayerPtr>& players) = 0;
};

class MatchPlayViewModelMapper final : public IMatchPlayViewModelMapper {
 public:
  MatchPlayViewModelPtr MapSingle(const Modes::MatchPlay& play, const MatchViewModel& match, std::int32_t week,
                                  Modes::MatchMode matchMode) override;
  std::vector<MatchPlayViewModelPtr> MapMany(const std::vector<Modes::MatchPlayPtr>& plays, const MatchViewModel& match,
                                             std::int32_t week, Modes::MatchMode matchMode) override;

  // The ball's start and end yard lines.
  static std::pair<std::int32_t, std::int32_t> CalculateYardSpan(std::int32_t lineOfScrimmage, std::int32_t yardsGained,
                                                                  std::int32_t eventYards, EventType eventType,
                                                                  StrategyType strategyType);
  // The length of a quarter: 900 s, overtime 600 s in the regular league season.
  static std::int32_t QuarterLength(std::int32_t quarterNumber, Modes::MatchMode matchMode, std::int32_t week);
};

class MatchDriveViewModelMapper final : public IMatchDriveViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<IMatchPlayViewModelMapper, Players::IUserPlayerViewModelMapper>;
  MatchDriveViewModelMapper(std::shared_ptr<IMatchPlayViewModelMapper> playMapper,
                            std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerMapper)
      : _playMapper(std::move(playMapper)), _userPlayerMapper(std::move(userPlayerMapper)) {}

  std::vector<MatchDriveViewModelPtr> MapMany(const MatchViewModel& match, const std::vector<Modes::MatchPlayPtr>& plays,
                                              const std::vector<Players::UserPlayerPtr>& players) override;

 private:
  std::shared_ptr<IMatchPlayViewModelMapper> _playMapper;
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _userPlayerMapper;
};

struct MatchPlayViewModelExtensions {
  using Scores = std::pair<std::vector<std::int64_t>, std::vector<std::int64_t>>;  // (away, home)
  static Scores GetCumulativeScoreForQuarters(const std::vector<MatchPlayViewModelPtr>& plays);
  static Scores GetScorePerQuarter(const std::vector<MatchPlayViewModelPtr>& plays);
};

// A 64-bit sum held to the 32-bit range.
constexpr std::int32_t Saturate32(std::int64_t value) noexcept {
  return static_cast<std::int32_t>(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
}

}  // namespace VNT::Match
