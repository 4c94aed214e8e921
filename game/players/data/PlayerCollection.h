#pragma once
// Stateless queries over lists of cards: lookups, filters by position or location, the join of
// owned cards with their content cards, and the grouping by position.
//
//   auto byPosition = PlayerCollection::ToPositionDictionary(pairs);   // positions in first-seen order,
//                                                                       // each list lowest rating first
//   auto owned = PlayerDictionary::GetUserPlayers(byPosition);
//
// The filters give new lists of the input's entries in input order, read when called (the callers
// read them at once; a deferred view over a caller's temporary list would outlive it). Null entries
// match nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/players/data/Player.h"
#include "game/players/data/UserPlayer.h"
#include "game/players/logic/PlayerGetAllActions.h"

namespace VNT::Players {

// Position → list, iterated in the order the positions were added (first appearance in the input).
template <class TValue>
class PositionDictionary {
 public:
  using Entry = std::pair<Player::Position, std::vector<TValue>>;
  std::vector<TValue>& operator[](Player::Position position) {
    for (auto& entry : _entries)
      if (entry.first == position) return entry.second;
    return _entries.emplace_back(position, std::vector<TValue>{}).second;
  }
  const std::vector<TValue>* Find(Player::Position position) const {
    for (const auto& entry : _entries)
      if (entry.first == position) return &entry.second;
    return nullptr;
  }
  bool empty() const { return _entries.empty(); }
  std::size_t size() const { return _entries.size(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  std::vector<Entry> _entries;
};

using PlayerPositionDictionary = PositionDictionary<PlayerPtr>;
using UserPlayerPositionDictionary = PositionDictionary<UserPlayerWithContent>;

struct PlayerCollection {
  static UserPlayerPtr GetById(const UserPlayerList& players, std::int64_t id);
  static PlayerList GetByPosition(const PlayerList& players, Player::Position position);
  static UserPlayerWithContentList GetByPosition(const UserPlayerWithContentList& players, Player::Position position);
  static UserPlayerList GetByLocation(const UserPlayerList& players, UserPlayer::Location location);
  static UserPlayerWithContentList GetByLocation(const UserPlayerWithContentList& players, UserPlayer::Location location);
  // Grouped by position (a pair by its content card's, pairs without one left out), groups in the
  // order positions first appear, each sorted stably by overall rating, lowest first.
  static PlayerPositionDictionary ToPositionDictionary(const PlayerList& players);
  static UserPlayerPositionDictionary ToPositionDictionary(const UserPlayerWithContentList& players);
  // Each owned card with the content card whose id is its `baseId` (none when missing); none when
  // the owned cards are absent. Two content cards with one id are an ArgumentException.
  static std::optional<UserPlayerWithContentList> ToUserContentPlayer(const UserPlayerList* players, const PlayerList& content);
};

struct PlayerDictionary {
  static PlayerList GetContentPlayers(const UserPlayerPositionDictionary& dictionary);
  static UserPlayerList GetUserPlayers(const UserPlayerPositionDictionary& dictionary);
};

}  // namespace VNT::Players
