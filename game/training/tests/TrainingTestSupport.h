#pragma once
// What the training tests share: the economy fixture (stand-in with its data set, signed-in "coach",
// shared cache, bus, consumables and purchases) with the training registrator on top, builders of
// the server's training JSON, and seeding of the cached lists.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/economy/ads/ProductVideoPurchaseAction.h"
#include "framework/economy/tests/EconomyTestSupport.h"
#include "game/training/bootstrap/VNTPlayerTrainingRegistrators.h"
#include "game/training/data/PlayerTrainingDataSources.h"
#include "game/training/logic/PlayerTrainingActions.h"

namespace VNT::Training::Testing {

// The path constants of the fixture spell this number out as text, so a change here has to be made
// there too, or no route will match.
inline constexpr std::int64_t kFranchise = 42;

inline nlohmann::json SessionJson(std::int64_t id, std::int64_t playerId, std::int32_t slot, std::int64_t baseId = 3) {
  return {{"id", id}, {"playerId", playerId}, {"franchiseId", kFranchise}, {"baseId", baseId}, {"slot", slot}};
}
// The start is derived from the end, an hour earlier: an end of 10000 gives a start of 6400.
inline nlohmann::json TimerJson(std::int64_t id, std::int64_t foreignId, std::int64_t end, std::int32_t type = 1) {
  return {{"id", id}, {"franchiseId", kFranchise}, {"entityType", type}, {"foreignId", foreignId},
          {"startTimestamp", end - 3600}, {"endTimestamp", end}};
}
inline nlohmann::json PlayerJson(std::int64_t id, std::int32_t focus) {
  return {{"id", id}, {"franchiseId", kFranchise}, {"baseId", 3001}, {"focus", focus}, {"location", 1}};
}
// Both gain fields take the same number; a test that needs them to differ has to change the
// returned JSON.
inline nlohmann::json ResultJson(std::int64_t playerId, std::int32_t focus, std::int32_t gain, std::int32_t quality) {
  return {{"player", PlayerJson(playerId, focus)}, {"gain", gain}, {"grossGain", gain}, {"trainingQuality", quality}};
}

inline PlayerTrainingSessionPtr Session(std::int64_t id, std::int64_t playerId, std::int32_t slot = 1) {
  return std::make_shared<PlayerTrainingSession>(PlayerTrainingSession{id, playerId, kFranchise, 3, slot});
}
// The start is 0 and so is the end by default, which suits tests that look only at ids and not at
// the time left.
inline TimerPtr MakeTimer(std::int64_t id, std::int64_t foreignId, Timer::Type type = Timer::Type::Training, std::int64_t end = 0) {
  return std::make_shared<Timer>(Timer{id, kFranchise, type, foreignId, 0, end});
}
inline Players::UserPlayerPtr Card(std::int64_t id, std::int32_t focus) {
  auto card = std::make_shared<Players::UserPlayer>();
  card->id = id;
  card->franchiseId = kFranchise;
  card->focus = focus;
  return card;
}

// A null list and an empty one both come back empty, so a test that cares about the difference has
// to check the pointer itself. A null record shows up as -1 instead of crashing the comparison.
template <class TList>
std::vector<std::int64_t> Ids(const TList& list) {
  std::vector<std::int64_t> ids;
  if (list)
    for (const auto& record : *list) ids.push_back(record ? record->id : -1);
  return ids;
}

// Stands in for the rewarded video: watched, it buys the video price at the stand-in as the
// ad-priced purchase does; closed early, it grants nothing.
class StandInVideoPurchase final
    : public Orvex::Actions::ScriptableActionInputOutput<Orvex::Economy::ProductVideoPurchaseInput, Orvex::Content::UserEntityReferenceList>,
      public Orvex::Economy::IProductVideoPurchaseAction {
 public:
  bool watched = true;
  std::vector<Orvex::Economy::ProductVideoPurchaseInput> asked;

 protected:
  // The input is noted before the watched check, so a video closed early is still found in the
  // list of inputs. The purchase action is resolved at the call, not at construction, so it is the
  // one registered by then.
  Engine::Task<Orvex::Content::UserEntityReferenceList> GenerateOutputAsync(Orvex::Economy::ProductVideoPurchaseInput input) override {
    asked.push_back(input);
    if (!watched) return Engine::Task<Orvex::Content::UserEntityReferenceList>::FromResult(nullptr);
    return Orvex::Core::DependencyContainer::Instance().Resolve<Orvex::Economy::IProductVirtualPurchaseAction>()->ProcessAsync(
        {input.ownerId, input.productId, input.priceId});
  }
};

class TrainingServerTest : public Orvex::Economy::Testing::EconomyServerTest {
 protected:
  void SetUp() override {
    EconomyServerTest::SetUp();
    VNTPlayerTrainingDependencyRegistrator().Register(Orvex::Core::DependencyContainer::Instance());
  }

  // The answer to (method, path) from now on.
  void Answer(const std::string& method, const std::string& path, const nlohmann::json& body, int status = 200) {
    // The body is turned into text here, once, so later changes to the JSON do not reach the
    // route. A 404 or 204 goes out with neither body nor content type, while other statuses, a 500
    // for instance, keep the body given.
    server.Route(method, path, [text = body.dump(), status](const Tools::RecordedRequest&) {
      Tools::ScriptedAnswer answer;
      answer.status = status;
      answer.body = status == 404 || status == 204 ? std::string() : text;
      if (answer.body.empty()) answer.contentType.clear();
      return answer;
    });
  }
  // The body of the only request to `path`.
  std::string BodyOf(const std::string& path) {
    // A count other than one is reported without stopping the test, so the empty case needs its
    // own return; calling front on no requests would be undefined.
    auto sent = server.RequestsTo(path);
    EXPECT_EQ(sent.size(), 1u) << path;
    return sent.empty() ? std::string() : sent.front().body;
  }

  // The key and the list type have to match those of the getter below, which looks the list up by
  // both.
  void CacheSessions(std::vector<PlayerTrainingSessionPtr> sessions) {
    cache->AddOrUpdate("PlayerTrainingSession", std::make_shared<PlayerTrainingSessionList>(std::move(sessions)), kTrainingCacheLifetime);
  }
  void CacheTimers(std::vector<TimerPtr> timers) {
    cache->AddOrUpdate("Timer", std::make_shared<TimerList>(std::move(timers)), kTrainingCacheLifetime);
  }
  SharedPlayerTrainingSessionList CachedSessions() { return cache->Get<SharedPlayerTrainingSessionList>("PlayerTrainingSession"); }
  SharedTimerList CachedTimers() { return cache->Get<SharedTimerList>("Timer"); }

  std::shared_ptr<IPlayerTrainingSessionDataSource> Sessions() { return Get<IPlayerTrainingSessionDataSource>(); }
  std::shared_ptr<ITimerDataSource> Timers() { return Get<ITimerDataSource>(); }

  static constexpr const char* kSessionsPath = "api/v1/franchises/42/playertrainings";
  static constexpr const char* kTimersPath = "api/v1/franchises/42/timers";
  static constexpr const char* kStartPath = "api/v1/franchises/42/playertraining";
  static constexpr const char* kClaimPath = "api/v1/franchises/42/playertrainings/claim";
};

}  // namespace VNT::Training::Testing
