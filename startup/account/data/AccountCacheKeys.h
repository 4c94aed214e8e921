#pragma once
// The cache keys of the account records. Other modules read or drop these very texts (the roster
// reveal drops "User/current"; the league handlers read a user's franchise list), so they are
// fixed. Ids are written in decimal.
#include <chrono>
#include <cstdint>
#include <string>

namespace VNT::Account::AccountCacheKeys {

inline constexpr const char* kCurrentUser = "User/current";
inline constexpr const char* kUserPreferences = "UserPreference";

inline constexpr std::chrono::hours kLifetime{365 * 24};          // every record and list
inline constexpr std::chrono::hours kPreferencesReadLifetime{24};  // the preference list as read

inline std::string User(std::int64_t userId) { return "User/" + std::to_string(userId); }
// The user who owns the franchise.
inline std::string FranchiseOwner(std::int64_t franchiseId) { return "Franchise/" + std::to_string(franchiseId) + "/User"; }
inline std::string Franchise(std::int64_t franchiseId) { return "Franchise/" + std::to_string(franchiseId); }
// The list of the user's franchises.
inline std::string UserFranchises(std::int64_t userId) { return "User/" + std::to_string(userId) + "/Franchise"; }

}  // namespace VNT::Account::AccountCacheKeys
