#include "game/players/data/PlayerCollection.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Exceptions.h"

namespace VNT::Players {

namespace {

const PlayerPtr& ContentOf(const UserPlayerWithContent& pair) { return std::get<1>(pair); }
const UserPlayerPtr& OwnedOf(const UserPlayerWithContent& pair) { return std::get<0>(pair); }

std::int32_t RatingOf(const PlayerPtr& card) { return card ? card->primaryRating() : 0; }

template <class TValue, class PositionOf, class CardOf>
PositionDictionary<TValue> Group(const std::vector<TValue>& values, PositionOf positionOf, CardOf cardOf) {
  PositionDictionary<TValue> dictionary;
  for (const auto& value : values)
    if (auto position = positionOf(value)) dictionary[*position].push_back(value);
  PositionDictionary<TValue> sorted;
  for (const auto& [position, list] : dictionary) {
    auto& group = sorted[position];
    group = list;
    std::stable_sort(group.begin(), group.end(),
                     [&](const TValue& a, const TValue& b) { return RatingOf(cardOf(a)) < RatingOf(cardOf(b)); });
  }
  return sorted;
}

}  // namespace

UserPlayerPtr PlayerCollection::GetById(const UserPlayerList& players, std::int64_t id) {
  for (const auto& player : players)
    if (player && player->id == id) return player;
  return nullptr;
}

PlayerList PlayerCollection::GetByPosition(const PlayerList& players, Player::Position position) {
  PlayerList kept;
  for (const auto& player : players)
    if (player && player->position == position) kept.push_back(player);
  return kept;
}

UserPlayerWithContentList PlayerCollection::GetByPosition(const UserPlayerWithContentList& players, Player::Position position) {
  UserPlayerWithContentList kept;
  for (const auto& pair : players)
    if (ContentOf(pair) && ContentOf(pair)->position == position) kept.push_back(pair);
  return kept;
}

UserPlayerList PlayerCollection::GetByLocation(const UserPlayerList& players, UserPlayer::Location location) {
  UserPlayerList kept;
  for (const auto& player : players)
    if (player && player->location == location) kept.push_back(player);
  return kept;
}

UserPlayerWithContentList PlayerCollection::GetByLocation(const UserPlayerWithContentList& players, UserPlayer::Location location) {
  UserPlayerWithContentList kept;
  for (const auto& pair : players)
    if (OwnedOf(pair) && OwnedOf(pair)->location == location) kept.push_back(pair);
  return kept;
}

PlayerPositionDictionary PlayerCollection::ToPositionDictionary(const PlayerList& players) {
  return Group(
      players, [](const PlayerPtr& p) { return p ? std::optional<Player::Position>(p->position) : std::nullopt; },
      [](const PlayerPtr& p) -> const PlayerPtr& { return p; });
}

UserPlayerPositionDictionary PlayerCollection::ToPositionDictionary(const UserPlayerWithContentList& players) {
  return Group(
      players,
      [](const UserPlayerWithContent& pair) {
        return ContentOf(pair) ? std::optional<Player::Position>(ContentOf(pair)->position) : std::nullopt;
      },
      [](const UserPlayerWithContent& pair) -> const PlayerPtr& { return ContentOf(pair); });
}

std::optional<UserPlayerWithContentList> PlayerCollection::ToUserContentPlayer(const UserPlayerList* players,
                                                                               const PlayerList& content) {
  std::unordered_map<std::int64_t, PlayerPtr> byId;
  byId.reserve(content.size());
  for (const auto& card : content) {
    if (!card) continue;
    if (!byId.emplace(card->id, card).second)
      throw Engine::ArgumentException("An item with the same key has already been added. Key: " + std::to_string(card->id));
  }
  if (!players) return std::nullopt;
  UserPlayerWithContentList pairs;
  pairs.reserve(players->size());
  for (const auto& player : *players) {
    PlayerPtr card;
    if (player)
      if (auto found = byId.find(player->baseId); found != byId.end()) card = found->second;
    pairs.emplace_back(player, card);
  }
  return pairs;
}

PlayerList PlayerDictionary::GetContentPlayers(const UserPlayerPositionDictionary& dictionary) {
  PlayerList cards;
  for (const auto& [position, list] : dictionary)
    for (const auto& pair : list) cards.push_back(ContentOf(pair));
  return cards;
}

UserPlayerList PlayerDictionary::GetUserPlayers(const UserPlayerPositionDictionary& dictionary) {
  UserPlayerList cards;
  for (const auto& [position, list] : dictionary)
    for (const auto& pair : list) cards.push_back(OwnedOf(pair));
  return cards;
}

}  // namespace VNT::Players
