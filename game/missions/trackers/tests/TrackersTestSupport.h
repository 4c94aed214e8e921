#pragma once
// What the tracker tests share: the bus, the server clock at a fixed second, the card collection
// (cards 1 Bronze and 2 Silver of rarity Normal, 3 Gold and 4 GoldRare of TeamOfTheWeek, all
// receivers of franchise 3; 5 a Gold TeamOfTheWeek quarterback of franchise 12) and the
// strength value in the container; a tracker made, configured and injected as the splash would, and
// bound to one open user mission on its key; a log of the mission messages.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/missions/core/logic/MissionTrackerDefinition.h"
#include "game/players/presentation/PlayerViewModel.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Missions::Trackers::Testing {

inline constexpr std::int64_t kDeviceSeconds = 1'767'000'000;
inline constexpr std::int64_t kNow = 5'000;  // the server clock

template <class TMessage>
struct Recorder : Orvex::Core::ISubscriber<TMessage> {
  std::function<void(const TMessage&)> onMessage;
  void OnMessage(const TMessage& message) override { onMessage(message); }
};

inline UserMissionPair Pair(std::int64_t id, std::string key, std::int64_t progress = 0, std::int32_t threshold = 100000) {
  auto userMission = std::make_shared<UserMission>(UserMission{.id = id, .baseId = id + 1000, .progress = progress});
  auto mission = std::make_shared<Mission>(Mission{.id = id + 1000, .threshold = threshold, .progressKey = std::move(key)});
  return {userMission, mission};
}

class TrackerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    clock->UpdateServerTimeOffset(kNow - kDeviceSeconds);
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(clock);
    container.RegisterSingleton<Players::IPlayerViewModelCollection>(cards);
    container.RegisterSingleton<Account::IUserStrength>(strength);
    using Orvex::Content::Quality;
    using Orvex::Content::Rarity;
    Card(1, Quality::Bronze, Rarity::Normal);
    Card(2, Quality::Silver, Rarity::Normal);
    Card(3, Quality::Gold, Rarity::TeamOfTheWeek);
    Card(4, Quality::GoldRare, Rarity::TeamOfTheWeek);
    Card(5, Quality::Gold, Rarity::TeamOfTheWeek, Players::Player::Position::QB, 12);
    Record<UserMissionCompletedMessage>([this](const UserMissionCompletedMessage& m) {
      log.push_back("completed " + std::to_string(m.mission->id) + " at " + std::to_string(m.mission->progress));
    });
    Record<UserMissionUpdatedMessage>([this](const UserMissionUpdatedMessage& m) {
      log.push_back("updated " + std::to_string(m.mission->id) + " at " + std::to_string(m.mission->progress));
    });
  }
  void TearDown() override {
    clock->UpdateServerTimeOffset(0);
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  void Card(std::int64_t id, Orvex::Content::Quality quality, Orvex::Content::Rarity rarity,
            Players::Player::Position position = Players::Player::Position::WR, std::int32_t franchise = 3) {
    auto card = std::make_shared<Players::PlayerViewModel>();
    card->id = id;
    card->quality = quality;
    card->rarity = rarity;
    card->position = position;
    card->franchiseId = franchise;
    cards->Add(id, card);
  }

  // A tracker of class T on key "k", configured, injected and bound to a new user mission 1 (open
  // window); it replaces the tracker made before.
  template <class T>
  std::shared_ptr<T> Make(std::function<void(T&)> configure = {}) {
    auto tracker = std::make_shared<T>();
    tracker->progressKey = "k";
    if (configure) configure(*tracker);
    tracker->Init();
    mission = Pair(1, "k");
    tracker->SetMission(std::make_shared<std::vector<UserMissionPair>>(std::vector<UserMissionPair>{mission}));
    current = tracker;  // the one made before is released, and leaves the bus
    return tracker;
  }
  std::int64_t Progress() const { return mission.first->progress; }

  template <class TMessage>
  void Record(std::function<void(const TMessage&)> onMessage) {
    auto recorder = std::make_shared<Recorder<TMessage>>();
    recorder->onMessage = std::move(onMessage);
    bus->Subscribe(recorder);
    keep.push_back(recorder);
  }

 public:
  // Public: the tests' tables publish through the fixture.
  template <class TMessage>
  void Publish(const TMessage& message) {
    bus->Publish(message);
  }

 protected:

  Engine::Testing::EngineHarness engine;
  Engine::ScopedDeviceClock deviceClock{Engine::DateTime::FromUnixSeconds(kDeviceSeconds, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Orvex::Core::ServerDateTime> clock = Orvex::Core::ServerDateTime::Instance();
  std::shared_ptr<Players::PlayerViewModelCollection> cards = std::make_shared<Players::PlayerViewModelCollection>();
  std::shared_ptr<Account::UserStrengthSessionVariable> strength = std::make_shared<Account::UserStrengthSessionVariable>();
  UserMissionPair mission;
  std::shared_ptr<MissionTrackerDefinition> current;
  std::vector<std::string> log;
  std::vector<std::shared_ptr<void>> keep;
};

}  // namespace VNT::Missions::Trackers::Testing
