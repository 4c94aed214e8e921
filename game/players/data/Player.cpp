#include "game/players/data/Player.h"

namespace VNT::Players {

std::string_view ToString(Player::Position position) {
  using P = Player::Position;
  switch (position) {
    case P::QB: return "QB";
    case P::RB: return "RB";
    case P::WR: return "WR";
    case P::TE: return "TE";
    case P::C: return "C";
    case P::OT: return "OT";
    case P::OG: return "OG";
    case P::DT: return "DT";
    case P::DE: return "DE";
    case P::LB: return "LB";
    case P::CB: return "CB";
    case P::S: return "S";
    case P::K: return "K";
    case P::P: return "P";
    case P::Unknown: break;
  }
  return "Unknown";
}

}  // namespace VNT::Players
