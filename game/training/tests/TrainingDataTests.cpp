// The training records, their server sources and their caches, against the stand-in.
#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/time/DeviceClock.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/players/data/PlayerDataSources.h"
#include "game/training/tests/TrainingTestSupport.h"

namespace VNT::Training::Testing {
namespace {

using Orvex::Content::Testing::Rethrow;
// The instant, in Unix seconds, at which the device clock is pinned, so that timer ends can be
// written as offsets from it. It lies below the signed 32-bit maximum of 2,147,483,647, and the
// far-end row of the timer table relies on that.
constexpr std::int64_t N = 1'800'000'000;

// ---- records ----------------------------------------------------------------------------------------

struct RemainingCase {
  // An absolute Unix time, while the next two fields are signed distances from the clock and turn
  // negative once the end has passed.
  std::int64_t end;
  std::int32_t seconds;
  std::int32_t hours;
  bool claimable;
};

// Half hours go to the even neighbour: 12,600 s is 3.5 h and gives 4, 9,000 s is 2.5 h and gives
// 2, and -19,800 s is -5.5 h and gives -6. Plain truncation or rounding half up would fail some of
// these rows.
TEST(TrainingTimer, RemainingTimeIsTheLow32BitsOnTheServerClockWithHoursRoundedHalfToEven) {
  Engine::ScopedDeviceClock device(Engine::DateTime::FromUnixSeconds(N, Engine::DateTimeKind::Utc));
  // The server clock is a shared singleton, so the offset is set explicitly instead of relying on
  // what ran before. With 0 the server and device clocks agree, and the table can be read against
  // N.
  Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
  // The two extreme rows work by wrapping. An end 4,294,967,301 s ahead is 2^32 + 5, so its low 32
  // bits are 5. INT64_MIN has zero low bits, so taking N away leaves -1,800,000,000, which still
  // fits a signed 32-bit value and is exactly -500,000 hours.
  const RemainingCase cases[] = {
      {N + 12'600, 12'600, 4, false},       {N + 1'800, 1'800, 0, false},  {N - 19'800, -19'800, -6, true},
      {N + 2, 2, 0, false},                 {N + 1, 1, 0, false},           {N, 0, 0, true},
      {N - 7, -7, 0, true},                 {N + 5'400, 5'400, 2, false},   {N + 9'000, 9'000, 2, false},
      {N + 4'294'967'301LL, 5, 0, false},  // only the low 32 bits count
      {INT64_MIN, -1'800'000'000, -500'000, true},  // a far end wraps, never overflows
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.end);
    Timer timer{1, kFranchise, Timer::Type::Training, 71, N - 60, c.end};
    EXPECT_EQ(timer.GetTimeRemainingInSeconds(), c.seconds);
    EXPECT_EQ(timer.GetTimeRemainingInHours(), c.hours);
    // Claimable starts at zero seconds left, not one second later: the row ending at N is true and
    // the one ending at N + 1 is false. It does not follow the rounded hours, since N + 1,800
    // shows 0 hours and is still not claimable.
    EXPECT_EQ(timer.IsClaimable(), c.claimable);
  }
  // The server clock now reads N + 100 while the device stays at N. A timer ending at N + 100 has
  // 0 s left by the server and 100 s by the device, so the two clocks give opposite answers.
  Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(100);
  Timer later{1, kFranchise, Timer::Type::Training, 71, 0, N + 100};
  EXPECT_TRUE(later.IsClaimable()) << "the server-corrected clock, not the device's";
}

TEST(TrainingRecords, EqualityAndHashesFollowTheIdsAndPlayersAlone) {
  // a and b share id 71 but differ in player and in their last two fields, while c repeats a's
  // other fields under id 72. Comparing anything besides the id would break one of the
  // expectations below, and the set would not collapse to two entries.
  PlayerTrainingSession a{71, 501, kFranchise, 3, 1}, b{71, 502, kFranchise, 1, 3}, c{72, 501, kFranchise, 3, 1};
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(std::hash<PlayerTrainingSession>{}(a), std::hash<PlayerTrainingSession>{}(b)) << "equal sessions hash alike";
  EXPECT_EQ(std::unordered_set<PlayerTrainingSession>({a, b, c}).size(), 2u);

  // Both results hold player 501, with different focus, gains and quality. They must still be
  // equal, so a result's identity comes from its player's id and not from the state the player is
  // in.
  PlayerTrainingResult first{Card(501, 60), 9, 9, PlayerTrainingResult::Quality::Great};
  PlayerTrainingResult second{Card(501, 64), 3, 5, PlayerTrainingResult::Quality::Good};
  EXPECT_EQ(first, second);
  EXPECT_EQ(std::hash<PlayerTrainingResult>{}(first), std::hash<PlayerTrainingResult>{}(second)) << "the gain is not compared";

  // s2 changes the player and the timer's foreign id but keeps session 71 and timer 801, so it
  // equals s1. s3 changes the timer id alone and differs, which shows that both ids take part.
  StartPlayerTrainingResult s1{Session(71, 501), MakeTimer(801, 71)}, s2{Session(71, 9), MakeTimer(801, 9)},
      s3{Session(71, 501), MakeTimer(802, 71)};
  EXPECT_EQ(s1, s2);
  EXPECT_NE(s1, s3);
  EXPECT_EQ(std::hash<StartPlayerTrainingResult>{}(s1), std::hash<StartPlayerTrainingResult>{}(s2));
}

// ---- server sources --------------------------------------------------------------------------------

class TrainingDataSourceTest : public TrainingServerTest {};

TEST_F(TrainingDataSourceTest, ReadsDecodeByFieldNameAndA404IsNoneWithoutError) {
  Answer("GET", kSessionsPath, nlohmann::json::array({SessionJson(71, 501, 2, 3)}));
  // A 404 means the franchise has no timers. It must come back as a null list in a task that did
  // not fault, so callers have to check for null before they use the result.
  Answer("GET", kTimersPath, nullptr, 404);
  auto sessions = Await(Sessions()->GetAllAsync(kFranchise)).Result();
  ASSERT_TRUE(sessions);
  ASSERT_EQ(sessions->size(), 1u);
  const auto& session = *sessions->front();
  // The values 71, 501, 42, 3 and 2 are all different, so two fields swapped in decoding would
  // show up here.
  EXPECT_EQ((std::vector<std::int64_t>{session.id, session.playerId, session.franchiseId, session.baseId, session.slot}),
            (std::vector<std::int64_t>{71, 501, 42, 3, 2}));
  auto timers = Await(Timers()->GetAllAsync(kFranchise));
  ASSERT_FALSE(timers.IsFaulted());
  EXPECT_EQ(timers.Result(), nullptr);
  EXPECT_EQ(server.RequestsTo(kSessionsPath).at(0).method, "GET");
}

TEST_F(TrainingDataSourceTest, StartAndClaimSendTheirBodiesOnTheirPaths) {
  // The answer carries the new session and its timer together. The timer points back to the
  // session through its foreign id, 71 here, and a later claim relies on that link to find the
  // timers to drop.
  Answer("POST", kStartPath, {{"playerTraining", SessionJson(71, 501, 2)}, {"timer", TimerJson(801, 71, N)}});
  Answer("PUT", kClaimPath, nlohmann::json::array({ResultJson(501, 64, 9, 1), ResultJson(502, 50, 2, 7)}));
  auto started = Await(Sessions()->StartPlayerTrainingAsync(kFranchise, 501, 3, 2)).Result();
  // The body is compared as exact text, so field names, their order and the spacing all count. The
  // call's arguments run player, base, slot: 501, 3, 2.
  EXPECT_EQ(BodyOf(kStartPath), R"({"playerId":501,"playerTrainingBaseId":3,"slot":2})");
  EXPECT_EQ(server.RequestsTo(kStartPath).at(0).method, "POST");
  // An assertion rather than an expectation, because the lines after it dereference the timer.
  ASSERT_TRUE(started && started->playerTraining && started->timer);
  EXPECT_EQ(started->timer->entityType, Timer::Type::Training);
  EXPECT_EQ(started->timer->foreignId, 71);

  auto results = Await(Sessions()->ClaimPlayerTrainingAsync(kFranchise, {71, 72})).Result();
  EXPECT_EQ(BodyOf(kClaimPath), R"({"playerTrainingIds":[71,72]})");
  EXPECT_EQ(server.RequestsTo(kClaimPath).at(0).method, "PUT");
  ASSERT_TRUE(results);
  ASSERT_EQ(results->size(), 2u);
  EXPECT_EQ((*results)[0]->userPlayer()->focus, 64);
  EXPECT_EQ((*results)[0]->trainingQuality, PlayerTrainingResult::Quality::Great);
  // The cast to int is needed because 7 matches no named quality. Decoding must neither reject
  // such a value nor turn it into a known one.
  EXPECT_EQ(static_cast<int>((*results)[1]->trainingQuality), 7) << "an unknown quality is kept as it came";
}

TEST_F(TrainingDataSourceTest, ARefusedStartReachesTheCallerAndChangesNoCache) {
  server.Script("POST", kStartPath, {.status = 400, .body = R"({"code":"playertraining-slotoccupied"})"});
  // An unrelated session is cached first, so the test can tell an untouched list from one that was
  // cleared or extended. Timers are left uncached and must remain so.
  CacheSessions({Session(70, 500)});
  auto started = Await(Sessions()->StartPlayerTrainingAsync(kFranchise, 501, 3, 1));
  // The refusal travels inside the awaited task and does not throw at the call. Rethrow brings it
  // out so that its type can be checked.
  EXPECT_THROW(Rethrow(started), Orvex::Core::ApiValidationException);
  EXPECT_EQ(Ids(CachedSessions()), (std::vector<std::int64_t>{70}));
  EXPECT_EQ(CachedTimers(), nullptr);
}

// ---- caches ----------------------------------------------------------------------------------------

class TrainingCacheTest : public TrainingServerTest {
 protected:
  // Cache expiry follows this clock, so the tests move through days by advancing it and need no
  // real waiting.
  Engine::ScopedDeviceClock device{Engine::DateTime::FromUnixSeconds(N, Engine::DateTimeKind::Utc)};
  static constexpr std::int64_t kDay = 86'400;
};

TEST_F(TrainingCacheTest, ReadsStoreFor365DaysAndA404StoresNothing) {
  Answer("GET", kSessionsPath, nlohmann::json::array({SessionJson(71, 501, 1)}));
  Answer("GET", kTimersPath, nullptr, 404);
  EXPECT_EQ(Ids(Await(Sessions()->GetAllAsync(kFranchise)).Result()), (std::vector<std::int64_t>{71}));
  EXPECT_EQ(Await(Timers()->GetAllAsync(kFranchise)).Result(), nullptr);
  EXPECT_EQ(Await(Timers()->GetAllAsync(kFranchise)).Result(), nullptr);
  // The clock has not moved between the two reads, so the second request cannot come from an
  // expired entry.
  EXPECT_EQ(server.RequestsTo(kTimersPath).size(), 2u) << "no answer is stored, so each read asks";
  Answer("GET", kTimersPath, nlohmann::json::array({TimerJson(801, 71, N)}));
  EXPECT_EQ(Ids(Await(Timers()->GetAllAsync(kFranchise)).Result()), (std::vector<std::int64_t>{801}));

  // One second short of the lifetime both lists must still come from the cache. The timers' count
  // is 3 because two reads got a 404 and the third brought the list that was stored.
  device.AdvanceSeconds(365 * kDay - 1);
  (void)Await(Sessions()->GetAllAsync(kFranchise));
  (void)Await(Timers()->GetAllAsync(kFranchise));
  EXPECT_EQ(server.RequestsTo(kSessionsPath).size(), 1u);
  EXPECT_EQ(server.RequestsTo(kTimersPath).size(), 3u);
  // This reaches exactly 365 days, and the entry already counts as expired at that instant.
  device.AdvanceSeconds(1);
  (void)Await(Sessions()->GetAllAsync(kFranchise));
  EXPECT_EQ(server.RequestsTo(kSessionsPath).size(), 2u) << "after 365 days the server is asked again";
}

// Starting a training writes the answer into both cached lists: a record with a known id takes the
// old one's position, a new id goes to the end. The write also gives the lists a fresh 365 days,
// unlike a claim.
TEST_F(TrainingCacheTest, AStartReplacesAnEqualSessionInPlaceAppendsANewOneAndRestartsTheExpiry) {
  auto kept = Session(70, 500, 2);
  CacheSessions({Session(71, 501, 1), kept});
  CacheTimers({MakeTimer(801, 71), MakeTimer(800, 70)});
  device.AdvanceSeconds(200 * kDay);
  Answer("POST", kStartPath, {{"playerTraining", SessionJson(71, 501, 3)}, {"timer", TimerJson(801, 71, N + 3600)}});
  auto started = Await(Sessions()->StartPlayerTrainingAsync(kFranchise, 501, 3, 3)).Result();
  auto sessions = CachedSessions();
  EXPECT_EQ(Ids(sessions), (std::vector<std::int64_t>{71, 70}));
  // Pointers are compared here, so the cache must hold the very object that the caller received,
  // not an equal copy.
  EXPECT_EQ(sessions->at(0), started->playerTraining) << "the answer's record, in the old place";
  EXPECT_EQ(sessions->at(0)->slot, 3);
  EXPECT_EQ(sessions->at(1), kept);
  EXPECT_EQ(Ids(CachedTimers()), (std::vector<std::int64_t>{801, 800}));
  EXPECT_EQ(CachedTimers()->at(0)->endTimestamp, N + 3600);

  Answer("POST", kStartPath, {{"playerTraining", SessionJson(74, 504, 3)}, {"timer", TimerJson(804, 74, N)}});
  (void)Await(Sessions()->StartPlayerTrainingAsync(kFranchise, 504, 3, 3));
  EXPECT_EQ(Ids(CachedSessions()), (std::vector<std::int64_t>{71, 70, 74}));
  EXPECT_EQ(Ids(CachedTimers()), (std::vector<std::int64_t>{801, 800, 804}));

  device.AdvanceSeconds(300 * kDay);  // 500 days after the first store, 300 after the start
  EXPECT_EQ(Ids(CachedSessions()), (std::vector<std::int64_t>{71, 70, 74}));
  EXPECT_EQ(Ids(CachedTimers()), (std::vector<std::int64_t>{801, 800, 804}));
}

// A claim goes through four cached lists: sessions and timers lose entries, and the two player
// lists get the returned players. It rewrites content without renewing lifetimes.
TEST_F(TrainingCacheTest, AClaimRemovesSessionsAndTheirTimersAndReplacesPlayersInPlaceKeepingExpiries) {
  CacheSessions({Session(71, 501, 1), Session(72, 502, 2), Session(73, 503, 3)});
  // The timer of session 73 stands between the two that must go, and the order differs from the
  // sessions' list. Removal therefore has to match the foreign id; removing by position would take
  // the wrong timer.
  CacheTimers({MakeTimer(801, 71), MakeTimer(803, 73), MakeTimer(802, 72)});
  const std::string franchiseKey = Players::UserPlayerCachedDataSource::GetCacheKeyByFranchise(kFranchise);
  ASSERT_EQ(franchiseKey, "Franchise/42/UserPlayer");
  // The same player can be cached under two keys, the general list and the franchise's own. A
  // claim has to update both, or screens reading different keys would show different focus for
  // player 501.
  cache->AddOrUpdate("UserPlayer", std::make_shared<Players::UserPlayerList>(Players::UserPlayerList{Card(500, 1), Card(501, 55), Card(502, 48)}),
                     std::chrono::hours(24 * 365));
  cache->AddOrUpdate(franchiseKey, std::make_shared<Players::UserPlayerList>(Players::UserPlayerList{Card(501, 55)}),
                     std::chrono::hours(24 * 365));
  device.AdvanceSeconds(200 * kDay);
  Answer("PUT", kClaimPath, nlohmann::json::array({ResultJson(501, 64, 9, 1), ResultJson(502, 50, 2, 0)}));

  auto results = Await(Sessions()->ClaimPlayerTrainingAsync(kFranchise, {71, 72})).Result();
  ASSERT_TRUE(results);
  EXPECT_EQ(Ids(CachedSessions()), (std::vector<std::int64_t>{73}));
  EXPECT_EQ(Ids(CachedTimers()), (std::vector<std::int64_t>{803}));
  auto owned = cache->Get<Players::SharedUserPlayerList>("UserPlayer");
  EXPECT_EQ(Ids(owned), (std::vector<std::int64_t>{500, 501, 502}));
  EXPECT_EQ(owned->at(1), (*results)[0]->player);
  EXPECT_EQ(owned->at(2)->focus, 50);
  auto franchise = cache->Get<Players::SharedUserPlayerList>(franchiseKey);
  EXPECT_EQ(Ids(franchise), (std::vector<std::int64_t>{501})) << "502 was not cached there and is not added";
  EXPECT_EQ(franchise->at(0)->focus, 64);

  // 200 + 165 days is exactly the first lifetime. Had the claim renewed the entries, they would
  // have 200 days left here and both reads would return a list.
  device.AdvanceSeconds(165 * kDay);
  EXPECT_EQ(CachedSessions(), nullptr) << "the claim kept the entry's first expiry";
  EXPECT_EQ(CachedTimers(), nullptr);
}

TEST_F(TrainingCacheTest, AClaimWithoutCachedTimersOrWithAnUncachedIdStillAppliesEveryResult) {
  CacheSessions({Session(71, 501, 1), Session(72, 502, 2)});
  cache->AddOrUpdate("UserPlayer", std::make_shared<Players::UserPlayerList>(Players::UserPlayerList{Card(501, 55), Card(502, 48), Card(509, 10)}),
                     std::chrono::hours(24));
  // The results come as 501, 509, 502 while the cached list runs 501, 502, 509, so they must be
  // matched by player id. Player 509 has no cached session, yet still goes from 10 to 13.
  Answer("PUT", kClaimPath,
         nlohmann::json::array({ResultJson(501, 64, 9, 1), ResultJson(509, 13, 3, 0), ResultJson(502, 50, 2, 0)}));
  // 99 is not cached: the server accepted the claim, so the rest still applies (and nothing fails).
  auto claim = Await(Sessions()->ClaimPlayerTrainingAsync(kFranchise, {71, 99, 72}));
  ASSERT_FALSE(claim.IsFaulted());
  EXPECT_EQ(claim.Result()->size(), 3u);
  EXPECT_EQ(Ids(CachedSessions()), (std::vector<std::int64_t>{}));
  EXPECT_EQ(CachedTimers(), nullptr) << "no timer list is made";
  auto owned = cache->Get<Players::SharedUserPlayerList>("UserPlayer");
  EXPECT_EQ((std::vector<std::int32_t>{owned->at(0)->focus, owned->at(1)->focus, owned->at(2)->focus}),
            (std::vector<std::int32_t>{64, 50, 13}));
}

TEST_F(TrainingCacheTest, AClaimWithoutAnAnswerChangesNothing) {
  CacheSessions({Session(71, 501, 1)});
  // The request succeeds but returns no results, so there is nothing to apply. Session 71 has to
  // remain, because removing it would lose a training whose outcome the client has not received.
  Answer("PUT", kClaimPath, nullptr, 204);  // no answer
  EXPECT_EQ(Await(Sessions()->ClaimPlayerTrainingAsync(kFranchise, {71})).Result(), nullptr);
  EXPECT_EQ(Ids(CachedSessions()), (std::vector<std::int64_t>{71}));
}

}  // namespace
}  // namespace VNT::Training::Testing
