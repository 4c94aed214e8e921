/*
 * Keeps the position lists in one table built on first use, and finds a position's platoon by
 * searching them.
 */
#include "shell/VNTConstants.h"

#include <algorithm>

namespace VNT::VNTConstants::player {

const std::map<Platoon, std::vector<Position>>& positions() {
  using P = Position;
  static const std::map<Platoon, std::vector<Position>> kPositions{
      {Platoon::Offense, {P::QB, P::RB, P::WR, P::TE, P::C, P::OT, P::OG}},
      {Platoon::Defense, {P::DT, P::DE, P::LB, P::CB, P::S}},
      {Platoon::Special, {P::K, P::P}},
  };
  return kPositions;
}

Platoon GetPlatoon(Position position) {
  for (Platoon platoon : {Platoon::Offense, Platoon::Defense, Platoon::Special}) {
    // at() throws for a missing key, so a platoon added to this loop needs a list in the table
    // too.
    const auto& list = positions().at(platoon);
    if (std::find(list.begin(), list.end(), position) != list.end()) return platoon;
  }
  return Platoon::Unknown;
}

}  // namespace VNT::VNTConstants::player
