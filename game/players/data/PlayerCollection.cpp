/*
 * Answers queries over card lists: lookup, filtering, joining owned cards to content cards, and
 * grouping by position. The usual path starts with the join, which makes pairs of an owned and a
 * content card; the pairs are then grouped by the content half, and the dictionary can be
 * flattened again into either half. Nothing is kept between calls, and results share the card
 * objects with the input, so changing a card through a result changes it for the other holders
 * too.
 */
#include "game/players/data/PlayerCollection.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <unordered_map>

#include "engine/base/Exceptions.h"

namespace VNT::Players {

namespace {

const PlayerPtr& ContentOf(const UserPlayerWithContent& pair) { return std::get<1>(pair); }
const UserPlayerPtr& OwnedOf(const UserPlayerWithContent& pair) { return std::get<0>(pair); }

// A missing content card rates 0, the same as a card with an empty ratings list.
std::int32_t RatingOf(const PlayerPtr& card) { return card ? card->primaryRating() : 0; }

constexpr std::int32_t kUngrouped = -1;

// Groups in first-seen order, each by rating, lowest first, ties in input order. The keys are taken
// out once; the order is one stable counting sort over the whole input when the ratings span a
// small range (they are 0 to 100 in practice), else a sort of the keys, and each value is copied
// once, straight into its group.
template <class TValue, class PositionOf, class CardOf>
PositionDictionary<TValue> Group(const std::vector<TValue>& values, PositionOf positionOf, CardOf cardOf) {
  // One key per input value, at the same index. Values without a position keep kUngrouped and are
  // skipped by the later passes.
  struct Key {
    std::int32_t group = kUngrouped;
    std::int32_t rating = 0;
  };
  std::vector<Key> keys(values.size());
  std::vector<Player::Position> positions;  // of the groups, first-seen order
  std::vector<std::size_t> sizes;
  // The usual positions find their group directly, any other number by a walk of the groups.
  constexpr std::int32_t kDirect = 16;
  // Maps a position's number straight to its group index; slots 0 to 15 cover the whole
  // enumeration, 0 to 14.
  std::int32_t direct[kDirect];
  std::fill(std::begin(direct), std::end(direct), kUngrouped);
  // 64 bits wide, so that high - low cannot overflow even for ratings at both ends of the 32-bit
  // range.
  std::int64_t low = 0, high = 0;
  std::size_t grouped = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::optional<Player::Position> position = positionOf(values[i]);
    if (!position) continue;
    const auto number = static_cast<std::int32_t>(*position);
    std::int32_t group = number >= 0 && number < kDirect ? direct[number] : kUngrouped;
    // Also runs for a usual position met for the first time; it then finds nothing and a new group
    // is opened below.
    if (group == kUngrouped)
      for (std::size_t g = 0; g < positions.size(); ++g)
        if (positions[g] == *position) group = static_cast<std::int32_t>(g);
    if (group == kUngrouped) {
      group = static_cast<std::int32_t>(positions.size());
      positions.push_back(*position);
      sizes.push_back(0);
      if (number >= 0 && number < kDirect) direct[number] = group;
    }
    const std::int32_t rating = RatingOf(cardOf(values[i]));
    keys[i] = {group, rating};
    ++sizes[static_cast<std::size_t>(group)];
    // The first grouped value sets both bounds. Starting from 0 would stretch the span down to 0
    // for ratings such as 60 to 99.
    low = grouped ? std::min<std::int64_t>(low, rating) : rating;
    high = grouped ? std::max<std::int64_t>(high, rating) : rating;
    ++grouped;
  }

