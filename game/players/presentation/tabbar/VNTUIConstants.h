#pragma once
// The game kit's constant table of the platoons: which positions make offense, defense and special
// teams, in display order (Unknown has no entry), and the default loading-screen style identifier.
#include <map>
#include <vector>

#include "game/players/data/Player.h"

namespace VNT::UI::VNTUIConstants {

// Offense: QB, RB, WR, TE, C, OT, OG; Defense: DT, DE, LB, CB, S; Special: K, P.
const std::map<Players::Platoon, std::vector<Players::Player::Position>>& positions();

inline constexpr const char* defaultStyleIdentifier = "default";

}  // namespace VNT::UI::VNTUIConstants
