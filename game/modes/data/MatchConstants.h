#pragma once
// The league calendar's weeks, the match clock and the rivalry kind of a league match.
// Weeks 1 to 18 are the regular season; a league week above 18 is a play-off week.
#include <cstdint>

namespace VNT::Modes {

enum class LeagueMatchRivalType : std::int32_t { None = 0, Division = 1, Conference = 2, CrossConference = 3 };

struct VNTMatchConstants {
  static constexpr std::int32_t wildcardWeek = 19;
  static constexpr std::int32_t divisionalWeek = 20;
  static constexpr std::int32_t conferenceChampionshipWeek = 21;
  static constexpr std::int32_t superbowlWeek = 22;
  static constexpr std::int32_t totalSecondsInQuarter = 900;
  static constexpr std::int32_t totalSecondsInRegularSeasonOvertime = 600;
  static constexpr std::int32_t totalSecondsInPlayOffOvertime = 900;
  static constexpr std::int32_t numberOfQuarters = 4;
  static constexpr std::int32_t numberOfQuartersWithOvertime = 5;
  static constexpr const char* prepMatchId = "com.quorvane.vnt.prepmatchid";
};

}  // namespace VNT::Modes
