// The league reads over generated leagues. server/leagues.json names, per ready player, a league of
// 32 to generate around the player's franchise (two conferences of four divisions, 31 generated
// franchises with their owners), its current week and the player's past results:
//   {"leagues": [{"username": "ready-player", "id": 12, "name": "Harbor League", "week": 9}],
//    "results": [{"username": "ready-player", "leagueIds": [10, 11]}]}
// The schedule has weeks 1 to 18 (a few byes, away 0), play-off weeks 19 to 22 with both sides 0
// until decided (6, 4, 2 and 1 matches); the weeks before the current one are scored; the standings
// follow from those scores, seeded 1 to 16 per conference; every played match has a statistics
// record per side (the points from its score). Each franchise has its format (conference,
// division); in a league past the regular season the last generated franchise is eliminated.
// Joined leagues (Leagues.cpp) answer their record, their members' franchises and formats, an
// empty schedule and table, no run timer. The league lists show the accounts' franchises and
// users as they are now (after a rename or a logo change).
//   GET "api/v1/leagues/{id}/format"   the formats of the league's franchises
//   PUT "api/v1/leagues/leave"         no body: the caller's format marked left and answered; the
//                                      account is in no league afterwards (404 when it was in none)
#include <algorithm>
#include <random>
#include <string>
#include <string_view>

#include "engine/base/Exceptions.h"
#include "tools/standin/ServerState.h"

