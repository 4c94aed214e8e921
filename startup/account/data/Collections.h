#pragma once
// Lookups of one record in a batch fetched by ids: the first record in sequence order with the id,
// else none. Null elements are passed over.
#include <cstdint>
#include <memory>
#include <vector>

#include "startup/account/data/Franchise.h"
#include "startup/account/data/User.h"

namespace VNT::Account {

namespace internal {
template <class TRecord>
std::shared_ptr<TRecord> FirstWithId(const std::vector<std::shared_ptr<TRecord>>& records, std::int64_t id) {
  for (const auto& record : records)
    if (record && record->id == id) return record;
  return nullptr;
}
}  // namespace internal

struct FranchiseCollection {
  static FranchisePtr GetById(const std::vector<FranchisePtr>& franchises, std::int64_t franchiseId) {
    return internal::FirstWithId(franchises, franchiseId);
  }
  static FranchisePtr GetById(const FranchiseList& franchises, std::int64_t franchiseId) {
    return franchises ? GetById(*franchises, franchiseId) : nullptr;
  }
};

struct UserCollection {
  static UserPtr GetById(const std::vector<UserPtr>& users, std::int64_t userId) {
    return internal::FirstWithId(users, userId);
  }
  static UserPtr GetById(const UserList& users, std::int64_t userId) {
    return users ? GetById(*users, userId) : nullptr;
  }
};

}  // namespace VNT::Account
