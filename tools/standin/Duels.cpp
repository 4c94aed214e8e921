// Friend duels on the stand-in: the data set's duels (server/duels.json, newest first per player;
// the opponent is named by its account), read by side, by id, and summed into one record per
// requested opponent. {f} must be the caller's franchise (404 otherwise).
//
//   GET  api/v1/franchises/{f}/duels/recent?duelType&side&limit   newest first; side 1 home, 2 away
//   GET  api/v1/duels/{id}                                        a duel the caller played; 404 otherwise
//                                                                 (also under a doubled leading "/")
//   POST api/v1/franchises/{f}/duels/statistics/filter            {"OpponentFranchiseIds", "DuelType"}:
//                                                                 {f}'s wins, ties and losses against
//                                                                 each opponent (once), zeros without duels
//   GET  api/v1/matches/filter/statistics?matchIds…   (Seasons.cpp) a duel's match id answers one
//                                                     record per side, home then away
//   PUT  api/v2/user/consumables/{id}/apply {"subjectId"}   (ItemRoutes.cpp) a duel ticket (type 3,
//                                                     value the duel type) applied to a friend's
//                                                     franchise plays a duel, the caller at home, and
//                                                     answers its id; another franchise: 400
//                                                     "duel-invalidopponent", the ticket kept
//
// Not kept in the state folder.
#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string_view>
#include <tuple>

#include "tools/standin/ServerState.h"

