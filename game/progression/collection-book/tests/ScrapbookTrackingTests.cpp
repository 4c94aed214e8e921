// Tracking newly owned cards in the collection book: the index and its set-up, the track action's
// paths (completing a group, starting one, nothing for a held card or one outside the book), its
// failures before anything changed, the rewards refetch around points thresholds, and the
// listeners that wire them to new cards.
#include <gtest/gtest.h>

#include "framework/actions/ScriptableEventListener.h"
#include "framework/core/bus/MessageBus.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/progression/collection-book/presentation/ScrapbookRefreshRewardsAction.h"
#include "game/progression/collection-book/presentation/ScrapbookTrackAction.h"
#include "game/progression/collection-book/presentation/UserScrapbookCollection.h"
#include "game/progression/collection-book/presentation/UserScrapbookCollectionMapHandler.h"
#include "game/progression/collection-book/tests/ScrapbookServerTestSupport.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Progression {
namespace {

using Orvex::Content::VNTEntityType;
using Strings = std::vector<std::string>;
using Testing::kBook;
using Testing::kHolding9001;

constexpr VNTEntityType kPlayer = VNTEntityType::Player;

// The entity type is fixed to Player, so tests look the card up with kPlayer. The group id is
// given again to Group and nothing compares the two.
CollectibleEntityPtr Collectible(std::int64_t id, std::int64_t card, std::int64_t group, std::int64_t points = 1) {
  return std::make_shared<CollectibleEntity>(
      CollectibleEntity{.id = id, .entityId = card, .groupId = group, .entityType = VNTEntityType::Player, .points = points});
}

BaseCollectibleGroupPtr Group(std::int64_t id, std::vector<CollectibleEntityPtr> entities) {
  return std::make_shared<BaseCollectibleGroup>(BaseCollectibleGroup{.id = id, .collectibleEntities = std::move(entities)});
}

// Gives collectible ids such as 1101, not card ids such as 9001, in list order, so comparisons
// also check where a new record lands.
std::vector<std::int64_t> Collected(const CollectionGroup& group) {
  std::vector<std::int64_t> ids;
  for (const auto& record : group.collectedEntities) ids.push_back(record->baseId);
  return ids;
}

class ScrapbookTrackingTest : public Testing::ScrapbookServerTest {
 protected:
  // Serves the book and the held cards but leaves the index unbuilt, because one test checks that
  // very state. A test that needs the index calls BuildIndex itself.
  void SetUp() override {
    ScrapbookServerTest::SetUp();
    ServeBook(kBook);
    Holding(kHolding9001);
  }
  void BuildIndex() { Run(Get<UserScrapbookCollectionMapHandler>()->HandleAsync()); }
  // Takes the content card id, not the collectible id. Run hands back the finished result; tests
  // that expect a failure use Await and read Result() instead.
  Account::UserPtr Track(std::int64_t card) { return Run(Get<IScrapbookTrackAction>()->ProcessAsync({kPlayer, card})); }
  CollectionGroupList UserGroups() { return Run(Get<ICollectionGroupGetAllAction>()->ProcessAsync()); }
};

// Card 9002 is collectible 1102, the last one the user lacks in group 11, and 9003 is collectible
// 1201 of group 12, where nothing is held yet. Tracking them in turn covers both paths on the same
// cached list.
TEST_F(ScrapbookTrackingTest, TheLastCardCompletesItsGroupAndTheFirstOfAnotherStartsOne) {
  BuildIndex();
  auto book = Get<IUserScrapbookCollection>();
  EXPECT_TRUE(book->IsCollected(kPlayer, 9001));
  EXPECT_FALSE(book->IsCollected(kPlayer, 9002));
  // A key the index doesn't know counts as collected. Tracking such a card therefore changes
  // nothing, as the loop at the end shows for 9999.
  EXPECT_TRUE(book->IsCollected(kPlayer, 9999)) << "outside the book";
  EXPECT_TRUE(book->IsCollected(VNTEntityType::Pack, 9002)) << "the type is part of the key";
  ListenToTheBook();
  // Captures what a listener sees while the message is being delivered, because the state after
  // the call could not show in which order things changed.
  Strings seenAtCompletion;
  auto whileCompleting = Listen<CollectionGroupCompletedMessage>("", [&](const CollectionGroupCompletedMessage&) {
    seenAtCompletion.push_back(std::to_string(user->collectionPoints) + (book->IsCollected(kPlayer, 9002) ? " held" : " not held"));
    return std::string();
  });
  log.clear();

  EXPECT_EQ(Track(9002), user) << "the cached user object";
  // The middle entry comes from the extra listener above. The points rise by 80: 30 is the card's
  // own value, which the set-up test reads, and the other 50 come on top with the completed group.
  EXPECT_EQ(log, (Strings{"completed:11", ":", "points:240->320"}));
  EXPECT_EQ(seenAtCompletion, Strings{"240 not held"}) << "announced before the list, the index and the points change";
  // Held across the next Track call: the later size check on this same pointer passes only if the
  // action appends to the cached list instead of replacing it.
  CollectionGroupList groups = UserGroups();
  ASSERT_EQ(groups->size(), 1u);
  EXPECT_EQ((*groups)[0]->completedTimestamp, Testing::kServerSecond);
  EXPECT_EQ(Collected(*(*groups)[0]), (std::vector<std::int64_t>{1101, 1102}));
  const CollectedEntity& added = *(*groups)[0]->collectedEntities[1];
  EXPECT_EQ(added.id, 0);
  EXPECT_EQ(added.userId, 7);
  EXPECT_EQ(added.groupId, 11);
  EXPECT_EQ(user->collectionPoints, 320);
  EXPECT_FALSE(book->IsCollected(kPlayer, 9003));

  log.clear();
  Track(9003);
  EXPECT_EQ(log, Strings{"points:320->325"}) << "a started group of one is not tested for completion";
  ASSERT_EQ(groups->size(), 2u) << "added to the very list";
  EXPECT_EQ((*groups)[1]->baseId, 12);
  EXPECT_EQ((*groups)[1]->userId, 7);
  EXPECT_EQ((*groups)[1]->completedTimestamp, 0);
  EXPECT_EQ(Collected(*(*groups)[1]), std::vector<std::int64_t>{1201});
  EXPECT_TRUE(book->IsCollected(kPlayer, 9003));
  EXPECT_EQ(server.RequestsTo("api/v1/user/collectiongroups").size(), 1u) << "the list stays in the cache";

  for (std::int64_t card : {9001, 9999}) {
    log.clear();
    EXPECT_EQ(Track(card), user) << card;
    EXPECT_TRUE(log.empty()) << card;
  }
  EXPECT_EQ(groups->size(), 2u);
  EXPECT_EQ(user->collectionPoints, 325);
}

// An empty index answers true for held and 0 for points and collectible id. That true is what
// keeps tracking from adding records or points before the book is loaded.
TEST_F(ScrapbookTrackingTest, BeforeTheIndexIsBuiltEveryCardCountsAsHeldAndTrackingChangesNothing) {
  auto book = Get<IUserScrapbookCollection>();
  EXPECT_TRUE(book->IsCollected(kPlayer, 9002));
  EXPECT_EQ(book->GetPointsByEntity(kPlayer, 9002), 0);
  EXPECT_EQ(book->GetCollectibleEntity(kPlayer, 9002), 0);
  ListenToTheBook();
  Track(9002);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Collected(*(*UserGroups())[0]), std::vector<std::int64_t>{1101});
  EXPECT_EQ(user->collectionPoints, 240);
}

