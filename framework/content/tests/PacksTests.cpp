/*
 * Drives pack opening, pick options, adding and the pack catalogue through the container's actions
 * against the test server. Assignment steps and the opened message write to one log, so a single
 * comparison shows both what ran and in which order. Results are checked on two sides: the
 * client's cached list, read from the cache with no request, and the server's own inventory. A
 * list once cached hides later changes on the server, so tests set the inventory before the first
 * read or clear the cache.
 */
#include <gtest/gtest.h>

#include "engine/json/JsonException.h"
#include "framework/content/packs/PackActions.h"
#include "framework/content/tests/InventoryTestSupport.h"
#include "framework/core/api/ApiDecode.h"

namespace Orvex::Content::Testing {
namespace {

class PacksTest : public InventoryServerTest {
 protected:
  void SetUp() override {
    InventoryServerTest::SetUp();
    Listen<UserPackOpenedMessage>("opened", [](const auto& m) {
      return std::to_string(m.pack->id) + "/" + std::to_string(m.pack->baseId) + "/" + std::to_string(int(m.pack->type));
    });
    // A recording step stands in for these four type ids and shares the log with the listener
    // above, so the position of "opened" relative to the steps can be compared.
    RecordSteps({1, 3, 15, 16});
  }
  Engine::Task<UserEntityReferenceList> Open(std::int64_t id) {
    return Await(Get<IUserPackOpenAction>()->ProcessAsync({35, id}));
  }
  UserPackList Cached() { return cache->Get<UserPackList>("UserPack"); }
};

TEST_F(PacksTest, OpeningADefaultPackAssignsItsReferencesInOrderThenAnnouncesThePack) {
  auto opened = Open(601);

  ASSERT_TRUE(opened.IsCompletedSuccessfully());
  auto granted = opened.Result();
  ASSERT_EQ(granted->size(), 3u);
  auto sent = server.RequestsTo("api/v2/user/packs/601/open");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].method, "PUT");
  EXPECT_FALSE(sent[0].Header("Content-Type"));
  EXPECT_TRUE(sent[0].body.empty());
  // The granted ids are taken from the answer by position, so the expectation holds whatever ids
  // the server hands out.
  const auto id = [&](int i) { return std::to_string(granted->at(i)->id); };
  // The types come as 15, 16, 3, which is no numeric order: the steps follow the answer's list,
  // and the announcement comes after the last of them. The final line reads id/baseId/type.
  EXPECT_EQ(log, (std::vector<std::string>{"step15:" + id(0), "step16:" + id(1), "step3:" + id(2), "opened:601/77/1"}));
  EXPECT_EQ(IdsOf(Cached()), (std::vector<std::int64_t>{602, 603}));
  EXPECT_EQ(IdsIn("packs"), (std::vector<std::int64_t>{602, 603}));
}

TEST_F(PacksTest, APickPackGivesOptionsAndClaimingOneAssignsThatReferenceAlone) {
  // With nextId at 64 the three options get the predictable ids 64, 65 and 66.
  server.SetInventory("coach", R"({"nextId": 64, "packs": [{"id": 602, "baseId": 78, "type": 2}]})");
  auto options = Open(602).Result();

  ASSERT_EQ(IdsOf(options), (std::vector<std::int64_t>{64, 65, 66}));
  // No step line yet: opening a pick pack assigns nothing, although the pack itself already leaves
  // the cached list.
  EXPECT_EQ(log, std::vector<std::string>{"opened:602/78/2"});
  EXPECT_TRUE(Cached()->empty());

  // Drops the opening's line, so the later comparison covers the claim alone.
  log.clear();
  auto claimed = Await(Get<IUserPackPickOptionClaimAction>()->ProcessAsync({35, 602, 64}));
  ASSERT_TRUE(claimed.IsCompletedSuccessfully());
  EXPECT_EQ(claimed.Result()->id, 64);
  auto sent = server.RequestsTo("/api/v2/user/packs/pickoptions/64");
  ASSERT_EQ(sent.size(), 1u);  // the leading "/" reaches the server as it is written
  EXPECT_EQ(sent[0].method, "PUT");
  EXPECT_FALSE(sent[0].Header("Content-Type"));
  EXPECT_EQ(log, std::vector<std::string>{"step3:64"});
  // The other options are gone with the claim.
  EXPECT_FALSE(Await(Get<IUserPackPickOptionClaimAction>()->ProcessAsync({35, 602, 65})).IsCompletedSuccessfully());
}

