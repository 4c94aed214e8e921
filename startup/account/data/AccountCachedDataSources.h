#pragma once
// The cached sources the container hands out under the account's data-source interfaces. Each
// wraps its server source and reads through the shared cache (keys: AccountCacheKeys.h):
//
//   users        current "User/current", by id "User/42", by franchise "Franchise/7/User" — read
//                through; a batch by ids reads each id's key and asks the server once for the
//                missing ones; a creation stores the user under "User/current" only; a rename
//                under "User/current", the caller's user id and franchise owner keys;
//   franchises   by id "Franchise/7", a user's list "User/42/Franchise" — read through; a batch
//                as for users; a creation is merged into the user's list; a rename is stored under
//                its id and merged into the user's list;
//   preferences  the list "UserPreference" — read through for 1 day; a saved preference is merged
//                into it, which keeps the list 365 days.
//
// Read through: a live entry is the answer and no request is made; otherwise the server's answer
// is stored and returned, except none, which is returned but not stored (the next read asks
// again). Merge: the cached list (or a new one) with the equal record replaced, else the record
// appended, stored again with a new lifetime. Nothing is stored when the server returned no record
// or failed. Deletion and the name checks pass through. Two reads of a missing key started together
// both ask the server; the later answer stays. The coroutines take the cache and the inner source
// by value, so nothing reaches a cached source after a wait.
#include "startup/account/data/IFranchiseDataSource.h"
#include "startup/account/data/IUserDataSource.h"
#include "startup/account/data/IUserPreferenceDataSource.h"
#include "framework/core/api/BaseCachedDataSource.h"

namespace VNT::Account {

class UserCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IUserDataSource>, public IUserDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<IUserDataSource>::BaseCachedDataSource;

  Engine::Task<UserPtr> CreateAsync(std::string name) override;
  Engine::Task<UserPtr> GetCurrentAsync() override;
  Engine::Task<UserPtr> GetAsync(std::int64_t userId) override;
  // Repeated ids once; cached users first in the order asked, then the fetched ones in the
  // server's order. Ids the server does not return are left out. A reply without a list gives the
  // cached part.
  Engine::Task<UserList> GetAllAsync(std::vector<std::int64_t> userIds) override;
  Engine::Task<UserPtr> GetByFranchiseAsync(std::int64_t franchiseId) override;
  Engine::Task<bool> DeleteAsync() override;
  Engine::Task<UserPtr> ChangeNameAsync(std::int64_t userId, std::int64_t franchiseId, std::string name) override;
  Engine::Task<bool> ValidateNameAsync(std::string name) override;
};

class FranchiseCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IFranchiseDataSource>,
                                        public IFranchiseDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<IFranchiseDataSource>::BaseCachedDataSource;

  Engine::Task<FranchisePtr> GetAsync(std::int64_t franchiseId) override;
  Engine::Task<FranchiseList> GetAllAsync(std::int64_t userId) override;
  // As UserCachedDataSource::GetAllAsync.
  Engine::Task<FranchiseList> GetAllAsync(std::vector<std::int64_t> ids) override;
  Engine::Task<FranchisePtr> CreateAsync(std::int64_t userId, std::string name, std::int32_t styleId) override;
  Engine::Task<FranchisePtr> ChangeNameAsync(std::int64_t userId, std::string name) override;
  Engine::Task<bool> ValidateNameAsync(std::string name) override;
};

class UserPreferenceCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IUserPreferenceDataSource>,
                                             public IUserPreferenceDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<IUserPreferenceDataSource>::BaseCachedDataSource;

  Engine::Task<UserPreferenceList> GetAllAsync() override;
  Engine::Task<UserPreferencePtr> AddAsync(std::string key, std::string value) override;
  Engine::Task<UserPreferencePtr> UpdateAsync(std::int64_t id, std::string value) override;
};

}  // namespace VNT::Account
