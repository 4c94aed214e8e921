/*
 * Holds one play of a match and turns the server's JSON object into it. The play's adapter fills
 * the record field by field, and the involved players and the optional penalty have adapters of
 * their own, declared ahead of it. Identity rests on the id alone, in the comparisons and in the
 * hash alike. Plays are passed around by shared pointer, and the cached play source keeps a
 * match's whole list under one key.
 */
#pragma once
// One play of a played match as the server sends it (one record per snap, kick or conversion):
//   {"id": 1, "matchId": 9001, "homeScore": 7, "awayScore": 0, "offensiveFranchiseId": 7001,
//    "defensiveFranchiseId": 7002, "drive": 1, "quarterTimeInSeconds": 212, "quarterNumber": 1,
//    "down": 2, "lineOfScrimmage": 35, "yardsToGo": 6, "yardsGained": 12, "eventYards": 0,
//    "opponentEventYards": 0, "eventType": 2, "playStrategyType": 1,
//    "involvedPlayers": [{"playerId": 31, "playerPlayRole": 3}], "penalty": null}
// Enumerations travel as numbers; a number without a named member is kept as it is. A missing or
// null penalty is none. Plays are equal by id (typed form) and, in the general form, also by type.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/json/Adapter.h"
#include "startup/account/data/SharedRecord.h"

namespace VNT::Modes {

struct MatchPlay {
  // These numbers are the ones the server sends, so renumbering a member changes how answers are
  // read; the sample's eventType 2 is CompletePass. The fixed underlying type lets the enum hold a
  // number without a name, such as 99, so a switch over it needs a path for that.
  enum class EventType : std::int32_t {
    Unknown = 0, IncompletePass = 1, CompletePass = 2, Touchdown = 3, SucceededOnePointConversion = 4,
    SucceededTwoPointConversion = 5, FailedOnePointConversion = 6, FailedTwoPointConversion = 7,
    FieldGoalScored = 8, BallDowned = 9, Interception = 10, FieldGoalMissed = 11, Tackle = 12, Fumble = 13,
    OpponentFumble = 14, Sack = 15, TouchBack = 16, OpponentTouchdown = 17
  };
  // Unlike EventType this has no member for 0, so a play whose strategy was not read holds a value
  // that matches none of these names.
  enum class PlayStrategyType : std::int32_t {
    ShortPass = 1, MediumPass = 2, LongPass = 3, Run = 4, Kickoff = 5, FieldGoal = 6, Punt = 7,
    OnePointConversion = 8, TwoPointConversionPass = 9, TwoPointConversionRush = 10
  };
  // One player's part in the play; a pass can carry a Passer entry and a Receiver entry side by
  // side. The sample's playerId 31 with playerPlayRole 3 is the Passer.
  struct InvolvedPlayer {
    enum class Role : std::int32_t {
      Receiver = 1, Interceptor = 2, Passer = 3, Kicker = 4, Runner = 5, Tackler = 6, Punter = 7, Sacker = 8,
      Fumbler = 9, FumbleRecoverer = 10, Returner = 11
    };
    std::int64_t playerId = 0;
    // Starts at 0, which names no role, so an unset role cannot be mistaken for Receiver (1).
    Role playerPlayRole{};
  };
  // A default-constructed Penalty still counts as a penalty: with foul type Unknown and 0 yards it
  // blocks HasNoPenaltyOrIsDeclined until isDeclined is true.
  struct Penalty {
    enum class FoulType : std::int32_t {
      Unknown = 0, OffensiveHolding = 1, OffensiveUnnecessaryRoughness = 2, IllegalBlockAboveTheWaist = 3,
      IllegalUseOfHands = 4, ChopBlock = 5, OffensiveTripping = 6, OffensivePassInterference = 7, FalseStart = 8,
      IllegalMotion = 9, IllegalShift = 10, DefensiveUnnecessaryRoughness = 11, Offside = 12, FaceMask = 13,
      HorseCollarTackle = 14, DefensiveTripping = 15, DefensiveHolding = 16, RoughingThePasser = 17,
      IllegalContact = 18, DefensivePassInterference = 19
    };
    FoulType foulType = FoulType::Unknown;
    std::int64_t playerId = 0;
    std::int32_t yards = 0;
    std::int32_t side = 0;  // 1 the offense committed it, 2 the defense
    bool isAutomaticFirstDown = false;
    bool isDeclined = false;
  };