namespace VNT::Tools {

using internal::Empty;
using internal::Json;
using json = nlohmann::ordered_json;

namespace {

// A place is an index from 0 to 31 and is shared by ids, records, seeds, standings and formats.
// Place 0 is the player's franchise.
constexpr int kTeams = 32;
constexpr std::int64_t kDay = 86400;

// Takes digits only, so a sign, a space or an empty text gives no value. The limit of 18 digits
// keeps stoll from overflowing, since 18 nines still fit in 64 bits.
std::optional<std::int64_t> Number(std::string_view text) {
  if (text.empty() || text.size() > 18 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoll(std::string(text));
}

// "{id}" or "{id}/{segment}" of a path under `prefix`.
std::pair<std::optional<std::int64_t>, std::string> IdAndSegment(std::string_view path, std::string_view prefix) {
  // The path must begin with the prefix, which is cut off by length and not compared. After it,
  // "12/standings" gives 12 and "standings", "12" gives 12 and an empty segment, and "12/a/b"
  // gives the segment "a/b".
  std::string_view rest = path.substr(prefix.size());
  const auto slash = rest.find('/');
  if (slash == std::string_view::npos) return {Number(rest), ""};
  return {Number(rest.substr(0, slash)), std::string(rest.substr(slash + 1))};
}

// Reads one id per "ids=" pair and keeps order and duplicates. "ids=5&ids=x&ids=7" gives 5 and 7;
// "ids=5,7" gives nothing, because the value is not a plain number.
std::vector<std::int64_t> QueryIdList(const std::string& query) {
  std::vector<std::int64_t> ids;
  std::string_view rest = query;
  while (!rest.empty()) {
    const auto amp = rest.find('&');
    std::string_view pair = rest.substr(0, amp);
    if (pair.starts_with("ids="))
      if (auto id = Number(pair.substr(4))) ids.push_back(*id);
    if (amp == std::string_view::npos) break;
    rest.remove_prefix(amp + 1);
  }
  return ids;
}

// The running totals of one franchise over its played matches. A division match counts in the
// conference fields as well, since both sides then share the conference too.
struct Record {
  int wins = 0, ties = 0, losses = 0, scored = 0, against = 0, tdScored = 0, tdAgainst = 0;
  int divisionWins = 0, divisionLosses = 0, divisionTies = 0, conferenceWins = 0, conferenceLosses = 0, conferenceTies = 0;
};

// A tie counts as half a win: 9 wins, 2 ties and 5 losses give 10 / 16 = 0.625. Without games the
// answer is 0, which avoids dividing by zero.
double Percentage(int wins, int ties, int losses) {
  const int games = wins + ties + losses;
  return games == 0 ? 0.0 : (wins + 0.5 * ties) / games;
}

// Places 0 to 15 are conference 1 and 16 to 31 conference 2, with four places to a division. Place
// 21 gives 21 / 16 + 1 = 2 here and 5 / 4 + 1 = 2 for the division.
int ConferenceOf(int place) { return place / 16 + 1; }
int DivisionOf(int place) { return (place % 16) / 4 + 1; }

// A joined league's member format, by its place in the order of joining.
json JoinedFormat(std::int64_t leagueId, std::int64_t franchiseId, std::size_t place, bool hasLeft) {
  // The place wraps after 32 members, so place 33 is treated as 1. For league 12 and place 5 the
  // format's id is 12006.
  const int at = static_cast<int>(place % kTeams);
  return json{{"id", leagueId * 1000 + at + 1}, {"leagueId", leagueId}, {"franchiseId", franchiseId},
              {"conferenceId", ConferenceOf(at)}, {"divisionId", DivisionOf(at)}, {"hasLeft", hasLeft}, {"isEliminated", false}};
}

}  // namespace

// The accounts and their franchises must be loaded before this runs, because leagues are attached
// to them by username. Without the file there are no generated leagues and no results.
void StandInServer::Impl::LoadLeagueData(const std::filesystem::path& root) {
  const std::filesystem::path file = root / "server" / "leagues.json";
  if (!std::filesystem::is_regular_file(file)) return;
  const auto data = json::parse(internal::ReadJsonFile(file));
  // Read once, so that the timestamps of a league agree with each other.
  const std::int64_t now = NowSeconds();
  for (const auto& entry : data.value("leagues", json::array())) {
    const std::string username = entry.value("username", "");
    auto account = accounts.find(username);
    if (account == accounts.end() || !account->second.franchise)
      throw Engine::InvalidOperationException("Stand-in data set: league of " + username + ", who has no franchise");
    const std::int64_t leagueId = entry.at("id").get<std::int64_t>();
    const std::int32_t week = entry.at("week").get<std::int32_t>();
    GeneratedLeague& league = generatedLeagues[leagueId];
    // A league week lasts one day here. In week 9 the preparation began ten days ago and ended
    // nine days ago.
    league.record = json{{"id", leagueId},
                         {"name", entry.value("name", "League " + std::to_string(leagueId))},
                         {"week", week},
                         {"startPreparationTimestamp", now - (week + 1) * kDay},
                         {"endPreparationTimestamp", now - week * kDay}};
    account->second.leagueId = leagueId;

    // The player's franchise first (conference 1, division 1), then the generated ones.
    std::vector<std::int64_t> ids{(*account->second.franchise)["id"].get<std::int64_t>()};
    // This is a copy taken at load time. The routes look the account up again and answer its
    // current franchise instead. No entry goes into users for the player, so that list has 31
    // owners.
    league.franchises.push_back(*account->second.franchise);
    for (int i = 1; i < kTeams; ++i) {
      // For league 12 and i = 5 the franchise is 901205 and its owner 801205. As i stays below
      // 100, neighbouring leagues do not share ids, and the league route below relies on generated
      // franchises starting at 900000.
      const std::int64_t franchiseId = 900000 + leagueId * 100 + i;
      const std::int64_t userId = 800000 + leagueId * 100 + i;
      ids.push_back(franchiseId);
      league.franchises.push_back(json{{"id", franchiseId}, {"userId", userId}, {"name", "Franchise " + std::to_string(i)},
                                       {"tierPoints", 10 * i}, {"highestTierPoints", 20 * i}});
      league.users.push_back(json{{"id", userId}, {"name", "Coach " + std::to_string(i)}, {"createdTimestamp", now - 90 * kDay},
                                  {"lastLoginTimestamp", now - kDay}, {"collectionPoints", 5 * i}, {"logoId", 3001}});
    }

    // Weeks 1 to 18 by the circle method: place 0 stays, the others turn; a few weeks give one
    // pair (never the player's) a bye each.
    std::mt19937 random(static_cast<std::uint32_t>(leagueId));
    std::vector<Record> records(kTeams);
    std::vector<int> circle(kTeams);
    for (int i = 0; i < kTeams; ++i) circle[i] = i;
    // Match ids count up from here: league 12 begins with 12001. A league has 309 rows (18 × 16, 8
    // more for byes, 13 for the play-offs), so the ids stay inside the league's own thousand.
    std::int64_t nextMatch = leagueId * 1000;
    // Past the wild-card week the player's franchise wins every match it plays, so that it reaches
    // the play-offs' later stages.
    const bool ownRunsDeep = week > 19;
    // Appends one row to the schedule. A side of −1 becomes franchise id 0, for a bye or an
    // undecided match, and such a row gets no score even when played is true.
    auto add = [&](std::int32_t w, std::int32_t index, int home, int away, bool played) {
      json match{{"id", ++nextMatch}, {"matchId", 0}, {"homeFranchiseId", home < 0 ? 0 : ids[home]},
                 {"awayFranchiseId", away < 0 ? 0 : ids[away]}, {"homeScore", 0}, {"awayScore", 0}, {"index", index},
                 {"leagueId", leagueId}, {"week", w}, {"isHomeRival", false}, {"isAwayRival", false}, {"rivalType", 0}};
      if (home >= 0 && away >= 0) {
        const bool division = ConferenceOf(home) == ConferenceOf(away) && DivisionOf(home) == DivisionOf(away);
        const bool conference = ConferenceOf(home) == ConferenceOf(away);
        // 1 is a match inside the division, 2 inside the conference, 3 between the conferences.
        match["rivalType"] = division ? 1 : conference ? 2 : 3;
        if (played) {
          // A score is up to four sevens plus up to two threes, so it runs from 0 to 34. The
          // generator is seeded with the league's id, and adding or removing a draw changes the
          // scores that follow.
          int h = static_cast<int>(random() % 5) * 7 + static_cast<int>(random() % 3) * 3;
          int a = static_cast<int>(random() % 5) * 7 + static_cast<int>(random() % 3) * 3;
          // A tie is lifted too, so the player's franchise wins outright: with h = 10 and a = 17,
          // h becomes 24. This must happen before the scores are stored and counted.
          if (ownRunsDeep && home == 0 && h <= a) h = a + 7;
          if (ownRunsDeep && away == 0 && a <= h) a = h + 7;
          match["homeScore"] = h;
          match["awayScore"] = a;
          // Set only for a played match, for example 512001 for match 12001. An unplayed one keeps
          // 0, which AppendLeagueMatchStatisticsLocked passes over.
          match["matchId"] = 500000 + nextMatch;
          // Books the match for one side, so it is called twice with the scores swapped.
          auto score = [&](int team, int own, int other) {
            Record& r = records[team];
            const int outcome = own > other ? 1 : own < other ? -1 : 0;
            (outcome > 0 ? r.wins : outcome < 0 ? r.losses : r.ties)++;
            if (division) (outcome > 0 ? r.divisionWins : outcome < 0 ? r.divisionLosses : r.divisionTies)++;
            if (conference) (outcome > 0 ? r.conferenceWins : outcome < 0 ? r.conferenceLosses : r.conferenceTies)++;
            r.scored += own;
            r.against += other;
            // Whole division gets the number of sevens back, because the threes add at most 6: 27
            // / 7 = 3 for three sevens and two threes. The lift by 7 above keeps this true.
            r.tdScored += own / 7;
            r.tdAgainst += other / 7;
          };
          score(home, h, a);
          score(away, a, h);
        }
      }
      league.schedule.push_back(std::move(match));
    };
    for (std::int32_t w = 1; w <= 18; ++w) {
      const bool played = w < week;
      // In weeks 5 to 12 the pair number runs from 6 to 13. It is never 0, the pair that holds the
      // player's franchise, and −1 matches no pair in the other weeks.
      const int byePair = w >= 5 && w <= 12 ? 1 + w % 15 : -1;
      std::int32_t index = 0;
      for (int p = 0; p < kTeams / 2; ++p) {
        // Pairs the circle from both ends inwards, so each place comes up once a week: 0 with 31,
        // 1 with 30 and so on in week 1.
        int home = circle[p], away = circle[kTeams - 1 - p];
        // Swapping in even weeks alternates home and away for place 0, which would otherwise be at
        // home throughout.
        if (w % 2 == 0) std::swap(home, away);
        if (p == byePair) {
          // Both sides of the pair get a row of their own with no opponent, so a week with byes
          // has 17 rows instead of 16.
          add(w, ++index, home, -1, played);
          add(w, ++index, away, -1, played);
        } else {
          add(w, ++index, home, away, played);
        }
      }
      // Moves the last place to position 1 and the rest one further, while position 0 stays: 0, 1,
      // 2 … 31 becomes 0, 31, 1 … 30. Pairs would repeat only after 31 weeks, so nobody meets
      // twice in 18.
      std::rotate(circle.begin() + 1, circle.end() - 1, circle.end());
    }
    // Week and number of matches. The rows are made empty here, and the bracket below fills them
    // in by week and index.
    const std::pair<std::int32_t, std::int32_t> playOffs[] = {{19, 6}, {20, 4}, {21, 2}, {22, 1}};
    for (auto [w, count] : playOffs)
      for (std::int32_t index = 1; index <= count; ++index) add(w, index, -1, -1, false);

    // Seeds per conference: winning percentage, then net points, then place.
    std::vector<int> seeds(kTeams);
    for (int conference = 1; conference <= 2; ++conference) {
      std::vector<int> order;
      for (int i = 0; i < kTeams; ++i)
        if (ConferenceOf(i) == conference) order.push_back(i);
      // The sort must be stable: order starts in rising place, and that is what settles equal
      // percentages and equal net points.
      std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const double pa = Percentage(records[a].wins, records[a].ties, records[a].losses);
        const double pb = Percentage(records[b].wins, records[b].ties, records[b].losses);
        if (pa != pb) return pa > pb;
        return records[a].scored - records[a].against > records[b].scored - records[b].against;
      });
      // Turns the sorted places round into a seed per place, counted from 1 in each conference.
      for (std::size_t rank = 0; rank < order.size(); ++rank) seeds[order[rank]] = static_cast<int>(rank) + 1;
    }
    // The totals hold regular-season matches only, since play-off rows are added unplayed and
    // scored later without touching records.
    for (int i = 0; i < kTeams; ++i) {
      const Record& r = records[i];
      league.standings.push_back(json{
          {"id", leagueId * 100 + i}, {"franchiseId", ids[i]}, {"leagueId", leagueId}, {"conferenceId", ConferenceOf(i)},
          {"divisionId", DivisionOf(i)}, {"seed", seeds[i]}, {"wins", r.wins}, {"ties", r.ties}, {"losses", r.losses},
          {"pointsScored", r.scored}, {"pointsAgainst", r.against}, {"divisionWins", r.divisionWins},
          {"divisionLosses", r.divisionLosses}, {"divisionTies", r.divisionTies}, {"conferenceWins", r.conferenceWins},
          {"conferenceLosses", r.conferenceLosses}, {"conferenceTies", r.conferenceTies}, {"touchdownsScored", r.tdScored},
          {"touchdownsAgainst", r.tdAgainst}, {"winningPercentage", Percentage(r.wins, r.ties, r.losses)},
          {"conferenceWinningPercentage", Percentage(r.conferenceWins, r.conferenceTies, r.conferenceLosses)},
          {"divisionWinningPercentage", Percentage(r.divisionWins, r.divisionTies, r.divisionLosses)}});
    }
    // Past the wild-card week the bracket is written by seed: 2 v 7, 3 v 6, 4 v 5 per conference
    // (indexes 1-3 and 4-6); seed 1 v the lowest seed left and the other two (1-2 and 3-4); the
    // conference champions (1 and 2); the final. A stage's sides are known from its week on, both 0
    // before; the better seed wins, the player's franchise always.
    if (week > 19) {
      // Conferences and seeds count from 1, so row 0 and column 0 stay unused.
      std::vector<std::vector<int>> placeBySeed(3, std::vector<int>(kTeams / 2 + 1, -1));
      for (int i = 0; i < kTeams; ++i) placeBySeed[static_cast<std::size_t>(ConferenceOf(i))][static_cast<std::size_t>(seeds[i])] = i;
      // Gives the winning place. Place 0, the player's franchise, wins whatever its seed. On equal
      // seeds, possible only in the final, the first side wins.
      const auto winnerOf = [&](int a, int b) { return a == 0 || b == 0 ? 0 : seeds[a] <= seeds[b] ? a : b; };
      // Writes a decided match into the row that add made for this week and index. A week after
      // the current one is left at 0, the current week gets its sides only, and an earlier one
      // gets scores as well.
      const auto fill = [&](std::int32_t w, std::int32_t index, int a, int b) {
        if (w > week) return;
        const int home = seeds[a] <= seeds[b] ? a : b, away = home == a ? b : a;
        for (auto& match : league.schedule) {
          if (match["week"] != w || match["index"] != index) continue;
          match["homeFranchiseId"] = ids[home];
          match["awayFranchiseId"] = ids[away];
          match["rivalType"] = DivisionOf(home) == DivisionOf(away) ? 1 : 2;
          if (w < week) {
            // The winner has 10 to 31 points and the loser 3 to 9, so there is no tie.
            int h = static_cast<int>(random() % 4) * 7 + 10, l = static_cast<int>(random() % 3) * 3 + 3;
            // The home side has the better seed, so the scores are swapped only when the player's
            // franchise wins as the away side.
            if (winnerOf(home, away) != home) std::swap(h, l);
            match["homeScore"] = h;
            match["awayScore"] = l;
            match["matchId"] = 500000 + match["id"].get<std::int64_t>();
          }
        }
      };
      std::vector<int> champions;
      for (int conference = 1; conference <= 2; ++conference) {
        const auto& bySeed = placeBySeed[static_cast<std::size_t>(conference)];
        std::vector<int> left;
        for (int k = 0; k < 3; ++k) {
          const int home = bySeed[static_cast<std::size_t>(2 + k)], away = bySeed[static_cast<std::size_t>(7 - k)];
          // Indexes 1 to 3 belong to conference 1 and 4 to 6 to conference 2: conference 2 with k
          // = 1 gives 3 + 1 + 1 = 5.
          fill(19, (conference - 1) * 3 + k + 1, home, away);
          left.push_back(winnerOf(home, away));
        }
        // With the best seed first, left[2] is the lowest seed left. If the player wins as seed 7
        // against 2, seeds 3, 4 and 7 remain: seed 1 meets 7, and 3 meets 4.
        std::stable_sort(left.begin(), left.end(), [&](int a, int b) { return seeds[a] < seeds[b]; });
        const std::int32_t first = (conference - 1) * 2 + 1;
        fill(20, first, bySeed[1], left[2]);
        fill(20, first + 1, left[0], left[1]);
        // The winners are worked out even for stages not reached yet; fill ignores those, so the
        // schedule does not give them away.
        const int a = winnerOf(bySeed[1], left[2]), b = winnerOf(left[0], left[1]);
        fill(21, conference, a, b);
        champions.push_back(winnerOf(a, b));
      }
      fill(22, 1, champions[0], champions[1]);
    }

