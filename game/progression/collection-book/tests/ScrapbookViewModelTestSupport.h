/*
 * Builds the mappers' inputs directly in memory, filling in a few fields and leaving the rest at
 * their defaults. The pieces are joined by ids: a user group's baseId names a book group, its
 * collected records name collectibles, and a collectible's entityId names a content card. Tests
 * gather them with ListOf and hand them to a mapper, with CardMapper turning cards into view
 * models. Start times are compared with the server clock, so a ServerClockAtNow has to be alive
 * while mapping; it changes a shared clock instance and puts its offset back to 0 at the end.
 */
#pragma once
// What the view-model and presenter tests share: book groups, content cards and rewards built in
// code, a user-player mapper that records what it was given, the definitions asset, and a server
// clock at second 6,000 on the harness's device clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/progression/collection-book/presentation/ScrapbookViewModelMappers.h"

namespace VNT::Progression::Testing {

// Far from kNow, so that code reading the device clock by mistake would see every start time near
// 6,000 as long past and show groups that should still be hidden.
inline constexpr std::int64_t kDeviceSecond = 1'767'000'000;
inline constexpr std::int64_t kNow = 6'000;

// Content cards shown as fresh unowned cards; remembers whether a table of owned players came along.
class CardMapper final : public Players::IUserPlayerViewModelMapper {
 public:
  bool sawOwnedPlayers = false;
  // The overloads for owned players give null or nothing, so a mapper that took this way would end
  // up without cards to show.
  Players::UserPlayerViewModelPtr MapSingle(const Players::UserPlayerPtr&, const Players::UserPlayersByPosition* all) override {
    sawOwnedPlayers |= all != nullptr;
    return nullptr;
  }
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::UserPlayerList&, const Players::UserPlayersByPosition*) override {
    return {};
  }
  Players::UserPlayerViewModelPtr MapSingle(const Players::PlayerPtr& card, const Players::UserPlayersByPosition* all) override {
    sawOwnedPlayers |= all != nullptr;
    auto model = std::make_shared<Players::UserPlayerViewModel>();
    model->id = card->id;
    return model;
  }
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::PlayerList&, const Players::UserPlayersByPosition*) override {
    return {};
  }
};

inline Players::PlayerPtr Card(std::int64_t id, std::int32_t overall) {
  auto card = std::make_shared<Players::Player>();
  card->id = id;
  // Only the overall rating differs between cards, so an order found in a test can't come from the
  // other three.
  card->ratings = {overall, 50, 50, 50};
  return card;
}

inline CollectibleEntityPtr Collectible(std::int64_t id, std::int64_t card, std::int64_t group, std::int64_t points) {
  return std::make_shared<CollectibleEntity>(
      CollectibleEntity{.id = id, .entityId = card, .groupId = group, .entityType = Orvex::Content::VNTEntityType::Player, .points = points});
}

inline BaseCollectibleGroupPtr BookGroup(std::int64_t id, std::int64_t start, std::vector<CollectibleEntityPtr> entities) {
  return std::make_shared<BaseCollectibleGroup>(BaseCollectibleGroup{.id = id, .collectibleEntities = std::move(entities), .startTimestamp = start});
}

inline CollectionGroupPtr UserGroup(std::int64_t group, std::vector<std::int64_t> collectibles, std::int64_t completed = 0) {
  auto own = std::make_shared<CollectionGroup>();
  own->baseId = group;
  own->completedTimestamp = completed;
  for (std::int64_t id : collectibles)
    own->collectedEntities.push_back(std::make_shared<CollectedEntity>(CollectedEntity{.baseId = id, .groupId = group}));
  return own;
}

inline ScrapbookGroupDefinitionPtr Definition(std::int64_t id, std::int32_t sortingIndex) {
  auto definition = std::make_shared<ScrapbookGroupDefinition>();
  definition->id = id;
  definition->sortingIndex = sortingIndex;
  return definition;
}

// Without a fallback, a group that has no definition of its own is left out of the mapped book.
inline std::shared_ptr<ScrapbookGroupCollectionDefinition> Definitions(std::vector<ScrapbookGroupDefinitionPtr> items,
                                                                       ScrapbookGroupDefinitionPtr fallback = nullptr) {
  auto collection = std::make_shared<ScrapbookGroupCollectionDefinition>();
  collection->definitions() = std::move(items);
  collection->_fallbackDefinition = std::move(fallback);
  return collection;
}

// The meaning of result depends on the tag: a group reward holds the group id there, such as 11,
// and a points reward its threshold, such as 150. A definitionId of 0 leaves the definition null.
inline Orvex::Content::RewardViewModelPtr Reward(std::int64_t id, std::int32_t result, Orvex::Content::TagList tags,
                                                 std::int64_t definitionId = 0) {
  auto reward = std::make_shared<Orvex::Content::RewardViewModel>();
  reward->id = id;
  reward->result = result;
  reward->tags = std::move(tags);
  if (definitionId != 0) {
    reward->definition = std::make_shared<Orvex::Content::RewardDefinition>();
    reward->definition->id = definitionId;
  }
  return reward;
}

// Each pair is the user reward's own id, then the id it is matched by: {5001, 900} for a group
// reward, {71, 1001} for a points reward's definition.
inline Orvex::Content::UserRewardList UserRewards(std::vector<std::pair<std::int64_t, std::int64_t>> idAndReward) {
  auto list = std::make_shared<std::vector<Orvex::Content::UserRewardPtr>>();
  for (auto [id, rewardId] : idAndReward)
    list->push_back(std::make_shared<Orvex::Content::UserReward>(Orvex::Content::UserReward{.id = id, .rewardId = rewardId}));
  return list;
}

template <class T>
std::shared_ptr<std::vector<std::shared_ptr<T>>> ListOf(std::vector<std::shared_ptr<T>> items) {
  return std::make_shared<std::vector<std::shared_ptr<T>>>(std::move(items));
}

// The server clock at kNow for the test's lifetime.
struct ServerClockAtNow {
  // Members are built in this order, so the device clock is fixed before the offset is worked out:
  // 6,000 - 1,767,000,000 = -1,766,994,000. On destruction the offset is reset first and the
  // device clock goes last.
  Engine::ScopedDeviceClock deviceClock{Engine::DateTime::FromUnixSeconds(kDeviceSecond, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Orvex::Core::ServerDateTime> clock = Orvex::Core::ServerDateTime::Instance();
  ServerClockAtNow() { clock->UpdateServerTimeOffset(kNow - kDeviceSecond); }
  ~ServerClockAtNow() { clock->UpdateServerTimeOffset(0); }
};

}  // namespace VNT::Progression::Testing
