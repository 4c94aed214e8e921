#pragma once
// What the league data tests share: the stand-in with a signed-in account, a client, the one
// shared cache, the league's cached sources over them, and small builders of the server's JSON.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/content/tests/ContentTestSupport.h"
#include "game/leagues/data/LeagueDataSources.h"
#include "game/leagues/data/LeagueMemberDataSources.h"
#include "game/leagues/data/StandingDataSources.h"

namespace VNT::Leagues::Testing {

class LeagueServerTest : public Orvex::Content::Testing::ContentServerTest {
 protected:
  // The answer of a GET from now on.
  void Serve(const std::string& path, const nlohmann::json& body) {
    // The body is turned into text once and captured by value, so the route stays valid after the
    // caller's JSON is gone and repeats the same answer for each request.
    server.Route("GET", path, [text = body.dump()](const Tools::RecordedRequest&) { return Tools::ScriptedAnswer{.body = text}; });
  }
  void ServeStatus(const std::string& method, const std::string& path, int status) {
    server.Route(method, path, [status](const Tools::RecordedRequest&) {
      return Tools::ScriptedAnswer{.status = status, .contentType = ""};
    });
  }
  // "METHOD path?query" of every request, in arrival order.
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (const auto& request : server.Requests())
      calls.push_back(request.method + " " + request.path + (request.query.empty() ? "" : "?" + request.query));
    // The question mark is added only for a non-empty query, so a plain call compares as "GET
    // api/v1/leagues/12/franchises".
    return calls;
  }

  void SetUp() override {
    // The base set-up has to come first: the sources below are built from the inherited client and
    // cache.
    ContentServerTest::SetUp();
    leagues = std::make_shared<LeagueCachedDataSource>(std::make_shared<LeagueDataSource>(client), cache);
    matches = std::make_shared<LeagueMatchCachedDataSource>(std::make_shared<LeagueMatchDataSource>(client), cache);
    franchises = std::make_shared<FranchiseCachedDataSource>(std::make_shared<FranchiseDataSource>(client), cache);
    users = std::make_shared<UserCachedDataSource>(std::make_shared<UserDataSource>(client), cache);
    standings = std::make_shared<StandingCachedDataSource>(std::make_shared<StandingDataSource>(client), cache);
    results = std::make_shared<LeagueResultCachedDataSource>(std::make_shared<LeagueResultDataSource>(client), cache);
    runTimers = std::make_shared<LeagueRunTimerCachedDataSource>(std::make_shared<LeagueRunTimerDataSource>(client), cache);
  }

  std::shared_ptr<ILeagueDataSource> leagues;
  std::shared_ptr<ILeagueMatchDataSource> matches;
  std::shared_ptr<IFranchiseDataSource> franchises;
  std::shared_ptr<IUserDataSource> users;
  std::shared_ptr<IStandingDataSource> standings;
  std::shared_ptr<ILeagueResultDataSource> results;
  std::shared_ptr<ILeagueRunTimerDataSource> runTimers;
};

// A league match of the schedule.
inline nlohmann::json MatchJson(std::int64_t id, std::int32_t week, std::int32_t index, std::int64_t home, std::int64_t away,
                                std::int32_t homeScore = 0, std::int32_t awayScore = 0, std::int64_t matchId = 0) {
  // A side of 0 stands for no franchise, and id and matchId are separate numbers: the tests look
  // matches up by id.
  return {{"id", id},         {"matchId", matchId},     {"homeFranchiseId", home}, {"awayFranchiseId", away},
          {"homeScore", homeScore}, {"awayScore", awayScore}, {"index", index},      {"leagueId", 12},
          {"week", week}};
}
inline nlohmann::json FranchiseJson(std::int64_t id, std::int64_t userId) {
  return {{"id", id}, {"userId", userId}, {"name", "Franchise " + std::to_string(id)}};
}
inline nlohmann::json UserJson(std::int64_t id) { return {{"id", id}, {"name", "User " + std::to_string(id)}}; }
inline nlohmann::json StandingJson(std::int64_t franchiseId, std::int32_t conference, std::int32_t division, std::int32_t seed) {
  // The offset keeps a standing's id apart from its franchise's id: franchise 24 gets standing
  // 124, so mixing up the two shows.
  return {{"id", 100 + franchiseId}, {"franchiseId", franchiseId}, {"leagueId", 12},
          {"conferenceId", conference}, {"divisionId", division},     {"seed", seed}};
}

}  // namespace VNT::Leagues::Testing
