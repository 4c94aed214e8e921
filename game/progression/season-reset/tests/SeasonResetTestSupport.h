/*
 * Puts in-memory objects into the dependency container where the game would have loaded assets and
 * remote variables, and holds the clock at a known second. The fixture registers its own members,
 * so a test can go on filling the rewards, coin stacks, tiers, definitions and variables after
 * set-up, and the code under test sees the changes. The registrators run after those members are
 * in place. Asynchronous work goes through one helper, which waits for the task and then reads its
 * result, so a failure reaches the test.
 */
#pragma once
// What the season-reset tests share: remote variables as a test sets them, tier icons per level,
// visual definitions and season-reset rewards built in place, and a stand-in fixture with the
// "coach" account signed in, the balances' source and the season reset's registrators.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/DeviceClock.h"
#include "engine/ui/Sprite.h"
#include "framework/content/coinstacks/presentation/CoinStackPresentation.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/tests/InventoryTestSupport.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/data/EconomyDataSources.h"
#include "framework/economy/logic/BalanceActions.h"
#include "game/content/presentation/Tiers.h"
#include "game/progression/season-reset/bootstrap/VNTSeasonResetRegistrators.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerViewModels.h"

namespace VNT::SeasonReset::Testing {

// Holds remote variables as plain texts that a test can change at any time, without defining them
// first.
class TextRemoteConfig : public Orvex::Core::IRemoteConfigCollection {
 public:
  std::map<std::string, std::string> texts;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    auto it = texts.find(name);
    // A variable asked for as anything but a string is treated like a missing one. The pointer
    // leads into the map, so it holds only until that entry is erased or the map is cleared.
    return it != texts.end() && type == Engine::TypeOf<std::string>() ? &it->second : nullptr;
  }
};

// Tier level n shows the sprite named "tier<n>"; tiers by points as the test says.
class IconTiers : public Orvex::Content::ITierCollection {
 public:
  // Gives a tier for any level and never null, but a new object for each call. Compare tiers by
  // level or sprite name, not by pointer.
  Orvex::Content::TierDefinitionPtr GetByLevelOrDefault(std::int32_t level) override {
    auto tier = std::make_shared<Orvex::Content::TierDefinition>();
    tier->level = level;
    tier->largeTierSprite = Engine::Sprite::Create({.name = "tier" + std::to_string(level)});
    return tier;
  }
  // None unless a test gives a rule; the points asked for are kept.
  Orvex::Content::TierDefinitionPtr GetByPoints(std::int32_t points) override {
    // The points are noted before the rule is asked, so lookups that find no tier are on the list
    // too.
    askedPoints.push_back(points);
    return byPoints ? byPoints(points) : nullptr;
  }
  std::function<Orvex::Content::TierDefinitionPtr(std::int32_t)> byPoints;
  std::vector<std::int32_t> askedPoints;
};

class Definitions : public SeasonResetTrackerVisualDataCollection {
 public:
  // Appends in the order of the calls and does not sort by priority. The definition is returned so
  // that a test can fill in its other fields afterwards, and the collection sees them because it
  // holds the same object.
  SeasonResetTrackerVisualDataDefinitionPtr Add(std::string objective, std::int32_t priority, double minProgress) {
    auto definition = std::make_shared<SeasonResetTrackerVisualDataDefinition>();
    definition->objectiveType = std::move(objective);
    definition->priority = priority;
    definition->minProgress = minProgress;
    _items.push_back(definition);
    return definition;
  }
};

// A reward paying `entities` as (type, id, amount).
inline Orvex::Content::RewardViewModelPtr Reward(std::int64_t id, Orvex::Content::TagList tags, std::int32_t result,
                                                std::vector<std::tuple<std::int32_t, std::int64_t, std::int64_t>> entities = {}) {
  auto reward = std::make_shared<Orvex::Content::RewardViewModel>();
  reward->id = id;
  reward->tags = std::move(tags);
  reward->result = result;
  // The list is created even when there are no entities, so such a reward has an empty list and
  // not a null one.
  reward->entities = std::make_shared<std::vector<Orvex::Content::EntityReferenceViewModelPtr>>();
  // A triple (2, 10, 300) becomes an entity with type 2, id 10 and amount 300. The type comes
  // first, so two swapped numbers would still compile.
  for (const auto& [type, entityId, amount] : entities) {
    auto entity = std::make_shared<Orvex::Content::EntityReferenceViewModel>();
    entity->typeId = type;
    entity->id = entityId;
    entity->amount = amount;
    reward->entities->push_back(entity);
  }
  return reward;
}
// The two tags mark a reward as belonging to the reset and give its type: SeasonReset("X") yields
// "Season:Reset" and "Type:X".
inline Orvex::Content::TagList SeasonReset(const std::string& type) { return {"Season:Reset", "Type:" + type}; }

