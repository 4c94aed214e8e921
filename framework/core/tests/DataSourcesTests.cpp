/*
 * Runs a cached data source against a local scripted server and checks when a read reaches that
 * server and when the cache answers instead. A read goes from the cached source through
 * GetOrAddFromCacheAsync to the API source and on to the server, and comes back as a shared
 * pointer. The fixture and the data source share one InMemoryCache, so a test can plant an entry
 * or look at one directly. Entry lifetimes follow the fixture's device clock, which the tests move
 * forward by hand.
 */
#include <gtest/gtest.h>

#include "engine/json/Adapter.h"
#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/api/TokenDataSource.h"
#include "tools/standin/StandInServer.h"

using namespace Orvex::Core;
using namespace std::chrono_literals;
using Engine::Task;

namespace Orvex::Core::DataSourceFixtures {

struct Franchise {
  std::int64_t id = 0;
  std::string name;
  bool operator==(const Franchise& other) const { return id == other.id; }  // a content record: by id
};
using FranchisePtr = std::shared_ptr<Franchise>;

class IFranchiseDataSource {
 public:
  virtual ~IFranchiseDataSource() = default;
  virtual Task<FranchisePtr> GetFranchiseAsync() = 0;
};

class FranchiseApiDataSource : public BaseApiDataSource, public IFranchiseDataSource {
 public:
  using BaseApiDataSource::BaseApiDataSource;
  Task<FranchisePtr> GetFranchiseAsync() override { return _apiClient->GetAsync<FranchisePtr>("api/v1/franchise"); }
};

class FranchiseCachedDataSource : public BaseCachedDataSource<IFranchiseDataSource>, public IFranchiseDataSource {
 public:
  using BaseCachedDataSource::BaseCachedDataSource;
  Task<FranchisePtr> GetFranchiseAsync() override {
    // Copied to a local so that the lambda captures the inner component itself; naming the member
    // inside the lambda would capture this instead.
    auto inner = _innerComponent;
    return GetOrAddFromCacheAsync<FranchisePtr>("Franchise/current", [inner] { return inner->GetFranchiseAsync(); }, 1h);
  }
};

}  // namespace Orvex::Core::DataSourceFixtures

template <>
struct Engine::Json::Adapter<Orvex::Core::DataSourceFixtures::Franchise> {
  static void Read(ObjectReader& o, Orvex::Core::DataSourceFixtures::Franchise& out) {
    o.Read("id", out.id);
    o.Read("name", out.name);
  }
};

using namespace Orvex::Core::DataSourceFixtures;

namespace {
// The members are destroyed in reverse order: the data source goes first and the engine last,
// after the server and the clock that were built on top of it.
class DataSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The server has to be started first, because BaseUrl is read for the client right after it.
    server.Start();
    auto api = ApiClient::Create("c", "s", server.BaseUrl(), 1,
                                 std::make_shared<TokenDataSource>(std::make_shared<PlayerPrefWrapper>()),
                                 std::make_shared<ApiRequestFactory>(), std::make_shared<MessageBus>(), "u");
    cached = std::make_shared<FranchiseCachedDataSource>(std::make_shared<FranchiseApiDataSource>(api), cache);
  }
  // Pumps the engine until the task completes, then takes its result. A null pointer is a valid
  // result here, as after a 404, so callers that expect a value dereference it themselves.
  FranchisePtr Read() {
    auto task = cached->GetFranchiseAsync();
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); }));
    return task.Result();
  }
  // Builds a fresh object each time, so a match between two calls with the same id comes from
  // comparing ids, not pointers.
  static FranchisePtr F(std::int64_t id, std::string name = "") { return std::make_shared<Franchise>(Franchise{id, std::move(name)}); }

  Engine::Testing::EngineHarness engine;
  // A fixed start makes the expiry checks independent of the real time of day.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromCivil(Engine::DateTimeKind::Utc, 2026, 1, 5, 12)};
  VNT::Tools::StandInServer server{{"c", "s"}};
  std::shared_ptr<InMemoryCache> cache = std::make_shared<InMemoryCache>();
  std::shared_ptr<FranchiseCachedDataSource> cached;
};
}  // namespace

