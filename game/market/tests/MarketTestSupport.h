#pragma once
// What the market tests share: the stand-in with its data set and the ready player signed in, the
// shared cache on a test clock, the three API sources and their cached sources over that cache, and
// small makers of listings and owned cards.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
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
#include "framework/actions/ScriptableEventListener.h"
#include "framework/content/core/OrvexContentCoreDependencyRegistrator.h"
#include "framework/content/segmentation/OrvexSegmentationDependencyRegistrator.h"
#include "framework/content/settings/OrvexSettingsDependencyRegistrator.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/bootstrap/OrvexEconomyRegistrators.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/logic/EconomyMessages.h"
#include "game/market/bootstrap/VNTMarketPresentationRegistrators.h"
#include "game/market/bootstrap/VNTMarketRegistrators.h"
#include "game/market/data/MarketCachedDataSources.h"
#include "game/market/logic/MarketActions.h"
#include "game/market/logic/MarketMessages.h"
#include "game/players/bootstrap/VNTPlayersPresentationRegistrators.h"
#include "game/players/bootstrap/VNTPlayersRegistrators.h"
#include "game/players/data/PlayerDataSources.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/training/bootstrap/VNTPlayerTrainingRegistrators.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Market::Testing {

using Strings = std::vector<std::string>;
using Ids = std::vector<std::int64_t>;
using Players::UserPlayer;
using Location = Players::UserPlayer::Location;
using Tools::ScriptedAnswer;

// Fields not named here keep the defaults of UserPlayer. The franchise 42 is the number
// ListingJson writes as well, so a card made here and one parsed from such an answer belong to one
// franchise.
inline Players::UserPlayerPtr Card(std::int64_t id, Location location = Location::Collection, std::int64_t franchiseId = 42) {
  auto card = std::make_shared<UserPlayer>();
  card->id = id;
  card->franchiseId = franchiseId;
  card->location = location;
  return card;
}
// The price is left unset; a test that sums prices sets it on the returned listing. The expiration
// is in seconds, so an active listing takes something like now + 3600.
inline MarketPlayerPtr Listing(std::int64_t id, Players::UserPlayerPtr player, std::int64_t expiration = 0) {
  auto listing = std::make_shared<MarketPlayer>();
  listing->id = id;
  listing->player = std::move(player);
  listing->expirationTimestamp = expiration;
  return listing;
}
// `{"id":…,"player":{"id":…,"franchiseId":42,"location":…},"price":…}` as the server writes a listing.
inline nlohmann::json ListingJson(std::int64_t id, std::int64_t playerId, int location, std::int64_t price = 1000) {
  // nlohmann reads a brace list made up of pairs that start with a string as an object, which is
  // why the nested player becomes an object and not an array.
  return {{"id", id}, {"player", {{"id", playerId}, {"franchiseId", 42}, {"location", location}}}, {"price", price}};
}
// A null list gives the same empty result as an empty one. A null entry becomes -1 and keeps its
// place: entries 4, null, 6 read {4, -1, 6}.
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

  // The prepared account the test signs in as.
  virtual std::string AccountName() const { return "ready-player"; }

  // The account name comes from a virtual method, which works here because SetUp runs after the
  // whole derived object is built; a call from the base constructor would not reach an override.
  void SetUp() override {
    server.AddAccount(AccountName(), "pw");
    server.Start();
    client = SignedIn(AccountName(), "pw");
    // The three plain sources share one client, and each cached source wraps its plain one over
    // the one cache. A test can thus call a plain source to compare with what the cached side
    // shows.
    players = std::make_shared<MarketPlayerDataSource>(client);
    results = std::make_shared<MarketPlayerResultDataSource>(client);
    statistics = std::make_shared<MarketStatisticsDataSource>(client);
    cachedPlayers = std::make_shared<MarketPlayerCachedDataSource>(players, cache);
    cachedResults = std::make_shared<MarketPlayerResultCachedDataSource>(results, cache);
    cachedStatistics = std::make_shared<MarketStatisticsCachedDataSource>(statistics, cache);
    // Drops the requests of the sign-in, which would otherwise stand at the head of Calls.
    server.ClearRecord();
  }

  std::shared_ptr<Orvex::Core::ApiClient> SignedIn(const std::string& name, const std::string& password) {
    return Account::Testing::SignInAtStandIn(engine, server.BaseUrl(), name, password);
  }

  template <class T>
  Engine::Task<T> Await(Engine::Task<T> task) {
    // Waiting means running the engine until the task is done. The check is not fatal and says
    // nothing about success; Result and Outcome judge how the task ended.
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); })) << "the task never completed";
    return task;
  }
  template <class T>
  T Result(Engine::Task<T> task) {
    auto done = Await(std::move(task));
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    // A failed task marks the test as failed and still yields a default T, so the caller goes on
    // with an empty value. T therefore has to be default constructible.
    return done.IsCompletedSuccessfully() ? done.Result() : T{};
  }
  // How `task` ended: "ok", "not found", "refused <code>" or "other".
  template <class T>
  std::string Outcome(Engine::Task<T> task) {
    auto done = Await(std::move(task));
    if (done.IsCompletedSuccessfully()) return "ok";
    // Reading the result of a failed task throws its stored exception, and the type caught picks
    // the word. A refusal without an error code ends in a blank after "refused".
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
    // The query and the body are added just when they are not empty, so a plain read is "GET
    // api/v3/market/franchise/players" with nothing behind it. Paths have no leading slash.
    for (const auto& r : server.Requests())
      if (r.path != "api/token")
        lines.push_back(r.method + " " + r.path + (r.query.empty() ? "" : "?" + r.query) + (r.body.empty() ? "" : " " + r.body));
    return lines;
  }
  // The same, of the market's requests only.
  Strings MarketCalls() const {
    Strings lines;
    // The blank before "api" ties the match to the gap after the method. Market routes exist under
    // three version prefixes, so a fourth version would have to be added here to be seen.
    for (const auto& line : Calls())
      if (line.find(" api/v1/market/") != std::string::npos || line.find(" api/v2/market/") != std::string::npos ||
          line.find(" api/v3/market/") != std::string::npos)
        lines.push_back(line);
    return lines;
  }
  // Answers the next request of (method, path) once; later ones reach the stand-in's own route.
  void Answer(const std::string& method, const std::string& path, std::string body, int status = 200) {
    server.Script(method, path, ScriptedAnswer{.status = status, .body = std::move(body), .times = 1});
  }

  // Reads under the key of the cached source itself, so the test looks at the very entry the
  // market code shares.
  MarketPlayerList CachedListings() { return cache->Get<MarketPlayerList>(MarketPlayerCachedDataSource::GetCacheKey()); }
  Players::SharedUserPlayerList CachedCards() {
    return cache->Get<Players::SharedUserPlayerList>(Players::UserPlayerCachedDataSource::GetCacheKey());
  }
  // The hour runs on the test clock, which stands still, so the entry stays valid however long the
  // test really takes. A test of expiry passes a shorter lifetime or moves the clock.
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
  // Members are built in the order written and released in reverse. The clock above is in place
  // before the engine and the cache exist, and the sources and the client are released before the
  // server and the engine.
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

