#pragma once
// What the composed client's state reads as, for the entry point's printers: each a line of text,
// or empty where the state has nothing to say (its module not composed).
#include <string>
#include <vector>

namespace Engine {
class TypeInfo;
}

namespace VNT::Shell {

// "session league: 12, week 9, RegularSeason, 32 franchises", or "session league: no league".
std::string SessionLeagueLine();
// "user missions: N in the session list".
std::string UserMissionsLine();
// One line per notification pending on the installed local scheduler: "local notification
// pending: <id> \"<title>\" in <seconds> s"; "local notifications pending: none" without one.
std::vector<std::string> PendingLocalNotificationLines();
// The session scene's routes by the view type asked for ("the sign-in choice", "account creation",
// "the roster reveal", "the league-join step"); empty for a screen the session cannot show.
std::string SessionRouteName(const Engine::TypeInfo* viewType);

}  // namespace VNT::Shell
