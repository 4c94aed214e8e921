#pragma once
// The players module's least form: a content player card (its id and position), the positions and
// the platoons they form. The rest of the card record comes with the module itself.
#include <cstdint>
#include <memory>
#include <string_view>

namespace VNT::Players {

enum class Platoon : std::int32_t { Unknown = 0, Offense = 1, Defense = 2, Special = 3 };

struct Player {
  enum class Position : std::int32_t { Unknown = 0, QB, RB, WR, TE, C, OT, OG, DT, DE, LB, CB, S, K, P };

  std::int64_t id = 0;
  Position position = Position::Unknown;
};
using PlayerPtr = std::shared_ptr<Player>;

std::string_view ToString(Player::Position position);

}  // namespace VNT::Players