// Writes each heard message of the listed types as one line into a shared log.
template <class TMessage>
class LogLine : public Orvex::Core::ISubscriber<TMessage> {
 public:
  // The log is borrowed, not owned, so it has to outlive this subscriber. MarketActionTest
  // declares its log before the subscribers list for that reason of lifetime.
  LogLine(Strings* log, std::function<std::string(const TMessage&)> line) : _log(log), _line(std::move(line)) {}
  void OnMessage(const TMessage& message) override {
    _log->push_back(_line(message));
    heard.push_back(message);
  }
  std::vector<TMessage> heard;

 private:
  Strings* _log;
  std::function<std::string(const TMessage&)> _line;
};

// Cards 5 and 6 read "[5,6]", a null card reads "none", and an empty list reads "[]", so a message
// without cards is still visible in the log.
inline std::string CardIds(const std::vector<Players::UserPlayerPtr>& cards) {
  std::string text;
  for (const auto& card : cards) text += (text.empty() ? "" : ",") + (card ? std::to_string(card->id) : std::string("none"));
  return "[" + text + "]";
}

// The market as the application wires it, over the stand-in: the content, settings, economy,
// players, training and market registrators into the global container, then the economy's, the
// market's and the training's handler registrators; the market, player and balance messages in one
// log.
class MarketActionTest : public MarketTest {
 protected:
  // The shared services go into the container first, then the registrators that add to it, then
  // the handler registrators, and the listeners last. Lines logged by a test thus come from a
  // fully wired market.
  void SetUp() override {
    MarketTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // These are the fixture's own objects: requests made by a resolved action appear in Calls, and
    // its cache writes appear in CachedListings and CachedCards.
    container.RegisterSingleton<Orvex::Core::IApiClient>(client);
    container.RegisterSingleton<Orvex::Core::ICache>(cache);
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    container.RegisterSingleton<Orvex::Actions::IScriptableEventListenerRegistry>(std::make_shared<Orvex::Actions::ScriptableEventListenerRegistry>());
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(Orvex::Core::Singleton<Orvex::Core::ServerDateTime>::Instance());
    Orvex::Content::OrvexSegmentationDependencyRegistrator().Register(container);
    Orvex::Content::OrvexSettingsDependencyRegistrator().Register(container);
    Orvex::Content::OrvexContentCoreDependencyRegistrator().Register(container);
    Orvex::Economy::OrvexEconomyDependencyRegistrator().Register(container);
    Players::VNTPlayersDependencyRegistrator().Register(container);
    Players::VNTPlayersPresentationDependencyRegistrator().Register(container);
    VNTMarketDependencyRegistrator().Register(container);
    VNTMarketPresentationDependencyRegistrator().Register(container);
    Training::VNTPlayerTrainingDependencyRegistrator().Register(container);
    Orvex::Economy::OrvexEconomyScriptableActionHandlerRegistrator().RegisterHandlers(container);
    VNTMarketScriptableActionHandlerRegistrator().RegisterHandlers(container);
    Training::VNTPlayerTrainingScriptableActionHandlerRegistrator().RegisterHandlers(container);

    Listen<MarketPlayerBoughtMessage>([](const auto& m) { return "bought " + CardIds({m.userPlayer}) + " " + std::to_string(m.price); });
    Listen<MarketPlayerCreatedMessage>(
        [](const auto& m) { return "created " + (m.marketPlayer ? std::to_string(m.marketPlayer->id) : std::string("none")); });
    Listen<MarketPlayerDeletedMessage>([](const auto& m) { return "deleted " + CardIds(m.players); });
    Listen<MarketPlayersRelistedMessage>([](const auto& m) { return "relisted " + std::to_string(IdsOf(m.marketPlayers).size()); });
    Listen<PlayersSoldMessage>([](const auto& m) { return "sold " + CardIds(m.players) + " " + std::to_string(m.amount); });
    // Each card reads id@location<previous location, with the locations as numbers, and a message
    // without cards reads "moved []".
    Listen<Players::UserPlayerLocationChangedMessage>([](const auto& m) {
      std::string text;
      for (const auto& [card, previous] : m.players)
        text += (text.empty() ? "" : ",") + std::to_string(card ? card->id : -1) + "@" + std::to_string(static_cast<int>(card->location)) +
                "<" + std::to_string(static_cast<int>(previous));
      return "moved [" + text + "]";
    });
    // Logs the difference, not the new amount: from 500 to 2400 in currency 1 reads "balance 1
    // 1900", and an unchanged balance reads "balance 1 0".
    Listen<Orvex::Economy::BalanceChangedMessage>(
        [](const auto& m) { return "balance " + std::to_string(m.currencyId()) + " " + std::to_string(m.after->amount - m.before->amount); });
  }
  // The container is one per process. What stays in it would make the next SetUp throw, as the
  // market presentation's registrator refuses an interface that is already registered.
  void TearDown() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  template <class T>
  std::shared_ptr<T> Get() {
    return Orvex::Core::DependencyContainer::Instance().Resolve<T>();
  }
  template <class TMessage>
  void Listen(std::function<std::string(const TMessage&)> line) {
    auto subscriber = std::make_shared<LogLine<TMessage>>(&log, std::move(line));
    Orvex::Core::MessageBus::Default()->Subscribe(subscriber);
    // Keeps the subscriber alive for the test. The list holds shared_ptr<void> because LogLine is
    // a different type per message; the right destructor still runs.
    subscribers.push_back(subscriber);
  }

