/*
 * Turns the market's calls into HTTP requests on the inherited `_apiClient` and its answers into
 * shared records. Own listings and the writes that answer with a record go through RecordOf, so a
 * missing record reaches the caller as a null pointer; the two deletions go through IsConfirmed
 * and become a bool. The search alone builds a filter body and bounds how much of the answer is
 * decoded. The sources keep nothing from one call to the next, so the code here needs no order of
 * calls.
 */
#include "game/market/data/MarketDataSources.h"

#include <nlohmann/json.hpp>

#include "framework/core/api/ApiDecode.h"
#include "framework/core/api/ApiListLimit.h"

namespace VNT::Market {

namespace {

constexpr const char* kFranchisePlayers = "api/v3/market/franchise/players";
constexpr const char* kPlayers = "api/v3/market/players";
constexpr const char* kResults = "api/v2/market/franchise/players/results";
// 31,536,000 seconds; leap days are not counted. The LL suffix makes the product 64-bit.
constexpr std::int64_t kYearSeconds = 365LL * 86400;

// Only a 200 confirms: another successful status may not have changed anything.
Engine::Task<bool> IsConfirmed(Engine::Task<Orvex::Core::ApiAnswer> request) {
  // A request that throws passes its exception through this co_await, so false means an answer
  // that did not confirm, not a failed call.
  Orvex::Core::ApiAnswer answer = co_await request;
  co_return answer.hasValue && answer.status == 200;
}

// A write's answer without its record (a JSON null, an empty 200, a 204) stays none, where the
// client's plain decoding would make a new empty one that looks like the server's.
template <class TRecord>
Engine::Task<std::shared_ptr<TRecord>> RecordOf(Engine::Task<Orvex::Core::RecordOrNone<TRecord>> request) {
  // The pointer may be null; it is handed on as it is, and the caller decides whether that is an
  // error.
  Orvex::Core::RecordOrNone<TRecord> answer = co_await request;
  co_return answer.record;
}

template <class TNumber>
void AddParameterIfHasValue(nlohmann::ordered_json& parameters, const char* key, const std::optional<TNumber>& value) {
  // The test is on presence, not on the number, so a bound set to 0 is still sent.
  if (value) parameters[key] = *value;
}
// Overload for lists: an unset list and an empty one both leave the key out, so the body never
// holds an empty array from here.
void AddParameterIfHasValue(nlohmann::ordered_json& parameters, const char* key, const Players::PlayerFilter::List& values) {
  if (values && !values->empty()) parameters[key] = *values;
}

}  // namespace

nlohmann::ordered_json MarketPlayerDataSource::SearchParameters(const Players::PlayerFilter& filter, std::int32_t limit) {
  // An ordered object keeps its keys as inserted, so the order of the statements below is the
  // order in the body.
  nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
  std::optional<std::int64_t> minBirth = filter.minBirthTimestamp;
  // With both bounds set, a minimum of 1,000,000,000 is sent as 968,464,000; with the minimum
  // alone it goes out unchanged. The shift is made on a copy, leaving the filter as the caller
  // gave it.
  if (filter.minBirthTimestamp && filter.maxBirthTimestamp) minBirth = *filter.minBirthTimestamp - kYearSeconds;
  // Prices and limit stand outside this choice: base id 7 with a minimum rating of 80 and a
  // maximum price of 500 sends baseId, maxPrice and limit, and drops the rating.
  if (filter.baseId) {
    parameters["baseId"] = *filter.baseId;
  } else {
    AddParameterIfHasValue(parameters, "minRating1", filter.minPrimaryRating);
    AddParameterIfHasValue(parameters, "maxRating1", filter.maxPrimaryRating);
    if (filter.positions && filter.positions->size() == 1) {
      AddParameterIfHasValue(parameters, "minRating2", filter.minSubRatingOne);
      AddParameterIfHasValue(parameters, "maxRating2", filter.maxSubRatingOne);
      AddParameterIfHasValue(parameters, "minRating3", filter.minSubRatingTwo);
      AddParameterIfHasValue(parameters, "maxRating3", filter.maxSubRatingTwo);
      AddParameterIfHasValue(parameters, "minRating4", filter.minSubRatingThree);
      AddParameterIfHasValue(parameters, "maxRating4", filter.maxSubRatingThree);
    }
    AddParameterIfHasValue(parameters, "minBirthTimestamp", minBirth);
    AddParameterIfHasValue(parameters, "maxBirthTimestamp", filter.maxBirthTimestamp);
    AddParameterIfHasValue(parameters, "minHeight", filter.minHeight);
    AddParameterIfHasValue(parameters, "maxHeight", filter.maxHeight);
    AddParameterIfHasValue(parameters, "minWeight", filter.minWeight);
    AddParameterIfHasValue(parameters, "maxWeight", filter.maxWeight);
    AddParameterIfHasValue(parameters, "baseFranchiseIds", filter.baseFranchiseIds);
    AddParameterIfHasValue(parameters, "rarities", filter.rarities);
    AddParameterIfHasValue(parameters, "positions", filter.positions);
  }
  AddParameterIfHasValue(parameters, "minPrice", filter.minPrice);
  AddParameterIfHasValue(parameters, "maxPrice", filter.maxPrice);
  parameters["limit"] = limit;
  return parameters;
}

// The key is repeated for each id instead of joining the ids with commas. An empty list still
// gives the path up to "?ids=".
std::string MarketPlayerDataSource::RemovePath(const std::vector<MarketPlayerIdPair>& marketPlayer) {
  std::string path = std::string(kPlayers) + "?ids=";
  for (std::size_t i = 0; i < marketPlayer.size(); ++i) {
    if (i > 0) path += "&ids=";
    path += std::to_string(marketPlayer[i].first);
  }
  return path;
}

Engine::Task<MarketPlayerList> MarketPlayerDataSource::GetAllByFranchiseAsync() {
  // The sold detection takes an empty list for every listing sold: a null or empty answer is none.
  return RecordOf(_apiClient->GetAsync<Orvex::Core::RecordOrNone<std::vector<MarketPlayerPtr>>>(kFranchisePlayers));
}

Engine::Task<MarketPlayerList> MarketPlayerDataSource::GetAllAsync(Players::PlayerFilter filter, std::int32_t limit) {
  const nlohmann::ordered_json body = SearchParameters(filter, limit);
  // The limit works twice: in the body it asks the server for that many, and here it bounds the
  // decoding should more arrive.
  return Orvex::Core::ApiListReader::PostAsync<MarketPlayerList>(*_apiClient, std::string(kPlayers) + "/filter", &body,
                                                                  Orvex::Core::ListLimit::Cut(limit));
}

Engine::Task<MarketPlayerPtr> MarketPlayerDataSource::AddToMarketAsync(std::int64_t playerId, std::int64_t price) {
  // nlohmann/json takes a braced list whose entries are all pairs starting with a string as an
  // object, so this is {"playerId":7,"price":500} and not nested arrays.
  const nlohmann::ordered_json body{{"playerId", playerId}, {"price", price}};
  return RecordOf(_apiClient->PostAsync<Orvex::Core::RecordOrNone<MarketPlayer>>(kPlayers, &body));
}

Engine::Task<Players::UserPlayerPtr> MarketPlayerDataSource::BuyFromMarketAsync(std::int64_t id) {
  // Only the listing id is sent. The price the buyer saw is not part of the request, so checking
  // and charging it is left to the buy action.
  return RecordOf(_apiClient->PutAsync<Orvex::Core::RecordOrNone<Players::UserPlayer>>(std::string(kPlayers) + "/" +
                                                                                       std::to_string(id)));
}

Engine::Task<bool> MarketPlayerDataSource::RemoveFromMarketAsync(std::vector<MarketPlayerIdPair> marketPlayer) {
  return IsConfirmed(_apiClient->ExecuteAsync(Engine::HTTPMethods::Delete, RemovePath(marketPlayer), std::nullopt, true));
}

Engine::Task<MarketPlayerList> MarketPlayerDataSource::RelistOnMarketAsync(std::vector<std::int64_t> marketPlayerIds) {
  const nlohmann::ordered_json body{{"marketPlayerIds", marketPlayerIds}};
  return RecordOf(_apiClient->PutAsync<Orvex::Core::RecordOrNone<std::vector<MarketPlayerPtr>>>(
      std::string(kPlayers) + "/relist", &body));
}

Engine::Task<MarketPlayerResultList> MarketPlayerResultDataSource::GetAllAsync() {
  // Decoded directly, without RecordOf, so a null or empty answer is not turned into none as it is
  // for the own listings.
  return _apiClient->GetAsync<MarketPlayerResultList>(kResults);
}

Engine::Task<bool> MarketPlayerResultDataSource::DeleteAllAsync() {
  // No ids are sent: the request names the whole collection, not the results some earlier read
  // returned.
  return IsConfirmed(_apiClient->ExecuteAsync(Engine::HTTPMethods::Delete, kResults, std::nullopt, true));
}

Engine::Task<MarketStatisticsPtr> MarketStatisticsDataSource::GetAsync() {
  return _apiClient->GetAsync<MarketStatisticsPtr>("api/v1/market/statistics");
}

}  // namespace VNT::Market
