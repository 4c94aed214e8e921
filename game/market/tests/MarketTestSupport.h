#pragma once
// What the market tests share: the stand-in with its data set and the ready player signed in, the
// shared cache on a test clock, the three API sources and their cached sources over that cache, and
// small makers of listings and owned cards.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/testing/EngineHarness.h"
#include "startup/account/tests/StandInSignIn.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "game/market/data/MarketCachedDataSources.h"
#include "game/players/data/PlayerDataSources.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Market::Testing {

using Strings = std::vector<std::string>;
using Ids = std::vector<std::int64_t>;
using Players::UserPlayer;
using Location = Players::UserPlayer::Location;
using Tools::ScriptedAnswer;

inline Players::UserPlayerPtr Card(std::int64_t id, Location location = Location::Collection, std::int64_t franchiseId = 42) {
  auto card = std::make_shared<UserPlayer>();
  card->id = id;
  card->franchiseId = franchiseId;
  card->location = location;
  return card;
}
inline MarketPlayerPtr Listing(std::int64_t id, Players::UserPlayerPtr player, std::int64_t expiration = 0) {
  auto listing = std::make_shared<MarketPlayer>();
  listing->id = id;
  listing->player = std::move(player);
  listing->expirationTimestamp = expiration;
  return listing;
}
// `{"id":…,"player":{"id":…,"franchiseId":42,"location":…},"price":…}` as the server writes a listing.
inline nlohmann::json ListingJson(std::int64_t id, std::int64_t playerId, int location, std::int64_t price = 1000) {
  return {{"id", id}, {"player", {{"id", playerId}, {"franchiseId", 42}, {"location", location}}}, {"price", price}};
}
template <class TList>
Ids IdsOf(const TList& list) {
  Ids ids;
  if (list)
    for (const auto& r : *list) ids.push_back(r ? r->id : -1);
  return ids;
}

class MarketTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kDay = 24 * 3600;

  void SetUp() override {
    server.AddAccount("ready-player", "pw");
    server.Start();
    client = SignedIn("ready-player", "pw");
    players = std::make_shared<MarketPlayerDataSource>(client);
    results = std::make_shared<MarketPlayerResultDataSource>(client);
    statistics = std::make_shared<MarketStatisticsDataSource>(client);
    cachedPlayers = std::make_shared<MarketPlayerCachedDataSource>(players, cache);
    cachedResults = std::make_shared<MarketPlayerResultCachedDataSource>(results, cache);
    cachedStatistics = std::make_shared<MarketStatisticsCachedDataSource>(statistics, cache);
    server.ClearRecord();
  }

  std::shared_ptr<Orvex::Core::ApiClient> SignedIn(const std::string& name, const std::string& password) {
    return Account::Testing::SignInAtStandIn(engine, server.BaseUrl(), name, password);
  }

  template <class T>
  Engine::Task<T> Await(Engine::Task<T> task) {
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); })) << "the task never completed";
    return task;
  }
  template <class T>
  T Result(Engine::Task<T> task) {
    auto done = Await(std::move(task));
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    return done.IsCompletedSuccessfully() ? done.Result() : T{};
  }
  // How `task` ended: "ok", "not found", "refused <code>" or "other".
  template <class T>
  std::string Outcome(Engine::Task<T> task) {
    auto done = Await(std::move(task));
    if (done.IsCompletedSuccessfully()) return "ok";
    try {
      (void)done.Result();
    } catch (const Orvex::Core::NotFoundException&) {
      return "not found";
    } catch (const Orvex::Core::ApiValidationException& e) {
      return "refused " + e.errorCode().value_or("");
    } catch (...) {
      return "other";
    }
    return "?";
  }

  // "METHOD path[?query] body" of every request since the last ClearRecord, token grants apart.
  Strings Calls() const {
    Strings lines;
    for (const auto& r : server.Requests())
      if (r.path != "api/token")
        lines.push_back(r.method + " " + r.path + (r.query.empty() ? "" : "?" + r.query) + (r.body.empty() ? "" : " " + r.body));
    return lines;
  }
  // Answers the next request of (method, path) once; later ones reach the stand-in's own route.
  void Answer(const std::string& method, const std::string& path, std::string body, int status = 200) {
    server.Script(method, path, ScriptedAnswer{.status = status, .body = std::move(body), .times = 1});
  }

  MarketPlayerList CachedListings() { return cache->Get<MarketPlayerList>(MarketPlayerCachedDataSource::GetCacheKey()); }
  Players::SharedUserPlayerList CachedCards() {
    return cache->Get<Players::SharedUserPlayerList>(Players::UserPlayerCachedDataSource::GetCacheKey());
  }
  void CacheListings(std::vector<MarketPlayerPtr> listings, std::chrono::microseconds lifetime = std::chrono::hours(1)) {
    cache->AddOrUpdate(MarketPlayerCachedDataSource::GetCacheKey(), std::make_shared<std::vector<MarketPlayerPtr>>(std::move(listings)),
                       lifetime);
  }
  void CacheCards(Players::UserPlayerList cards, std::chrono::microseconds lifetime = std::chrono::hours(1)) {
    cache->AddOrUpdate(Players::UserPlayerCachedDataSource::GetCacheKey(), std::make_shared<Players::UserPlayerList>(std::move(cards)),
                       lifetime);
  }

  // The device clock the cache's lifetimes run on, held still from the start of the test.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count(),
      Engine::DateTimeKind::Utc)};
  Engine::Testing::EngineHarness engine;
  Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::shared_ptr<Orvex::Core::ApiClient> client;
  std::shared_ptr<Orvex::Core::InMemoryCache> cache = std::make_shared<Orvex::Core::InMemoryCache>();
  std::shared_ptr<MarketPlayerDataSource> players;
  std::shared_ptr<MarketPlayerResultDataSource> results;
  std::shared_ptr<MarketStatisticsDataSource> statistics;
  std::shared_ptr<MarketPlayerCachedDataSource> cachedPlayers;
  std::shared_ptr<MarketPlayerResultCachedDataSource> cachedResults;
  std::shared_ptr<MarketStatisticsCachedDataSource> cachedStatistics;
};

}  // namespace VNT::Market::Testing
