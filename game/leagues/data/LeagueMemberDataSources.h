#pragma once
// The franchises of a league and their owners: the league module's own sources, apart from the
// account module's sources of the same short names.
//
//   IFranchiseDataSource.GetAllInLeagueAsync(leagueId)  GET "api/v1/leagues/{id}/franchises"
//                                                       League/<id>/Franchise
//   IUserDataSource.GetAllInLeagueAsync(leagueId, pairs) GET "api/v1/users/filter?ids=a&ids=b…"
//                                                       League/<id>/User, then fanned out
//
// `pairs` are (franchise id, user id) of the league's franchises; the query carries the user ids in
// the order of the pairs, the league id is not sent. After every read (cached or not) each user of
// the list is stored under User/<its id> and under Franchise/<franchise id>/User of every pair that
// names it, 365 days each, so the account's single-user reads are answered without requests. The
// pairing goes by id, not by place: an answer that leaves a user out (or is in another order) must
// not put the next user on the wrong franchise for a year. A pair whose user is not in the list
// writes nothing.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/api/BaseApiDataSource.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "startup/account/data/Franchise.h"
#include "startup/account/data/User.h"

namespace VNT::Leagues {

// (franchise id, user id).
using FranchiseUserPair = std::pair<std::int64_t, std::int64_t>;
using FranchiseUserPairs = std::vector<FranchiseUserPair>;

class IFranchiseDataSource {
 public:
  virtual ~IFranchiseDataSource() = default;
  virtual Engine::Task<Account::FranchiseList> GetAllInLeagueAsync(std::int64_t leagueId) = 0;
};

class FranchiseDataSource final : public Orvex::Core::BaseApiDataSource, public IFranchiseDataSource {
 public:
  using BaseApiDataSource::BaseApiDataSource;
  Engine::Task<Account::FranchiseList> GetAllInLeagueAsync(std::int64_t leagueId) override;
};

class FranchiseCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IFranchiseDataSource>,
                                        public IFranchiseDataSource {
 public:
  using BaseCachedDataSource::BaseCachedDataSource;
  Engine::Task<Account::FranchiseList> GetAllInLeagueAsync(std::int64_t leagueId) override;
};

class IUserDataSource {
 public:
  virtual ~IUserDataSource() = default;
  virtual Engine::Task<Account::UserList> GetAllInLeagueAsync(std::int64_t leagueId, FranchiseUserPairs input) = 0;
};

class UserDataSource final : public Orvex::Core::BaseApiDataSource, public IUserDataSource {
 public:
  using BaseApiDataSource::BaseApiDataSource;
  Engine::Task<Account::UserList> GetAllInLeagueAsync(std::int64_t leagueId, FranchiseUserPairs input) override;
};

class UserCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IUserDataSource>, public IUserDataSource {
 public:
  using BaseCachedDataSource::BaseCachedDataSource;
  Engine::Task<Account::UserList> GetAllInLeagueAsync(std::int64_t leagueId, FranchiseUserPairs input) override;
};

}  // namespace VNT::Leagues
