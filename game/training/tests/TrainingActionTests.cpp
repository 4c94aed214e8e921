// The training actions: reads, claims and their messages, buying time for a running session (at the
// stand-in, with its data set's timer-reduction products), and the local delete.
#include <gtest/gtest.h>

#include "engine/base/Exceptions.h"
#include "framework/economy/logic/BalanceActions.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/training/logic/PlayerTrainingMessages.h"
#include "game/training/tests/TrainingTestSupport.h"

namespace VNT::Training::Testing {
namespace {

using Orvex::Content::Testing::Rethrow;
using Strings = std::vector<std::string>;
constexpr std::int64_t N = 1'800'000'000;

// Adds claim listeners and a short way to claim to the training server fixture. Tests prepare the
// cache or a server answer, run an action from the container, then compare its result, the
// requests sent and the message log.
class TrainingActionTest : public TrainingServerTest {
 protected:
  // Both listeners write to the same log, so its order is the order of publication across the two
  // message types. A claimed line holds the player id, the focus before training and the quality
  // as a number. The claimed listener is registered first, and a test relies on finding it at
  // keep[0].
  void ListenToClaims() {
    Listen<PlayerTrainingClaimedMessage>("claimed", [](const PlayerTrainingClaimedMessage& m) {
      return std::to_string(m.userPlayer->id) + ":" + std::to_string(m.focusBeforeTraining) + ":" +
             std::to_string(static_cast<int>(m.quality));
    });
    Listen<Players::UserPlayerModifiedMessage>("modified",
                                               [](const Players::UserPlayerModifiedMessage& m) { return std::to_string(m.userPlayer->id); });
  }
  // Each entry pairs a session id with the player's current focus; only the ids reach the server.
  Engine::Task<PlayerTrainingSessionClaimOutput> Claim(std::vector<PlayerTrainingClaimSession> sessions) {
    return Get<IPlayerTrainingSessionClaimAction>()->ProcessAsync({kFranchise, std::move(sessions)});
  }
};

TEST_F(TrainingActionTest, AClaimAnnouncesEachResultWithTheFocusBeforeItThenEachModifiedPlayer) {
  ListenToClaims();
  CacheSessions({Session(71, 501)});
  // The focus before training comes from this answer: 64 less 9 is 55, which the log shows, and
  // not the 40 passed to the claim.
  Answer("PUT", kClaimPath, nlohmann::json::array({ResultJson(501, 64, 9, 1)}));
  auto one = Await(Claim({{71, 40}})).Result();
  ASSERT_TRUE(one);
  EXPECT_EQ(BodyOf(kClaimPath), R"({"playerTrainingIds":[71]})") << "the current focus is never sent";
  EXPECT_EQ(log, (Strings{"claimed:501:55:1", "modified:501"}));
  ASSERT_EQ(keep.size(), 2u);
  auto claimed = std::static_pointer_cast<Orvex::Content::Testing::MessageLine<PlayerTrainingClaimedMessage>>(keep[0]);
  EXPECT_EQ(claimed->received.at(0).quality, PlayerTrainingResult::Quality::Great);
  EXPECT_EQ(claimed->received.at(0).userPlayer, (*one)[0]->player) << "the player as the server answered it";

  log.clear();
  // Two results in one answer: 50 less 2 is 48 and 30 less 5 is 25. The log must show both claims
  // before the first modified player, so the messages are not interleaved per result.
  Answer("PUT", kClaimPath, nlohmann::json::array({ResultJson(502, 50, 2, 2), ResultJson(503, 30, 5, 0)}));
  auto two = Await(Claim({{72, 48}, {73, 25}})).Result();
  ASSERT_TRUE(two);
  EXPECT_EQ(two->size(), 2u);
  EXPECT_EQ(log, (Strings{"claimed:502:48:2", "claimed:503:25:0", "modified:502", "modified:503"}));

  log.clear();
  Answer("PUT", kClaimPath, nullptr, 204);  // no answer
  // A missing answer gives a null list rather than an empty one, so callers must check before
  // using it.
  EXPECT_EQ(Await(Claim({{74, 10}})).Result(), nullptr);
  EXPECT_TRUE(log.empty()) << "no answer, no message";
}

TEST_F(TrainingActionTest, StartReturnsTheSessionAndTimerAndPublishesNothing) {
  ListenToClaims();
  // Listening for the started message as well as the claim messages makes the empty log below
  // cover all three.
  Listen<PlayerTrainingStartedMessage>("started");
  Answer("POST", kStartPath, {{"playerTraining", SessionJson(71, 501, 2)}, {"timer", TimerJson(801, 71, N)}});
  auto started = Await(Get<IPlayerTrainingSessionStartAction>()->ProcessAsync({kFranchise, 501, 3, 2})).Result();
  EXPECT_EQ(BodyOf(kStartPath), R"({"playerId":501,"playerTrainingBaseId":3,"slot":2})");
  ASSERT_TRUE(started.training && started.timer);
  EXPECT_EQ(started.training->id, 71);
  EXPECT_EQ(started.timer->id, 801);
  EXPECT_TRUE(log.empty());
}

TEST_F(TrainingActionTest, ReadsGiveNewArraysOfTheCachedRecordsAndTimersByTypeKeepTheirOrder) {
  // Timers of another type stand between the two training timers, so the filtered result 2, 4
  // shows both the selection and the kept order.
  auto t1 = MakeTimer(1, 0, Timer::Type::Unknown), t2 = MakeTimer(2, 71), t3 = MakeTimer(3, 0, Timer::Type::Unknown), t4 = MakeTimer(4, 72);
  CacheTimers({t1, t2, t3, t4});
  CacheSessions({Session(71, 501)});
  auto all = Await(Get<ITimerGetAllAction>()->ProcessAsync(kFranchise)).Result();
  EXPECT_EQ(Ids(all), (std::vector<std::int64_t>{1, 2, 3, 4}));
  // The list is new but its elements are the cached pointers: changing the list leaves the cache
  // alone, while changing a record changes what the cache holds.
  EXPECT_NE(all, CachedTimers()) << "a new array";
  EXPECT_EQ(all->at(1), t2) << "of the cached records";
  auto training = Await(Get<ITimerGetByTypeAction>()->ProcessAsync({kFranchise, {Timer::Type::Training}})).Result();
  EXPECT_EQ(Ids(training), (std::vector<std::int64_t>{2, 4}));
  auto sessions = Await(Get<IPlayerTrainingSessionGetAllAction>()->ProcessAsync(kFranchise)).Result();
  EXPECT_EQ(Ids(sessions), (std::vector<std::int64_t>{71}));
  EXPECT_TRUE(server.Requests().empty());

  // With the cached list gone the action has to ask the server, and a 404 there comes out as null,
  // not as an empty list.
  cache->Delete("Timer");
  Answer("GET", kTimersPath, nullptr, 404);
  EXPECT_EQ(Await(Get<ITimerGetByTypeAction>()->ProcessAsync({kFranchise, {Timer::Type::Training}})).Result(), nullptr);
}

// ---- delete ----------------------------------------------------------------------------------------

TEST_F(TrainingActionTest, DeleteForgetsThePlayersSessionAndEveryTimerNamingItWithoutARequest) {
  // The clock is replaced before anything is cached, so the entries' lifetimes run from N and can
  // be stepped through below.
  Engine::ScopedDeviceClock device(Engine::DateTime::FromUnixSeconds(N, Engine::DateTimeKind::Utc));
  CacheSessions({Session(70, 500), Session(71, 501), Session(72, 502)});
  CacheTimers({MakeTimer(801, 71), MakeTimer(802, 72), MakeTimer(803, 71)});
  device.AdvanceSeconds(200 * 86'400);
  // The argument is a player id. Player 501 leads to session 71, and timers 801 and 803 are then
  // removed because they name that session; 802 names session 72 and stays.
  auto removed = Await(Get<IPlayerTrainingSessionDeleteAction>()->ProcessAsync(501)).Result();
  ASSERT_TRUE(removed);
  EXPECT_EQ(removed->id, 71);
  EXPECT_EQ(Ids(CachedSessions()), (std::vector<std::int64_t>{70, 72}));
  EXPECT_EQ(Ids(CachedTimers()), (std::vector<std::int64_t>{802}));
  EXPECT_TRUE(server.Requests().empty());
  // This is 200 + 165 = 365 days after caching. The entries were still readable at day 200, so a
  // lifetime restarted by the delete would not yet have run out after another 165 days.
  device.AdvanceSeconds(165 * 86'400);
  EXPECT_EQ(CachedSessions(), nullptr) << "both entries keep their expiry";
  EXPECT_EQ(CachedTimers(), nullptr);
}

TEST_F(TrainingActionTest, DeleteWithoutASessionOfThePlayerOrWithNothingCachedChangesNothing) {
  auto del = Get<IPlayerTrainingSessionDeleteAction>();
  EXPECT_EQ(Await(del->ProcessAsync(501)).Result(), nullptr);
  EXPECT_EQ(CachedSessions(), nullptr) << "nothing cached: nothing written";
  EXPECT_EQ(CachedTimers(), nullptr);

  // The list is made here instead of through the helper so that its pointer can be compared
  // afterwards; a rewritten copy with equal contents would fail.
  auto sessions = std::make_shared<PlayerTrainingSessionList>(PlayerTrainingSessionList{Session(72, 502)});
  cache->AddOrUpdate("PlayerTrainingSession", sessions, kTrainingCacheLifetime);
  EXPECT_EQ(Await(del->ProcessAsync(501)).Result(), nullptr);
  EXPECT_EQ(CachedSessions(), sessions) << "the very list, untouched";
  EXPECT_EQ(CachedTimers(), nullptr) << "an uncached timer list stays absent";
  EXPECT_TRUE(server.Requests().empty());
}

// ---- buying time -----------------------------------------------------------------------------------

class TrainingPurchaseTest : public TrainingActionTest {
 protected:
  // The base set-up comes first because the container and client are used right after it. Balances
  // and products are loaded up front, and Rethrow turns a failed load into an exception here
  // instead of a confusing failure later.
  void SetUp() override {
    TrainingActionTest::SetUp();
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Economy::IProductVideoPurchaseAction>(video);
    Rethrow(Await(Get<Orvex::Economy::IBalanceGetAllAction>()->ProcessAsync()));
    Rethrow(Await(Get<Orvex::Economy::IProductGetAllAction>()->ProcessAsync()));
  }
  // Makes the signed-in account's user and franchise and starts a 8-hour training of its first
  // roster card in slot 1 at the stand-in; the franchise id.
  std::int64_t StartAtTheServer() {
    // The steps depend on each other: starting the training needs the franchise id from the second
    // answer and a player id from the roster.
    nlohmann::ordered_json user = {{"name", "Coach"}};
    Rethrow(Await(client->PostAsync<nlohmann::ordered_json>("api/v1/user", &user)));
    nlohmann::ordered_json franchise = {{"name", "Coaches"}, {"logoId", 1}};
    const std::int64_t franchiseId = Await(client->PostAsync<nlohmann::ordered_json>("api/v1/user/franchise", &franchise)).Result()["id"];
    auto cards = Await(client->GetAsync<nlohmann::ordered_json>("api/v3/user/players")).Result();
    const std::int64_t playerId = cards.at(0)["id"];
    started = Await(Get<IPlayerTrainingSessionStartAction>()->ProcessAsync({franchiseId, playerId, 3, 1})).Result();
    EXPECT_TRUE(started.training && started.timer);
    // Forgets the requests made by the preparation, so a test sees only what follows.
    server.ClearRecord();
    return franchiseId;
  }
  // The end of the session's timer as the server has it now.
  std::int64_t ServerEnd(std::int64_t franchiseId) {
    // Asks the server directly, so a stale cached timer cannot hide a missing change. The request
    // is itself recorded, so a test that inspects calls afterwards has to clear the record first.
    // The result is -1 if the timer is no longer listed.
    auto timers = Await(client->GetAsync<nlohmann::ordered_json>("api/v1/franchises/" + std::to_string(franchiseId) + "/timers")).Result();
    for (const auto& timer : timers)
      if (timer["id"] == started.timer->id) return timer["endTimestamp"];
    return -1;
  }
  // One line per request, in the order sent: method, path and body separated by spaces.
  std::vector<std::string> Calls() {
    std::vector<std::string> calls;
    for (const auto& request : server.Requests()) calls.push_back(request.method + " " + request.path + " " + request.body);
    return calls;
  }
  // The owned unit of consumable 660 (the small timer reduction) the server holds, or 0.
  std::int64_t OwnedUnitOf660() {
    const nlohmann::json inventory = Inventory();
    for (const auto& unit : inventory["consumables"])
      if (unit["baseId"] == 660) return unit["id"];
    return 0;
  }

  // The container holds this same object, so a test can change whether the video was watched and
  // read what was asked for after the actions are set up.
  std::shared_ptr<StandInVideoPurchase> video = std::make_shared<StandInVideoPurchase>();
  PlayerTrainingSessionStartOutput started;
};

TEST_F(TrainingPurchaseTest, ABoostBuysTheProductAndAppliesItsGrantToTheSessionsTimer) {
  const std::int64_t franchiseId = StartAtTheServer();
  const std::int64_t end = ServerEnd(franchiseId), gems = ServerAmountOf(2);
  // Reading the timer's end goes through the client and is recorded; without this the purchase
  // would not be the first call.
  server.ClearRecord();
  auto removed = Await(Get<IPlayerTrainingSessionBoostAction>()->ProcessAsync({franchiseId, started.training->id, 9100, 9101})).Result();
  EXPECT_EQ(removed, 1800);
  const auto calls = Calls();
  // The purchase must come first and the apply last; calls in between are allowed and not checked.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls.front(), R"(POST api/v2/user/payment/buy {"priceId":9101})");
  EXPECT_EQ(OwnedUnitOf660(), 0) << "the granted unit was applied";
  const std::string apply = calls.back();
  EXPECT_TRUE(apply.starts_with("PUT api/v2/user/consumables/")) << apply;
  // The granted unit is applied to the timer's id. Passing the session id would name the wrong
  // subject, although the action is called with the session.
  EXPECT_TRUE(apply.ends_with(R"(/apply {"subjectId":)" + std::to_string(started.timer->id) + "}")) << "the timer, not the session: " << apply;
  EXPECT_EQ(ServerEnd(franchiseId), end - 1800);
  EXPECT_EQ(ServerAmountOf(2), gems - 5);
}

TEST_F(TrainingPurchaseTest, WithoutATimerListNothingIsBoughtAndWithoutTheSessionsTimerItFailsBeforeBuying) {
  Answer("GET", kTimersPath, nullptr, 404);
  auto boost = Get<IPlayerTrainingSessionBoostAction>();
  // No timer list gives 0 seconds removed without an error, unlike the case below, where a list
  // exists but lacks the right timer.
  EXPECT_EQ(Await(boost->ProcessAsync({kFranchise, 71, 9100, 9101})).Result(), 0);
  EXPECT_TRUE(server.RequestsTo("api/v2/user/payment/buy").empty());

  // Neither timer fits: 802 is a training timer of another session, and 803 names session 71 but
  // has another type. Both the session and the type have to match.
  CacheTimers({MakeTimer(802, 72), MakeTimer(803, 71, Timer::Type::Unknown)});
  auto failed = Await(boost->ProcessAsync({kFranchise, 71, 9100, 9101}));
  // The exception is carried by the finished task and is thrown only when Rethrow looks at it.
  EXPECT_THROW(Rethrow(failed), Engine::InvalidOperationException);
  EXPECT_TRUE(server.RequestsTo("api/v2/user/payment/buy").empty()) << "nothing is charged";
}

TEST_F(TrainingPurchaseTest, AReduceWatchesTheVideoOfThePlacementAndAVideoClosedEarlyChangesNothing) {
  const std::int64_t franchiseId = StartAtTheServer();
  const std::int64_t end = ServerEnd(franchiseId);
  auto reduce = Get<IPlayerTrainingSessionReduceAction>();
  auto removed = Await(reduce->ProcessAsync({franchiseId, started.training->id, 9106, 9107, "rewarded_training"})).Result();
  EXPECT_EQ(removed, 1800);
  ASSERT_EQ(video->asked.size(), 1u);
  // The request for the video carries the franchise as owner together with the product and price
  // given to the action.
  EXPECT_EQ((std::vector<std::int64_t>{video->asked[0].ownerId, video->asked[0].productId, video->asked[0].priceId}),
            (std::vector<std::int64_t>{franchiseId, 9106, 9107}));
  EXPECT_EQ(video->asked[0].placement, "rewarded_training");
  EXPECT_EQ(ServerEnd(franchiseId), end - 1800);

  video->watched = false;
  // Clears the calls of the first, successful reduction, so the check for purchases concerns the
  // second attempt alone.
  server.ClearRecord();
  auto closed = Await(reduce->ProcessAsync({franchiseId, started.training->id, 9106, 9107, "rewarded_training"}));
  EXPECT_THROW(Rethrow(closed), Engine::InvalidOperationException);
  EXPECT_TRUE(server.RequestsTo("api/v2/user/payment/buy").empty());
  // Still the single reduction of the first attempt; a second one would have given end - 3600.
  EXPECT_EQ(ServerEnd(franchiseId), end - 1800) << "the timer is unchanged";
}

TEST_F(TrainingPurchaseTest, AGrantNotAmongTheOwnedConsumablesFailsAfterBuyingAndStaysOwned) {
  const std::int64_t franchiseId = StartAtTheServer();
  // The product grants match tickets, no consumable: bought, then nothing to apply.
  const std::int64_t tickets = ServerAmountOf(3);
  auto purchase = Get<IPlayerTrainingSessionPurchaseItemAndApplyToTimerAction>();
  PlayerTrainingSessionPurchaseItemAndApplyToTimerInput input;
  input.franchiseId = franchiseId;
  input.playerTrainingId = started.training->id;
  input.productId = 1103;
  // The caller decides how the purchase is made, and the action runs this factory. The product
  // bought here has to match the productId above, both 1103, since the action looks for that
  // product's grant afterwards.
  input.transactionFactory = [this] { return Get<Orvex::Economy::IProductVirtualPurchaseAction>()->ProcessAsync({0, 1103, 704}); };
  auto failed = Await(purchase->ProcessAsync(std::move(input)));
  EXPECT_THROW(Rethrow(failed), Engine::InvalidOperationException);
  // The failure comes after the purchase, so exactly one buy request is expected: nothing is
  // retried and nothing is undone.
  EXPECT_EQ(server.RequestsTo("api/v2/user/payment/buy").size(), 1u);
  EXPECT_EQ(ServerAmountOf(3), tickets + 5) << "what was bought stays owned";
  // Searching backwards from position 0 can only match at the very start, so npos means the last
  // call was not an apply request.
  EXPECT_EQ(Calls().back().rfind("PUT api/v2/user/consumables/", 0), std::string::npos) << "nothing applied";
}

}  // namespace
}  // namespace VNT::Training::Testing
