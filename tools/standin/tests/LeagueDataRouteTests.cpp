// The stand-in's generated leagues: the ready player's league of 32 in week 9 with its schedule,
// standings, run timer, franchises, owners and past results; a league in week 19 with nothing of
// the play-offs played; an account in no league; and a join that moves an account out of its league.
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/standin/tests/StandInTestSupport.h"

namespace VNT::Tools::Testing {
namespace {

httplib::Headers As(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }
nlohmann::json Json(const httplib::Result& reply) { return nlohmann::json::parse(reply->body); }

class LeagueDataRoutes : public StandInFixture {
 protected:
  // Signs a data-set player in with a password the test gives it.
  std::string SignIn(const std::string& username) {
    server.AddAccount(username, "pw");
    auto reply = client->Post("/api/token",
                              FormBody({{"username", username},
                                        {"password", "pw"},
                                        {"grant_type", "password"},
                                        {"client_id", kClientId},
                                        {"client_secret", kClientSecret}}),
                              "application/x-www-form-urlencoded");
    return reply && reply->status == 200 ? nlohmann::json::parse(reply->body)["access_token"].get<std::string>() : "";
  }
  nlohmann::json Get(const std::string& token, const std::string& path) {
    auto reply = client->Get(path, As(token));
    EXPECT_EQ(reply->status, 200) << path;
    return reply->status == 200 ? Json(reply) : nlohmann::json();
  }
  std::int64_t FranchiseOf(const std::string& token) {
    const auto user = Get(token, "/api/v1/user");
    return Get(token, "/api/v1/users/" + std::to_string(user["id"].get<std::int64_t>()) + "/franchises")[0]["id"].get<std::int64_t>();
  }
};

TEST_F(LeagueDataRoutes, TheReadyPlayersLeagueIsInWeekNineWithItsWholeSeasonAndTable) {
  const std::string token = SignIn("ready-player");
  const std::int64_t own = FranchiseOf(token);
  const auto league = Get(token, "/api/v1/franchises/" + std::to_string(own) + "/league");
  EXPECT_EQ(league["week"], 9);
  const std::string base = "/api/v1/leagues/" + std::to_string(league["id"].get<std::int64_t>());
  EXPECT_EQ(Get(token, base)["id"], league["id"]);

  const auto franchises = Get(token, base + "/franchises");
  ASSERT_EQ(franchises.size(), 32u);
  EXPECT_EQ(franchises[0]["id"], own);
  std::string ids;
  for (const auto& f : franchises) ids += (ids.empty() ? "?ids=" : "&ids=") + std::to_string(f["userId"].get<std::int64_t>());
  const auto users = Get(token, "/api/v1/users/filter" + ids);
  ASSERT_EQ(users.size(), 32u) << "every owner, the player's among them";
  for (std::size_t i = 0; i < users.size(); ++i) EXPECT_EQ(users[i]["id"], franchises[i]["userId"]);

  std::map<std::int32_t, int> perWeek;
  int byes = 0;
  for (const auto& match : Get(token, base + "/scheduledmatches")) {
    const std::int32_t week = match["week"];
    ++perWeek[week];
    const bool scored = match["matchId"] != 0;
    if (week >= 19) {
      EXPECT_EQ(match["homeFranchiseId"], 0);
      EXPECT_EQ(match["awayFranchiseId"], 0);
    } else if (match["awayFranchiseId"] == 0) {
      ++byes;
      EXPECT_FALSE(scored);
      EXPECT_NE(match["homeFranchiseId"], own) << "the player has no bye";
    } else {
      EXPECT_EQ(scored, week < 9) << "week " << week;
    }
  }
  EXPECT_EQ(perWeek.size(), 22u);
  EXPECT_EQ(perWeek[19], 6);
  EXPECT_EQ(perWeek[20], 4);
  EXPECT_EQ(perWeek[21], 2);
  EXPECT_EQ(perWeek[22], 1);
  EXPECT_GT(byes, 0);

  const auto table = Get(token, base + "/standings");
  ASSERT_EQ(table.size(), 32u);
  std::map<std::int32_t, std::set<std::int32_t>> seeds;
  std::map<std::int32_t, int> divisions;
  for (const auto& row : table) {
    EXPECT_EQ(row["wins"].get<int>() + row["ties"].get<int>() + row["losses"].get<int>() <= 8, true);
    seeds[row["conferenceId"]].insert(row["seed"].get<std::int32_t>());
    ++divisions[(row["conferenceId"].get<std::int32_t>() - 1) * 4 + row["divisionId"].get<std::int32_t>()];
  }
  EXPECT_EQ(seeds[1].size(), 16u);
  EXPECT_EQ(seeds[2].size(), 16u);
  EXPECT_EQ(divisions.size(), 8u);
  for (auto [division, count] : divisions) EXPECT_EQ(count, 4) << division;

  EXPECT_GT(Get(token, base + "/run")["nextScheduleTimestamp"].get<std::int64_t>(), 0);
  EXPECT_EQ(Get(token, "/api/v1/franchises/" + std::to_string(own) + "/leagueresults").size(), 2u);
}

TEST_F(LeagueDataRoutes, ASecondLeagueWaitsInWeekNineteenAThirdAccountIsInNoneAndAJoinMovesAnAccount) {
  const std::string playoff = SignIn("playoff-player");
  const auto league = Get(playoff, "/api/v1/franchises/" + std::to_string(FranchiseOf(playoff)) + "/league");
  EXPECT_EQ(league["week"], 19);
  const std::string base = "/api/v1/leagues/" + std::to_string(league["id"].get<std::int64_t>());
  for (const auto& match : Get(playoff, base + "/scheduledmatches"))
    EXPECT_EQ(match["matchId"] != 0, match["week"] < 19 && match["awayFranchiseId"] != 0) << match.dump();

  const std::string free = SignIn("free-agent");
  const std::int64_t freeFranchise = FranchiseOf(free);
  EXPECT_EQ(client->Get("/api/v1/franchises/" + std::to_string(freeFranchise) + "/league", As(free))->status, 404);
  EXPECT_EQ(client->Get("/api/v1/leagues/777777", As(free))->status, 404);
  EXPECT_EQ(client->Post("/api/v1/leagues/777777/join", As(free), "", "application/json")->status, 404);
  EXPECT_EQ(client->Get("/api/v1/franchises/" + std::to_string(freeFranchise) + "/leagueresults", As(free))->body, "[]");

  const auto joined = Json(client->Post("/api/v1/leagues/join", As(playoff), "", "application/json"));
  EXPECT_EQ(Get(playoff, "/api/v1/franchises/" + std::to_string(FranchiseOf(playoff)) + "/league")["id"], joined["id"]);
  EXPECT_EQ(Get(playoff, "/api/v1/leagues/" + std::to_string(joined["id"].get<std::int64_t>()) + "/scheduledmatches").size(), 0u);

  auto created = client->Post("/api/v1/franchises/" + std::to_string(freeFranchise) + "/matches", As(free),
                              R"({"opponentFranchiseId": 77})", "application/json");
  ASSERT_EQ(created->status, 200);
  EXPECT_EQ(Json(created)["awayFranchiseId"], 77);
  EXPECT_EQ(client->Post("/api/v1/franchises/1/matches", As(free), R"({"opponentFranchiseId": 77})", "application/json")->status,
            404)
      << "only for the caller's franchise";
  EXPECT_EQ(client->Get("/api/v1/franchises/" + std::to_string(freeFranchise), As(free))->status, 200)
      << "the account's franchise reads still answer";
}

// The data set's league under way in week 2, with one member left: a random join passes over it
// (matchmaking fills leagues in preparation), a join by id takes the invited account into it once,
// and its franchises and formats list the host first, then the guest.
TEST_F(LeagueDataRoutes, ALeagueUnderWayTakesAJoinByIdButNoRandomJoin) {
  const std::string host = SignIn("league-host");
  const auto league = Get(host, "/api/v1/franchises/" + std::to_string(FranchiseOf(host)) + "/league");
  EXPECT_EQ(league["id"], 60);
  EXPECT_EQ(league["week"], 2);
  EXPECT_EQ(league["name"], "Meadow League");

  const std::string random = SignIn("free-agent");
  const auto placed = Json(client->Post("/api/v1/leagues/join", As(random), "", "application/json"));
  EXPECT_NE(placed["id"], 60) << "a league under way is no random join's";
  EXPECT_EQ(placed["week"], 0);

  const std::string guest = SignIn("league-guest");
  const std::int64_t guestFranchise = FranchiseOf(guest);
  EXPECT_EQ(client->Get("/api/v1/franchises/" + std::to_string(guestFranchise) + "/league", As(guest))->status, 404);
  for (int attempt = 0; attempt < 2; ++attempt) {
    auto joined = client->Post("/api/v1/leagues/60/join", As(guest), "", "application/json");
    ASSERT_EQ(joined->status, 200) << attempt;
    EXPECT_EQ(Json(joined)["id"], 60);
  }
  EXPECT_EQ(Get(guest, "/api/v1/franchises/" + std::to_string(guestFranchise) + "/league")["id"], 60);
  const auto franchises = Get(guest, "/api/v1/leagues/60/franchises");
  ASSERT_EQ(franchises.size(), 2u) << "a second join by id adds no second place";
  EXPECT_EQ(franchises[0]["id"], FranchiseOf(host));
  EXPECT_EQ(franchises[1]["id"], guestFranchise);
  EXPECT_EQ(Get(guest, "/api/v1/leagues/60/format").size(), 2u);
}

// A league in week 21: the player's franchise, unbeaten, went through the divisional round into its
// conference's championship; the stages before are played and scored by seed, the final's sides are
// still 0.
TEST_F(LeagueDataRoutes, ALeagueInWeekTwentyOneHasThePlayerInAConferenceChampionship) {
  const std::string token = SignIn("finalist-player");
  const std::int64_t own = FranchiseOf(token);
  const auto league = Get(token, "/api/v1/franchises/" + std::to_string(own) + "/league");
  EXPECT_EQ(league["week"], 21);
  const std::string base = "/api/v1/leagues/" + std::to_string(league["id"].get<std::int64_t>());
  std::map<std::int32_t, int> perWeek;
  std::vector<std::int32_t> ownPlayOffWeeks;
  for (const auto& match : Get(token, base + "/scheduledmatches")) {
    const std::int32_t week = match["week"].get<std::int32_t>();
    if (week < 19) continue;
    ++perWeek[week];
    const bool ownMatch = match["homeFranchiseId"] == own || match["awayFranchiseId"] == own;
    if (ownMatch) ownPlayOffWeeks.push_back(week);
    if (week < 21) {
      EXPECT_NE(match["matchId"], 0) << match.dump();
      EXPECT_NE(match["homeScore"], match["awayScore"]) << "a play-off match has a winner";
      if (ownMatch) {
        EXPECT_GT(match[match["homeFranchiseId"] == own ? "homeScore" : "awayScore"],
                  match[match["homeFranchiseId"] == own ? "awayScore" : "homeScore"]);
      }
    } else if (week == 21) {
      EXPECT_EQ(match["matchId"], 0);
      EXPECT_NE(match["homeFranchiseId"], 0);
      EXPECT_NE(match["awayFranchiseId"], 0);
    } else {
      EXPECT_EQ(match["homeFranchiseId"], 0);
      EXPECT_EQ(match["awayFranchiseId"], 0);
    }
  }
  EXPECT_EQ(perWeek, (std::map<std::int32_t, int>{{19, 6}, {20, 4}, {21, 2}, {22, 1}}));
  // The top seed skips the wild card.
  EXPECT_EQ(ownPlayOffWeeks, (std::vector<std::int32_t>{20, 21}));
  for (const auto& standing : Get(token, base + "/standings"))
    if (standing["franchiseId"] == own) { EXPECT_EQ(standing["seed"], 1); }
}

// Every played match answers both sides' line-ups, presets and cards, and its plays name only those
// cards: the player's own match (its roster, its active presets) and a match of two other franchises.
TEST_F(LeagueDataRoutes, APlayedMatchAnswersBothSidesLineUpsPresetsAndTheCardsItsPlaysName) {
  const std::string token = SignIn("ready-player");
  const std::int64_t own = FranchiseOf(token);
  const auto league = Get(token, "/api/v1/franchises/" + std::to_string(own) + "/league");
  const std::string base = "/api/v1/leagues/" + std::to_string(league["id"].get<std::int64_t>());
  nlohmann::json ownMatch, otherMatch;
  for (const auto& match : Get(token, base + "/scheduledmatches")) {
    if (match["matchId"] == 0) continue;
    const bool mine = match["homeFranchiseId"] == own || match["awayFranchiseId"] == own;
    if (mine && ownMatch.is_null()) ownMatch = match;
    if (!mine && otherMatch.is_null()) otherMatch = match;
  }
  ASSERT_FALSE(ownMatch.is_null());
  ASSERT_FALSE(otherMatch.is_null());
  const auto active = Get(token, "/api/v1/franchises/" + std::to_string(own) + "/activetactics");
  const auto ownLineup = Get(token, "/api/v1/franchises/" + std::to_string(own) + "/lineup");

  for (const auto& match : {ownMatch, otherMatch}) {
    const std::string path = "/api/v1/matches/" + std::to_string(match["matchId"].get<std::int64_t>());
    const std::int64_t home = match["homeFranchiseId"], away = match["awayFranchiseId"];
    const auto lineups = Get(token, path + "/lineups");
    const auto offense = Get(token, path + "/offensetactics");
    const auto defense = Get(token, path + "/defensetactics");
    ASSERT_EQ(lineups.size(), 2u) << path;
    ASSERT_EQ(offense.size(), 2u) << path;
    ASSERT_EQ(defense.size(), 2u) << path;
    std::set<std::int64_t> carded, listed;
    const auto cards = Get(token, "/api/v3/matches/" + std::to_string(match["matchId"].get<std::int64_t>()) + "/players");
    for (const auto& card : cards) {
      EXPECT_TRUE(card["franchiseId"] == home || card["franchiseId"] == away) << card.dump();
      EXPECT_NE(card["baseId"], 0) << "every card is a known player";
      carded.insert(card["id"].get<std::int64_t>());
    }
    for (std::size_t i = 0; i < 2; ++i) {
      const std::int64_t side = i == 0 ? home : away;
      EXPECT_EQ(lineups[i]["franchiseId"], side);
      EXPECT_EQ(offense[i]["franchiseId"], side);
      EXPECT_EQ(defense[i]["franchiseId"], side);
      if (side == own) {
        EXPECT_EQ(lineups[i], ownLineup);
        EXPECT_EQ(offense[i]["id"], active["offenseTacticsId"]);
        EXPECT_EQ(defense[i]["id"], active["defenseTacticsId"]);
      }
      for (const auto& chart : lineups[i]["positions"])
        for (const auto& id : chart["playerIds"]) {
          EXPECT_TRUE(carded.contains(id.get<std::int64_t>())) << "line-up card " << id << " of " << side;
          listed.insert(id.get<std::int64_t>());
        }
    }
    EXPECT_GE(listed.size(), 44u) << "both line-ups are full";
    const auto plays = Get(token, path + "/plays");
    ASSERT_FALSE(plays.empty());
    for (const auto& play : plays)
      for (const auto& involved : play["involvedPlayers"])
        EXPECT_TRUE(carded.contains(involved["playerId"].get<std::int64_t>())) << "play " << play["id"] << " names " << involved.dump();
  }
  // A match the stand-in did not play keeps answering the caller's own side alone.
  EXPECT_EQ(Get(token, "/api/v1/matches/123456789/lineups").size(), 1u);
}

}  // namespace
}  // namespace VNT::Tools::Testing