TEST_F(PacksTest, AnOpenThatFailsOrFindsNoPackAssignsAndAnnouncesNothing) {
  struct Case {
    const char* name;
    VNT::Tools::ScriptedAnswer answer;
    bool fails;
    std::vector<std::string> log;
    std::vector<std::int64_t> cachedAfter;
  };
  // A 400 fails the open and leaves log and cache untouched. A 204 completes and still logs
  // "opened:601/77/1", yet 601 stays cached. With pack type 0 the answer holds a type 3 reference,
  // for which a step is registered, but no step runs; the pack is announced and removed, leaving
  // 602.
  const Case cases[] = {
      {"refused", {.status = 400, .body = R"({"code":"pack-opened"})", .times = 1}, true, {}, {601, 602}},
      {"no answer", {.status = 204, .times = 1}, false, {"opened:601/77/1"}, {601, 602}},
      {"unknown type", {.body = R"([{"id": 5, "entity": {"id": 1, "typeId": 3}}])", .times = 1}, false, {"opened:601/77/0"}, {602}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this a case would start from the list the previous one cached, with its pack type
    // and removals.
    cache->DeleteAll();
    log.clear();
    server.SetInventory("coach", std::string(R"({"packs": [{"id": 601, "baseId": 77, "type": )") +
                                     (std::string(c.name) == "unknown type" ? "0" : "1") +
                                     R"(}, {"id": 602, "baseId": 78, "type": 2}]})");
    server.Script("PUT", "api/v2/user/packs/601/open", c.answer);
    auto opened = Open(601);
    EXPECT_EQ(!opened.IsCompletedSuccessfully(), c.fails);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(IdsOf(Cached()), c.cachedAfter);
  }

  // Opened on the server, but not among the owned packs the client knew.
  cache->DeleteAll();
  log.clear();
  server.SetInventory("coach", R"({"packs": []})");
  // Caches the empty list before the server gains 603. The open then succeeds on the server, whose
  // inventory ends up empty, but the client finds no such pack in its list and fails before
  // announcing.
  Await(Get<IUserPackGetAllAction>()->ProcessAsync());
  server.SetInventory("coach", R"({"packs": [{"id": 603, "baseId": 77, "type": 1}]})");
  EXPECT_THROW(Rethrow(Open(603)), Engine::InvalidOperationException);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(IdsIn("packs"), std::vector<std::int64_t>{});
}

TEST_F(PacksTest, TwoOwnedEntriesWithOneIdBothLeaveOnOpen) {
  Await(Get<IUserPackGetAllAction>()->ProcessAsync());
  auto twin = std::make_shared<UserPack>(UserPack{601, 77, Pack::Type::Default});
  Await(Get<IUserPackAddAction>()->ProcessAsync(twin));
  // Adding appends and does not look for an entry with the same id, so 601 now stands first and
  // last.
  EXPECT_EQ(IdsOf(Cached()), (std::vector<std::int64_t>{601, 602, 603, 601}));

  Open(601);
  // Removal goes by id and not by position or object, so one open takes out both entries.
  EXPECT_EQ(IdsOf(Cached()), (std::vector<std::int64_t>{602, 603}));

  // With no cached list the add still returns the pack, but it creates no list of one that later
  // reads could take for the whole inventory.
  cache->Delete("UserPack");
  auto added = Await(Get<IUserPackAddAction>()->ProcessAsync(twin));
  EXPECT_EQ(added.Result(), twin);
  EXPECT_FALSE(cache->TryGet<UserPackList>("UserPack"));
}

TEST_F(PacksTest, TheCatalogueCarriesOddsKeyedByDecimalValues) {
  auto pack = Await(Get<IPackGetAction>()->ProcessAsync(77)).Result();
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->type, Pack::Type::Default);
  ASSERT_EQ(pack->odds.size(), 4u);
  const auto& ratings = pack->odds[1].probabilities;
  // 99 - 55 + 1 = 45 keys, both ends included.
  EXPECT_EQ(ratings.size(), 45u) << "every rating from 55 to 99";
  EXPECT_EQ(ratings.at(55), 100.0);
  EXPECT_EQ(ratings.at(80), 35.5);
  EXPECT_EQ(ratings.at(99), 0.2);
  EXPECT_EQ(pack->odds[2].probabilities, (std::map<std::int64_t, double>{{1, 80.0}, {2, 15.0}, {4, 5.0}}));
  EXPECT_EQ(pack->odds[0].contents.at(3), 1);
  // An unknown pack id is a null result, not a failure.
  EXPECT_EQ(Await(Get<IPackGetAction>()->ProcessAsync(5)).Result(), nullptr);
  EXPECT_EQ(server.RequestsTo("api/v2/content/packs").at(0).query, "version=2026.12.4");

  // Keys must be whole decimal numbers with nothing around them: a letter, a fraction, a leading
  // blank and a value past the 64-bit range are refused. So are a probability given as a string
  // and an array where the object belongs.
  for (const char* bad : {R"({"odds": [{"contents": {"x": 1}}]})", R"({"odds": [{"contents": {"1.5": 1}}]})",
                          R"({"odds": [{"contents": {" 1": 1}}]})", R"({"odds": [{"contents": {"99999999999999999999": 1}}]})",
                          R"({"odds": [{"probabilities": {"1": "50"}}]})", R"({"odds": [{"contents": []}]})"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Core::DecodeJsonAs<PackPtr>(bad), Engine::Json::JsonException);
  }
  // A minus sign is part of a valid key: "-2" becomes -2.
  EXPECT_EQ(Core::DecodeJsonAs<PackPtr>(R"({"odds": [{"contents": {"-2": 4}}]})")->odds[0].contents.at(-2), 4);
}

TEST_F(PacksTest, A404OnTheOwnedPacksGivesNoneAndIsAskedAgain) {
  server.Script("GET", "api/v2/user/packs", {.status = 404, .times = 1});
  // The 404 counts as "no list" and completes with null. Nothing is cached for it, so the next
  // call sends a second request and gets the three packs.
  EXPECT_EQ(Await(Get<IUserPackGetAllAction>()->ProcessAsync()).Result(), nullptr);
  EXPECT_EQ(IdsOf(Await(Get<IUserPackGetAllAction>()->ProcessAsync()).Result()), (std::vector<std::int64_t>{601, 602, 603}));
  EXPECT_EQ(RequestCount("api/v2/user/packs"), 2u);
}

}  // namespace
}  // namespace Orvex::Content::Testing