  std::int64_t id = 0;
  std::int64_t matchId = 0;
  std::int32_t homeScore = 0;
  std::int32_t awayScore = 0;
  std::int64_t offensiveFranchiseId = 0;
  std::int64_t defensiveFranchiseId = 0;
  std::int32_t drive = 0;
  std::int32_t quarterTimeInSeconds = 0;
  std::int32_t quarterNumber = 0;
  std::int32_t down = 0;
  std::int32_t lineOfScrimmage = 0;
  std::int32_t yardsToGo = 0;
  std::int32_t yardsGained = 0;
  std::int32_t eventYards = 0;
  std::int32_t opponentEventYards = 0;
  EventType eventType = EventType::Unknown;
  PlayStrategyType playStrategyType{};
  std::vector<InvolvedPlayer> involvedPlayers{};
  // Empty means no penalty, which differs from a declined one, kept here with its details. A
  // 10-yard penalty with isDeclined false makes the check below false; the same penalty declined,
  // or an empty optional, makes it true.
  std::optional<Penalty> penalty{};

  // The statistics count a play's yards only when this holds.
  bool HasNoPenaltyOrIsDeclined() const noexcept { return !penalty || penalty->isDeclined; }

  // A null argument is unequal. The other fields are ignored: two copies of play 1 with home
  // scores 7 and 14 are equal, so this cannot tell whether a record changed, and two default plays
  // (id 0) are equal too.
  bool Equals(const MatchPlay* other) const noexcept { return other && (other == this || other->id == id); }
  // MatchPlay has no derived types: the general form is the typed one.
  bool EqualsObject(const MatchPlay* other) const noexcept { return Equals(other); }
  bool operator==(const MatchPlay& other) const noexcept { return Equals(&other); }
};
using MatchPlayPtr = std::shared_ptr<MatchPlay>;

}  // namespace VNT::Modes

template <>
struct std::hash<VNT::Modes::MatchPlay> {
  // Must use no field that Equals ignores, or equal plays could hash differently and break
  // unordered containers.
  size_t operator()(const VNT::Modes::MatchPlay& play) const noexcept { return std::hash<std::int64_t>()(play.id); }
};

// The nested adapters stay above the play's own, since a specialization has to be declared before
// the first use that would instantiate it.
template <>
struct Engine::Json::Adapter<VNT::Modes::MatchPlay::InvolvedPlayer> {
  static void Read(ObjectReader& object, VNT::Modes::MatchPlay::InvolvedPlayer& out) {
    object.Read("playerId", out.playerId);
    object.Read("playerPlayRole", out.playerPlayRole);
  }
};

template <>
struct Engine::Json::Adapter<VNT::Modes::MatchPlay::Penalty> {
  static void Read(ObjectReader& object, VNT::Modes::MatchPlay::Penalty& out) {
    object.Read("foulType", out.foulType);
    object.Read("playerId", out.playerId);
    object.Read("yards", out.yards);
    object.Read("side", out.side);
    object.Read("isAutomaticFirstDown", out.isAutomaticFirstDown);
    object.Read("isDeclined", out.isDeclined);
  }
};

template <>
struct Engine::Json::Adapter<VNT::Modes::MatchPlay> {
  static void Read(ObjectReader& object, VNT::Modes::MatchPlay& out) {
    object.Read("id", out.id);
    object.Read("matchId", out.matchId);
    object.Read("homeScore", out.homeScore);
    object.Read("awayScore", out.awayScore);
    object.Read("offensiveFranchiseId", out.offensiveFranchiseId);
    object.Read("defensiveFranchiseId", out.defensiveFranchiseId);
    object.Read("drive", out.drive);
    object.Read("quarterTimeInSeconds", out.quarterTimeInSeconds);
    object.Read("quarterNumber", out.quarterNumber);
    object.Read("down", out.down);
    object.Read("lineOfScrimmage", out.lineOfScrimmage);
    object.Read("yardsToGo", out.yardsToGo);
    object.Read("yardsGained", out.yardsGained);
    object.Read("eventYards", out.eventYards);
    object.Read("opponentEventYards", out.opponentEventYards);
    object.Read("eventType", out.eventType);
    object.Read("playStrategyType", out.playStrategyType);
    object.Read("involvedPlayers", out.involvedPlayers);
    object.Read("penalty", out.penalty);
  }
};
// MatchPlayList holds shared pointers, so the pointer type needs an adapter besides the record's
// own.
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Modes::MatchPlay>> : VNT::Account::internal::SharedRecordAdapter<VNT::Modes::MatchPlay> {};
