// The leaderboards (data/standin/server/leaderboards.json; the content records are
// get/api/v1/content/leaderboards.json). Each board ranks generated franchises with their owners
// and the listed accounts' franchises: by a score given per account, or with "scoreBy"
// "tierPoints" by every franchise's tier points as they are now, so a change of an account's tier
// points moves it on that board. Ranks follow the score, highest first (ties by franchise id).
//   POST "api/v1/leaderboards/{id}/franchiseentries/filter" {"start", "limit"}: the entries ranked
//        start to start + limit − 1 (400 "leaderboard-invalidfilter" for another body)
//   GET  "api/v1/leaderboards/{id}/franchiseentries?subjectId={franchise}": that franchise's entry,
//        404 when it has none
// An unknown board is 404. Not kept in the state folder: the boards are made from the data set.
// A granted tier-point stack (type 5; its points from get/api/v2/content/tiers/tierpointstacks.json)
// raises the franchise's tier points, and its highest tier points when passed, as the game server
// does, which moves it on the tier-points board.
#include <algorithm>
#include <charconv>
#include <string_view>

#include "tools/standin/ServerState.h"

namespace VNT::Tools {

using internal::Empty;
using internal::Json;
using internal::ReadJsonFile;

namespace {

std::optional<std::int64_t> Number(std::string_view text) {
  std::int64_t value = 0;
  const auto* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// The board id between "api/v1/leaderboards/" and the next "/".
std::optional<std::int64_t> BoardIdOf(std::string_view path) {
  constexpr std::string_view prefix = "api/v1/leaderboards/";
  if (path.substr(0, prefix.size()) != prefix) return std::nullopt;
  path.remove_prefix(prefix.size());
  return Number(path.substr(0, path.find('/')));
}

std::optional<std::int64_t> QueryNumber(std::string_view query, std::string_view name) {
  while (!query.empty()) {
    const auto amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    const auto eq = pair.find('=');
    if (eq != std::string_view::npos && pair.substr(0, eq) == name) return Number(pair.substr(eq + 1));
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return std::nullopt;
}

// Every tier-point stack id of a granted answer, nested ones (a pack's grants) included.
void TierPointStackIds(const nlohmann::json& value, std::vector<std::int64_t>& into) {
  if (value.is_array()) {
    for (const auto& element : value) TierPointStackIds(element, into);
  } else if (value.is_object()) {
    auto entity = value.find("entity");
    if (entity != value.end() && entity->is_object() && entity->value("typeId", 0) == 5 && entity->contains("id") &&
        (*entity)["id"].is_number_integer())
      into.push_back((*entity)["id"].get<std::int64_t>());
    for (const auto& [key, member] : value.items())
      if (key != "entity") TierPointStackIds(member, into);
  }
}

}  // namespace

void StandInServer::Impl::RecordTierPointGrantsLocked(Account& account, const std::string& answer) {
  if (!account.franchise) return;
  const auto granted = nlohmann::json::parse(answer, nullptr, false);
  if (granted.is_discarded()) return;
  std::vector<std::int64_t> stacks;
  TierPointStackIds(granted, stacks);
  std::int64_t gained = 0;
  for (std::int64_t id : stacks)
    for (const auto& stack : tierPointStacks)
      if (stack.is_object() && stack.value("id", std::int64_t{0}) == id) gained += stack.value("points", std::int64_t{0});
  if (gained == 0) return;
  auto& franchise = *account.franchise;
  const std::int64_t points = franchise.value("tierPoints", std::int64_t{0}) + gained;
  franchise["tierPoints"] = points;
  if (points > franchise.value("highestTierPoints", std::int64_t{0})) franchise["highestTierPoints"] = points;
}

const nlohmann::json* StandInServer::Impl::LeaderboardLocked(std::int64_t id) const {
  for (const auto& board : leaderboards)
    if (board.value("id", std::int64_t{0}) == id) return &board;
  return nullptr;
}

nlohmann::json StandInServer::Impl::LeaderboardEntriesLocked(const nlohmann::json& board) const {
  const std::int64_t id = board.value("id", std::int64_t{0});
  const bool byTierPoints = board.value("scoreBy", std::string()) == "tierPoints";
  const std::int64_t now = NowLocked();
  nlohmann::json entries = nlohmann::json::array();
  const int generated = board.value("generated", 0);
  const double top = board.value("topScore", 1000.0), step = board.value("step", 10.0);
  for (int i = 1; i <= generated; ++i) {
    const std::int64_t franchiseId = 600000 + id * 1000 + i, userId = 500000 + id * 1000 + i;
    const auto tierPoints = static_cast<std::int64_t>(top - step * (i - 1));
    nlohmann::json franchise{{"id", franchiseId}, {"userId", userId}, {"name", "Rival " + std::to_string(i)},
                             {"tierPoints", tierPoints}, {"highestTierPoints", tierPoints + 40}};
    nlohmann::json user{{"id", userId}, {"name", "Rival Coach " + std::to_string(i)}, {"createdTimestamp", now - 60 * 86400},
                        {"lastLoginTimestamp", now - 3600}, {"collectionPoints", 10 * i}, {"logoId", 3001}};
    const double score = byTierPoints ? static_cast<double>(tierPoints) : top - step * (i - 1);
    entries.push_back({{"franchise", franchise}, {"user", user}, {"entry", {{"id", id * 100000 + i}, {"score", score}, {"rank", 0}}}});
  }
  for (const auto& listed : board.value("accounts", nlohmann::json::array())) {
    auto account = accounts.find(listed.value("username", std::string()));
    if (account == accounts.end() || !account->second.franchise || !account->second.user) continue;
    const auto franchise = nlohmann::json::parse(account->second.franchise->dump());
    const double score = byTierPoints ? franchise.value("tierPoints", 0.0) : listed.value("score", 0.0);
    entries.push_back({{"franchise", franchise},
                       {"user", nlohmann::json::parse(account->second.user->dump())},
                       {"entry", {{"id", id * 100000 + 90000 + account->second.id}, {"score", score}, {"rank", 0}}}});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
    const double sa = a["entry"]["score"].get<double>(), sb = b["entry"]["score"].get<double>();
    if (sa != sb) return sa > sb;
    return a["franchise"]["id"].get<std::int64_t>() < b["franchise"]["id"].get<std::int64_t>();
  });
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i]["entry"]["rank"] = static_cast<std::int64_t>(i + 1);
  return entries;
}

void StandInServer::Impl::LoadLeaderboardData(const std::filesystem::path& root) {
  const std::filesystem::path file = root / "server" / "leaderboards.json";
  if (std::filesystem::is_regular_file(file)) {
    const auto data = nlohmann::json::parse(ReadJsonFile(file));
    leaderboards = data.value("leaderboards", nlohmann::json::array());
  }
  const std::filesystem::path stacks = root / "get" / "api" / "v2" / "content" / "tiers" / "tierpointstacks.json";
  if (std::filesystem::is_regular_file(stacks)) tierPointStacks = nlohmann::json::parse(ReadJsonFile(stacks));
  patternRoutes.push_back({{"POST", "api/v1/leaderboards/*/franchiseentries/filter"}, [this](const RecordedRequest& request) {
    return WithCaller(request, [&](const std::string&, Account&) {
      const auto id = BoardIdOf(request.path);
      const nlohmann::json* board = id ? LeaderboardLocked(*id) : nullptr;
      if (!board) return Empty(404);
      const auto filter = nlohmann::json::parse(request.body, nullptr, false);
      if (!filter.is_object() || !filter.contains("start") || !filter["start"].is_number_integer() || !filter.contains("limit") ||
          !filter["limit"].is_number_integer())
        return internal::Code(400, "leaderboard-invalidfilter");
      const std::int64_t start = filter["start"].get<std::int64_t>(), limit = filter["limit"].get<std::int64_t>();
      nlohmann::json page = nlohmann::json::array();
      for (const auto& entry : LeaderboardEntriesLocked(*board)) {
        const std::int64_t rank = entry["entry"]["rank"].get<std::int64_t>();
        if (rank >= start && rank < start + limit) page.push_back(entry);
      }
      return Json(200, page);
    });
  }});
  patternRoutes.push_back({{"GET", "api/v1/leaderboards/*/franchiseentries"}, [this](const RecordedRequest& request) {
    return WithCaller(request, [&](const std::string&, Account&) {
      const auto id = BoardIdOf(request.path);
      const nlohmann::json* board = id ? LeaderboardLocked(*id) : nullptr;
      const auto subject = QueryNumber(request.query, "subjectId");
      if (!board || !subject) return Empty(404);
      for (const auto& entry : LeaderboardEntriesLocked(*board))
        if (entry["franchise"]["id"].get<std::int64_t>() == *subject) return Json(200, entry);
      return Empty(404);
    });
  }});
}

}  // namespace VNT::Tools
