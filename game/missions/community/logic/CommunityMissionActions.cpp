/*
 * Turns the remote variable's nested dictionaries into missions. Get-all awaits the data source,
 * fetches the variable and hands it to the parser, which converts the keys, skips disabled entries
 * and builds a mission with its tiers from each remaining one. Get-by-id searches the result of
 * get-all. Nothing is kept between calls here, and an exception at any step leaves the caller
 * without a list.
 */
#include "game/missions/community/logic/CommunityMissionActions.h"

#include <charconv>
#include <string>
#include <string_view>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/IDictionaryExtensions.h"

namespace VNT::Missions::Community {

namespace {

using Orvex::Core::Dictionary;
namespace Extensions = Orvex::Core::Extensions;

// The whole key as a decimal integer of T's range; FormatException or OverflowException otherwise.
template <class T>
T KeyAs(std::string_view key, std::string_view what) {
  T value{};
  const char* end = key.data() + key.size();
  const auto [stop, error] = std::from_chars(key.data(), end, value);
  // Tested before the format, so a number too large for T is reported as overflow even if other
  // characters follow it. For a 32-bit key, "99999999999" overflows.
  if (error == std::errc::result_out_of_range)
    throw Engine::OverflowException(std::string(what) + " key \"" + std::string(key) + "\" is out of range.");
  // The parse must end exactly at the end of the key: "12a" stops at the "a" and fails, as do "
  // 12" and "+12", since from_chars skips no space and takes no plus sign. "-5" is accepted.
  if (key.empty() || error != std::errc() || stop != end)
    throw Engine::FormatException(std::string(what) + " key \"" + std::string(key) + "\" is no decimal integer.");
  return value;
}

std::vector<CommunityMissionTrack> GetProducts(const Dictionary& products) {
  std::vector<CommunityMissionTrack> tiers;
  tiers.reserve(products.Count());
  for (const auto& [key, value] : products) {
    CommunityMissionTrack tier;
    tier.productId = KeyAs<std::int64_t>(key, "Community mission product");
    const auto entry = Extensions::GetValue<std::shared_ptr<Dictionary>>(products, key);
    // A product whose entry is null still becomes a tier, with threshold 0.
    if (entry) tier.threshold = Extensions::GetIntValue(*entry, "threshold", 0);
    tiers.push_back(tier);
  }
  return tiers;
}

// Absent times and progress become 0 and absent texts become empty; "products" is the one member
// that has to be there. The variable's spelling differs from the fields': "startTimestamp" fills
// startTimeStamp and "promoImage" fills remoteImageUrl.
CommunityMission MakeMission(std::int32_t id, const Dictionary& entry) {
  CommunityMission mission;
  mission.id = id;
  mission.startTimeStamp = Extensions::GetLongValue(entry, "startTimestamp", 0);
  mission.endTimeStamp = Extensions::GetLongValue(entry, "endTimestamp", 0);
  mission.claimTimeStamp = Extensions::GetLongValue(entry, "claimTimestamp", 0);
  mission.progress = Extensions::GetIntValue(entry, "progress", 0);
  mission.remoteImageUrl = Extensions::GetValue<std::string>(entry, "promoImage", std::string());
  mission.smallRemoteImageUrl = Extensions::GetValue<std::string>(entry, "smallPromoImage", std::string());
  mission.name = Extensions::GetValue<std::string>(entry, "name", std::string());
  mission.description = Extensions::GetValue<std::string>(entry, "description", std::string());
  const auto products = Extensions::GetValue<std::shared_ptr<Dictionary>>(entry, "products");
  if (!products)
    throw Engine::KeyNotFoundException("Community mission " + std::to_string(id) + " is enabled but has no \"products\".");
  mission.communityMissionTrack = GetProducts(*products);
  return mission;
}

}  // namespace

CommunityMissions ParseCommunityMissions(const Dictionary& variable) {
  // Every key is converted before any entry is read, so a bad key fails the whole read.
  std::vector<std::int32_t> ids;
  ids.reserve(variable.Count());
  for (const auto& [key, value] : variable) ids.push_back(KeyAs<std::int32_t>(key, "Community mission"));
  CommunityMissions missions;
  for (const std::int32_t id : ids) {
    const auto entry = Extensions::GetValue<std::shared_ptr<Dictionary>>(variable, std::to_string(id));
    const auto mission = entry ? Extensions::GetValue<std::shared_ptr<Dictionary>>(*entry, "communityMissions") : nullptr;
    if (!mission)
      throw Engine::KeyNotFoundException("Community mission " + std::to_string(id) + " has no \"communityMissions\".");
    // Checked after "communityMissions" and before "products", so a disabled entry may lack
    // products but not its "communityMissions" member. An entry without the flag counts as
    // disabled.
    if (!Extensions::GetValue<bool>(*mission, "isEnabled", false)) continue;
    missions.push_back(MakeMission(id, *mission));
  }
  return missions;
}

Engine::Task<CommunityMissions> CommunityMissionGetAllAction::GenerateOutputAsync() {
  // The server's answer is awaited for its failure only.
  (void)co_await _dataSource->GetAllAsync();
  const auto variable = _remoteConfigCollection->GetValue<std::shared_ptr<Dictionary>>("CommunityMissions");
  // An absent variable is an error, whereas an empty one parses to an empty list.
  if (!variable) throw Engine::InvalidOperationException("The remote variable \"CommunityMissions\" is not defined.");
  co_return ParseCommunityMissions(*variable);
}

// Each call runs get-all, so its failures surface here too; none is returned just when the list
// was read and lacks the id. Mission ids come from 32-bit keys, so a larger id finds nothing.
Engine::Task<std::optional<CommunityMission>> CommunityMissionGetByIdAction::GenerateOutputAsync(std::int64_t id) {
  const CommunityMissions missions = co_await _getAll->ProcessAsync();
  for (const auto& mission : missions) {
    if (mission.id == id) co_return mission;
  }
  co_return std::nullopt;
}

}  // namespace VNT::Missions::Community