    // One format per place. The leave route later changes hasLeft in this stored list.
    for (int i = 0; i < kTeams; ++i)
      league.formats.push_back(json{{"id", leagueId * 1000 + i + 1}, {"leagueId", leagueId}, {"franchiseId", ids[i]},
                                    {"conferenceId", ConferenceOf(i)}, {"divisionId", DivisionOf(i)}, {"hasLeft", false},
                                    {"isEliminated", week > 18 && i == kTeams - 1}});
    // The period covers the 22 weeks at a day each: in week 9 it began nine days ago and ends in
    // thirteen days and an hour.
    league.runTimer = json{{"id", static_cast<std::int32_t>(leagueId)}, {"scheduleId", 1}, {"leagueId", leagueId},
                           {"nextScheduleTimestamp", now + 3600}, {"schedulePeriodStartTimestamp", now - week * kDay},
                           {"schedulePeriodEndTimestamp", now + (22 - week) * kDay + 3600},
                           {"schedulePeriodNumberOfRuns", 22}};
  }
  // Leagues under way that lost members, each with the listed accounts in it as joined leagues
  // hold them: an invite can still lead into one, a random join passes over it. Kept in the state
  // folder like every joined league.
  for (const auto& entry : data.value("underWay", json::array())) {
    const std::int64_t leagueId = entry.at("id").get<std::int64_t>();
    const std::int32_t week = entry.at("week").get<std::int32_t>();
    // The id must be free in both maps. The routes look in generatedLeagues first, so a joined
    // league with the same id would be hidden behind the generated one.
    if (week < 1 || generatedLeagues.contains(leagueId) || leagues.contains(leagueId))
      throw Engine::InvalidOperationException("Stand-in data set: league " + std::to_string(leagueId) + " under way needs a week and an id of its own");
    League& league = leagues[leagueId];
    league.record = nlohmann::ordered_json{{"id", leagueId},
                                           {"name", entry.value("name", "League " + std::to_string(leagueId))},
                                           {"week", week},
                                           {"startPreparationTimestamp", now - (week + 1) * kDay},
                                           {"endPreparationTimestamp", now - week * kDay}};
    for (const auto& username : entry.value("usernames", json::array())) {
      auto account = accounts.find(username.get<std::string>());
      // An account that a generated league above has already taken is refused here too, so nobody
      // is in two leagues.
      if (account == accounts.end() || !account->second.franchise || account->second.leagueId)
        throw Engine::InvalidOperationException("Stand-in data set: league " + std::to_string(leagueId) + " names " +
                                                username.get<std::string>() + ", who has no franchise or a league");
      // The order of the usernames is the order of joining, from which JoinedFormat gets
      // conference and division.
      league.franchiseIds.push_back((*account->second.franchise)["id"].get<std::int64_t>());
      account->second.leagueId = leagueId;
    }
  }
  for (const auto& entry : data.value("results", json::array())) {
    auto account = accounts.find(entry.value("username", ""));
    // Results for an unknown account or one without a franchise are skipped, whereas a league for
    // one is refused.
    if (account == accounts.end() || !account->second.franchise) continue;
    const std::int64_t franchiseId = (*account->second.franchise)["id"].get<std::int64_t>();
    json list = json::array();
    std::int32_t rank = 3;
    const json ranks = entry.value("ranks", json::array());
    for (const auto& id : entry.value("leagueIds", json::array())) {
      const std::int64_t leagueId = id.get<std::int64_t>();
      // Listed ranks come first, and after them the rank counts on from the last. Three leagues
      // with ranks [1] get 1, 2 and 3; without ranks they get 3, 4 and 5.
      if (list.size() < ranks.size()) rank = ranks[list.size()].get<std::int32_t>();
      list.push_back(json{{"id", franchiseId * 10 + static_cast<std::int64_t>(list.size()) + 1}, {"franchiseId", franchiseId},
                          {"leagueId", leagueId}, {"wins", 12}, {"losses", 5}, {"ties", 1}, {"pointsScored", 410},
                          {"pointsAgainst", 320}, {"rank", rank++}, {"createdTimestamp", NowSeconds() - leagueId * kDay}});
    }
    // Replaces the list, so a second entry for the same franchise wins over the first.
    leagueResults[franchiseId] = std::move(list);
  }
}

