/*
 * Prepares a signed-in session against the test server and gives tests short ways to run
 * leaderboard actions in it. SetUp reads the player's ids over the API, then fills the global
 * container, from which Get resolves services. Run waits for an action's task, and Page combines
 * both for one page of a board. Ranks and Range produce plain rank lists that can be compared
 * directly.
 */
#pragma once
// What the leaderboards' tests share: the stand-in with the ready player signed in, the content
// registrators, the leaderboards' registrators and a fixed device clock (the cache's lifetimes run
// on it). The stand-in's board 3 holds 33 entries, the ready player's among them; board 5 has none
// of the ready player.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/time/DeviceClock.h"
#include "framework/content/tests/ContentTestSupport.h"
#include "framework/core/bus/MessageBus.h"
#include "game/progression/leaderboards/bootstrap/VNTLeaderboardsRegistrators.h"
#include "game/progression/leaderboards/logic/LeaderboardActions.h"

namespace VNT::Leaderboards::Testing {

inline constexpr std::int64_t kDeviceSeconds = 1'767'000'000;

class LeaderboardServerTest : public Orvex::Content::Testing::ContentServerTest {
 protected:
  void SetUp() override {
    ContentServerTest::SetUp();
    server.AddAccount("ready-player", "pw");
    auto token = Await(client->AuthenticateAsync("ready-player", "pw"));
    // The requests below need the session this sign-in opens, so a failed sign-in ends SetUp here.
    ASSERT_TRUE(token.Result().has_value());
    auto user = Await(client->GetAsync<nlohmann::ordered_json>("api/v1/user"));
    userId = user.Result()["id"].get<std::int64_t>();
    // The path needs the user's id, so the user is read first. The first franchise in the answer
    // is the one the tests use.
    auto franchises = Await(client->GetAsync<nlohmann::ordered_json>("api/v1/users/" + std::to_string(userId) + "/franchises"));
    franchiseId = franchises.Result().at(0)["id"].get<std::int64_t>();
    auto& container = RegisterContent();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    VNTLeaderboardsDependencyRegistrator().Register(container);
    // Comes last so that the requests made by SetUp itself are not among those a test inspects.
    server.ClearRecord();
  }

  template <class T>
  std::shared_ptr<T> Get() {
    return Orvex::Core::DependencyContainer::Instance().Resolve<T>();
  }
  template <class T>
  T Run(Engine::Task<T> task) {
    task = Await(std::move(task));
    return task.Result();
  }
  LeaderboardEntryList Page(std::int64_t board, std::int32_t start) {
    return Run(Get<IGetLeaderboardAction>()->ProcessAsync(GetLeaderboardInput{board, start, VNTLeaderboardsConstants::limit}));
  }
  // A missing entry becomes -1 instead of being skipped, so the other ranks keep their positions.
  // A null list gives the same empty result as an empty one.
  static std::vector<std::int32_t> Ranks(const LeaderboardEntryList& list) {
    std::vector<std::int32_t> ranks;
    if (list)
      for (const auto& entry : *list) ranks.push_back(entry && entry->entry ? entry->entry->rank : -1);
    return ranks;
  }
  // Both ends are included: Range(31, 33) gives 31, 32, 33. A first above last gives an empty
  // list.
  static std::vector<std::int32_t> Range(std::int32_t first, std::int32_t last) {
    std::vector<std::int32_t> ranks;
    for (std::int32_t r = first; r <= last; ++r) ranks.push_back(r);
    return ranks;
  }

  // As a member it fixes the clock before SetUp runs and holds it for the whole test.
  Engine::ScopedDeviceClock deviceClock{Engine::DateTime::FromUnixSeconds(kDeviceSeconds, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::int64_t franchiseId = 0;
  std::int64_t userId = 0;
};

}  // namespace VNT::Leaderboards::Testing
