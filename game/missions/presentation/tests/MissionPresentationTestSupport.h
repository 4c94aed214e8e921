/*
 * Builds the surroundings and sample data on which the mission presentation is tested. SetUp works
 * in layers: replacements for the entity rules, the entity mappers that use them, empty definition
 * collections and the ticker, and last the real registrators. That order matters, since
 * registering the handlers resolves the session list and looks for the ticker at once. The fixture
 * keeps the definition collections and the ticker as members, and they are the same objects the
 * container hands out, so a test can change them after SetUp. The free functions make records and
 * view models with only the fields a test cares about.
 */
#pragma once
// What the mission presentation's tests share: the mission core's stand-in fixture (the "coach"
// signed in, the server clock at second 5,000 with the device clock fixed), the entity view-model
// mapper with every type known in server order, definition collections built by the test, the
// presentation registrators, the real per-second ticker on a scene object, and helpers to build
// records and view models.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/actions/OrvexCoreRegistrators.h"
#include "framework/actions/ScriptableEventListener.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/content/presentation/entities/OrvexEntitiesPresentationDependencyRegistrator.h"
#include "game/missions/core/tests/MissionsTestSupport.h"
#include "game/missions/presentation/MissionDefinitions.h"
#include "game/missions/presentation/MissionViewModelCollections.h"
#include "game/missions/presentation/UserMissions.h"
#include "game/missions/presentation/bootstrap/OrvexMissionsPresentationRegistrators.h"
#include "startup/TimestampTickerApplicationStateListener.h"

namespace VNT::Missions::Testing {

// Every type ties with every other, so a stable sort leaves the incoming order as it is.
class EveryTypeInOrder final : public Orvex::Content::IEntityReferenceSorter {
 public:
  std::int32_t GetSortOrder(std::int64_t) const override { return 0; }
};
// Accepts any type id, so the made-up ones in test data are never taken for unknown.
class EveryType final : public Orvex::Content::IEntityReferenceTypeValidator {
 public:
  bool Exists(std::int64_t) const override { return true; }
};

// No tracker definition is set, so IsMissionSupported answers false for a mission defined this way
// until the test adds one.
inline MissionDefinitionPtr MissionDefinitionOf(std::int64_t id, std::string progressKey = {}) {
  auto definition = std::make_shared<MissionDefinition>();
  definition->id = id;
  definition->progressKey = std::move(progressKey);
  return definition;
}

// Keeps the ids in the order given, which is the order a reader of lockedByMissions sees.
inline std::shared_ptr<MissionLockedMetadata> LockedBy(std::initializer_list<std::int64_t> missionIds) {
  auto metadata = std::make_shared<MissionLockedMetadata>();
  for (std::int64_t id : missionIds) {
    MissionIdentifier identifier;
    identifier.identifier = id;
    metadata->lockedByMissions.push_back(identifier);
  }
  return metadata;
}

// The defaults describe a usable mission, so a test names only what it is about. Fields not listed
// keep the record's own defaults.
inline MissionPtr MissionRecord(std::int64_t id, std::int64_t collectionId = 21, std::int32_t threshold = 6, std::string key = "wins") {
  return std::make_shared<Mission>(Mission{.id = id, .collectionId = collectionId, .threshold = threshold, .progressKey = std::move(key)});
}

inline UserMissionPtr UserMissionRecord(std::int64_t id, std::int64_t baseId, std::int64_t progress = 0, std::int64_t claimed = 0) {
  return std::make_shared<UserMission>(UserMission{.id = id, .baseId = baseId, .progress = progress, .claimedTimestamp = claimed});
}

// The base id is offset by 1000, so view model 7 has base id 1007 and code that confuses the two
// ids gets a visibly wrong number.
inline UserMissionViewModelPtr ViewModel(std::int64_t id, std::int64_t start = 0, std::int64_t end = 0) {
  auto viewModel = std::make_shared<UserMissionViewModel>();
  viewModel->id = id;
  viewModel->baseId = id + 1000;
  viewModel->startTimestamp = start;
  viewModel->endTimestamp = end;
  return viewModel;
}

inline std::vector<std::int64_t> IdsOf(const std::vector<UserMissionViewModelPtr>& list) {
  std::vector<std::int64_t> ids;
  // A null entry shows up as -1 instead of crashing, so a test can state where a gap is expected.
  for (const auto& entry : list) ids.push_back(entry ? entry->id : -1);
  return ids;
}

class MissionPresentationTest : public MissionServerTest {
 protected:
  void SetUp() override {
    // Comes first because the check below depends on what the core fixture has already registered.
    MissionServerTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // Added only when absent, so a registry that already holds listeners is not replaced.
    if (!container.IsRegistered(Engine::TypeOf<Orvex::Actions::IScriptableEventListenerRegistry>()))
      container.RegisterSingleton<Orvex::Actions::IScriptableEventListenerRegistry>(
          std::make_shared<Orvex::Actions::ScriptableEventListenerRegistry>());
    container.RegisterSingleton<Orvex::Content::IEntityReferenceSorter>(std::make_shared<EveryTypeInOrder>());
    container.RegisterSingleton<Orvex::Content::IEntityReferenceTypeValidator>(std::make_shared<EveryType>());
    Orvex::Content::OrvexEntitiesPresentationDependencyRegistrator().Register(container);
    missionDefinitions = std::make_shared<MissionDefinitionCollection>();
    collectionDefinitions = std::make_shared<MissionCollectionDefinitionCollection>();
    container.RegisterSingleton<IMissionDefinitionCollection>(missionDefinitions);
    container.RegisterSingleton<IMissionCollectionDefinitionCollection>(collectionDefinitions);
    // Has to be registered before RegisterHandlers: without a ticker the session list joins
    // nothing, raises no error, and gets its next chance only at an
    // ApplicationWillLoadDataMessage.
    ticker = Engine::GameObject::Create("ticker")->AddComponent<Startup::TimestampTickerApplicationStateListener>();
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(ticker);
    // Before the handlers, because RegisterHandlers resolves IUserMissions straight away.
    OrvexMissionsPresentationDependencyRegistrator().Register(container);
    OrvexMissionsPresentationScriptableActionHandlerRegistrator().RegisterHandlers(container);
  }

  // A definition of each mission id, with tracker keys as given.
  void DefineMissions(std::initializer_list<std::int64_t> ids) {
    // Appends to the registered collection, so repeated calls add up and an id given twice is
    // stored twice. The progress keys are left empty.
    for (std::int64_t id : ids) missionDefinitions->definitions().push_back(MissionDefinitionOf(id));
  }

  std::shared_ptr<MissionDefinitionCollection> missionDefinitions;
  std::shared_ptr<MissionCollectionDefinitionCollection> collectionDefinitions;
  std::shared_ptr<Startup::TimestampTickerApplicationStateListener> ticker;
};

}  // namespace VNT::Missions::Testing
