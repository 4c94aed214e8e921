/*
 * Runs the game's content actions against a scripted server and also decodes single records
 * directly. Actions resolved from the container fetch a list once, keep it in the cache and answer
 * later calls from it, so a test that wants a new answer changes the server and then deletes the
 * cache entry. Started and ended events travel over the message bus and cause the active ids to be
 * fetched again. Request counts tell a real fetch from a cached answer.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/json/JsonException.h"
#include "framework/actions/ScriptableEventListener.h"
#include "framework/content/coinstacks/CoinStackActions.h"
#include "framework/content/coinstacks/OrvexCoinStacksDependencyRegistrator.h"
#include "framework/content/tests/ContentTestSupport.h"
#include "framework/core/bus/MessageBus.h"
#include "game/content/GameContentActions.h"
#include "game/content/VNTContentRegistrators.h"

namespace Orvex::Content::Testing {
namespace {

EventStartedMessage EventStartedMessageOf(std::int64_t id) {
  EventStartedMessage message;
  message.eventId = id;
  return message;
}
EventEndedMessage EventEndedMessageOf(std::int64_t id) {
  EventEndedMessage message;
  message.eventId = id;
  return message;
}

// Builds on the server and cache of ContentServerTest and adds the game's own registrations, so
// tests resolve their actions through the shared container.
class GameContentTest : public ContentServerTest {
 protected:
  void SetUp() override {
    ContentServerTest::SetUp();
    auto& container = RegisterContent();
    // The event test publishes on this same default bus; handlers listening on another instance
    // would not receive its messages.
    container.RegisterSingleton<Core::IMessageBus>(Core::MessageBus::Default());
    container.RegisterSingleton<Actions::IScriptableEventListenerRegistry>(std::make_shared<Actions::ScriptableEventListenerRegistry>());
    VNTContentDependencyRegistrator().Register(container);
    OrvexCoinStacksDependencyRegistrator().Register(container);
    VNTContentScriptableActionHandlerRegistrator().RegisterHandlers(container);
  }
  template <class T>
  std::shared_ptr<T> Get() {
    return Core::DependencyContainer::Instance().Resolve<T>();
  }
  void Serve(const std::string& path, const std::string& json) {
    // The JSON is captured by value because the route answers after Serve has returned.
    server.Route("GET", path, [json](const VNT::Tools::RecordedRequest&) { return VNT::Tools::ScriptedAnswer{.body = json}; });
  }
};

// A null list gives an empty result and a null record gives -1, so a missing entry shows up as a
// failed comparison rather than a crash.
template <class TList>
std::vector<std::int64_t> Ids(const TList& list) {
  std::vector<std::int64_t> ids;
  if (list)
    for (const auto& record : *list) ids.push_back(record ? record->id : -1);
  return ids;
}

TEST_F(GameContentTest, EveryKindIsFetchedOnceUnderTheContentVersionAndKeptUnderItsClassName) {
  auto events = Await(Get<IBaseEventGetAllAction>()->ProcessAsync()).Result();
  auto trainings = Await(Get<IBasePlayerTrainingGetAllAction>()->ProcessAsync()).Result();
  auto prices = Await(Get<IBaseQuickSellPriceGetAllAction>()->ProcessAsync()).Result();
  auto tiers = Await(Get<IBaseTierGetAllAction>()->ProcessAsync()).Result();
  auto stacks = Await(Get<IBaseTierPointStackDataSource>()->GetAllAsync()).Result();
  auto coinStacks = Await(Get<ICoinStackGetAllAction>()->ProcessAsync()).Result();
  // Asks for the events a second time, along with the schedules. The check below for a single
  // request per path shows that this second read came from the cache.
  auto both = Await(Get<IBaseEventWithScheduleGetAllAction>()->ProcessAsync()).Result();

  EXPECT_EQ(Ids(events), (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(Ids(trainings), (std::vector<std::int64_t>{1, 2, 3}));
  // The six older rows, then one per rating 55 to 99 in each of the nine rarities of the cards.
  std::vector<std::int64_t> priceIds(6 + 45 * 9);
  // Six plus 405 makes 411 consecutive ids starting at 1, expected in exactly this order.
  std::iota(priceIds.begin(), priceIds.end(), 1);
  EXPECT_EQ(Ids(prices), priceIds);
  EXPECT_EQ(Ids(tiers), (std::vector<std::int64_t>{105, 104, 103, 102, 101}));
  EXPECT_EQ(tiers->back()->maxPoints, 2147483647);
  EXPECT_EQ(Ids(stacks), (std::vector<std::int64_t>{1, 2, 3, 4}));
  EXPECT_EQ(Ids(coinStacks), (std::vector<std::int64_t>{5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(both.events, events);  // the cached list itself
  EXPECT_EQ(Ids(both.schedules), (std::vector<std::int64_t>{1, 2}));

  const struct {
    const char* path;
    bool cached;
  } kinds[] = {
      {"api/v1/content/events", cache->TryGet<BaseEventList>("BaseEvent").has_value()},
      {"api/v1/content/events/schedules", cache->TryGet<BaseEventScheduleList>("BaseEventSchedule").has_value()},
      {"api/v1/content/playertrainings", cache->TryGet<BasePlayerTrainingList>("BasePlayerTraining").has_value()},
      {"api/v1/content/sellprices", cache->TryGet<BaseQuickSellPriceList>("BaseQuickSellPrice").has_value()},
      {"api/v1/content/tiers", cache->TryGet<BaseTierList>("BaseTier").has_value()},
      {"api/v2/content/tiers/tierpointstacks", cache->TryGet<BaseTierPointStackList>("BaseTierPointStack").has_value()},
      {"api/v1/content/coinstacks", cache->TryGet<CoinStackList>("CoinStack").has_value()},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.path);
    auto requests = server.RequestsTo(kind.path);
    // Stops here on a mismatch, since the next line reads the first request.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].query, "version=2026.12.4");
    EXPECT_TRUE(kind.cached);
  }
  // Copies for the two kinds read as new arrays; the cached lists for the rest.
  EXPECT_NE(prices, cache->Get<BaseQuickSellPriceList>("BaseQuickSellPrice"));
  EXPECT_NE(tiers, cache->Get<BaseTierList>("BaseTier"));
  EXPECT_EQ(events, cache->Get<BaseEventList>("BaseEvent"));
}

TEST_F(GameContentTest, QuickSellLookupPicksTheBestRowTheRatingReaches) {
  // Ids 1 and 2 share the rating 75, and id 1, listed first, is the one expected in spite of the
  // larger amount in id 2. Id 2 writes its type as 3, which reads the same as Player.
  Serve("api/v1/content/sellprices", R"([
      {"id": 10, "entityType": "Player", "rating": 60, "currencyId": 1, "amount": 100, "rarity": "Normal"},
      {"id": 1, "entityType": "Player", "rating": 75, "currencyId": 1, "amount": 300, "rarity": "Normal"},
      {"id": 2, "entityType": 3, "rating": 75, "currencyId": 1, "amount": 350, "rarity": 1},
      {"id": 11, "entityType": "Player", "rating": 90, "currencyId": 1, "amount": 900, "rarity": "Normal"},
      {"id": 12, "entityType": "Player", "rating": 50, "currencyId": 1, "amount": 200, "rarity": "Rookie"},
      {"id": 13, "entityType": "Item", "rating": 0, "currencyId": 1, "amount": 5, "rarity": "Normal"}])");
  // The row wanted has the same type and rarity and the highest rating not above the one asked
  // for. At 89 that is the row for 75, since 90 is out of reach; 120 takes the row for 90; 59
  // falls below the lowest Normal row at 60 and gives none. Rookie starts at 50, and Legend has no
  // row at all.
  const struct {
    Rarity rarity;
    std::int32_t rating;
    std::int64_t expected;  // 0: none
  } cases[] = {
      {Rarity::Normal, 75, 1},  {Rarity::Normal, 89, 1},  {Rarity::Normal, 120, 11}, {Rarity::Normal, 59, 0},
      {Rarity::Normal, 60, 10}, {Rarity::Rookie, 40, 0},  {Rarity::Rookie, 50, 12},  {Rarity::Legend, 99, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.rarity)) + " at " + std::to_string(c.rating));
    BaseQuickSellPriceQuery query{VNTEntityType::Player, c.rarity, c.rating};
    BaseQuickSellPricePtr price = Await(Get<IBaseQuickSellPriceGetAction>()->ProcessAsync(query)).Result();
    EXPECT_EQ(price ? price->id : 0, c.expected);
  }
  // The direct lookup over the list gives the same answer; another type never matches a Player.
  auto all = Await(Get<IBaseQuickSellPriceGetAllAction>()->ProcessAsync()).Result();
  EXPECT_EQ(BaseQuickSellPriceCollection::GetByTypeRarityAndRating(*all, VNTEntityType::Player, Rarity::Normal, 80)->id, 1);
  // The Item row starts at rating 0, so 80 reaches it; no row has type Pack, hence the null below.
  EXPECT_EQ(BaseQuickSellPriceCollection::GetByTypeRarityAndRating(*all, VNTEntityType::Item, Rarity::Normal, 80)->id, 13);
  EXPECT_EQ(BaseQuickSellPriceCollection::GetByTypeRarityAndRating(*all, VNTEntityType::Pack, Rarity::Normal, 80), nullptr);
  // Eight lookups and one read of the whole list cost a single request.
  EXPECT_EQ(RequestCount("api/v1/content/sellprices"), 1u);
}

// Both fields accept a member's name or its number and give the same value. Null is accepted too
// and reads as Unknown for the type and 0 for the rarity.
TEST(GameContentDecode, EntityTypeAndRarityReadFromANumberOrAName) {
  const struct {
    const char* entityType;
    const char* rarity;
    VNTEntityType expectedType;
    std::int32_t expectedRarity;
  } cases[] = {
      {"\"Player\"", "\"Rookie\"", VNTEntityType::Player, 27},
      {"3", "27", VNTEntityType::Player, 27},
      {"\"player\"", "\"rookie\"", VNTEntityType::Player, 27},  // names ignore ASCII case
      {"\"Collectible\"", "\"Anime\"", VNTEntityType::Collectible, 44},
      {"16", "44", VNTEntityType::Collectible, 44},
      {"\"CoinStack\"", "\"Rarity52\"", VNTEntityType::CoinStack, 52},
      {"14", "99", static_cast<VNTEntityType>(14), 99},  // numbers without a member are kept
      {"null", "null", VNTEntityType::Unknown, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.entityType) + " / " + c.rarity);
    auto price = Engine::Json::Decode<BaseQuickSellPrice>(std::string(R"({"id": 4, "entityType": )") + c.entityType +
                                                         R"(, "rating": 70, "rarity": )" + c.rarity + "}");
    EXPECT_EQ(price.entityType, c.expectedType);
    EXPECT_EQ(static_cast<std::int32_t>(price.rarity), c.expectedRarity);
    EXPECT_EQ(price.rating, 70);
  }
  // The JSON may carry the bare number, so renumbering a member would change what a received 44 or
  // 52 means.
  EXPECT_EQ(static_cast<int>(Rarity::Anime), 44);
  EXPECT_EQ(static_cast<int>(Rarity::Rarity52), 52);

  // An unknown name is an error although an unknown number is not. A fraction, a boolean and an
  // object are refused as well, and so is 1099511627776, which is 2 to the power of 40 and does
  // not fit in 32 bits.
  const char* refused[] = {R"({"rarity": "Shiny"})", R"({"entityType": "Players"})", R"({"rarity": 2.5})",
                           R"({"rarity": true})",    R"({"entityType": 1099511627776})", R"({"rarity": ""})",
                           R"({"rarity": {}})"};
  for (const char* json : refused) {
    SCOPED_TRACE(json);
    EXPECT_THROW(Engine::Json::Decode<BaseQuickSellPrice>(json), Engine::Json::JsonException);
  }
}

// Records a and b match although their levels differ and b leaves out both point bounds. Equal
// records must also hash alike, or an unordered container could hold the same id twice. The last
// check keeps currency and size but changes the id, and the records differ.
TEST(GameContentDecode, RecordsOfAKindAreEqualByIdAlone) {
  auto a = Engine::Json::Decode<BaseTier>(R"({"id": 3, "level": 2, "minPoints": 150, "maxPoints": 400})");
  auto b = Engine::Json::Decode<BaseTier>(R"({"id": 3, "level": 1})");
  auto c = Engine::Json::Decode<CoinStack>(R"({"id": 7, "currencyId": 3, "stackSize": 500, "tags": ["x"]})");
  auto d = Engine::Json::Decode<CoinStack>(R"({"id": 7, "currencyId": 1, "stackSize": 9})");
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::hash<BaseTier>{}(a), std::hash<BaseTier>{}(b));
  EXPECT_EQ(c, d);
  EXPECT_EQ(c.tags, (TagList{"x"}));
  EXPECT_FALSE(c == Engine::Json::Decode<CoinStack>(R"({"id": 8, "currencyId": 3, "stackSize": 500})"));
}

TEST_F(GameContentTest, TrainingsFollowTheSegmentation) {
  // The active ids act as a filter on the trainings. An empty list, or an answer that names only
  // another kind, filters nothing and leaves all three.
  const struct {
    const char* activeIds;
    std::vector<std::int64_t> expected;
  } cases[] = {
      {R"({"activeIds": {"playertrainings": [3]}})", {3}},
      {R"({"activeIds": {"playertrainings": [3, 1, 77]}})", {1, 3}},  // content order; unknown ids ignored
      {R"({"activeIds": {"playertrainings": []}})", {1, 2, 3}},
      {R"({"activeIds": {"rewards": [10]}})", {1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.activeIds);
    server.SetActiveContentIds("coach", std::string(c.activeIds));
    // The segmentation is cached as well; without this the next read would still use the ids of
    // the previous row.
    cache->Delete("SegmentationResult");
    EXPECT_EQ(Ids(Await(Get<IBasePlayerTrainingGetAllAction>()->ProcessAsync()).Result()), c.expected);
  }
  // The filter works on the cached catalogue, so four different segmentations need only one fetch
  // of the trainings.
  EXPECT_EQ(RequestCount("api/v1/content/playertrainings"), 1u);
}

TEST_F(GameContentTest, AStartedOrEndedEventRefreshesTheSegmentationWithoutBeingAwaited) {
  Core::MessageBus::Default()->Publish(EventStartedMessageOf(1));
  // Publishing gives nothing to await, so frames are pumped until the request shows up. A failure
  // stops the test, because the later counts build on this one.
  ASSERT_TRUE(engine.PumpUntil([&] { return RequestCount("api/v1/contentids/active") == 1; }));
  Core::MessageBus::Default()->Publish(EventEndedMessageOf(99));  // the id plays no part
  ASSERT_TRUE(engine.PumpUntil([&] { return RequestCount("api/v1/contentids/active") == 2; }));
  // Gives a surplus request time to appear before the count is checked again.
  engine.RunFrames(3, 0.02f);
  EXPECT_EQ(RequestCount("api/v1/contentids/active"), 2u);

  // A failing refresh ends that refresh alone.
  server.Script("GET", "api/v1/contentids/active", {.status = 500, .times = 1});
  // The scripted 500 answers one request, the third. Waiting for it before the next publish ties
  // the failure to this refresh; a fourth request then shows that the handler still listens.
  Core::MessageBus::Default()->Publish(EventStartedMessageOf(2));
  ASSERT_TRUE(engine.PumpUntil([&] { return RequestCount("api/v1/contentids/active") == 3; }));
  Core::MessageBus::Default()->Publish(EventEndedMessageOf(2));
  EXPECT_TRUE(engine.PumpUntil([&] { return RequestCount("api/v1/contentids/active") == 4; }));
}

TEST_F(GameContentTest, ACoinStackIsFoundByIdInTheCatalogue) {
  // The answer is picked out of the whole list: 7 is found, while 70 is not in it and gives null
  // rather than an error. One request serves both.
  CoinStackPtr stack = Await(Get<ICoinStackGetAction>()->ProcessAsync(7)).Result();
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(stack->currencyId, 3);
  EXPECT_EQ(stack->stackSize, 500);
  EXPECT_EQ(Await(Get<ICoinStackGetAction>()->ProcessAsync(70)).Result(), nullptr);
  EXPECT_EQ(RequestCount("api/v1/content/coinstacks"), 1u);

  server.Route("GET", "api/v1/content/coinstacks", [](const VNT::Tools::RecordedRequest&) {
    return VNT::Tools::ScriptedAnswer{.status = 404};
  });
  // With the list still cached, stack 7 would be found again and the 404 never reached.
  cache->Delete("CoinStack");
  EXPECT_EQ(Await(Get<ICoinStackGetAction>()->ProcessAsync(7)).Result(), nullptr);  // no list: none
}

}  // namespace
}  // namespace Orvex::Content::Testing