// Two keys must be unique: type with card id, and collectible id. The first array gives card 9002
// the ids 2101 and 2201; the second gives id 2101 to both 9005 and 9006.
TEST_F(ScrapbookTrackingTest, ASetUpMeetingAKeyTwiceFailsAndKeepsTheOldTables) {
  BuildIndex();
  auto book = Get<IUserScrapbookCollection>();
  const IUserScrapbookCollection::GroupArray cardTwice = {Group(21, {Collectible(2101, 9002, 21)}), Group(22, {Collectible(2201, 9002, 22)})};
  const IUserScrapbookCollection::GroupArray idTwice = {Group(21, {Collectible(2101, 9005, 21), Collectible(2101, 9006, 21)})};
  for (const auto* groups : {&cardTwice, &idTwice}) {
    EXPECT_THROW(book->SetupCaches(*groups), Engine::ArgumentException);
    EXPECT_EQ(book->GetPointsByEntity(kPlayer, 9002), 30);
    EXPECT_EQ(book->GetCollectibleEntity(kPlayer, 9002), 1102);
    // In the second array 9005 comes before the repeated id, so filling the live tables in place
    // would have left it behind. The 0 shows that a failed set-up leaves no partial entries.
    EXPECT_EQ(book->GetCollectibleEntity(kPlayer, 9005), 0);
    // The group id comes from the index, but the group itself is looked up in the array passed in,
    // so a known card can still give null.
    EXPECT_EQ(book->GetGroupByEntity(kPlayer, 9003, *groups), nullptr) << "group 12 is not in the array given";
  }
  // The same through the load: the handler fails, the index stays.
  ServeBook(R"([{"id": 21, "collectibleEntities": [{"id": 1, "entityId": 9001, "entityType": 3},
                                                   {"id": 2, "entityId": 9001, "entityType": 3}]}])");
  // Without this the handler would find the earlier book in the cache and never meet the repeated
  // card.
  cache->Delete("BaseCollectibleGroup");
  auto failed = Await(Get<UserScrapbookCollectionMapHandler>()->HandleAsync());
  EXPECT_THROW(failed.Result(), Engine::ArgumentException);
  EXPECT_EQ(book->GetCollectibleEntity(kPlayer, 9001), 1101);
  EXPECT_TRUE(book->IsCollected(kPlayer, 9001));
}

