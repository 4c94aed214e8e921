#include "game/players/presentation/UserPlayerViewModelMapper.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "game/content/VNTEntityType.h"
#include "game/players/presentation/PlayerViewModel.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Players {

using Location = UserPlayer::Location;

namespace {

constexpr std::int32_t kNone = -1;

// One pair of a position's list as the flags read it, copied out once so the walks over a position
// stay in one contiguous array.
struct Entry {
  std::int64_t ownedId = 0;
  std::int64_t baseId = 0;
  std::int64_t mainId = 0;  // 0 without a card
  std::int32_t rating = 0;  // unreduced overall rating; 0 without a card
  Location location = Location::Unknown;
  bool hasCard = false;
  bool personOnRoster = false;  // another roster card of the position is the same person
  const UserPlayer* owned = nullptr;
};

// A 64-bit key of an entry to the first entry with that key, by open addressing sized once for the
// entries (no rehash, no node per key); a slot holds only an entry's index, its key read from the
// entry. Next links the entries of one key in list order.
template <std::int64_t Entry::*Key>
class KeyChains {
 public:
  // `included` leaves entries out of every chain.
  template <class Included>
  void Build(const std::vector<Entry>& entries, Included included) {
    _entries = &entries;
    std::size_t capacity = 8;
    while (capacity < entries.size() + entries.size() / 2) capacity *= 2;
    _shift = 64;
    for (std::size_t c = capacity; c > 1; c /= 2) --_shift;
    _slots.assign(capacity, kNone);
    _next.assign(entries.size(), kNone);
    // Backwards, each entry prepended: the chains come out in list order.
    for (std::size_t i = entries.size(); i-- > 0;) {
      if (!included(entries[i])) continue;
      std::int32_t& head = _slots[Find(entries[i].*Key)];
      _next[i] = head;
      head = static_cast<std::int32_t>(i);
    }
  }
  std::int32_t First(std::int64_t key) const { return _slots.empty() ? kNone : _slots[Find(key)]; }
  std::int32_t Next(std::int32_t entry) const { return _next[static_cast<std::size_t>(entry)]; }

 private:
  // The key's slot, or the empty one where it would go.
  std::size_t Find(std::int64_t key) const {
    const std::size_t mask = _slots.size() - 1;
    std::size_t at = static_cast<std::size_t>((static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ULL) >> _shift) & mask;
    while (_slots[at] != kNone && (*_entries)[static_cast<std::size_t>(_slots[at])].*Key != key) at = (at + 1) & mask;
    return at;
  }
  const std::vector<Entry>* _entries = nullptr;
  std::vector<std::int32_t> _slots;
  std::vector<std::int32_t> _next;
  unsigned _shift = 64;
};

// What the flags look up of one position.
struct PositionTable {
  Player::Position position = Player::Position::Unknown;
  std::vector<Entry> entries;  // the position's list, pairs with an owned card, list order
  KeyChains<&Entry::mainId> byPerson;  // entries with a card
  KeyChains<&Entry::baseId> byCard;    // every entry
  std::vector<Entry> roster;   // the position's roster pairs of the whole collection, collection order
  // Substitutes mapped so far: a card that is the substitute of many is mapped once per call. One
  // slot per entry and per roster entry, an index into `substitutes` (kNone: not mapped yet).
  std::vector<std::int32_t> entrySubstitutes;
  std::vector<std::int32_t> rosterSubstitutes;
  std::vector<UserPlayerViewModelPtr> substitutes;
};

Entry EntryOf(const UserPlayer& owned, const Player* card) {
  Entry entry;
  entry.ownedId = owned.id;
  entry.baseId = owned.baseId;
  entry.location = owned.location;
  entry.owned = &owned;
  if (card) {
    entry.hasCard = true;
    entry.mainId = card->mainId;
    entry.rating = card->primaryRating();
  }
  return entry;
}

}  // namespace