  std::vector<std::uint32_t> order(grouped);
  // The allowance grows with the input: 50 grouped cards permit a span of 356. With nothing
  // grouped the span is 0, and this branch runs harmlessly over an empty order.
  if (high - low <= static_cast<std::int64_t>(2 * grouped + 256)) {
    // One slot per rating in the span, plus one because counts are stored a slot higher. Ratings
    // 80, 75, 80 give low 75 and seven slots; after the running sum they read 0, 1, 1, 1, 1, 1, 3,
    // so the 75 goes to place 0 and the 80s start at place 1.
    std::vector<std::uint32_t> starts(static_cast<std::size_t>(high - low) + 2, 0);
    for (const auto& key : keys)
      if (key.group != kUngrouped) ++starts[static_cast<std::size_t>(key.rating - low) + 1];
    for (std::size_t r = 1; r < starts.size(); ++r) starts[r] += starts[r - 1];
    // Going through the input forwards and advancing the start after each placement is what keeps
    // equal ratings in input order.
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (keys[i].group != kUngrouped) order[starts[static_cast<std::size_t>(keys[i].rating - low)]++] = static_cast<std::uint32_t>(i);
  } else {
    // Rating then input position: distinct keys, so an unstable sort keeps ties in input order.
    std::vector<std::uint64_t> sortKeys;
    sortKeys.reserve(grouped);
    // Flipping the sign bit makes unsigned order match signed order: -1 becomes 0x7FFFFFFF and 0
    // becomes 0x80000000. The low 32 bits carry the input index, so the input must have fewer than
    // 2^32 entries.
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (keys[i].group != kUngrouped)
        sortKeys.push_back((static_cast<std::uint64_t>(static_cast<std::uint32_t>(keys[i].rating) ^ 0x80000000u) << 32) | i);
    std::sort(sortKeys.begin(), sortKeys.end());
    for (std::size_t n = 0; n < sortKeys.size(); ++n) order[n] = static_cast<std::uint32_t>(sortKeys[n] & 0xFFFFFFFFu);
  }

  PositionDictionary<TValue> dictionary;
  // Creates all the groups before any pointer to them is taken. Adding an entry can move the
  // dictionary's storage, which would leave earlier pointers dangling.
  for (std::size_t g = 0; g < positions.size(); ++g) dictionary[positions[g]].reserve(sizes[g]);
  std::vector<std::vector<TValue>*> groups;
  groups.reserve(positions.size());
  for (const auto& position : positions) groups.push_back(&dictionary[position]);
  // The order runs over the whole input by rating, so handing values out in that order leaves each
  // group sorted without a sort of its own.
  for (const std::uint32_t i : order) groups[static_cast<std::size_t>(keys[i].group)]->push_back(values[i]);
  return dictionary;
}

}  // namespace

// Gives the first match in list order, or null when there is none.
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

// The position comes from the content half, so an owned card without its content card matches no
// position, not even Unknown.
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

// The location belongs to the owned half; a pair is kept here even if its content card is missing.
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
  // Built before the check for absent owned cards, so duplicate content ids throw in that case
  // too.
  std::unordered_map<std::int64_t, PlayerPtr> byId;
  byId.reserve(content.size());
  for (const auto& card : content) {
    if (!card) continue;
    // emplace leaves an existing entry alone and reports false, which is how the duplicate is
    // noticed.
    if (!byId.emplace(card->id, card).second)
      throw Engine::ArgumentException("An item with the same key has already been added. Key: " + std::to_string(card->id));
  }
  if (!players) return std::nullopt;
  UserPlayerWithContentList pairs;
  pairs.reserve(players->size());
  for (const auto& player : *players) {
    // Stays null when the owned entry is null or its baseId is unknown. The pair is added
    // regardless, so result and input have the same length and order.
    PlayerPtr card;
    if (player)
      if (auto found = byId.find(player->baseId); found != byId.end()) card = found->second;
    pairs.emplace_back(player, card);
  }
  return pairs;
}

// Goes group by group, lowest rating first within a group, not in the original input order. A
// content card appears once for each owned card paired with it.
PlayerList PlayerDictionary::GetContentPlayers(const UserPlayerPositionDictionary& dictionary) {
  PlayerList cards;
  for (const auto& [position, list] : dictionary)
    for (const auto& pair : list) cards.push_back(ContentOf(pair));
  return cards;
}

// Walks the dictionary exactly as GetContentPlayers does, so entry n of both lists comes from the
// same pair.
UserPlayerList PlayerDictionary::GetUserPlayers(const UserPlayerPositionDictionary& dictionary) {
  UserPlayerList cards;
  for (const auto& [position, list] : dictionary)
    for (const auto& pair : list) cards.push_back(OwnedOf(pair));
  return cards;
}

}  // namespace VNT::Players
