#pragma once
// The game server's franchises (cached source FranchiseCachedDataSource around FranchiseDataSource).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "startup/account/data/Franchise.h"

namespace VNT::Account {

class IFranchiseDataSource {
 public:
  virtual ~IFranchiseDataSource() = default;
  // None for an unknown id.
  virtual Engine::Task<FranchisePtr> GetAsync(std::int64_t franchiseId) = 0;
  // The user's franchises.
  virtual Engine::Task<FranchiseList> GetAllAsync(std::int64_t userId) = 0;
  // The franchises of those ids the server knows, repeated ids once.
  virtual Engine::Task<FranchiseList> GetAllAsync(std::vector<std::int64_t> ids) = 0;
  // The signed-in user's new franchise (`userId` only picks the cached list); the tokens are
  // refreshed before it is returned.
  virtual Engine::Task<FranchisePtr> CreateAsync(std::int64_t userId, std::string name, std::int32_t styleId) = 0;
  virtual Engine::Task<FranchisePtr> ChangeNameAsync(std::int64_t userId, std::string name) = 0;
  // Whether the server allows the name; false on any failure, never raises.
  virtual Engine::Task<bool> ValidateNameAsync(std::string name) = 0;
};

}  // namespace VNT::Account
