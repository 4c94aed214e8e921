/*
 * Gives a content card its position order and position names, and turns it into a new owned card.
 * Both switches leave their default to the line after them, so a number outside the enumeration,
 * which decoded data can hold, is treated like Unknown.
 */
#include "game/players/data/Player.h"

#include "engine/time/DeviceClock.h"
#include "game/players/data/UserPlayer.h"

namespace VNT::Players {

std::int32_t Player::defaultSorter(Position position) {
  using P = Position;
  switch (position) {
    case P::QB: return 1;
    case P::RB: return 2;
    case P::WR: return 3;
    case P::TE: return 4;
    case P::C: return 5;
    case P::OT: return 6;
    case P::OG: return 7;
    case P::DT: return 8;
    case P::DE: return 9;
    case P::LB: return 10;
    case P::CB: return 11;
    case P::S: return 12;
    case P::K: return 13;
    case P::P: return 14;
    case P::Unknown: break;
  }
  // Lower than QB's 1, so an unknown position sorts ahead of all the known ones.
  return 0;
}

std::shared_ptr<UserPlayer> Player::ToPlayer(std::int64_t playerId, std::int64_t newFranchiseId, std::int64_t behaviourId,
                                             Orvex::Content::VNTEntityType) const {
  auto card = std::make_shared<UserPlayer>();
  card->id = playerId;
  card->franchiseId = newFranchiseId;
  // The link back to this content card; PlayerCollection::ToUserContentPlayer joins on it.
  card->baseId = id;
  card->location = UserPlayer::Location::Unassigned;
  card->behaviourId = behaviourId;
  // Whole seconds, rounded down, of the device's UTC clock.
  const std::int64_t micros = Engine::DeviceClock::UtcNow().UnixMicroseconds();
  // Integer division truncates towards zero, so negative times are rounded by hand: -1500000 gives
  // -(2499999 / 1000000) = -2, where plain division would give -1.
  card->acquiredTimestamp = micros >= 0 ? micros / 1000000 : -((-micros + 999999) / 1000000);
  return card;
}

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