TEST_F(ScrapbookTrackingTest, CollectedRecordsOutsideTheTablesAreSkippedAndACollectibleIdOfZeroIsOutsideTheBook) {
  UserScrapbookCollection book;
  book.SetupCaches({Group(31, {Collectible(3101, 9101, 31), Collectible(0, 9102, 31, 40)})});
  // Has to follow SetupCaches: a collected record names a collectible id, and the tables turn 3101
  // into card 9101. Record 4444 has no entry there and causes no error.
  book.SetupCollection({std::make_shared<CollectedEntity>(CollectedEntity{.baseId = 3101}),
                        std::make_shared<CollectedEntity>(CollectedEntity{.baseId = 4444})});
  EXPECT_TRUE(book.IsCollected(kPlayer, 9101));
  EXPECT_TRUE(book.IsCollected(kPlayer, 9102)) << "collectible id 0: not collectible";
  EXPECT_EQ(book.GetCollectibleEntity(kPlayer, 9102), 0);
  EXPECT_EQ(book.GetPointsByEntity(kPlayer, 9102), 40);
  // Replaces the held cards but not the tables. If 9101 had left the tables too, it would count as
  // collected again.
  book.SetCollection({});
  EXPECT_FALSE(book.IsCollected(kPlayer, 9101));
}

TEST_F(ScrapbookTrackingTest, FailuresComeBeforeAnyChange) {
  BuildIndex();
  auto book = Get<IUserScrapbookCollection>();
  ListenToTheBook();
  // The index knows a card the cached group 11 no longer lists.
  auto groups = Run(Get<IBaseCollectibleGroupGetAllAction>()->ProcessAsync());
  // Puts 9004 into the index as collectible 1104 while the cached group 11 has just 1101 and 1102.
  // The card counts as not held, so the action goes on to the group and fails there.
  book->SetupCaches({Group(11, {Collectible(1101, 9001, 11), Collectible(1102, 9002, 11), Collectible(1104, 9004, 11)})});
  auto changed = Await(Get<IScrapbookTrackAction>()->ProcessAsync({kPlayer, 9004}));
  EXPECT_THROW(changed.Result(), Engine::InvalidOperationException);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Collected(*(*UserGroups())[0]), std::vector<std::int64_t>{1101});
  EXPECT_EQ(user->collectionPoints, 240);
  EXPECT_FALSE(book->IsCollected(kPlayer, 9004));

  // Forces the action to ask the server, which answers 404. 9002 is in the tables set above and
  // not held, so the index doesn't end the call early.
  cache->Delete("CollectionGroup");
  server.Script("GET", "api/v1/user/collectiongroups", {.status = 404});
  auto missing = Await(Get<IScrapbookTrackAction>()->ProcessAsync({kPlayer, 9002}));
  EXPECT_THROW(missing.Result(), Engine::InvalidOperationException);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(user->collectionPoints, 240);
  EXPECT_FALSE(book->IsCollected(kPlayer, 9002));
}