namespace VNT::Tools {

using internal::Empty;
using internal::Json;
using json = nlohmann::json;

namespace internal {

// Shared by the duel handlers, playDuel and AppendDuelMatchStatisticsLocked. The handlers hold it
// through a shared pointer, and its contents are read and changed under the server's lock.
struct DuelsState {
  // Stays an empty object when there is no duels.json; the routes then still work, with only the
  // duels played by ticket.
  json data = json::object();
  json duels = json::array();  // newest first
  std::set<std::string> built;  // players whose duels are in `duels`
  std::function<void(const std::string&)> build;  // requires the lock: a player's duels into `duels`
  // Remembers the id given to each statistics record, so asking again for the same opponent and
  // type returns the same id.
  std::map<std::tuple<std::int64_t, std::int64_t, std::int64_t>, std::int64_t> recordIds;  // (franchise, opponent, type)
  std::int64_t nextRecordId = 64001;
  std::int64_t nextDuelId = 6501;  // duels played by ticket; their match id is the id + 100000
};

}  // namespace internal

namespace {

// Gives 0 for a non-object, a missing field or a non-integer, so callers can read optional fields
// without checks. An id of 0 therefore means "none" throughout this code.
template <class TJson>
std::int64_t DuelInt(const TJson& record, const char* name) {
  if (!record.is_object()) return 0;
  auto it = record.find(name);
  return it != record.end() && it->is_number_integer() ? it->template get<std::int64_t>() : 0;
}

// Accepts digits only, so a sign or a space gives no value. The limit of 18 digits keeps
// std::stoll from overflowing, since the largest 64-bit value has 19.
std::optional<std::int64_t> DuelNumber(std::string_view text) {
  if (text.empty() || text.size() > 18 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoll(std::string(text));
}

// Finds the first pair with exactly this name. A missing parameter and one that is not a number
// both come back empty, so callers cannot tell them apart.
std::optional<std::int64_t> QueryNumber(std::string_view query, std::string_view name) {
  while (!query.empty()) {
    const auto amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    // The "=" must directly follow the name, so "side" does not match "sides=1". The size check
    // makes sure there is a character to look at.
    if (pair.size() > name.size() && pair.starts_with(name) && pair[name.size()] == '=') return DuelNumber(pair.substr(name.size() + 1));
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return std::nullopt;
}

// The {f} of "api/v1/franchises/{f}/…".
std::optional<std::int64_t> PathFranchise(std::string_view path) {
  constexpr std::string_view prefix = "api/v1/franchises/";
  if (!path.starts_with(prefix)) return std::nullopt;
  path.remove_prefix(prefix.size());
  // Without a further slash the rest of the path is taken whole, because substr accepts npos as
  // its length.
  return DuelNumber(path.substr(0, path.find('/')));
}

}  // namespace

void StandInServer::Impl::AddDuelRoutes(const std::filesystem::path& root) {
  duels = std::make_shared<internal::DuelsState>();
  const std::filesystem::path file = root / "server" / "duels.json";
  if (std::filesystem::is_regular_file(file)) duels->data = json::parse(internal::ReadJsonFile(file));
  auto state = duels;

  // Reads the accounts, so the lock must be held. It answers 0 for an unknown user or one without
  // a franchise, and looks the franchise up anew on each call.
  auto franchiseOf = [this](const std::string& username) -> std::int64_t {
    auto it = accounts.find(username);
    return it != accounts.end() && it->second.franchise ? DuelInt(*it->second.franchise, "id") : 0;
  };
  // Requires the lock. The caller's data-set duels, made once its franchise (and its opponents') exist.
  // Holds the state by pointer: the state keeps this lambda, and Impl keeps the state.
  auto build = [state = state.get(), franchiseOf](const std::string& username) {
    const std::int64_t own = franchiseOf(username);
    // A player without a franchise is not marked as built, so a later call tries again once the
    // franchise exists. The mark keeps a second call from adding the same duels twice.
    if (own == 0 || state->built.count(username) != 0) return;
    state->built.insert(username);
    for (const auto& player : state->data.value("players", json::array())) {
      if (player.value("username", "") != username) continue;
      for (const auto& duel : player.value("duels", json::array())) {
        const std::int64_t other = franchiseOf(duel.value("opponent", ""));
        const bool home = duel.value("home", true);
        // The file's scores belong to the home and away sides and are not swapped; only the
        // franchise ids depend on "home". Duel 12 with "home" false gets match id 100012 and the
        // player's franchise as the away side.
        state->duels.push_back(json{{"id", DuelInt(duel, "id")}, {"matchId", DuelInt(duel, "id") + 100000},
                                    {"homeFranchiseId", home ? own : other}, {"awayFranchiseId", home ? other : own},
                                    {"homeScore", DuelInt(duel, "homeScore")}, {"awayScore", DuelInt(duel, "awayScore")},
                                    {"duelType", DuelInt(duel, "duelType")}, {"franchiseId", own}});
      }
    }
  };
  // Kept in the state as well, so AppendDuelMatchStatisticsLocked can build a player's duels
  // outside these handlers.
  state->build = build;
  auto plays = [](const json& duel, std::int64_t franchise) {
    return DuelInt(duel, "homeFranchiseId") == franchise || DuelInt(duel, "awayFranchiseId") == franchise;
  };

  // The caller's duels are built before anything is read, since no other step adds them at start.
  // A wrong franchise is answered before the parameters are looked at, so 404 wins over 400.
  patternRoutes.push_back({{"GET", "api/v1/franchises/*/duels/recent"}, [this, state, build, franchiseOf](const RecordedRequest& request) {
    return WithCaller(request, [&](const std::string& caller, Account&) {
      build(caller);
      const auto franchise = PathFranchise(request.path);
      if (!franchise || *franchise != franchiseOf(caller)) return Empty(404);
      const auto type = QueryNumber(request.query, "duelType");
      const auto side = QueryNumber(request.query, "side");
      const auto limit = QueryNumber(request.query, "limit");
      if (!type || !side || !limit) return Empty(400);
      // A side other than 1 or 2 is no error: the field stays null and the answer is an empty
      // list.
      const char* sideField = *side == 1 ? "homeFranchiseId" : *side == 2 ? "awayFranchiseId" : nullptr;
      json answer = json::array();
      for (const auto& duel : state->duels) {
        // The limit counts matching duels, not duels looked at. The list is newest first, so
        // stopping here keeps the newest ones; a limit of 0 gives an empty list.
        if (!sideField || static_cast<std::int64_t>(answer.size()) >= *limit) break;
        if (DuelInt(duel, "duelType") == *type && DuelInt(duel, sideField) == *franchise) answer.push_back(duel);
      }
      return Json(200, answer);
    });
  }});

  // Makes one handler per prefix. The prefix is kept as a view, so it must outlive the route; the
  // string literals passed below do.
  auto byId = [this, state, build, franchiseOf, plays](std::string_view prefix) {
    return [this, state, build, franchiseOf, plays, prefix](const RecordedRequest& request) {
      return WithCaller(request, [&](const std::string& caller, Account&) {
        build(caller);
        const auto id = DuelNumber(std::string_view(request.path).substr(prefix.size()));
        const std::int64_t own = franchiseOf(caller);
        if (id)
          for (const auto& duel : state->duels)
            if (DuelInt(duel, "id") == *id && plays(duel, own)) return Json(200, duel);
        return Empty(404);
      });
    };
  };
  prefixRoutes.push_back({{"GET", "api/v1/duels/"}, byId("api/v1/duels/")});
  prefixRoutes.push_back({{"GET", "/api/v1/duels/"}, byId("/api/v1/duels/")});

  patternRoutes.push_back(
      {{"POST", "api/v1/franchises/*/duels/statistics/filter"}, [this, state, build, franchiseOf](const RecordedRequest& request) {
         return WithCaller(request, [&](const std::string& caller, Account&) {
           build(caller);
           const auto franchise = PathFranchise(request.path);
           if (!franchise || *franchise != franchiseOf(caller)) return Empty(404);
           // Parsing without exceptions turns a malformed body into a discarded value, which is no
           // object and so ends in the 400 below.
           const json body = json::parse(request.body, nullptr, false);
           if (!body.is_object() || !body.contains("OpponentFranchiseIds") || !body["OpponentFranchiseIds"].is_array() ||
               !body.contains("DuelType") || !body["DuelType"].is_number_integer())
             return Empty(400);
           const std::int64_t type = body["DuelType"].get<std::int64_t>();
           std::vector<std::int64_t> opponents;
           for (const auto& id : body["OpponentFranchiseIds"]) {
             if (!id.is_number_integer()) return Empty(400);
             const std::int64_t opponent = id.get<std::int64_t>();
             // Repeated opponents are dropped and the first order is kept: 7, 9, 7 gives records
             // for 7 and 9.
             if (std::find(opponents.begin(), opponents.end(), opponent) == opponents.end()) opponents.push_back(opponent);
           }
           json answer = json::array();
           for (std::int64_t opponent : opponents) {
             std::int64_t wins = 0, ties = 0, losses = 0;
             for (const auto& duel : state->duels) {
               if (DuelInt(duel, "duelType") != type) continue;
               // Both sides must fit, so a duel of either franchise against a third one is not
               // counted.
               const bool home = DuelInt(duel, "homeFranchiseId") == *franchise && DuelInt(duel, "awayFranchiseId") == opponent;
               const bool away = DuelInt(duel, "awayFranchiseId") == *franchise && DuelInt(duel, "homeFranchiseId") == opponent;
               if (!home && !away) continue;
               // Scores are turned to the asking franchise's view. If it played away and the duel
               // ended 21 to 14 for the home side, its own score is 14 and the duel counts as a
               // loss.
               const std::int64_t own = DuelInt(duel, home ? "homeScore" : "awayScore");
               const std::int64_t theirs = DuelInt(duel, home ? "awayScore" : "homeScore");
               (own > theirs ? wins : own == theirs ? ties : losses) += 1;
             }
             auto key = std::make_tuple(*franchise, opponent, type);
             // The next id is used only if the key is new; otherwise the stored id stays and the
             // counter must not move.
             auto [it, made] = state->recordIds.try_emplace(key, state->nextRecordId);
             if (made) ++state->nextRecordId;
             answer.push_back(json{{"id", it->second}, {"franchiseId", *franchise}, {"opponentFranchiseId", opponent}, {"duelType", type},
                                   {"wins", wins}, {"ties", ties}, {"losses", losses}});
           }
           return Json(200, answer);
         });
       }});

  // ---- a duel ticket plays a duel ----------------------------------------------------------------
  playDuel = [this, state, build, franchiseOf](const std::string& caller, std::int64_t type, std::int64_t opponent) -> std::int64_t {
    const std::int64_t own = franchiseOf(caller);
    std::string other;
    // Duels are asked for by franchise id, but friendship and cards go by account name, so the
    // owner is looked up first. The caller is left out, so nobody can duel their own franchise.
    for (const auto& [name, account] : accounts)
      if (name != caller && opponent != 0 && franchiseOf(name) == opponent) other = name;
    // The result 0 means that no duel was played. It cannot be mistaken for a duel id, as those
    // count up from 6501, and nothing has been changed yet.
    if (own == 0 || other.empty() || !AreFriendsLocked(caller, other)) return 0;
    build(caller);  // the data set's duels stay behind the new one
    build(other);
    static constexpr int kScores[] = {0, 3, 6, 7, 10, 13, 14, 17, 20, 21, 23, 24, 27, 28, 31, 34, 35, 38};
    const std::int64_t id = state->nextDuelId++;
    // Seeded from the duel id alone, so a given id always draws the same scores. For the first
    // one, 6501, the seed is 6501 * 40503 + 29 = 263310032.
    std::mt19937 random(static_cast<std::uint32_t>(id * 40503u + 29u));
    internal::GeneratedMatch game;
    game.matchId = id + 100000;
    game.homeFranchiseId = own;
    game.awayFranchiseId = opponent;
    // The home score takes the first draw and the away score the second; swapping these lines
    // would change the result of every id.
    game.homeScore = kScores[random() % std::size(kScores)];
    game.awayScore = kScores[random() % std::size(kScores)];
    // Equal scores are marked as overtime but stay equal, so such a duel counts as a tie in the
    // statistics.
    game.overtime = game.homeScore == game.awayScore;
    for (const auto& [name, players] : {std::pair{caller, &game.homePlayers}, std::pair{other, &game.awayPlayers}}) {
      auto account = accounts.find(name);
      if (account == accounts.end()) continue;
      // Without cards the side's player list stays empty, and the match is generated all the same.
      if (json* cards = PlayerCardsLocked(name, account->second))
        for (const auto& card : *cards)
          if (DuelInt(card, "location") == 1) players->push_back(DuelInt(card, "id"));  // the roster takes the field
    }
    // Kept by match id, which is the duel id plus 100000, and not by the duel id that is returned.
    duelPlays[game.matchId] = internal::GenerateMatchPlays(game);
    // Put at the front, because the recent route relies on newest first and stops at its limit.
    state->duels.insert(state->duels.begin(),
                        json{{"id", id}, {"matchId", game.matchId}, {"homeFranchiseId", own}, {"awayFranchiseId", opponent},
                             {"homeScore", game.homeScore}, {"awayScore", game.awayScore}, {"duelType", type}, {"franchiseId", own}});
    return id;
  };
}

// Makes the friend check of playDuel without playing anything. The 0 is refused first, because an
// account whose franchise record has no id would also read as 0.
bool StandInServer::Impl::IsFriendFranchiseLocked(const std::string& caller, std::int64_t franchiseId) const {
  if (franchiseId == 0) return false;
  for (const auto& [name, account] : accounts)
    if (name != caller && account.franchise && DuelInt(*account.franchise, "id") == franchiseId && AreFriendsLocked(caller, name)) return true;
  return false;
}

std::optional<std::int64_t> StandInServer::Impl::DuelTicketOfLocked(const Account& account, const RecordedRequest& request) const {
  constexpr std::string_view prefix = "api/v2/user/consumables/", suffix = "/apply";
  // The size check matters because prefix and suffix can share a slash:
  // "api/v2/user/consumables/apply" has 29 characters and passes both tests, though together they
  // need 30. The length computed below would then wrap around.
  if (request.method != "PUT" || !account.inventory || !request.path.starts_with(prefix) || !request.path.ends_with(suffix) ||
      request.path.size() <= prefix.size() + suffix.size())
    return std::nullopt;
  const auto id = DuelNumber(std::string_view(request.path).substr(prefix.size(), request.path.size() - prefix.size() - suffix.size()));
  if (!id) return std::nullopt;
  // Only a consumable this account owns counts, and only of type 3. The result is its duel type;
  // another consumable gives no value, as does a request that applies nothing.
  for (const auto& owned : account.inventory->State().value("consumables", json::array()))
    if (DuelInt(owned, "id") == *id && DuelInt(owned, "type") == 3) return DuelInt(owned, "value");
  return std::nullopt;
}

void StandInServer::Impl::AppendDuelMatchStatisticsLocked(const std::string& caller, std::int64_t matchId, nlohmann::json& answer) {
  // The state is null until AddDuelRoutes has run. A match id of 0 is refused, since DuelInt also
  // gives 0 for a missing one.
  if (!duels || matchId == 0) return;
  // The caller may ask for statistics before using any duel route, so its duels may not be in the
  // list yet.
  if (duels->build) duels->build(caller);
  for (const auto& duel : duels->duels) {
    if (DuelInt(duel, "matchId") != matchId) continue;
    for (const bool home : {true, false}) {
      const std::int64_t own = DuelInt(duel, home ? "homeScore" : "awayScore");
      const std::int64_t other = DuelInt(duel, home ? "awayScore" : "homeScore");
      // The record ids follow from the match id: match 106501 gives 1065011 for home and 1065012
      // for away. Yards follow from the score, and passing and running add up to the total: 20
      // points give 240 yards, 160 passing and 80 running.
      answer.push_back(json{{"id", matchId * 10 + (home ? 1 : 2)}, {"matchId", matchId},
                            {"franchiseId", DuelInt(duel, home ? "homeFranchiseId" : "awayFranchiseId")},
                            {"points", own}, {"yards", own * 12}, {"passingYards", own * 8}, {"runningYards", own * 4},
                            {"pointsAgainst", other}, {"yardsAgainst", other * 12}, {"passingYardsAgainst", other * 8},
                            {"runningYardsAgainst", other * 4}});
    }
    return;
  }
}

}  // namespace VNT::Tools