// Per call: the current franchise read once, the position tables built on first use (the roster of
// every position in one walk of the collection).
class UserPlayerViewModelMapper::CallState {
 public:
  explicit CallState(const Account::IFranchise* franchise) {
    const auto current = franchise ? franchise->current() : nullptr;
    if (current) _currentFranchiseId = current->id;
    _hasCurrent = current != nullptr;
  }
  bool IsOwn(const UserPlayer& player) const { return _hasCurrent && _currentFranchiseId == player.franchiseId; }

  // The table of a position, none when the collection has no list for it.
  PositionTable* For(Player::Position position, const UserPlayersByPosition& allPlayers) {
    const auto number = static_cast<std::int32_t>(position);
    const bool direct = number >= 0 && number < kDirect;
    if (direct && _known[number]) return _direct[number];
    PositionTable* table = nullptr;
    for (auto& built : _tables)
      if (built->position == position) table = built.get();
    if (!table)
      if (const auto* list = allPlayers.Find(position)) table = &Build(position, *list, allPlayers);
    if (direct) {
      _known[number] = true;
      _direct[number] = table;
    }
    return table;
  }

 private:
  static constexpr std::int32_t kDirect = 16;

  PositionTable& Build(Player::Position position, const UserPlayerWithContentList& list, const UserPlayersByPosition& allPlayers) {
    if (!_rostersBuilt) BuildRosters(allPlayers);
    auto& at = *_tables.emplace_back(std::make_unique<PositionTable>());
    at.position = position;
    for (auto& [rosterPosition, roster] : _rosters)
      if (rosterPosition == position) at.roster = std::move(roster);
    std::vector<std::int64_t> rosterPersons;
    rosterPersons.reserve(at.roster.size());
    for (const auto& member : at.roster) rosterPersons.push_back(member.mainId);
    std::sort(rosterPersons.begin(), rosterPersons.end());
    at.entries.reserve(list.size());
    for (const auto& [owned, card] : list) {
      if (!owned) continue;
      auto& entry = at.entries.emplace_back(EntryOf(*owned, card.get()));
      entry.personOnRoster = entry.hasCard && std::binary_search(rosterPersons.begin(), rosterPersons.end(), entry.mainId);
    }
    at.byPerson.Build(at.entries, [](const Entry& e) { return e.hasCard; });
    at.byCard.Build(at.entries, [](const Entry&) { return true; });
    at.entrySubstitutes.assign(at.entries.size(), kNone);
    at.rosterSubstitutes.assign(at.roster.size(), kNone);
    return at;
  }

  void BuildRosters(const UserPlayersByPosition& allPlayers) {
    _rostersBuilt = true;
    for (const auto& [listPosition, pairs] : allPlayers) {
      (void)listPosition;
      for (const auto& [owned, card] : pairs) {
        if (!owned || !card || owned->location != Location::Roster) continue;
        auto bucket = _rosters.begin();
        while (bucket != _rosters.end() && bucket->first != card->position) ++bucket;
        if (bucket == _rosters.end()) bucket = _rosters.insert(_rosters.end(), {card->position, {}});
        bucket->second.push_back(EntryOf(*owned, card.get()));
      }
    }
  }

  bool _hasCurrent = false;
  std::int64_t _currentFranchiseId = 0;
  bool _rostersBuilt = false;
  std::vector<std::pair<Player::Position, std::vector<Entry>>> _rosters;
  std::vector<std::unique_ptr<PositionTable>> _tables;
  bool _known[kDirect] = {};
  PositionTable* _direct[kDirect] = {};
};

UserPlayerViewModelMapper::UserPlayerViewModelMapper(std::shared_ptr<Account::IFranchise> franchise,
                                                     std::shared_ptr<IPlayerViewModelCollection> players,
                                                     std::shared_ptr<Orvex::Content::IBehaviourViewModelCollection> behaviours)
    : _franchise(std::move(franchise)), _players(std::move(players)), _behaviours(std::move(behaviours)) {}