// The cases fit one rule: refetch when previous <= threshold < current. With a threshold of 100,
// 90->100 does nothing and 100->101 refetches, while equal values such as 40->40 leave no room for
// a threshold.
TEST_F(ScrapbookTrackingTest, TheRewardsAreRefetchedOnlyWhenThePointsPassAThreshold) {
  struct Case {
    std::vector<std::int32_t> thresholds;
    std::int64_t previous, current;
    bool refetch;
  };
  const Case cases[] = {
      {{300, 500}, 240, 320, true},  {{300, 500}, 320, 325, false}, {{300, 500}, 510, 560, false},
      {{100, 200}, 90, 150, true},   {{100, 200}, 90, 100, false},  {{100, 200}, 100, 101, true},
      {{100, 200}, 40, 40, false},   {{}, 0, 5000, false},
  };
  PointsReward(99, 250, {"CollectionBookType:Group"});  // not a points reward
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.previous) + "->" + std::to_string(c.current));
    rewards->Clear();
    // Added out of order: the thresholds are sorted.
    for (std::size_t i = c.thresholds.size(); i-- > 0;) PointsReward(static_cast<std::int64_t>(i + 1), c.thresholds[i]);
    server.ClearRecord();
    EXPECT_TRUE(Run(Get<IScrapbookRefreshRewardsAction>()->ProcessAsync({c.previous, c.current})));
    EXPECT_EQ(server.RequestsTo("api/v2/user/rewards").size(), c.refetch ? 1u : 0u);
  }
}

class ScrapbookListenerTest : public ScrapbookTrackingTest {
 protected:
  void SetUp() override {
    ScrapbookTrackingTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Actions::IScriptableEventListenerRegistry>(
        std::make_shared<Orvex::Actions::ScriptableEventListenerRegistry>());
    // Comes after the registry is in the container, so that it can be found there, and before a
    // test publishes its first message.
    VNTScrapbookPresentationScriptableActionHandlerRegistrator().RegisterHandlers(container);
    PointsReward(1, 300);
    PointsReward(2, 500);
    BuildIndex();
  }
  // Only publishes the message; the tests then pump with Settle until the tracking and its
  // requests have taken effect.
  void NewCard(std::int64_t card) {
    Players::UserPlayerCreatedMessage created;
    created.userPlayer = std::make_shared<Players::UserPlayer>();
    created.userPlayer->baseId = card;
    Orvex::Core::MessageBus::Default()->Publish(created);
  }
  // Pumps until `done`, or for a short while when nothing is awaited.
  bool Settle(std::function<bool()> done = {}) {
    // This condition never becomes true, so the pump lasts the full 300 ms. It gives an unwanted
    // request time to show up, and its result carries no information.
    if (!done) return engine.PumpUntil([] { return false; }, std::chrono::milliseconds(300));
    return engine.PumpUntil(done);
  }
};

TEST_F(ScrapbookListenerTest, ANewCardIsTrackedTheUserSetAgainAndTheRewardsRefetchedOnACompletionAndAPassedThreshold) {
  auto session = Get<Account::IUser>();
  ListenToTheBook();
  NewCard(9002);
  NewCard(9002);  // one grant holding the card twice
  EXPECT_TRUE(Settle([&] { return session->current() && server.RequestsTo("api/v2/user/rewards").size() >= 2; }));
  EXPECT_EQ(log, (Strings{"completed:11", "points:240->320"}));
  ASSERT_NE(session->current(), nullptr);
  EXPECT_EQ(session->current()->collectionPoints, 320);
  EXPECT_EQ(server.RequestsTo("api/v2/user/rewards").size(), 2u) << "one for the group, one for passing 300";

  server.ClearRecord();
  // The object is kept to compare identity: the points are 320 before and after, so they could not
  // show that the user was set again.
  const auto before = session->current();
  NewCard(9999);
  EXPECT_TRUE(Settle([&] { return session->current() != before; }));
  // The user may be set before a rewards request would go out, so pumping goes on before the check
  // that there was none.
  Settle();
  EXPECT_NE(session->current(), before) << "set again from the unchanged user";
  EXPECT_EQ(session->current()->collectionPoints, 320);
  EXPECT_TRUE(server.RequestsTo("api/v2/user/rewards").empty());
}

}  // namespace
}  // namespace VNT::Progression
