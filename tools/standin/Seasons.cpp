// The season modes on the stand-in: each account's season per mode, its pending fixtures, the
// matches it played with their plays and one statistics record per side, the season settings, the
// claim of an ended season, and what the season-mode consumables do once applied. server/seasons.json
// holds the settings (timestamps as offsets from the server clock), the season length per mode, and
// the ready players' running seasons with their played matches; a claim grants the content rewards
// of the reached step (tagged "Tier:{level}", "Season:Points", "MatchMode:{mode}", by "result"),
// its coin stacks credited as every other grant's are.
// Opponents are the franchises of the account's generated league (none without one).
//
//   GET  api/v2/franchises/{f}/fixtures/{mode}/pending   the pending list; 404 without a season
//   POST api/v2/franchises/{f}/fixtures/{mode}/choose    {"FixtureId"}: that fixture, then the only one
//                                                        pending; 404 unknown
//   GET  api/v1/franchises/{f}/seasons/{mode}            the season; {"id": 0, …} without one
//   PUT  api/v1.6/franchises/{f}/seasons/{id}/claim      the reached step's rewards granted through the
//                                                        inventory (coin stacks credited), then a next season with two new
//                                                        fixtures; 400 "season-notended" /
//                                                        "season-alreadyclaimed"; 404 unknown
//   GET  api/v1/matches/recent?franchiseId&amount&matchModes…   newest first
//   GET  api/v1/matches/{id}, api/v1/matches/{id}/plays
//   GET  api/v1/matches/filter/statistics?matchIds…       home then away record per match (also
//                                                        the generated leagues' played matches)
//   GET  api/v1/configuration/season/settings            the settings on the server clock
//   GET  api/v1/franchises/{id}, api/v1/franchises/{id}/user   also the generated league's
//                                                        franchises and owners (the opponents)
//
// Applied consumables: type 5 joins the season of its value's mode (a running one stays; a mode of
// windows, the weekend league, from its next window's start), type 7
// gives that mode's pending fixtures new opponents and new ids, type 6 plays its subject fixture
// (400 "fixture-notpending" unless it is pending in the value's mode; see playFixture below). {f} must be the caller's franchise
// (404 otherwise). Not kept in the state folder.
#include <algorithm>
#include <random>
#include <string_view>

#include "engine/base/Exceptions.h"
#include "tools/standin/ServerState.h"