UserPlayerViewModelPtr UserPlayerViewModelMapper::MapSingle(const UserPlayerPtr& player, const UserPlayersByPosition* allPlayers) {
  CallState state(_franchise.get());
  return Map(player, allPlayers, state);
}

UserPlayerViewModelPtr UserPlayerViewModelMapper::Map(const UserPlayerPtr& player, const UserPlayersByPosition* allPlayers,
                                                      CallState& state) {
  if (!player) return nullptr;
  auto model = MapFields(*player, state);
  if (allPlayers) ApplyStateRules(*model, *allPlayers, state);
  return model;
}

UserPlayerViewModelPtr UserPlayerViewModelMapper::MapFields(const UserPlayer& player, const CallState& state) {
  auto model = std::make_shared<UserPlayerViewModel>();
  FillFields(*model, player, state);
  return model;
}

void UserPlayerViewModelMapper::FillFields(UserPlayerViewModel& model, const UserPlayer& player, const CallState& state) {
  model.id = player.id;
  model.franchiseId = player.franchiseId;
  model.baseId = player.baseId;
  model.focus = player.focus;
  model.fitnessReplenishedTimestamp = player.fitnessReplenishedTimestamp;
  model.location = player.location;
  model.acquiredTimestamp = player.acquiredTimestamp;
  model.acquiredPrice = player.acquiredPrice;
  if (_players) model.content = _players->GetByIdentifier(player.baseId);
  if (player.injury) {
    model.ratingLossPercentage = player.injury->ratingLossPercentage;
    model.injuryType = player.injury->type;
  }
  if (_behaviours) model.behaviour = _behaviours->GetByIdentifier(player.behaviourId);
  model.isOwn = state.IsOwn(player);
}

template <class TList, class TOwned>
std::vector<UserPlayerViewModelPtr> UserPlayerViewModelMapper::MapInOneBlock(const TList& players, const UserPlayersByPosition* allPlayers,
                                                                            TOwned owned) {
  // One set of tables of the collection for every card of the call, and one block for the models:
  // a model per allocation made and freed thousands of small blocks per load, and the heap gave
  // their pages back and faulted them in again at the next. The block is never grown, so the
  // models stay where the pointers into it point. (A substitute is mapped on its own: a model of
  // the block holding one of the block would keep it alive for ever.)
  CallState state(_franchise.get());
  auto block = std::make_shared<std::vector<UserPlayerViewModel>>();
  block->reserve(players.size());
  std::vector<UserPlayerViewModelPtr> models;
  models.reserve(players.size());
  for (const auto& player : players) {
    if (!player) continue;
    UserPlayerViewModel& model = block->emplace_back();
    FillFields(model, owned(*player), state);
    if (allPlayers) ApplyStateRules(model, *allPlayers, state);
    models.emplace_back(block, &model);
  }
  return models;
}

std::vector<UserPlayerViewModelPtr> UserPlayerViewModelMapper::MapMany(const UserPlayerList& players,
                                                                   const UserPlayersByPosition* allPlayers) {
  return MapInOneBlock(players, allPlayers, [](const UserPlayer& player) -> const UserPlayer& { return player; });
}

UserPlayerViewModelPtr UserPlayerViewModelMapper::MapSingle(const PlayerPtr& player, const UserPlayersByPosition* allPlayers) {
  if (!player) return nullptr;
  return MapSingle(player->ToPlayer(player->id, 0, 0, Orvex::Content::VNTEntityType::Player), allPlayers);
}

std::vector<UserPlayerViewModelPtr> UserPlayerViewModelMapper::MapMany(const PlayerList& players,
                                                                   const UserPlayersByPosition* allPlayers) {
  UserPlayerPtr converted;
  return MapInOneBlock(players, allPlayers, [&converted](const Player& card) -> const UserPlayer& {
    converted = card.ToPlayer(card.id, 0, 0, Orvex::Content::VNTEntityType::Player);
    return *converted;
  });
}

