/*
 * Tests the collectible actions against a scripted server, the real cache entries and a log of the
 * messages sent. Each test runs an action, then checks three things where they matter: which
 * requests went out, what the cache now holds, and which messages were announced. Together they
 * pin down that a cached list changes only after a present answer, and that adding an owned
 * collectible never creates a list.
 */
#include <gtest/gtest.h>

#include "engine/time/DeviceClock.h"
#include "framework/content/collectibles/CollectibleActions.h"
#include "framework/content/tests/InventoryTestSupport.h"

namespace Orvex::Content::Testing {
namespace {

class CollectiblesTest : public InventoryServerTest {
 protected:
  // The base is set up before the listeners are added. They write to the log by different ids:
  // "active:" takes the collectibleId of the active entry, "added:" the id of the owned
  // collectible itself.
  void SetUp() override {
    InventoryServerTest::SetUp();
    Listen<UserCollectibleSetActiveMessage>("active", [](const auto& m) { return std::to_string(m.collectible->collectibleId); });
    Listen<UserCollectibleAddedMessage>("added", [](const auto& m) { return std::to_string(m.collectible->id); });
  }
  // Sets by the id of an owned collectible, such as 501, not by the id of its content, such as 41.
  Engine::Task<UserActiveCollectiblePtr> SetById(std::int64_t id) {
    return Await(Get<IUserActiveCollectibleSetByIdAction>()->ProcessAsync({7, id}));
  }
  UserActiveCollectibleList CachedActive() { return cache->Get<UserActiveCollectibleList>("UserActiveCollectible"); }
};

TEST_F(CollectiblesTest, SettingALogoReplacesTheCachedEntryOfItsTypeAndRenewsTheLifetime) {
  // Lets the test move the time forward, so that cache expiry can be checked without waiting.
  Engine::ScopedDeviceClock clock(Engine::DeviceClock::UtcNow());
  // Differs from the logo in its last value, 9 against 4, so setting a collectible of type 4 must
  // leave this entry alone.
  auto other = std::make_shared<UserActiveCollectible>(UserActiveCollectible{800, 3, 3, 9});
  auto logo = std::make_shared<UserActiveCollectible>(UserActiveCollectible{901, 502, 42, 4});
  // The logo stands first and the lifetime is only 5 seconds, so both a change of order and a
  // renewed lifetime will show.
  cache->AddOrUpdate("UserActiveCollectible", std::make_shared<std::vector<UserActiveCollectiblePtr>>(
                                                   std::vector<UserActiveCollectiblePtr>{logo, other}),
                     std::chrono::seconds(5));

  auto set = SetById(501);

  ASSERT_TRUE(set.IsCompletedSuccessfully());
  auto sent = server.RequestsTo("api/v2/user/activecollectibles");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].method, "POST");
  EXPECT_EQ(nlohmann::json::parse(sent[0].body), nlohmann::json({{"collectibleId", 501}}));
  auto active = CachedActive();
  ASSERT_EQ(active->size(), 2u);
  // The old entry is removed and the new one appended, not swapped in place: [logo, other] becomes
  // [other, new].
  EXPECT_EQ(active->at(0), other);
  EXPECT_EQ(*active->at(1), *set.Result());
  EXPECT_EQ(set.Result()->baseId, 41);
  EXPECT_EQ(log, std::vector<std::string>{"active:501"});
  // The entry lives 365 days anew, not the 5 seconds it had.
  clock.AdvanceSeconds(364 * 86400);
  EXPECT_EQ(CachedActive(), active);
  // Two more days make 366, one past the 365-day lifetime, so the entry is gone.
  clock.AdvanceSeconds(2 * 86400);
  EXPECT_EQ(CachedActive(), nullptr);
}

TEST_F(CollectiblesTest, WithNoActiveListCachedTheAnswerBecomesTheList) {
  // Starts with no cached list, so the set itself has to create it.
  auto set = SetById(501);
  auto all = Await(Get<IUserActiveCollectibleDataSource>()->GetAllAsync()).Result();

  ASSERT_EQ(all->size(), 1u);
  // The same object, not an equal copy: the list was served from the cache.
  EXPECT_EQ(all->at(0), set.Result());
  // A count of one shows that GetAllAsync sent no request of its own.
  EXPECT_TRUE(server.RequestsTo("api/v2/user/activecollectibles").size() == 1u);  // the set only
  EXPECT_EQ(nlohmann::json::parse(server.Inventory("coach"))["activecollectibles"].size(), 1u);
}

