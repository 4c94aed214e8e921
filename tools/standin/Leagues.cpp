// Joining a league: the caller's franchise goes into a league that is filling up (POST
// "api/v1/leagues/join") or into one by id (POST "api/v1/leagues/{id}/join"), and receives the
// rewards the data set tags "League:Joined" as waiting rewards, as the game server grants them for
// joining. A franchise is in one league at a time: joining another takes it out of the first.
#include <algorithm>
#include <string_view>

#include "tools/standin/ServerState.h"

namespace VNT::Tools {

using internal::Code;
using internal::Empty;
using internal::Json;

namespace {

constexpr std::size_t kLeagueSize = 32;
constexpr std::int64_t kPreparationSeconds = 24 * 3600;

bool HasTag(const nlohmann::json& reward, std::string_view tag) {
  auto tags = reward.find("tags");
  if (tags == reward.end() || !tags->is_array()) return false;
  return std::any_of(tags->begin(), tags->end(), [&](const nlohmann::json& t) { return t.is_string() && t.get<std::string>() == tag; });
}

// "{id}/join" of a path under "api/v1/leagues/", or none.
std::optional<std::int64_t> LeagueIdToJoin(std::string_view rest) {
  constexpr std::string_view suffix = "/join";
  if (!rest.ends_with(suffix)) return std::nullopt;
  rest.remove_suffix(suffix.size());
  if (rest.empty() || rest.size() > 18 || !std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoll(std::string(rest));
}

}  // namespace

ScriptedAnswer StandInServer::Impl::JoinLocked(Account& account, League& league) {
  const std::int64_t franchiseId = (*account.franchise)["id"].get<std::int64_t>();
  if (account.leagueId) {
    if (auto old = leagues.find(*account.leagueId); old != leagues.end()) {
      auto& ids = old->second.franchiseIds;
      ids.erase(std::remove(ids.begin(), ids.end(), franchiseId), ids.end());
    }
  }
  league.franchiseIds.push_back(franchiseId);
  account.leagueId = league.record["id"].get<std::int64_t>();
  if (account.inventory)
    for (const auto& reward : catalogue.rewards)
      if (reward.is_object() && HasTag(reward, "League:Joined") && reward.contains("id") && reward["id"].is_number_integer())
        account.inventory->AddWaitingReward(reward["id"].get<std::int64_t>(), NowLocked());
  return Json(200, league.record);
}

void StandInServer::Impl::AddLeagueRoutes() {
  routes[{"POST", "api/v1/leagues/join"}] = [this](const RecordedRequest& request) {
    return WithCaller(request, [&](const std::string&, Account& account) {
      if (!account.franchise) return Empty(404);
      const std::int64_t franchiseId = (*account.franchise)["id"].get<std::int64_t>();
      for (auto& [id, league] : leagues) {
        const auto& ids = league.franchiseIds;
        // Matchmaking fills leagues still in preparation; one under way takes players by invite only.
        if (league.record.value("week", 0) == 0 && ids.size() < kLeagueSize &&
            std::find(ids.begin(), ids.end(), franchiseId) == ids.end())
          return JoinLocked(account, league);
      }
      const std::int64_t id = nextLeagueId++;
      const std::int64_t now = NowLocked();
      League& league = leagues[id];
      league.record = nlohmann::ordered_json{{"id", id},
                                             {"name", "League " + std::to_string(id)},
                                             {"week", 0},
                                             {"startPreparationTimestamp", now},
                                             {"endPreparationTimestamp", now + kPreparationSeconds}};
      return JoinLocked(account, league);
    });
  };
  prefixRoutes.push_back({{"POST", "api/v1/leagues/"}, [this](const RecordedRequest& request) {
    auto id = LeagueIdToJoin(std::string_view(request.path).substr(std::string_view("api/v1/leagues/").size()));
    return WithCaller(request, [&](const std::string&, Account& account) {
      auto found = id ? leagues.find(*id) : leagues.end();
      if (!account.franchise || found == leagues.end()) return Empty(404);
      const auto& ids = found->second.franchiseIds;
      const std::int64_t franchiseId = (*account.franchise)["id"].get<std::int64_t>();
      if (std::find(ids.begin(), ids.end(), franchiseId) != ids.end()) return Json(200, found->second.record);
      if (ids.size() >= kLeagueSize) return Code(400, "league-full");
      return JoinLocked(account, found->second);
    });
  }});
}

}  // namespace VNT::Tools