TEST_F(DataSourceTest, ReadThroughAsksTheServerOncePerLifetime) {
  server.Script("GET", "api/v1/franchise", {200, {}, R"({"id": 7, "name": "Hawks"})"});
  auto first = Read();
  auto second = Read();
  EXPECT_EQ(first->name, "Hawks");
  EXPECT_EQ(first, second);  // the very object the cache holds
  EXPECT_EQ(server.RequestsTo("api/v1/franchise").size(), 1u);
  // No read has happened since the entry was stored with its lifetime of 1h, so 3600 seconds lands
  // on the expiry itself. The next read must produce request number 2.
  clock.AdvanceSeconds(3600);  // exactly at the expiry: dead
  Read();
  EXPECT_EQ(server.RequestsTo("api/v1/franchise").size(), 2u);
}

TEST_F(DataSourceTest, FailedOrEmptyMissesAreNotStored) {
  // The replies are met in the order they are scripted: 500 for the first read, 404 for the
  // second, 200 for the third. Had either of the first two been cached, the request count at the
  // end would be below 3.
  server.Script("GET", "api/v1/franchise", {500, {}, "", "", {}, false, 1});
  server.Script("GET", "api/v1/franchise", {404, {}, "", "", {}, false, 1});
  server.Script("GET", "api/v1/franchise", {200, {}, R"({"id": 1})"});
  // Pumped by hand and not through Read, because the call to Result has to sit inside
  // EXPECT_THROW.
  auto failing = cached->GetFranchiseAsync();
  engine.PumpUntil([&] { return failing.IsCompleted(); });
  EXPECT_THROW(failing.Result(), ApiValidationException);
  EXPECT_EQ(Read(), nullptr);  // 404: no value, nothing stored
  EXPECT_EQ(Read()->id, 1);
  EXPECT_EQ(server.RequestsTo("api/v1/franchise").size(), 3u);
}

TEST_F(DataSourceTest, CollectionsReplaceEqualItemsInPlaceAndAppendTheRest) {
  // A null update on a missing key still creates an entry, holding an empty list.
  auto list = cached->AddOrUpdateCollectionInCache<FranchisePtr>("Franchises", nullptr, 1h);
  EXPECT_TRUE(list->empty());
  std::vector<FranchisePtr> three{F(1, "a"), F(2, "b"), F(3, "c")};
  cached->AddOrUpdateCollectionInCache("Franchises", &three, 1h);
  std::vector<FranchisePtr> update{F(3, "c2"), F(4, "d")};
  // Id 3 matches the item at index 2 and replaces it there, while id 4 matches nothing and goes to
  // the end: 3 items become 4.
  list = cached->AddOrUpdateCollectionInCache("Franchises", &update, 1h);
  ASSERT_EQ(list->size(), 4u);
  EXPECT_EQ((*list)[2]->name, "c2");
  EXPECT_EQ((*list)[3]->id, 4);

  // In-place updates ignore unknown items and keep the lifetime.
  clock.AdvanceSeconds(1800);
  std::vector<FranchisePtr> changes{F(1, "a2"), F(9, "z")};
  // The change is read back through the list obtained earlier, which shows that the cached vector
  // itself was edited. Id 9 has no match and is dropped, so the size stays 4.
  EXPECT_NE(cached->UpdateCollectionInCache("Franchises", changes), nullptr);
  EXPECT_EQ((*list)[0]->name, "a2");
  EXPECT_EQ(list->size(), 4u);
  // Updating a missing key returns null and must not create the entry as a side effect.
  EXPECT_EQ(cached->UpdateCollectionInCache("Missing", changes), nullptr);
  EXPECT_EQ(cache->Get<BaseCachedDataSource<IFranchiseDataSource>::List<FranchisePtr>>("Missing"), nullptr);
  // Two steps of 1800 seconds make up the full hour since the last AddOrUpdateCollectionInCache.
  // If the in-place update had renewed the lifetime, the entry would still have 1800 seconds left.
  clock.AdvanceSeconds(1800);
  EXPECT_EQ(cache->Get<BaseCachedDataSource<IFranchiseDataSource>::List<FranchisePtr>>("Franchises"), nullptr);
}

