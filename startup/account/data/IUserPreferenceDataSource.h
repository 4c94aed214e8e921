#pragma once
// The signed-in user's preferences stored at the server (cached source UserPreferenceCachedDataSource).
#include <cstdint>
#include <string>

#include "engine/async/Task.h"
#include "startup/account/data/UserPreference.h"

namespace VNT::Account {

class IUserPreferenceDataSource {
 public:
  virtual ~IUserPreferenceDataSource() = default;
  virtual Engine::Task<UserPreferenceList> GetAllAsync() = 0;
  virtual Engine::Task<UserPreferencePtr> AddAsync(std::string key, std::string value) = 0;
  virtual Engine::Task<UserPreferencePtr> UpdateAsync(std::int64_t id, std::string value) = 0;
};

}  // namespace VNT::Account