TEST_F(CollectiblesTest, ASetWithoutAnswerOrAFailedSetChangesNothingAndAnnouncesNothing) {
  // Each script answers one request, so the 204 is used up before the 400 is scripted. An empty
  // answer completes with null, while an error status makes the task fail.
  server.Script("POST", "api/v2/user/activecollectibles", {.status = 204, .times = 1});
  auto none = SetById(501);
  EXPECT_TRUE(none.IsCompletedSuccessfully());
  EXPECT_EQ(none.Result(), nullptr);

  server.Script("POST", "api/v2/user/activecollectibles", {.status = 400, .body = R"({"code":"x"})", .times = 1});
  EXPECT_FALSE(SetById(501).IsCompletedSuccessfully());
  // Checked after both attempts: neither has created a list or sent a message.
  EXPECT_FALSE(cache->TryGet<UserActiveCollectibleList>("UserActiveCollectible"));
  EXPECT_TRUE(log.empty());
}

TEST_F(CollectiblesTest, SetByContentIdSetsTheFirstOwnedOfThatContent) {
  // Two owned collectibles share content 41, so the choice between them is visible; none has
  // content 43.
  server.SetInventory("coach", R"({"collectibles": [{"id": 510, "baseId": 41, "type": 4}, {"id": 511, "baseId": 41, "type": 4}]})");
  auto notOwned = Await(Get<IUserActiveCollectibleSetByBaseIdAction>()->ProcessAsync({7, 43}));
  EXPECT_TRUE(notOwned.IsCompletedSuccessfully());
  EXPECT_EQ(notOwned.Result(), nullptr);
  // Nothing owned matches content 43, so the action ends with null before it sends a set request.
  EXPECT_TRUE(server.RequestsTo("api/v2/user/activecollectibles").empty());
  EXPECT_TRUE(log.empty());

  auto owned = Await(Get<IUserActiveCollectibleSetByBaseIdAction>()->ProcessAsync({7, 41}));
  ASSERT_NE(owned.Result(), nullptr);
  // The first in list order wins: 510, not 511.
  EXPECT_EQ(owned.Result()->collectibleId, 510);
  EXPECT_EQ(log, std::vector<std::string>{"active:510"});

  // The cache is emptied so that the owned list must be fetched again and meets the 404. A list
  // that cannot be found is an error, unlike a list without a match, which gave null above.
  cache->DeleteAll();
  server.Script("GET", "api/v2/user/collectibles", {.status = 404});
  EXPECT_THROW(Rethrow(Await(Get<IUserActiveCollectibleSetByBaseIdAction>()->ProcessAsync({7, 41}))),
               Engine::InvalidOperationException);
}

TEST_F(CollectiblesTest, ByTypeKeepsTheOrderAndAddAppendsOnlyToACachedList) {
  // Also leaves the owned list in the cache, which the first add below relies on.
  auto logos = Await(Get<IUserCollectibleGetAllByTypeAction>()->ProcessAsync(4)).Result();
  auto none = Await(Get<IUserCollectibleGetAllByTypeAction>()->ProcessAsync(9)).Result();
  auto content = Await(Get<ICollectibleGetAllByTypeAction>()->ProcessAsync(4)).Result();
  EXPECT_EQ(IdsOf(logos), (std::vector<std::int64_t>{501, 502}));
  // A type that nothing matches gives an empty list, not null.
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->empty());
  EXPECT_EQ(IdsOf(content), (std::vector<std::int64_t>{41, 42, 43}));

  // With a list cached, the new collectible goes to its end: [501, 502] becomes [501, 502, 503].
  Await(Get<IUserCollectibleAddAction>()->ProcessAsync(std::make_shared<UserCollectible>(UserCollectible{503, 43, 4})));
  EXPECT_EQ(IdsOf(cache->Get<UserCollectibleList>("UserCollectible")), (std::vector<std::int64_t>{501, 502, 503}));
  // With the list gone, the add still succeeds but stores nothing; a list holding only 504 would
  // pass for the full one.
  cache->Delete("UserCollectible");
  auto added = Await(Get<IUserCollectibleAddAction>()->ProcessAsync(std::make_shared<UserCollectible>(UserCollectible{504, 43, 4})));
  EXPECT_TRUE(added.IsCompletedSuccessfully());
  EXPECT_FALSE(cache->TryGet<UserCollectibleList>("UserCollectible"));
  // Both adds are announced, whether or not a list was there to change.
  EXPECT_EQ(log, (std::vector<std::string>{"added:503", "added:504"}));
}

}  // namespace
}  // namespace Orvex::Content::Testing
