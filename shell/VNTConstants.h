/*
 * Groups constants by feature in nested namespaces, so equal names can live side by side and a use
 * names its feature. Numbers and texts are inline constexpr and need no source file; only the two
 * functions in the player namespace are defined elsewhere, in VNTConstants.cpp. Texts are plain
 * character pointers, so compare their contents, not the pointers.
 */
#pragma once
// The game's fixed numbers, preference keys and remote-configuration keys; features use the keys
// verbatim. `player::positions` lists each platoon's positions in order.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "game/players/data/Player.h"

namespace VNT::VNTConstants {

namespace scrapbook {
inline constexpr std::int32_t defaultCollectionIndex = 32;
// Follows directly on the default index, 32 then 33, so the two values move together.
inline constexpr std::int32_t startSpecialCollectionIndex = 33;
}  // namespace scrapbook

namespace device {
inline constexpr std::int32_t defaultRefreshRate = 60;
}

namespace match {
// The four week numbers from here run on without a gap, 19 to 22.
inline constexpr std::int32_t wildcardWeek = 19;
inline constexpr std::int32_t divisionalWeek = 20;
inline constexpr std::int32_t conferenceChampionshipWeek = 21;
inline constexpr std::int32_t superbowlWeek = 22;
// In seconds: 900 is 15 minutes, so the four quarters below make 3600.
inline constexpr std::int32_t totalSecondsInQuarter = 900;
// Regular-season overtime is 10 minutes, shorter than a quarter; the playoff value equals a full
// quarter.
inline constexpr std::int32_t totalSecondsInRegularSeasonOvertime = 600;
inline constexpr std::int32_t totalSecondsInPlayOffOvertime = 900;
inline constexpr std::int32_t numberOfQuarters = 4;
inline constexpr const char* prepMatchId = "com.quorvane.vnt.prepmatchid";
}  // namespace match

namespace SBC {
inline constexpr std::int32_t slotCountSeperateIndex = 6;
}

namespace matchexperience {
inline constexpr const char* matchmode = "com.quorvane.matchexperience.matchmode";
}

namespace pitch {
inline constexpr std::int32_t kickOffYardLine = 35;
inline constexpr std::int32_t midfield = 50;
inline constexpr std::int32_t fieldGoalYardLine = 85;
// The end zone range, 102 to 108, and the field goal value, 115, lie beyond this number, so it is
// no upper bound for the positions in this group.
inline constexpr std::int32_t totalPlayableYardage = 100;
inline constexpr std::int32_t redZoneYardage = 80;
inline constexpr std::int32_t endZoneYardageStartRange = 102;
inline constexpr std::int32_t endZoneYardageEndRange = 108;
inline constexpr std::int32_t fieldGoalYardage = 115;
}  // namespace pitch

namespace market {
inline constexpr std::int32_t amountOfCities = 33;
}

namespace mission {
inline constexpr std::int32_t defaultMissionCollectionId = 3;
}

namespace Roster {
inline constexpr std::int32_t minRating = 55;
}

namespace league {
// The conference numbers start at 1, so subtract 1 before using one as an array index.
inline constexpr std::int32_t nfc = 1;
inline constexpr std::int32_t afc = 2;
// The totals must agree with each other: 32 franchises over 8 divisions is 4 in each, and 8
// divisions over 2 conferences is 4 in each.
inline constexpr std::int32_t totalFranchises = 32;
inline constexpr std::int32_t totalDivisions = 8;
inline constexpr std::int32_t totalConferences = 2;
}  // namespace league

namespace franchise {
inline constexpr std::int32_t amountOfRecentLeagueMatches = 3;
inline constexpr std::int32_t amountOfTopPlayers = 5;
inline constexpr std::int32_t amountOfRecentQuickMatches = 3;
inline constexpr std::int32_t amountOfRecentDuelMatches = 3;
inline constexpr std::int32_t amountOfRecentWeekendLeagueMatches = 3;
}  // namespace franchise

namespace fcm {
inline constexpr const char* token = "com.quorvane.fcmtoken";
}

namespace remoteConfigKeys {
inline constexpr const char* rvEnergy = "RV.Energy.isEnabled";
inline constexpr const char* missionsExcludedCollectionsForEventIndicator = "Missions.ExcludedCollectionsForEventIndicator";
}  // namespace remoteConfigKeys

namespace playerPrefKeys {
// Values already stored are found by the exact text, so editing a key leaves them unread.
inline constexpr const char* registered = "com.quorvane.registered";
inline constexpr const char* audioEnabled = "com.quorvane.audioenabled";
inline constexpr const char* playersLastViewed = "com.quorvane.playersLastViewed";
inline constexpr const char* leagueInviteCurrentLeagueId = "com.quorvane.leagueinvitecurrentleagueid";
inline constexpr const char* announcementDefaultId = "default";
inline constexpr const char* announcementDefaultIsReadKey = "com.quorvane.announcement.default.isread";
namespace rating {
inline constexpr const char* promptCount = "com.quorvane.rating.promptcount";
// The key's text says latesttimestamp although the constant is named for the interval's start;
// keep the text as it is.
inline constexpr const char* intervalStartTimestamp = "com.quorvane.rating.latesttimestamp";
}  // namespace rating
namespace surfacing {
inline constexpr std::int32_t tierLimit = 9;
// Not a key until {0} is filled in: with 3 it becomes com.quorvane.surfacing.3.
inline constexpr const char* format = "com.quorvane.surfacing.{0}";
}  // namespace surfacing
}  // namespace playerPrefKeys

namespace player {
using Players::Platoon;
using Position = Players::Player::Position;

// Offense, Defense, Special, in that order.
const std::map<Platoon, std::vector<Position>>& positions();
// The first platoon (Offense, Defense, Special) whose list holds the position; Unknown otherwise.
Platoon GetPlatoon(Position position);
}  // namespace player

}  // namespace VNT::VNTConstants
