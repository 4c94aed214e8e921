#pragma once
// The league family of cache keys: segments joined with "/", ids in decimal, each entry kept 365
// days. Handlers of other modules read and drop these very texts, so they are fixed.
#include <chrono>
#include <cstdint>
#include <string>

namespace VNT::Leagues::LeagueCacheKeys {

inline constexpr std::chrono::hours kLifetime{365 * 24};

inline std::string League(std::int64_t leagueId) { return "League/" + std::to_string(leagueId); }
inline std::string FranchiseLeague(std::int64_t franchiseId) { return "League/Franchise/" + std::to_string(franchiseId); }
// League/<league id>/<segment>: "LeagueMatch", "LeagueRunTimer", "Franchise", "User", "Standing", "FranchiseFormat".
inline std::string OfLeague(std::int64_t leagueId, const char* segment) {
  return "League/" + std::to_string(leagueId) + "/" + segment;
}
inline std::string LeagueMatch(std::int64_t leagueMatchId) { return "LeagueMatch/" + std::to_string(leagueMatchId); }
inline std::string LeagueResult(std::int64_t franchiseId) { return "LeagueResult/" + std::to_string(franchiseId); }

}  // namespace VNT::Leagues::LeagueCacheKeys
