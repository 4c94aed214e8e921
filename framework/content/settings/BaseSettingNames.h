#pragma once
// The names of the server settings the client reads. Names with "{0}" take a number: a match
// mode's ("MaxFixturesInSeason_{0}") or a currency id ("BalanceReplenishmentMaximum_{0}").
#include <cstdint>
#include <string>
#include <string_view>

namespace Orvex::Content::BaseSettingNames {

inline constexpr const char* TransferFeePercentage = "TransferFeePercentage";
inline constexpr const char* MaximumMarketPlayerAmount = "MaximumMarketPlayerAmount";
inline constexpr const char* MaxFriends = "MaxFriends";
inline constexpr const char* MaxFriendRequests = "MaxFriendRequests";
inline constexpr const char* PlayerTrainingSlotAmount = "PlayerTrainingSlotAmount";
inline constexpr const char* SeasonHistoryDisplayYear = "SeasonHistoryDisplayYear";
inline constexpr const char* FitnessReplenishmentDuration = "FitnessReplenishmentDuration";
inline constexpr const char* MaxFixturesInSeason = "MaxFixturesInSeason_{0}";
inline constexpr const char* BalanceReplenishmentMaximum = "BalanceReplenishmentMaximum_{0}";
inline constexpr const char* BalanceReplenishmentCycleDuration = "BalanceReplenishmentCycleDuration_{0}";

// `pattern` with every "{0}" replaced by `number` in decimal.
inline std::string WithNumber(std::string_view pattern, std::int64_t number) {
  const std::string digits = std::to_string(number);
  std::string name;
  for (std::size_t at = 0; at < pattern.size();) {
    if (pattern.substr(at, 3) == "{0}") {
      name += digits;
      at += 3;
    } else {
      name += pattern[at++];
    }
  }
  return name;
}

}  // namespace Orvex::Content::BaseSettingNames
