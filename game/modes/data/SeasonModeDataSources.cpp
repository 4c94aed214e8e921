/*
 * Turns each season-mode read or action into one HTTP request: a method builds the path from its
 * ids and, where the path needs it, the mode's number, then returns the task that decodes the
 * answer into the wanted type. Most hand the path straight to _apiClient; the plays read goes
 * through ApiListReader to cap the list length, and the settings read through ExecuteAsync of its
 * base class. ChooseFixtureAsync is the one coroutine, since it has to unwrap its answer before
 * returning it.
 */
#include "game/modes/data/SeasonModeDataSources.h"

#include <string>

#include <nlohmann/json.hpp>

#include "framework/core/api/ApiListLimit.h"

namespace VNT::Modes {

namespace {

// Pending and choose share this path up to the last segment: franchise 42 with leaf "pending"
// gives "api/v2/franchises/42/fixtures/{mode}/pending".
std::string FixturesPath(std::int64_t franchiseId, MatchMode matchMode, const char* leaf) {
  return "api/v2/franchises/" + std::to_string(franchiseId) + "/fixtures/" + MatchModeNumber(matchMode) + "/" + leaf;
}

// "{first}{joiner}{second}…"
template <class T, class Text>
std::string Joined(const std::vector<T>& values, const char* joiner, Text text) {
  // The joiner goes before each value but the first, so one value gets no joiner and an empty list
  // gives an empty string.
  std::string joined;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) joined += joiner;
    joined += text(values[i]);
  }
  return joined;
}

}  // namespace

Engine::Task<FixtureList> FixtureDataSource::GetPendingAsync(std::int64_t franchiseId, MatchMode matchMode) {
  return _apiClient->GetAsync<FixtureList>(FixturesPath(franchiseId, matchMode, "pending"));
}

Engine::Task<FixturePtr> FixtureDataSource::ChooseFixtureAsync(std::int64_t franchiseId, MatchMode matchMode, std::int64_t fixtureId) {
  // An answer without its fixture stays none, so the choice can fail instead of keeping an empty one.
  const nlohmann::ordered_json body{{"FixtureId", fixtureId}};
  // The body is passed by address. As a local of this coroutine it stays alive across the co_await
  // below; in a plain function that returned the task it would be gone too early.
  auto posting = _apiClient->PostAsync<Orvex::Core::RecordOrNone<Fixture>>(FixturesPath(franchiseId, matchMode, "choose"), &body);
  Orvex::Core::RecordOrNone<Fixture> answer = co_await posting;
  co_return answer.record;
}

Engine::Task<MatchPtr> MatchDataSource::GetByIdAsync(std::int64_t matchId) {
  return _apiClient->GetAsync<MatchPtr>("api/v1/matches/" + std::to_string(matchId));
}

Engine::Task<MatchList> MatchDataSource::GetRecentAsync(std::int64_t franchiseId, std::vector<MatchMode> matchModes, std::int32_t amount) {
  // The joiner repeats the parameter name, so each mode becomes a parameter of its own. With no
  // modes the request is still sent and ends in an empty "&matchModes=".
  std::string path = "api/v1/matches/recent?franchiseId=" + std::to_string(franchiseId) + "&amount=" + std::to_string(amount) +
                     "&matchModes=" + Joined(matchModes, "&matchModes=", MatchModeNumber);
  return _apiClient->GetAsync<MatchList>(std::move(path));
}

Engine::Task<MatchPlayList> MatchPlayDataSource::GetAllAsync(std::int64_t matchId) {
  return Orvex::Core::ApiListReader::GetAsync<MatchPlayList>(*_apiClient, "api/v1/matches/" + std::to_string(matchId) + "/plays",
                                                             Orvex::Core::ListLimit::Refuse(kMaximumMatchPlays));
}

Engine::Task<MatchStatisticsList> MatchStatisticsDataSource::GetMatchStatisticsAsync(std::vector<std::int64_t> matchIds) {
  // Ids 7 and 9 give "?matchIds=7&matchIds=9".
  std::string path = "/api/v1/matches/filter/statistics?matchIds=" +
                     Joined(matchIds, "&matchIds=", [](std::int64_t id) { return std::to_string(id); });
  return _apiClient->GetAsync<MatchStatisticsList>(std::move(path));
}

Engine::Task<SeasonPtr> SeasonDataSource::GetAsync(std::int64_t franchiseId, MatchMode matchMode) {
  return _apiClient->GetAsync<SeasonPtr>("api/v1/franchises/" + std::to_string(franchiseId) + "/seasons/" + MatchModeNumber(matchMode));
}

// The season id comes first and the franchise second, the reverse of their order in the path. Both
// are 64-bit integers, so swapped arguments would still compile.
Engine::Task<Orvex::Content::UserEntityReferenceList> SeasonDataSource::ClaimAsync(std::int64_t id, std::int64_t franchiseId, MatchMode) {
  return _apiClient->PutAsync<Orvex::Content::UserEntityReferenceList>(
      "api/v1.6/franchises/" + std::to_string(franchiseId) + "/seasons/" + std::to_string(id) + "/claim");
}

Engine::Task<SeasonSettingsList> SeasonSettingsDataSource::GetAllAsync() {
  return ExecuteAsync<SeasonSettingsList>("api/v1/configuration/season/settings");
}

}  // namespace VNT::Modes
