#pragma once
// The record inputs of the account actions, fields in the order callers give them.
#include <cstdint>
#include <string>

namespace VNT::Account {

struct UserChangeNameInput {
  std::int64_t userId = 0;
  std::int64_t franchiseId = 0;
  std::string name;
};

struct UserLogoChangeInput {
  std::int64_t userId = 0;  // not used: the logo always goes to the current user
  std::int64_t logoId = 0;
};

struct FranchiseCreateInput {
  std::int64_t userId = 0;
  std::string name;
  std::int32_t styleId = 0;  // not sent: creation sends the fixed style (FranchiseCreateAction)
};

struct FranchiseChangeNameInput {
  std::int64_t userId = 0;  // the owner's user id, not the franchise id
  std::string name;
};

struct UserPreferenceSaveInput {
  std::string key;
  std::string value;
};

}  // namespace VNT::Account