namespace VNT::Tools {

using internal::Code;
using internal::Empty;
using internal::Json;
using json = nlohmann::json;

namespace internal {

struct SeasonsState {
  struct Account {
    std::map<std::int64_t, json> seasons;  // by mode
    std::set<std::int64_t> claimed;        // season ids
    std::map<std::int64_t, json> pending;  // by mode: fixture array
    json matches = json::array();          // newest first
    std::size_t nextOpponent = 0;
  };
  json data = json::object();
  json tiers = json::array();  // the tier ladder of the content (get/api/v1/content/tiers.json)
  std::map<std::string, Account> accounts;
  std::int64_t nextSeasonId = 5000;
  std::int64_t nextFixtureId = 91000;
  // Matches played through a fixture ticket: their plays by match id, and the next match id.
  std::map<std::int64_t, json> generatedPlays;
  std::int64_t nextMatchId = 70000;
  bool loaded = false;
};

}  // namespace internal

namespace {

std::optional<std::int64_t> Number(std::string_view text) {
  if (text.empty() || text.size() > 18 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoll(std::string(text));
}

std::vector<std::string_view> Segments(std::string_view path) {
  std::vector<std::string_view> parts;
  while (true) {
    const auto slash = path.find('/');
    parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

// The values of every `name=` pair of a query, in order.
std::vector<std::string> QueryValues(std::string_view query, std::string_view name) {
  std::vector<std::string> values;
  while (!query.empty()) {
    const auto amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    if (pair.size() > name.size() && pair.starts_with(name) && pair[name.size()] == '=') values.emplace_back(pair.substr(name.size() + 1));
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return values;
}

template <class TJson>
std::int64_t IntOf(const TJson& record, const char* name) {
  if (!record.is_object()) return 0;
  auto it = record.find(name);
  return it != record.end() && it->is_number_integer() ? it->template get<std::int64_t>() : 0;
}

template <class TJson>
bool HasTag(const TJson& reward, std::string_view tag) {
  if (!reward.is_object() || !reward.contains("tags") || !reward["tags"].is_array()) return false;
  return std::any_of(reward["tags"].begin(), reward["tags"].end(), [&](const auto& t) { return t.is_string() && t.template get<std::string>() == tag; });
}

// The level of the ladder's tier whose [minPoints, maxPoints) holds the tier points, or none.
std::optional<std::int64_t> TierLevelOf(const json& tiers, std::int64_t tierPoints) {
  if (!tiers.is_array()) return std::nullopt;
  for (const auto& tier : tiers)
    if (IntOf(tier, "minPoints") <= tierPoints && tierPoints < IntOf(tier, "maxPoints")) return IntOf(tier, "level");
  return std::nullopt;
}

json EmptySeason(std::int64_t mode) {
  return json{{"id", 0}, {"franchiseId", 0}, {"wins", 0}, {"draws", 0}, {"losses", 0}, {"points", 0},
              {"startTimestamp", 0}, {"endTimestamp", 0}, {"matchMode", mode}};
}

}  // namespace

template <class TAccount>
std::int64_t FranchiseIdOf(const TAccount& account) {
  return account.franchise ? IntOf(*account.franchise, "id") : 0;
}

void StandInServer::Impl::AddSeasonRoutes(const std::filesystem::path& root) {
  seasons = std::make_shared<internal::SeasonsState>();
  const std::filesystem::path file = root / "server" / "seasons.json";
  if (std::filesystem::is_regular_file(file)) seasons->data = json::parse(internal::ReadJsonFile(file));
  const std::filesystem::path ladder = root / "get" / "api" / "v1" / "content" / "tiers.json";
  if (std::filesystem::is_regular_file(ladder)) seasons->tiers = json::parse(internal::ReadJsonFile(ladder));
  auto state = seasons;

  // The account's opponents: its generated league's franchises other than its own.
  auto opponents = [this](const Account& account) {
    std::vector<std::int64_t> ids;
    if (!account.leagueId) return ids;
    auto league = generatedLeagues.find(*account.leagueId);
    if (league == generatedLeagues.end()) return ids;
    for (const auto& franchise : league->second.franchises)
      if (IntOf(franchise, "id") != FranchiseIdOf(account)) ids.push_back(IntOf(franchise, "id"));
    return ids;
  };
  // New fixtures against the next opponents, two unless the data set names another count; the first
  // at home.
  auto newFixtures = [state, opponents](const Account& account, internal::SeasonsState::Account& held, std::int64_t mode,
                                        std::int64_t count = 2) {
    json fixtures = json::array();
    const auto pool = opponents(account);
    for (std::int64_t i = 0; i < count && !pool.empty(); ++i) {
      const std::int64_t other = pool[held.nextOpponent++ % pool.size()];
      const bool home = i == 0;
      const std::int64_t own = FranchiseIdOf(account);
      fixtures.push_back(json{{"id", state->nextFixtureId++}, {"matchId", 0}, {"matchMode", mode},
                              {"homeFranchiseId", home ? own : other}, {"awayFranchiseId", home ? other : own}});
    }
    held.pending[mode] = fixtures;
  };
  auto startSeason = [newFixtures](const Account& account, internal::SeasonsState::Account& held, std::int64_t mode,
                                               std::int64_t id, std::int64_t start, std::int64_t end) {
    held.seasons[mode] = json{{"id", id}, {"franchiseId", FranchiseIdOf(account)}, {"wins", 0}, {"draws", 0}, {"losses", 0},
                              {"points", 0}, {"startTimestamp", start}, {"endTimestamp", end}, {"matchMode", mode}};
    newFixtures(account, held, mode);
  };
  auto duration = [state](std::int64_t mode) {
    const json& durations = state->data.contains("durations") ? state->data["durations"] : json::object();
    const std::string key = std::to_string(mode);
    return durations.contains(key) && durations[key].is_number_integer() ? durations[key].get<std::int64_t>() : 604800;
  };
  // The account's season state, made from the data set on first use.
  auto held = [this, state, newFixtures](const std::string& username, const Account& account) -> internal::SeasonsState::Account& {
    auto found = state->accounts.find(username);
    if (found != state->accounts.end()) return found->second;
    internal::SeasonsState::Account& made = state->accounts[username];
    const std::int64_t now = NowLocked();
    const std::int64_t own = FranchiseIdOf(account);
    for (const auto& player : state->data.value("players", json::array())) {
      if (player.value("username", "") != username) continue;
      for (const auto& season : player.value("seasons", json::array())) {
        const std::int64_t mode = IntOf(season, "matchMode");
        json record = season;
        record.erase("startOffset");
        record.erase("endOffset");
        record.erase("opponents");
        record["franchiseId"] = own;
        record["startTimestamp"] = now + IntOf(season, "startOffset");
        record["endTimestamp"] = now + IntOf(season, "endOffset");
        made.seasons[mode] = record;
        newFixtures(account, made, mode, season.contains("opponents") ? IntOf(season, "opponents") : 2);
      }
      // Played matches against the league's franchises by their place, newest first as listed.
      std::vector<std::int64_t> league;
      if (account.leagueId)
        if (auto it = generatedLeagues.find(*account.leagueId); it != generatedLeagues.end())
          for (const auto& franchise : it->second.franchises) league.push_back(IntOf(franchise, "id"));
      for (const auto& match : player.value("matches", json::array())) {
        const std::size_t place = static_cast<std::size_t>(IntOf(match, "opponent"));
        const std::int64_t other = place < league.size() ? league[place] : 0;
        const bool home = match.value("home", true);
        made.matches.push_back(json{{"id", IntOf(match, "id")}, {"matchId", IntOf(match, "id")}, {"matchMode", IntOf(match, "matchMode")},
                                    {"homeFranchiseId", home ? own : other}, {"awayFranchiseId", home ? other : own},
                                    {"homeScore", IntOf(match, "homeScore")}, {"awayScore", IntOf(match, "awayScore")}});
        if (match.value("overtime", false)) made.matches.back()["overtime"] = true;  // its plays reach a fifth quarter
      }
    }
    return made;
  };
  // The match of that id among every account's played matches, or none.
  auto matchOf = [state](std::int64_t id) -> const json* {
    for (const auto& [name, account] : state->accounts)
      for (const auto& match : account.matches)
        if (IntOf(match, "id") == id) return &match;
    return nullptr;
  };
  // The generator's plays of a scored match, seeded by its id: the caller's roster plays for its own
  // side, the numbered cards (franchise × 100 + 1..22, StandInCardsOf) for the other; "overtime" sends it to a
  // fifth quarter.
  auto playsOf = [this](const json& match, const std::string& caller, Account& account) {
    internal::GeneratedMatch game;
    game.matchId = IntOf(match, "matchId") != 0 ? IntOf(match, "matchId") : IntOf(match, "id");
    game.homeFranchiseId = IntOf(match, "homeFranchiseId");
    game.awayFranchiseId = IntOf(match, "awayFranchiseId");
    game.homeScore = static_cast<int>(IntOf(match, "homeScore"));
    game.awayScore = static_cast<int>(IntOf(match, "awayScore"));
    game.overtime = match.value("overtime", false);
    const std::int64_t own = FranchiseIdOf(account);
    auto rosterOf = [&](std::int64_t franchise) {
      std::vector<std::int64_t> players;
      if (franchise == own) {
        if (json* cards = PlayerCardsLocked(caller, account))
          for (const auto& card : *cards)
            if (IntOf(card, "location") == 1) players.push_back(IntOf(card, "id"));  // the roster takes the field
      } else {
        for (std::int64_t i = 1; i <= 22; ++i) players.push_back(franchise * 100 + i);
      }
      return players;
    };
    game.homePlayers = rosterOf(game.homeFranchiseId);
    game.awayPlayers = rosterOf(game.awayFranchiseId);
    return internal::GenerateMatchPlays(game);
  };
  // A scored match of a generated league by its match id, or none; the league's first scored match
  // whose score one overtime drive can decide (or a tie) goes to overtime.
  auto leagueMatchOf = [this](std::int64_t matchId) -> std::optional<json> {
    for (const auto& [id, league] : generatedLeagues) {
      bool overtimeTaken = false;
      for (const auto& scheduled : league.schedule) {
        if (IntOf(scheduled, "matchId") == 0) continue;
        const std::int64_t difference = std::abs(IntOf(scheduled, "homeScore") - IntOf(scheduled, "awayScore"));
        const bool decidable = difference == 0 || difference == 3 || difference == 6 || difference == 7 || difference == 8;
        const bool overtime = !overtimeTaken && decidable;
        overtimeTaken = overtimeTaken || decidable;
        if (IntOf(scheduled, "matchId") != matchId) continue;
        json match = json::parse(scheduled.dump());
        match["overtime"] = overtime;
        return match;
      }
    }
    return std::nullopt;
  };
  playedMatchSides = [held, matchOf, leagueMatchOf](const std::string& caller, Account& account,
                                                    std::int64_t id) -> std::optional<std::pair<std::int64_t, std::int64_t>> {
    held(caller, account);
    std::optional<json> match;
    if (const json* played = matchOf(id)) match = *played;
    else match = leagueMatchOf(id);
    if (!match) return std::nullopt;
    return std::make_pair(IntOf(*match, "homeFranchiseId"), IntOf(*match, "awayFranchiseId"));
  };
  auto statisticsOf = [](const json& match, bool homeSide) {
    const std::int64_t id = IntOf(match, "id");
    const std::int64_t own = homeSide ? IntOf(match, "homeScore") : IntOf(match, "awayScore");
    const std::int64_t other = homeSide ? IntOf(match, "awayScore") : IntOf(match, "homeScore");
    return json{{"id", id * 10 + (homeSide ? 1 : 2)}, {"matchId", id},
                {"franchiseId", homeSide ? IntOf(match, "homeFranchiseId") : IntOf(match, "awayFranchiseId")},
                {"points", own}, {"yards", own * 12}, {"passingYards", own * 8}, {"runningYards", own * 4},
                {"pointsAgainst", other}, {"yardsAgainst", other * 12}, {"passingYardsAgainst", other * 8},
                {"runningYardsAgainst", other * 4}};
  };

  // ---- settings -----------------------------------------------------------------------------------
  routes[{"GET", "api/v1/configuration/season/settings"}] = [this, state](const RecordedRequest& request) {
    return WithCaller(request, [&](const std::string&, Account&) {
      const std::int64_t now = NowLocked();
      json settings = json::array();
      for (const auto& entry : state->data.value("settings", json::array())) {
        json record = entry;
        record.erase("previousStartOffset");
        record.erase("nextStartOffset");
        record["previousStartTimestamp"] = now + IntOf(entry, "previousStartOffset");
        record["nextStartTimestamp"] = now + IntOf(entry, "nextStartOffset");
        settings.push_back(record);
      }
      return Json(200, settings);
    });
  };

  // ---- fixtures (beside the player substitution under the same prefix) ----------------------------
  auto fixtureRoute = [this, held](const RecordedRequest& request, std::string_view leaf) -> std::optional<ScriptedAnswer> {
    const auto parts = Segments(request.path);  // api v2 franchises {f} fixtures {mode} {leaf}
    if (parts.size() != 7 || parts[4] != "fixtures" || parts[6] != leaf) return std::nullopt;
    const auto franchiseId = Number(parts[3]);
    const auto mode = Number(parts[5]);
    const json body = json::parse(request.body, nullptr, false);
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      if (!franchiseId || !mode || *franchiseId != FranchiseIdOf(account)) return Empty(404);
      auto& mine = held(caller, account);
      auto list = mine.pending.find(*mode);
      if (list == mine.pending.end()) return Empty(404);
      if (leaf == "pending") return Json(200, list->second);
      if (!body.is_object() || !body.contains("FixtureId") || !body["FixtureId"].is_number_integer())
        return Code(400, "fixture-invalid");
      for (const auto& fixture : list->second) {
        if (IntOf(fixture, "id") != body["FixtureId"].get<std::int64_t>()) continue;
        const json chosen = fixture;
        list->second = json::array({chosen});  // the other opponents are dropped
        return Json(200, chosen);
      }
      return Empty(404);
    });
  };
  auto chain = [this](const std::string& method, const std::string& prefix,
                      std::function<std::optional<ScriptedAnswer>(const RecordedRequest&)> mine) {
    AnswerCallback earlier;
    for (const auto& [key, handler] : prefixRoutes)
      if (key == RouteKey{method, prefix}) earlier = handler;
    prefixRoutes.push_back({{method, prefix}, [earlier, mine](const RecordedRequest& request) {
      if (auto answer = mine(request)) return *answer;
      return earlier ? earlier(request) : Empty(404);
    }});
  };
  chain("GET", "api/v2/franchises/", [fixtureRoute](const RecordedRequest& r) { return fixtureRoute(r, "pending"); });
  chain("POST", "api/v2/franchises/", [fixtureRoute](const RecordedRequest& r) { return fixtureRoute(r, "choose"); });

  // ---- the opponents' franchises and users ---------------------------------------------------------
  // A generated league franchise by id and its owner, where the account routes know none.
  {
    AnswerCallback earlier;
    for (const auto& [key, handler] : prefixRoutes)
      if (key == RouteKey{"GET", "api/v1/franchises/"}) earlier = handler;
    prefixRoutes.push_back({{"GET", "api/v1/franchises/"}, [this, earlier](const RecordedRequest& request) {
      ScriptedAnswer answer = earlier ? earlier(request) : Empty(404);
      const auto parts = Segments(request.path);  // api v1 franchises {id} [user]
      if (answer.status != 404 || parts.size() < 4 || parts.size() > 5 || (parts.size() == 5 && parts[4] != "user")) return answer;
      const auto id = Number(parts[3]);
      if (!id) return answer;
      return WithCaller(request, [&](const std::string&, Account&) {
        for (const auto& [leagueId, league] : generatedLeagues) {
          for (const auto& franchise : league.franchises) {
            if (IntOf(franchise, "id") != *id) continue;
            if (parts.size() == 4) return Json(200, franchise);
            for (const auto& user : league.users)
              if (IntOf(user, "id") == IntOf(franchise, "userId")) return Json(200, user);
          }
        }
        return Empty(404);
      });
    }});
  }

  // ---- seasons and the claim -----------------------------------------------------------------------
  chain("GET", "api/v1/franchises/", [this, held](const RecordedRequest& request) -> std::optional<ScriptedAnswer> {
    const auto parts = Segments(request.path);  // api v1 franchises {f} seasons {mode}
    if (parts.size() != 6 || parts[4] != "seasons") return std::nullopt;
    const auto franchiseId = Number(parts[3]);
    const auto mode = Number(parts[5]);
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      if (!franchiseId || !mode || *franchiseId != FranchiseIdOf(account)) return Empty(404);
      auto& mine = held(caller, account);
      auto season = mine.seasons.find(*mode);
      return Json(200, season == mine.seasons.end() ? EmptySeason(*mode) : season->second);
    });
  });
  chain("PUT", "api/v1.6/franchises/", [this, state, held, startSeason, duration](const RecordedRequest& request) -> std::optional<ScriptedAnswer> {
    const auto parts = Segments(request.path);  // api v1.6 franchises {f} seasons {id} claim
    if (parts.size() != 7 || parts[4] != "seasons" || parts[6] != "claim") return std::nullopt;
    const auto franchiseId = Number(parts[3]);
    const auto seasonId = Number(parts[5]);
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      if (!franchiseId || !seasonId || *franchiseId != FranchiseIdOf(account) || !account.inventory) return Empty(404);
      auto& mine = held(caller, account);
      if (mine.claimed.count(*seasonId) != 0) return Code(400, "season-alreadyclaimed");
      auto season = std::find_if(mine.seasons.begin(), mine.seasons.end(),
                                 [&](const auto& entry) { return IntOf(entry.second, "id") == *seasonId; });
      if (season == mine.seasons.end()) return Empty(404);
      const std::int64_t now = NowLocked();
      if (now <= IntOf(season->second, "endTimestamp")) return Code(400, "season-notended");
      const std::int64_t mode = season->first;
      const std::int64_t points = IntOf(season->second, "points");
      // The reached step of the franchise's tier and the mode: the content rewards tagged as the
      // client's track reads them, at the highest threshold ("result") the points reach.
      json grants = json::array();
      if (const auto found = TierLevelOf(state->tiers, account.franchise ? IntOf(*account.franchise, "tierPoints") : 0)) {
        // The level the client read, renumbered where the harness asked for it.
        const std::int64_t level = *found + tierLevelOffset;
        const std::string tierTag = "Tier:" + std::to_string(level), modeTag = "MatchMode:" + std::to_string(mode);
        std::vector<const json*> step;
        for (const auto& reward : catalogue.rewards) {
          if (!HasTag(reward, tierTag) || !HasTag(reward, "Season:Points") || !HasTag(reward, modeTag)) continue;
          const std::int64_t threshold = IntOf(reward, "result");
          if (threshold > points) continue;
          if (!step.empty() && threshold > IntOf(*step.front(), "result")) step.clear();
          if (step.empty() || threshold == IntOf(*step.front(), "result")) step.push_back(&reward);
        }
        for (const json* reward : step)
          for (const auto& entity : reward->value("entities", json::array())) grants.push_back(account.inventory->Grant(entity));
      }
      // The step's coin stacks are credited, as a claimed reward's and an opened pack's are.
      if (account.economy) account.economy->CreditCoinStacks(grants, now);
      mine.claimed.insert(*seasonId);
      startSeason(account, mine, mode, state->nextSeasonId++, now, now + duration(mode));
      SaveStateLocked();
      return Json(200, grants);
    });
  });

  // ---- matches -------------------------------------------------------------------------------------
  routes[{"GET", "api/v1/matches/recent"}] = [this, held](const RecordedRequest& request) {
    const auto franchises = QueryValues(request.query, "franchiseId");
    const auto amounts = QueryValues(request.query, "amount");
    std::set<std::int64_t> modes;
    for (const auto& text : QueryValues(request.query, "matchModes"))
      if (auto mode = Number(text)) modes.insert(*mode);
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      const auto franchiseId = franchises.empty() ? std::nullopt : Number(franchises.front());
      const auto amount = amounts.empty() ? std::nullopt : Number(amounts.front());
      if (!franchiseId || !amount) return Code(400, "match-invalidquery");
      if (*franchiseId != FranchiseIdOf(account)) return Json(200, json::array());
      json answer = json::array();
      for (const auto& match : held(caller, account).matches)
        if (static_cast<std::int64_t>(answer.size()) < *amount && modes.count(IntOf(match, "matchMode")) != 0) answer.push_back(match);
      return Json(200, answer);
    });
  };
  chain("GET", "api/v1/matches/", [this, state, held, matchOf, playsOf, leagueMatchOf](const RecordedRequest& request) -> std::optional<ScriptedAnswer> {
    const auto parts = Segments(request.path);  // api v1 matches {id} [plays]
    if (parts.size() < 4 || parts.size() > 5 || (parts.size() == 5 && parts[4] != "plays")) return std::nullopt;
    const auto id = Number(parts[3]);
    if (!id) return std::nullopt;
    const bool plays = parts.size() == 5;
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      held(caller, account);
      if (plays)
        if (auto generated = state->generatedPlays.find(*id); generated != state->generatedPlays.end()) return Json(200, generated->second);
      if (plays)
        if (auto duel = duelPlays.find(*id); duel != duelPlays.end()) return Json(200, duel->second);
      const json* match = matchOf(*id);
      if (!match && plays)
        if (auto league = leagueMatchOf(*id)) return Json(200, playsOf(*league, caller, account));
      if (!match) return Empty(404);
      return Json(200, plays ? playsOf(*match, caller, account) : *match);
    });
  });
  routes[{"GET", "api/v1/matches/filter/statistics"}] = [this, held, matchOf, statisticsOf](const RecordedRequest& request) {
    const auto ids = QueryValues(request.query, "matchIds");
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      held(caller, account);
      json answer = json::array();
      for (const auto& text : ids) {
        const auto id = Number(text);
        const json* match = id ? matchOf(*id) : nullptr;
        if (!match) {
          if (id) AppendLeagueMatchStatisticsLocked(*id, answer);
          if (id) AppendDuelMatchStatisticsLocked(caller, *id, answer);
          continue;
        }
        answer.push_back(statisticsOf(*match, true));
        answer.push_back(statisticsOf(*match, false));
      }
      return Json(200, answer);
    });
  };

  // ---- applied consumables -------------------------------------------------------------------------
  applySeasonConsumable = [this, state, held, newFixtures, startSeason, duration](const std::string& username, Account& account,
                                                                                   std::int64_t type, std::int64_t mode) {
    auto& mine = held(username, account);
    if (type == 7) {
      if (mine.pending.count(mode) != 0) newFixtures(account, mine, mode);
      return;
    }
    if (type != 5) return;
    const std::int64_t now = NowLocked();
    auto season = mine.seasons.find(mode);
    const bool running = season != mine.seasons.end() && mine.claimed.count(IntOf(season->second, "id")) == 0 &&
                         now <= IntOf(season->second, "endTimestamp");
    if (running) return;
    // A mode played in windows (its settings create no season on a read) registers the franchise
    // for the coming window: the next start, also while a window runs.
    std::int64_t start = now;
    for (const auto& settings : state->data.value("settings", json::array()))
      if (IntOf(settings, "matchMode") == mode && !settings.value("shouldCreateOnGet", true) && settings.contains("nextStartOffset"))
        start = now + IntOf(settings, "nextStartOffset");
    startSeason(account, mine, mode, state->nextSeasonId++, start, start + duration(mode));
  };

  // ---- a fixture ticket plays its fixture ----------------------------------------------------------
  // The seeded scores (from the fixture id) of a believable game, the generator's plays, the season's
  // record and points (3 a win, 1 a draw), the fixture gone, and while the season runs and has
  // matches left ("fixtureLimits" per mode, else 10) a new fixture against the next opponent.
  auto pendingIndex = [](const internal::SeasonsState::Account& mine, std::int64_t mode, std::int64_t fixtureId) -> std::optional<std::size_t> {
    auto pending = mine.pending.find(mode);
    if (pending == mine.pending.end()) return std::nullopt;
    for (std::size_t i = 0; i < pending->second.size(); ++i)
      if (IntOf(pending->second[i], "id") == fixtureId) return i;
    return std::nullopt;
  };
  fixturePlayable = [held, pendingIndex](const std::string& username, Account& account, std::int64_t mode, std::int64_t fixtureId) {
    return pendingIndex(held(username, account), mode, fixtureId).has_value();
  };
  playFixture = [this, state, held, pendingIndex, opponents](const std::string& username, Account& account, std::int64_t mode,
                                                             std::int64_t fixtureId) {
    auto& mine = held(username, account);
    const auto index = pendingIndex(mine, mode, fixtureId);
    if (!index) return;
    json& pending = mine.pending[mode];
    const json fixture = pending[*index];
    pending.erase(*index);

    static constexpr int kScores[] = {0, 3, 6, 7, 10, 13, 14, 17, 20, 21, 23, 24, 27, 28, 31, 34, 35, 38};
    std::mt19937 random(static_cast<std::uint32_t>(fixtureId * 40503u + 17u));
    internal::GeneratedMatch game;
    game.matchId = state->nextMatchId++;
    game.homeFranchiseId = IntOf(fixture, "homeFranchiseId");
    game.awayFranchiseId = IntOf(fixture, "awayFranchiseId");
    game.homeScore = kScores[random() % std::size(kScores)];
    game.awayScore = kScores[random() % std::size(kScores)];
    game.overtime = game.homeScore == game.awayScore;
    const std::int64_t own = FranchiseIdOf(account);
    std::vector<std::int64_t> ownPlayers;
    if (json* cards = PlayerCardsLocked(username, account))
      for (const auto& card : *cards)
        if (IntOf(card, "location") == 1) ownPlayers.push_back(IntOf(card, "id"));  // the roster takes the field
    const std::int64_t other = game.homeFranchiseId == own ? game.awayFranchiseId : game.homeFranchiseId;
    std::vector<std::int64_t> otherPlayers;
    for (std::int64_t i = 1; i <= 22; ++i) otherPlayers.push_back(other * 100 + i);
    game.homePlayers = game.homeFranchiseId == own ? ownPlayers : otherPlayers;
    game.awayPlayers = game.homeFranchiseId == own ? otherPlayers : ownPlayers;
    state->generatedPlays[game.matchId] = internal::GenerateMatchPlays(game);
    mine.matches.insert(mine.matches.begin(),
                        json{{"id", game.matchId}, {"matchId", game.matchId}, {"matchMode", mode}, {"homeFranchiseId", game.homeFranchiseId},
                             {"awayFranchiseId", game.awayFranchiseId}, {"homeScore", game.homeScore}, {"awayScore", game.awayScore}});
    // The caller's missions count the match as the game server does.
    CountMatchForMissionsLocked(username, game.homeFranchiseId == own ? game.homeScore > game.awayScore : game.awayScore > game.homeScore);

    auto season = mine.seasons.find(mode);
    if (season == mine.seasons.end()) return;
    json& record = season->second;
    const int ownScore = game.homeFranchiseId == own ? game.homeScore : game.awayScore;
    const int otherScore = game.homeFranchiseId == own ? game.awayScore : game.homeScore;
    const char* result = ownScore > otherScore ? "wins" : ownScore < otherScore ? "losses" : "draws";
    record[result] = IntOf(record, result) + 1;
    record["points"] = IntOf(record, "points") + (ownScore > otherScore ? 3 : ownScore == otherScore ? 1 : 0);
    const std::int64_t played = IntOf(record, "wins") + IntOf(record, "draws") + IntOf(record, "losses");
    const json& limits = state->data.contains("fixtureLimits") ? state->data["fixtureLimits"] : json::object();
    const std::string key = std::to_string(mode);
    const std::int64_t limit = limits.contains(key) && limits[key].is_number_integer() ? limits[key].get<std::int64_t>() : 10;
    const std::int64_t now = NowLocked();
    const bool running = mine.claimed.count(IntOf(record, "id")) == 0 && now >= IntOf(record, "startTimestamp") &&
                         now <= IntOf(record, "endTimestamp");
    const auto pool = opponents(account);
    if (running && played + static_cast<std::int64_t>(pending.size()) < limit && !pool.empty()) {
      const std::int64_t next = pool[mine.nextOpponent++ % pool.size()];
      const bool home = played % 2 == 0;
      pending.push_back(json{{"id", state->nextFixtureId++}, {"matchId", 0}, {"matchMode", mode},
                             {"homeFranchiseId", home ? own : next}, {"awayFranchiseId", home ? next : own}});
    }
  };
}

std::optional<std::pair<std::int64_t, std::int64_t>> StandInServer::Impl::SeasonConsumableOfLocked(const Account& account,
                                                                                                   const RecordedRequest& request) const {
  constexpr std::string_view prefix = "api/v2/user/consumables/", suffix = "/apply";
  if (request.method != "PUT" || !account.inventory || !request.path.starts_with(prefix) || !request.path.ends_with(suffix) ||
      request.path.size() <= prefix.size() + suffix.size())
    return std::nullopt;
  const auto id = Number(std::string_view(request.path).substr(prefix.size(), request.path.size() - prefix.size() - suffix.size()));
  if (!id) return std::nullopt;
  const json inventory = account.inventory->State();
  for (const auto& owned : inventory.value("consumables", json::array())) {
    if (IntOf(owned, "id") != *id) continue;
    const std::int64_t type = IntOf(owned, "type");
    const std::int64_t value = IntOf(owned, "value");
    // A fixture ticket of the league (mode 1) is no season mode's.
    if (type == 5 || type == 7 || (type == 6 && (value == 2 || value == 4))) return std::make_pair(type, value);
  }
  return std::nullopt;
}

}  // namespace VNT::Tools