// The route for reading "api/v1/franchises/" must already be registered, because this method wraps
// its handler. If it is absent, the league and results reads are not added.
void StandInServer::Impl::AddLeagueDataRoutes() {
  prefixRoutes.push_back({{"GET", "api/v1/leagues/"}, [this](const RecordedRequest& request) {
    const auto parsed = IdAndSegment(request.path, "api/v1/leagues/");
    const std::optional<std::int64_t> id = parsed.first;
    const std::string segment = parsed.second;
    return WithCaller(request, [&](const std::string&, Account&) {
      if (!id) return Empty(404);
      if (auto generated = generatedLeagues.find(*id); generated != generatedLeagues.end()) {
        const GeneratedLeague& league = generated->second;
        if (segment.empty()) return Json(200, league.record);
        if (segment == "scheduledmatches") return Json(200, league.schedule);
        if (segment == "standings") return Json(200, league.standings);
        if (segment == "run") return Json(200, league.runTimer);
        if (segment == "franchises") {
          json list = json::array();
          for (const auto& franchise : league.franchises) {
            // A franchise owned by an account is answered from the account and a generated one
            // from the league's own copy.
            Account* owner = FindByFranchiseId(franchise["id"].get<std::int64_t>());
            list.push_back(owner && owner->franchise ? *owner->franchise : franchise);
          }
          return Json(200, list);
        }
        if (segment == "format") return Json(200, league.formats);
        return Empty(404);
      }
      auto joined = leagues.find(*id);
      if (joined == leagues.end()) return Empty(404);
      if (segment.empty()) return Json(200, joined->second.record);
      if (segment == "scheduledmatches") return Json(200, json::array());
      // A league just joined has played nothing: each of its franchises stands with a record of none.
      if (segment == "standings") {
        json table = json::array();
        std::int64_t row = 0;
        for (std::int64_t franchiseId : joined->second.franchiseIds)
          table.push_back(json{{"id", *id * 100 + row++}, {"franchiseId", franchiseId}, {"leagueId", *id}, {"conferenceId", 1},
                               {"divisionId", 1}, {"seed", 0}, {"wins", 0}, {"ties", 0}, {"losses", 0}, {"pointsScored", 0},
                               {"pointsAgainst", 0}, {"divisionWins", 0}, {"divisionLosses", 0}, {"divisionTies", 0},
                               {"conferenceWins", 0}, {"conferenceLosses", 0}, {"conferenceTies", 0}, {"touchdownsScored", 0},
                               {"touchdownsAgainst", 0}, {"winningPercentage", 0.0}, {"conferenceWinningPercentage", 0.0},
                               {"divisionWinningPercentage", 0.0}});
        return Json(200, table);
      }
      if (segment == "franchises") {
        json list = json::array();
        // A member whose account is not found is left out, so the list can be shorter than the
        // members.
        for (std::int64_t franchiseId : joined->second.franchiseIds)
          if (Account* owner = FindByFranchiseId(franchiseId)) list.push_back(*owner->franchise);
        return Json(200, list);
      }
      if (segment == "format") {
        json list = json::array();
        const auto& members = joined->second.franchiseIds;
        for (std::size_t place = 0; place < members.size(); ++place) list.push_back(JoinedFormat(*id, members[place], place, false));
        return Json(200, list);
      }
      return Empty(404);
    });
  }});

  // Leaving: the caller's format marked left and answered; the account is in no league afterwards.
  routes[{"PUT", "api/v1/leagues/leave"}] = [this](const RecordedRequest& request) {
    return WithCaller(request, [&](const std::string&, Account& account) {
      if (!account.franchise || !account.leagueId) return Empty(404);
      const std::int64_t franchiseId = (*account.franchise)["id"].get<std::int64_t>();
      const std::int64_t leagueId = *account.leagueId;
      if (auto generated = generatedLeagues.find(leagueId); generated != generatedLeagues.end()) {
        // Only the format is marked in a generated league. The franchise keeps its place in the
        // schedule, the standings and the franchise list.
        for (auto& format : generated->second.formats)
          if (format["franchiseId"] == franchiseId) {
            format["hasLeft"] = true;
            account.leagueId.reset();
            return Json(200, format);
          }
        return Empty(404);
      }
      auto joined = leagues.find(leagueId);
      if (joined == leagues.end()) return Empty(404);
      auto& members = joined->second.franchiseIds;
      const auto at = std::find(members.begin(), members.end(), franchiseId);
      if (at == members.end()) return Empty(404);
      // Made before the erase, because the place in the member list decides the format's id,
      // conference and division.
      json format = JoinedFormat(leagueId, franchiseId, static_cast<std::size_t>(at - members.begin()), true);
      // In a joined league the member is really removed, and those behind it move up one place,
      // which changes the formats they are given afterwards.
      members.erase(at);
      account.leagueId.reset();
      return Json(200, format);
    });
  };

  // A franchise's league and past results beside the account's franchise reads.
  for (auto& [key, handler] : prefixRoutes) {
    if (key != RouteKey{"GET", "api/v1/franchises/"}) continue;
    // The old handler is copied into previous before the assignment replaces it, so that other
    // segments can still be passed on to it.
    handler = [this, previous = handler](const RecordedRequest& request) {
      const auto parsed = IdAndSegment(request.path, "api/v1/franchises/");
    const std::optional<std::int64_t> id = parsed.first;
    const std::string segment = parsed.second;
      if (segment != "league" && segment != "leagueresults") return previous(request);
      return WithCaller(request, [&](const std::string&, Account&) {
        if (!id) return Empty(404);
        if (segment == "leagueresults") {
          auto found = leagueResults.find(*id);
          // A franchise without past results gets an empty list and not a 404.
          return Json(200, found == leagueResults.end() ? json::array() : found->second);
        }
        std::optional<std::int64_t> leagueId;
        if (Account* owner = FindByFranchiseId(*id)) leagueId = owner->leagueId;
        // Searched only when no account gave a league. A player who has left a generated league is
        // still in its franchise list, and the bound of 900000 keeps that league from being found
        // for them again.
        for (const auto& [generatedId, league] : generatedLeagues)
          for (const auto& franchise : league.franchises)
            if (!leagueId && franchise["id"] == *id && franchise["id"].get<std::int64_t>() >= 900000) leagueId = generatedId;
        if (!leagueId) return Empty(404);
        if (auto generated = generatedLeagues.find(*leagueId); generated != generatedLeagues.end())
          return Json(200, generated->second.record);
        if (auto joined = leagues.find(*leagueId); joined != leagues.end()) return Json(200, joined->second.record);
        return Empty(404);
      });
    };
    break;
  }

  // A match the caller's franchise asks against an opponent, in its league's current week; the
  // schedule is not changed.
  prefixRoutes.push_back({{"POST", "api/v1/franchises/"}, [this](const RecordedRequest& request) {
    const auto parsed = IdAndSegment(request.path, "api/v1/franchises/");
    const std::optional<std::int64_t> id = parsed.first;
    const std::string segment = parsed.second;
    // Parsed without exceptions: a broken body becomes a discarded value, which is not an object
    // and so leads to the 400 below.
    const auto body = json::parse(request.body, nullptr, false);
    return WithCaller(request, [&](const std::string&, Account& account) {
      // The franchise in the path must be the caller's own; another one's id gets the same 404 as
      // an unknown segment.
      if (segment != "matches" || !id || !account.franchise || (*account.franchise)["id"] != *id) return Empty(404);
      if (!body.is_object() || !body.contains("opponentFranchiseId") || !body["opponentFranchiseId"].is_number_integer())
        return internal::Code(400, "validation-opponentfranchiseid");
      // Stays 0 unless the caller is in a generated league.
      std::int32_t week = 0;
      const std::int64_t leagueId = account.leagueId.value_or(0);
      if (auto generated = generatedLeagues.find(leagueId); generated != generatedLeagues.end())
        week = generated->second.record["week"].get<std::int32_t>();
      // One counter for the whole process, shared by its servers. The kept state does not hold it,
      // so a new process begins again at 70001.
      static std::int64_t nextCreated = 70000;
      return Json(200, json{{"id", ++nextCreated}, {"matchId", 0}, {"homeFranchiseId", *id},
                            {"awayFranchiseId", body["opponentFranchiseId"]}, {"homeScore", 0}, {"awayScore", 0},
                            {"index", 1}, {"leagueId", leagueId}, {"week", week}, {"isHomeRival", false},
                            {"isAwayRival", false}, {"rivalType", 0}});
    });
  }});

  // The franchises of ids, in the order asked: the accounts' and the generated leagues'.
  routes[{"GET", "api/v1/franchises/filter"}] = [this](const RecordedRequest& request) {
    const auto ids = QueryIdList(request.query);
    return WithCaller(request, [&](const std::string&, Account&) {
      json list = json::array();
      for (std::int64_t id : ids) {
        // The player's franchise is also in a generated league's list. Going on to the next id
        // here keeps it from being listed twice, the second time as it was at load. An id found
        // nowhere adds nothing.
        if (Account* owner = FindByFranchiseId(id)) {
          list.push_back(*owner->franchise);
          continue;
        }
        for (const auto& [leagueId, league] : generatedLeagues)
          for (const auto& franchise : league.franchises)
            if (franchise["id"] == id) list.push_back(franchise);
      }
      return Json(200, list);
    });
  };

  // The users of ids, in the order asked: the accounts' and the generated owners.
  routes[{"GET", "api/v1/users/filter"}] = [this](const RecordedRequest& request) {
    const auto ids = QueryIdList(request.query);
    return WithCaller(request, [&](const std::string&, Account&) {
      json list = json::array();
      for (std::int64_t id : ids) {
        // Accounts come first here too; the generated leagues hold only the owners made up for
        // them.
        if (Account* owner = FindByUserId(id)) {
          list.push_back(*owner->user);
          continue;
        }
        for (const auto& [leagueId, league] : generatedLeagues)
          for (const auto& user : league.users)
            if (user["id"] == id) list.push_back(user);
      }
      return Json(200, list);
    });
  };
}

