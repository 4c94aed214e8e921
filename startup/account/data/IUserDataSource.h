#pragma once
// The game server's users. Held by the container as the cached source (UserCachedDataSource) around
// the server one (UserDataSource); the league module has an unrelated interface of the same short
// name in its own namespace.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "startup/account/data/User.h"

namespace VNT::Account {

class IUserDataSource {
 public:
  virtual ~IUserDataSource() = default;
  // The new user of the signed-in account; the tokens are refreshed before it is returned.
  virtual Engine::Task<UserPtr> CreateAsync(std::string name) = 0;
  // The signed-in user; NotFoundException when the account has none yet.
  virtual Engine::Task<UserPtr> GetCurrentAsync() = 0;
  // None for an unknown id.
  virtual Engine::Task<UserPtr> GetAsync(std::int64_t userId) = 0;
  // The users of those ids the server knows, repeated ids once.
  virtual Engine::Task<UserList> GetAllAsync(std::vector<std::int64_t> userIds) = 0;
  virtual Engine::Task<UserPtr> GetByFranchiseAsync(std::int64_t franchiseId) = 0;
  // True only when the server confirmed the deletion (200 or 204).
  virtual Engine::Task<bool> DeleteAsync() = 0;
  // Renames the signed-in user; the ids say which cache entries to refresh, they are not sent.
  virtual Engine::Task<UserPtr> ChangeNameAsync(std::int64_t userId, std::int64_t franchiseId, std::string name) = 0;
  // Whether the server allows the name; false on any failure, never raises.
  virtual Engine::Task<bool> ValidateNameAsync(std::string name) = 0;
};

}  // namespace VNT::Account
