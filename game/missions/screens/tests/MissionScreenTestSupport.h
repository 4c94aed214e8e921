/*
 * Builds the environment in which the mission screens' tests run and supplies short ways to fill
 * it with data. SetUp empties the process-wide dependency container and registers the fixture's
 * own bus, session list, collections and ticker there, where the code under test looks them up. A
 * test then creates collections, builds missions that point to them, and puts those missions into
 * the session list. A derived fixture must call this SetUp before its own registrations, or they
 * are wiped, and this TearDown after its own cleanup.
 */
#pragma once
// What the mission screens' tests share: a fresh engine, the device clock fixed (the server clock
// without offset reads it), the real session list ticked by the real per-second ticker, the
// collection view-model collection, and builders of collections and user missions.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/missions/presentation/MissionDefinitions.h"
#include "game/missions/presentation/MissionViewModelCollections.h"
#include "game/missions/presentation/UserMissions.h"
#include "startup/TimestampTickerApplicationStateListener.h"

namespace VNT::Missions::Testing {

// Unix seconds at which the device clock starts in each test. Times in test data are best written
// relative to it, as the claimed time in Mission is.
inline constexpr std::int64_t kNow = 1'800'000'000;

// Without a parent the object is created as a root. The rect transform is added here so that
// callers can use the object for UI components at once.
inline std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// A null entry becomes -1 instead of being dropped, so the result keeps the length and positions
// of the input.
inline std::vector<std::int64_t> Ids(const std::vector<UserMissionViewModelPtr>& missions) {
  std::vector<std::int64_t> ids;
  for (const auto& mission : missions) ids.push_back(mission ? mission->id : -1);
  return ids;
}

class MissionScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Localization state is global, so it is reset before loading; tables added by an earlier test
    // do not carry over.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    strings = std::make_shared<Engine::StringTable>("MissionScreens", "en");
    // The plural form picks its text by the count: 1 gives "1 mission to claim" and 3 gives "3
    // missions to claim".
    strings->AddEntry("Claim", "{0:plural:{} mission|{} missions} to claim");
    strings->AddEntry("Running", "{0} running");
    strings->AddEntry("AllDone", "All done");
    strings->AddEntry("NoneAvailable", "None available");
    Engine::LocalizationSettings::StringDatabase().AddTable(strings);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    // The server clock is a shared instance too, so an offset set by an earlier test is put back
    // to zero here.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(Orvex::Core::ServerDateTime::Instance());
    container.RegisterSingleton<IUserMissions>(userMissions);
    container.RegisterSingleton<IMissionCollectionViewModelCollection>(collections);
    ticker = Engine::GameObject::Create("Ticker")->AddComponent<Startup::TimestampTickerApplicationStateListener>();
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(ticker);
    ticker->AddListener(Orvex::Core::TimestampTickerUpdateMode::Always, userMissions);
  }
  // The container outlives the fixture, so its references to this test's objects are dropped here.
  void TearDown() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  // A collection of that id and type, with a definition unless asked otherwise.
  MissionCollectionViewModelPtr Collection(std::int64_t id, VNTMissionCollectionType type = VNTMissionCollectionType::Default,
                                           bool defined = true) {
    // The id is also used for the definition and the name key: id 21 gives the key
    // "Collection_21". The collection is registered even when it has no definition, which lets a
    // test cover that case.
    auto collection = std::make_shared<MissionCollectionViewModel>();
    collection->id = id;
    collection->collectionGroupId = static_cast<std::int32_t>(type);
    if (defined) {
      collection->definition = std::make_shared<MissionCollectionDefinition>();
      collection->definition->id = id;
      collection->definition->nameLocalizedSting = Engine::LocalizedString("Missions", "Collection_" + std::to_string(id));
    }
    collections->Add(id, collection);
    return collection;
  }

  // Callers fill this with designated initializers, which must follow the order of declaration, so
  // moving a field breaks calls that name it together with its neighbours.
  struct MissionRow {
    std::int64_t id = 0;
    MissionCollectionViewModelPtr collection{};
    std::int64_t contentId = 0;  // 0: the user mission's id + 1000
    std::int32_t threshold = 4;
    std::int64_t progress = 0;
    bool claimed = false;
    bool isGroup = false;
    std::int64_t groupMissionId = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
    bool defined = true;
  };
  // Builds a fresh mission on each call without adding it to the session list; Session does that.
  // Two calls with the same id give separate objects, as the toast tests need for their before and
  // after states.
  static UserMissionViewModelPtr Mission(const MissionRow& row) {
    auto mission = std::make_shared<UserMissionViewModel>();
    mission->id = row.id;
    mission->content = std::make_shared<MissionViewModel>();
    // With the default, mission 8801 gets content id 9801, so a mix-up of the two ids shows in a
    // test. The base id follows the content id.
    mission->content->id = row.contentId ? row.contentId : row.id + 1000;
    mission->baseId = mission->content->id;
    mission->content->collection = row.collection;
    mission->content->threshold = row.threshold;
    mission->content->isGroup = row.isGroup;
    mission->content->groupMissionId = row.groupMissionId;
    if (row.defined) {
      mission->content->definition = std::make_shared<MissionDefinition>();
      mission->content->definition->id = mission->content->id;
    }
    mission->progress = row.progress;
    // A claimed mission was claimed ten seconds before the starting time; 0 means not claimed.
    mission->claimedTimestamp = row.claimed ? kNow - 10 : 0;
    mission->startTimestamp = row.start;
    mission->endTimestamp = row.end;
    return mission;
  }
  // Puts the missions into the session list, in order.
  void Session(const std::vector<UserMissionViewModelPtr>& missions) {
    for (const auto& mission : missions) userMissions->AddMission(mission);
  }
  // A second of the server clock passes and the ticker ticks the session list.
  void NextSecond() {
    // The clock moves before the frame runs, so that the ticker already sees the new second in
    // that frame.
    clock.AdvanceSeconds(1);
    engine.RunFrames(1);
  }

  // Members are destroyed in reverse order, so the engine, declared first, outlives the objects
  // below that may depend on it.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::StringTable> strings;
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<UserMissions> userMissions = std::make_shared<UserMissions>();
  std::shared_ptr<MissionCollectionViewModelCollection> collections = std::make_shared<MissionCollectionViewModelCollection>();
  std::shared_ptr<Startup::TimestampTickerApplicationStateListener> ticker;
};

}  // namespace VNT::Missions::Testing