// Appends the home side's record and then the away side's to answer, and leaves answer as it is
// when no generated match has this id.
void StandInServer::Impl::AppendLeagueMatchStatisticsLocked(std::int64_t matchId, nlohmann::json& answer) {
  for (const auto& [leagueId, league] : generatedLeagues)
    for (const auto& match : league.schedule) {
      // Unplayed matches all carry 0, so without the second test a request for 0 would find one of
      // them.
      if (match["matchId"] != matchId || matchId == 0) continue;
      for (const bool home : {true, false}) {
        const std::int64_t own = (home ? match["homeScore"] : match["awayScore"]).get<std::int64_t>();
        const std::int64_t other = (home ? match["awayScore"] : match["homeScore"]).get<std::int64_t>();
        // The other figures follow from the points, with passing and running adding up to the
        // yards: 21 points give 252 yards, 168 passing and 84 running. Match 512001 has the
        // records 5120011 and 5120012.
        answer.push_back(nlohmann::json{{"id", matchId * 10 + (home ? 1 : 2)}, {"matchId", matchId},
                                        {"franchiseId", home ? match["homeFranchiseId"] : match["awayFranchiseId"]},
                                        {"points", own}, {"yards", own * 12}, {"passingYards", own * 8},
                                        {"runningYards", own * 4}, {"pointsAgainst", other}, {"yardsAgainst", other * 12},
                                        {"passingYardsAgainst", other * 8}, {"runningYardsAgainst", other * 4}});
      }
      return;
    }
}

}  // namespace VNT::Tools