  // The balances read once, so that later changes are made to the cached ones.
  void LoadBalances() {
    (void)Result(Get<Orvex::Economy::IBalanceGetAllAction>()->ProcessAsync());
    // Takes the balance request out of the record, so a test's own requests start from an empty
    // list.
    server.ClearRecord();
  }
  // Needs the balance list in the cache, so LoadBalances comes first. A currency that is not in
  // the list gives -1.
  std::int64_t CachedAmountOf(std::int64_t currencyId) {
    for (const auto& balance : *cache->Get<Orvex::Economy::BalanceList>("Balance"))
      if (balance->currencyId == currencyId) return balance->amount;
    return -1;
  }
  // Serves the data set's settings with `changes` applied (a value by name; none: the setting left out).
  void ServeSettingsWith(const std::map<std::string, std::optional<std::int64_t>>& changes) {
    nlohmann::ordered_json settings = Result(client->GetAsync<nlohmann::ordered_json>("api/v1/configuration/settings"));
    nlohmann::ordered_json served = nlohmann::ordered_json::array();
    for (auto setting : settings) {
      auto change = changes.find(setting["name"].get<std::string>());
      // A name mapped to no value drops the setting, while a name that is not in the map leaves it
      // as it was. Both cases have to be told apart before the value is read.
      if (change != changes.end() && !change->second) continue;
      if (change != changes.end()) setting["value"] = *change->second;
      served.push_back(setting);
    }
    // The text is built once and copied into the route, so it survives this call and is the same
    // for each request. The cache is not touched here; settings already cached stay as they are.
    server.Route("GET", "api/v1/configuration/settings",
                 [text = served.dump()](const Tools::RecordedRequest&) { return Tools::ScriptedAnswer{.body = text}; });
    server.ClearRecord();
  }

  // One log for all listeners, so the order of lines across message types can be checked too.
  // Tests clear it right before the step they examine.
  Strings log;
  std::vector<std::shared_ptr<void>> subscribers;
};

}  // namespace VNT::Market::Testing