// A missing sprite reads as "-", so a comparison fails with a readable text instead of a null
// access.
inline std::string SpriteName(const std::shared_ptr<Engine::Sprite>& sprite) { return sprite ? sprite->name() : "-"; }

// The device runs 67,000,000 seconds ahead of the server, so code that reads the wrong clock gives
// a clearly different time.
inline constexpr std::int64_t kDeviceSeconds = 1'767'000'000;
inline constexpr std::int64_t kServerSecond = 1'700'000'000;

class SeasonResetServerTest : public Orvex::Content::Testing::InventoryServerTest {
 protected:
  void SetUp() override {
    InventoryServerTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    clockService = Orvex::Core::ServerDateTime::Instance();
    // The offset turns the fixed device time into kServerSecond: 1,767,000,000 - 67,000,000 =
    // 1,700,000,000.
    clockService->UpdateServerTimeOffset(kServerSecond - kDeviceSeconds);
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(clockService);
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(remoteConfig);
    container.RegisterSingleton<Orvex::Content::IRewardViewModelCollection>(rewards);
    container.RegisterSingleton<Orvex::Content::ICoinStackViewModelCollection>(coinStacks);
    container.RegisterSingleton<Orvex::Content::ITierCollection>(tiers);
    container.RegisterSingleton<ISeasonResetTrackerVisualDataDefinitionCollection>(definitions);
    // Balances are read through a cache laid over the server source, and it is the fixture's own
    // cache, so a test that empties that cache empties this one too.
    container.RegisterSingleton<Orvex::Economy::IBalanceDataSource>(std::make_shared<Orvex::Economy::BalanceCachedDataSource>(
        std::make_shared<Orvex::Economy::BalanceDataSource>(client), cache));
    container.Register<Orvex::Economy::IBalanceGetAllAction, Orvex::Economy::BalanceGetAllAction>(Orvex::Core::DependencyScope::Singleton);
    VNTSeasonResetPresentationDependencyRegistrator().Register(container);
    VNTSeasonResetTrackerDependencyRegistrator().Register(container);
    VNTSeasonResetTrackerPresentationDependencyRegistrator().Register(container);
  }
  void TearDown() override {
    // The offset lives in a singleton and would carry over into later tests if it were not set
    // back.
    clockService->UpdateServerTimeOffset(0);
    InventoryServerTest::TearDown();
  }

  void CoinStack(std::int64_t id, std::int64_t stackSize) {
    auto stack = std::make_shared<Orvex::Content::CoinStackViewModel>();
    stack->id = id;
    stack->stackSize = stackSize;
    // Stored under its own id, which is how a coin stack is looked up.
    coinStacks->Add(id, stack);
  }

  template <class T>
  T Run(Engine::Task<T> task) {
    task = Await(std::move(task));
    // A task without a value still has its result read, since that is what brings a failure out as
    // an exception.
    if constexpr (!std::is_void_v<T>) return task.Result();
    else task.Result();
  }

  // Being a member, the fixed device clock is in force before the set-up runs, and it is released
  // when the fixture is destroyed.
  Engine::ScopedDeviceClock deviceClock{Engine::DateTime::FromUnixSeconds(kDeviceSeconds, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Orvex::Core::ServerDateTime> clockService;
  std::shared_ptr<TextRemoteConfig> remoteConfig = std::make_shared<TextRemoteConfig>();
  std::shared_ptr<Orvex::Content::RewardViewModelCollection> rewards = std::make_shared<Orvex::Content::RewardViewModelCollection>();
  std::shared_ptr<Orvex::Content::CoinStackViewModelCollection> coinStacks = std::make_shared<Orvex::Content::CoinStackViewModelCollection>();
  std::shared_ptr<IconTiers> tiers = std::make_shared<IconTiers>();
  std::shared_ptr<Definitions> definitions = std::make_shared<Definitions>();
};

}  // namespace VNT::SeasonReset::Testing
