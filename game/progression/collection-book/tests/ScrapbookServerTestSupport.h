#pragma once
// What the collection book's tests share: the stand-in with the "coach" account signed in, the
// content and reward registrators, the account's registrators with the current user placed in the
// cache as the session read would leave it, the collection book's registrators, and the server clock
// at second 6,000. The book's groups and the coach's collection groups are served as each test says.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/time/DeviceClock.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/tests/InventoryTestSupport.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/progression/collection-book/bootstrap/VNTScrapbookRegistrators.h"
#include "game/progression/collection-book/presentation/ScrapbookMessages.h"
#include "startup/account/bootstrap/VNTAccountDependencyRegistrator.h"
#include "startup/account/bootstrap/VNTAccountPresentationDependencyRegistrator.h"
#include "startup/account/data/User.h"

namespace VNT::Progression::Testing {

inline constexpr std::int64_t kDeviceSeconds = 1'767'000'000;
inline constexpr std::int64_t kServerSecond = 6'000;

// Groups 11 (bonus 50: card 9001 worth 20, 9002 worth 30) and 12 (bonus 15: card 9003 worth 5).
inline constexpr const char* kBook = R"([
  {"id": 11, "name": "Rookies", "points": 50, "startTimestamp": 0, "collectibleEntities": [
    {"id": 1101, "entityId": 9001, "groupId": 11, "entityType": 3, "points": 20},
    {"id": 1102, "entityId": 9002, "groupId": 11, "entityType": 3, "points": 30}]},
  {"id": 12, "name": "Legend", "points": 15, "startTimestamp": 0, "collectibleEntities": [
    {"id": 1201, "entityId": 9003, "groupId": 12, "entityType": 3, "points": 5}]}])";
// The coach holds 9001 in group 11.
inline constexpr const char* kHolding9001 = R"([
  {"baseId": 11, "userId": 7, "completedTimestamp": 0, "collectedEntities": [{"id": 55, "userId": 7, "baseId": 1101, "groupId": 11}]}])";

class ScrapbookServerTest : public Orvex::Content::Testing::InventoryServerTest {
 protected:
  void SetUp() override {
    InventoryServerTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    clockService = Orvex::Core::ServerDateTime::Instance();
    clockService->UpdateServerTimeOffset(kServerSecond - kDeviceSeconds);
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(clockService);
    container.RegisterSingleton<Orvex::Content::IRewardViewModelCollection>(rewards);
    Account::VNTAccountDependencyRegistrator().Register(container);
    Account::VNTAccountPresentationDependencyRegistrator().Register(container);
    VNTScrapbookDependencyRegistrator().Register(container);
    VNTScrapbookPresentationDependencyRegistrator().Register(container);
    user = std::make_shared<Account::User>(Account::User{.id = 7, .name = "Coach"});
    user->collectionPoints = 240;
    cache->AddOrUpdate("User/current", user, std::chrono::hours(1));
  }
  void TearDown() override {
    clockService->UpdateServerTimeOffset(0);
    InventoryServerTest::TearDown();
  }

  // The book's groups the server answers from now on, whatever the version.
  void ServeBook(const std::string& json) {
    server.Route("GET", "api/v2/content/collectiblegroups",
                 [json](const VNT::Tools::RecordedRequest&) { return VNT::Tools::ScriptedAnswer{.body = json}; });
  }
  void Holding(const std::string& json) { server.SetCollectionGroups("coach", json); }
  // A reward view model tagged as a points reward with threshold `result`.
  void PointsReward(std::int64_t id, std::int32_t result, Orvex::Content::TagList tags = {"CollectionBookType:Points"}) {
    auto reward = std::make_shared<Orvex::Content::RewardViewModel>();
    reward->id = id;
    reward->result = result;
    reward->tags = std::move(tags);
    rewards->Add(id, reward);
  }
  void ListenToTheBook() {
    Listen<CollectionGroupCompletedMessage>("completed", [](const CollectionGroupCompletedMessage& m) { return std::to_string(m.id); });
    Listen<CollectionPointsUpdatedMessage>("points", [](const CollectionPointsUpdatedMessage& m) {
      return std::to_string(m.previousPoints) + "->" + std::to_string(m.currentPoints);
    });
  }

  template <class T>
  T Run(Engine::Task<T> task) {
    task = Await(std::move(task));
    if constexpr (!std::is_void_v<T>) return task.Result();
    else task.Result();
  }

  Engine::ScopedDeviceClock deviceClock{Engine::DateTime::FromUnixSeconds(kDeviceSeconds, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Orvex::Core::ServerDateTime> clockService;
  std::shared_ptr<Orvex::Content::RewardViewModelCollection> rewards = std::make_shared<Orvex::Content::RewardViewModelCollection>();
  Account::UserPtr user;
};

}  // namespace VNT::Progression::Testing