TEST_F(DataSourceTest, RemovalsChangeTheCachedListOrReplaceIt) {
  // Two equal items can only come from outside the collection operations.
  auto held = std::make_shared<std::vector<FranchisePtr>>(std::vector<FranchisePtr>{F(1, "first"), F(2), F(1, "second"), F(3)});
  // The test keeps its own pointer to the cached vector, so it can tell an edit in place from a
  // replaced list.
  cache->AddOrUpdate("L", held, 1h);
  cached->RemoveFromCollectionInCache<FranchisePtr>("L", F(2));
  EXPECT_EQ(held->size(), 3u);  // changed in place
  // The predicate holds only for the second id-1 item; the first equal item goes.
  cached->RemoveFromCollectionInCache<FranchisePtr>(
      "L", std::function<bool(const FranchisePtr&)>([](const FranchisePtr& f) { return f->name == "second"; }));
  ASSERT_EQ(held->size(), 2u);
  EXPECT_EQ((*held)[0]->name, "second");
  // Removing a batch takes another path than removing one item: the held vector keeps its 2 items,
  // and the cache now has a different list with 1.
  cached->RemoveFromCollectionInCache<FranchisePtr>("L", std::vector<FranchisePtr>{F(3)});
  EXPECT_EQ(held->size(), 2u);  // a new list was stored
  EXPECT_EQ(cache->Get<BaseCachedDataSource<IFranchiseDataSource>::List<FranchisePtr>>("L")->size(), 1u);
  cached->RemoveFromCollectionInCache<FranchisePtr>("Nothing", F(1));
  EXPECT_EQ(cache->Get<BaseCachedDataSource<IFranchiseDataSource>::List<FranchisePtr>>("Nothing"), nullptr);
}

// The stored values 0, false and the empty string equal their types' defaults. A lookup that took
// a default value for a miss would run the fetch lambdas and raise the counter.
TEST_F(DataSourceTest, ALiveEntryHoldingAValueTypesDefaultIsAHit) {
  int misses = 0;
  cache->AddOrUpdate("Count", std::int32_t{0}, 1h);
  cache->AddOrUpdate("Flag", false, 1h);
  cache->AddOrUpdate("Name", std::string(), 1h);
  auto count = cached->GetOrAddFromCacheAsync<std::int32_t>("Count", [&] {
    ++misses;
    return Task<std::int32_t>::FromResult(5);
  }, 1h);
  auto flag = cached->GetOrAddFromCacheAsync<bool>("Flag", [&] {
    ++misses;
    return Task<bool>::FromResult(true);
  }, 1h);
  auto name = cached->GetOrAddFromCacheAsync<std::string>("Name", [&] {
    ++misses;
    return Task<std::string>::FromResult(std::string("fetched"));
  }, 1h);
  EXPECT_EQ(count.Result(), 0);
  EXPECT_FALSE(flag.Result());
  EXPECT_EQ(name.Result(), "");
  EXPECT_EQ(misses, 0);
  EXPECT_EQ(cache->Get<std::int32_t>("Count"), 0);  // not overwritten by a fetch

  // A key without a live entry is a miss, also for value types.
  clock.AdvanceSeconds(3600);
  // The entry has expired by now, so the fetch runs once and its 5 replaces the old 0 as the
  // answer.
  auto refetched = cached->GetOrAddFromCacheAsync<std::int32_t>("Count", [&] {
    ++misses;
    return Task<std::int32_t>::FromResult(5);
  }, 1h);
  EXPECT_EQ(refetched.Result(), 5);
  EXPECT_EQ(misses, 1);
}
