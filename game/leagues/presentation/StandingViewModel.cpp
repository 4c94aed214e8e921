#include "game/leagues/presentation/StandingViewModel.h"

#include <cstdint>

#include "startup/account/data/Collections.h"

namespace VNT::Leagues {

namespace {

// The first record of each id, as the lookups by id find it: a table of thousands of rows must not
// walk the whole list once per row. Open addressing over the list's positions, one allocation.
template <class TRecord>
class FirstById {
 public:
  explicit FirstById(const std::vector<std::shared_ptr<TRecord>>& records) : _records(records) {
    std::size_t capacity = 16;
    while (capacity < records.size() * 2) capacity *= 2;
    _mask = capacity - 1;
    _slots.assign(capacity, 0);
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (!records[i]) continue;
      for (std::size_t slot = Hash(records[i]->id);; slot = (slot + 1) & _mask) {
        if (_slots[slot] == 0) {
          _slots[slot] = static_cast<std::uint32_t>(i + 1);
          break;
        }
        if (records[_slots[slot] - 1]->id == records[i]->id) break;  // the first one stays
      }
    }
  }

  // The list's own pointer, or the empty one: no reference count changes per lookup.
  const std::shared_ptr<TRecord>& Find(std::int64_t id) const {
    for (std::size_t slot = Hash(id);; slot = (slot + 1) & _mask) {
      const std::uint32_t at = _slots[slot];
      if (at == 0) return _none;
      if (_records[at - 1]->id == id) return _records[at - 1];
    }
  }

 private:
  std::size_t Hash(std::int64_t id) const {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(id) * 0x9E3779B97F4A7C15ull) >> 32) & _mask;
  }

  const std::vector<std::shared_ptr<TRecord>>& _records;
  std::vector<std::uint32_t> _slots;
  std::size_t _mask = 0;
  std::shared_ptr<TRecord> _none;
};

}  // namespace

StandingViewModelList StandingViewModelMapper::MapMany(const std::vector<StandingPtr>& standings,
                                                       const std::vector<Account::FranchisePtr>& franchises,
                                                       const std::vector<Account::UserPtr>& users, std::int64_t franchiseId) {
  auto rows = std::make_shared<std::vector<StandingViewModelPtr>>();
  rows->reserve(standings.size());
  // A table of thousands makes three allocations, not three per row: the rows in one block, their
  // franchises and owners in another (the rows point into it; a block pointing into itself would
  // never be freed). Neither grows, so the pointers into them stay put.
  struct Joined {
    Account::FranchiseViewModel franchise;
    Account::UserViewModel user;
  };
  auto block = std::make_shared<std::vector<StandingViewModel>>();
  auto joined = std::make_shared<std::vector<Joined>>();
  block->reserve(standings.size());
  joined->reserve(standings.size());
  const FirstById<Account::Franchise> franchiseIndex(franchises);
  const FirstById<Account::User> userIndex(users);
  for (const auto& standing : standings) {
    if (!standing) {
      rows->push_back(nullptr);
      continue;
    }
    const Account::FranchisePtr& franchise = franchiseIndex.Find(standing->franchiseId);
    StandingViewModel& row = block->emplace_back();
    FillFigures(row, *standing, franchise, franchiseId);
    if (franchise) {
      Joined& parts = joined->emplace_back();
      _franchiseMapper->MapInto(franchise, parts.franchise);
      row.franchiseViewModel = std::shared_ptr<Account::FranchiseViewModel>(joined, &parts.franchise);
      if (const Account::UserPtr& user = userIndex.Find(franchise->userId)) {
        _userMapper->MapInto(user, parts.user);
        row.userViewModel = std::shared_ptr<Account::UserViewModel>(joined, &parts.user);
      }
    }
    rows->emplace_back(block, &row);
  }
  return rows;
}

StandingViewModelPtr StandingViewModelMapper::MapSingle(const StandingPtr& standing, const Account::FranchisePtr& franchise,
                                                        const std::vector<Account::UserPtr>& users, std::int64_t franchiseId) {
  // A standing of a franchise missing from the list has no owner to look up.
  const Account::UserPtr user = franchise ? Account::UserCollection::GetById(users, franchise->userId) : nullptr;
  return MapSingle(standing, franchise, user, franchiseId);
}

StandingViewModelPtr StandingViewModelMapper::MapSingle(const StandingPtr& standing, const Account::FranchisePtr& franchise,
                                                        const Account::UserPtr& user, std::int64_t franchiseId) {
  if (!standing) return nullptr;
  auto row = std::make_shared<StandingViewModel>();
  FillFigures(*row, *standing, franchise, franchiseId);
  row->franchiseViewModel = franchise ? _franchiseMapper->MapSingle(franchise) : nullptr;
  row->userViewModel = user ? _userMapper->MapSingle(user) : nullptr;
  return row;
}

void StandingViewModelMapper::FillFigures(StandingViewModel& row, const Standing& standing, const Account::FranchisePtr& franchise,
                                          std::int64_t franchiseId) {
  row.id = standing.id;
  row.franchiseId = standing.franchiseId;
  row.leagueId = standing.leagueId;
  row.conferenceId = standing.conferenceId;
  row.divisionId = standing.divisionId;
  row.wins = standing.wins;
  row.ties = standing.ties;
  row.losses = standing.losses;
  row.seed = standing.seed;
  row.winningPercentage = standing.winningPercentage;
  row.totalPointsScored = standing.pointsScored;
  row.totalPointsAgainst = standing.pointsAgainst;
  row.divisionWins = standing.divisionWins;
  row.divisionLosses = standing.divisionLosses;
  row.divisionTies = standing.divisionTies;
  row.divisionWinningPercentage = standing.divisionWinningPercentage;
  row.conferenceWins = standing.conferenceWins;
  row.conferenceLosses = standing.conferenceLosses;
  row.conferenceTies = standing.conferenceTies;
  row.conferenceWinningPercentage = standing.conferenceWinningPercentage;
  row.touchdownsScored = standing.touchdownsScored;
  row.touchdownsAgainst = standing.touchdownsAgainst;
  row.totalNetScore = NetScore(standing.pointsScored, standing.pointsAgainst);
  row.qualified = standing.seed < 9;
  row.isOwnStanding = franchise && franchise->id == franchiseId;
}

}  // namespace VNT::Leagues