void UserPlayerViewModelMapper::ApplyStateRules(UserPlayerViewModel& model, const UserPlayersByPosition& allPlayers,
                                                CallState& state) {
  // Without its content card the position is unknown: no flags, no substitute.
  if (!model.content) return;
  const auto position = model.content->position;
  auto* table = state.For(position, allPlayers);
  if (!table) return;
  auto& at = *table;
  const std::int64_t mainId = model.content->mainId;
  const std::int32_t rating = model.content->primaryRating();
  // The substitute so far, an entry of the list or of the position's roster; mapped once at the end.
  std::int32_t substituteEntry = kNone, substituteMember = kNone;

  if (model.location == Location::Roster) {
    // A roster card walks its whole position: the collection cards of persons off the roster move
    // its substitute along.
    bool decided = false;
    for (std::size_t i = 0; i < at.entries.size(); ++i) {
      const Entry& e = at.entries[i];
      if (e.ownedId == model.id) continue;
      if (e.baseId == model.baseId) model.isOwned = true;
      if (decided || !e.hasCard) continue;
      if (e.mainId == mainId) {
        model.canUpgrade = e.location == Location::Collection && e.rating > rating;
        model.isUpgrade = e.location == Location::Roster && rating > e.rating;
        substituteEntry = static_cast<std::int32_t>(i);
        decided = true;
        continue;
      }
      if (e.personOnRoster) continue;
      if (!model.canUpgrade) model.canUpgrade = e.rating > rating && e.location == Location::Collection;
      if (!model.isUpgrade && e.location == Location::Collection) {
        model.isUpgrade = rating > e.rating;
        substituteEntry = static_cast<std::int32_t>(i);
      }
    }
  } else {
    // Any other card is decided by the first other edition of its person in the position's order
    // (one off the roster too is passed over when it waits in the collection); the chains find it
    // without walking the position.
    for (auto i = at.byCard.First(model.baseId); i != kNone && !model.isOwned; i = at.byCard.Next(i))
      if (at.entries[static_cast<std::size_t>(i)].ownedId != model.id) model.isOwned = true;
    const bool offRoster = model.location == Location::Collection || model.location == Location::Unassigned;
    for (auto i = at.byPerson.First(mainId); i != kNone; i = at.byPerson.Next(i)) {
      const Entry& e = at.entries[static_cast<std::size_t>(i)];
      if (e.ownedId == model.id || (e.location == Location::Collection && offRoster)) continue;
      model.canUpgrade = e.location == Location::Collection && e.rating > rating;
      model.isUpgrade = e.location == Location::Roster && rating > e.rating;
      substituteEntry = i;
      break;
    }
  }

  auto substituteFrom = [&](bool samePerson) {
    for (std::size_t j = 0; j < at.roster.size(); ++j) {
      const Entry& member = at.roster[j];
      if ((member.mainId == mainId) != samePerson) continue;
      substituteMember = static_cast<std::int32_t>(j);
      model.isUpgrade = rating > member.rating;
      return;
    }
  };
  if (substituteEntry == kNone && model.isOwned) substituteFrom(true);
  if (substituteEntry == kNone && substituteMember == kNone) substituteFrom(false);

  // A substitute carries no flags of its own, so one mapping serves every card it stands in for.
  auto substitute = [&](std::vector<std::int32_t>& slots, const std::vector<Entry>& entries, std::int32_t index) {
    auto& slot = slots[static_cast<std::size_t>(index)];
    if (slot == kNone) {
      slot = static_cast<std::int32_t>(at.substitutes.size());
      at.substitutes.push_back(MapFields(*entries[static_cast<std::size_t>(index)].owned, state));
    }
    model.substituteUserPlayer = at.substitutes[static_cast<std::size_t>(slot)];
  };
  if (substituteEntry != kNone)
    substitute(at.entrySubstitutes, at.entries, substituteEntry);
  else if (substituteMember != kNone)
    substitute(at.rosterSubstitutes, at.roster, substituteMember);
}

}  // namespace VNT::Players
