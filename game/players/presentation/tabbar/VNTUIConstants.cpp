/*
 * Holds the platoon position table as one constant, built on the first call and returned by
 * reference, so callers share it and can keep the reference.
 */
#include "game/players/presentation/tabbar/VNTUIConstants.h"

namespace VNT::UI::VNTUIConstants {

const std::map<Players::Platoon, std::vector<Players::Player::Position>>& positions() {
  using P = Players::Player::Position;
  using Players::Platoon;
  static const std::map<Platoon, std::vector<P>> table = {
      {Platoon::Offense, {P::QB, P::RB, P::WR, P::TE, P::C, P::OT, P::OG}},
      {Platoon::Defense, {P::DT, P::DE, P::LB, P::CB, P::S}},
      {Platoon::Special, {P::K, P::P}},
  };
  return table;
}

}  // namespace VNT::UI::VNTUIConstants
