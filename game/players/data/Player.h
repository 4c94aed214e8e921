#pragma once
// The players module's least form: the positions of a player card and the platoons they form. The
// card records, owned players and their actions come with the module itself.
#include <cstdint>
#include <string_view>

namespace VNT::Players {

enum class Platoon : std::int32_t { Unknown = 0, Offense = 1, Defense = 2, Special = 3 };

struct Player {
  enum class Position : std::int32_t { Unknown = 0, QB, RB, WR, TE, C, OT, OG, DT, DE, LB, CB, S, K, P };
};

std::string_view ToString(Player::Position position);

}  // namespace VNT::Players
