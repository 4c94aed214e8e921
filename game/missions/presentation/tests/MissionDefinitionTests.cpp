// The mission and collection definitions: the lookups with and without a fallback, the tracker-key
// lookup, the lock conditions and their collection's initialisation, and the project's data files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetReader.h"
#include "engine/testing/EngineHarness.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/time/ServerDateTime.h"
#include "engine/base/Exceptions.h"
#include "game/missions/core/logic/MissionTrackerDefinition.h"
#include "game/missions/presentation/MissionDefinitions.h"

namespace VNT::Missions {
namespace {

// The tracker is default-made because only its presence matters to IsMissionSupported.
MissionDefinitionPtr Definition(std::int64_t id, std::string key, bool tracker) {
  auto definition = std::make_shared<MissionDefinition>();
  definition->id = id;
  definition->progressKey = std::move(key);
  if (tracker) definition->trackerDefinition = std::make_shared<MissionTrackerDefinition>();
  return definition;
}

// A condition of the tests' own: answers `locked`, logs its initialisation.
class FlagCondition : public MissionLockedConditionDefinition {
 public:
  // The log is borrowed: the test's vector has to outlive the condition, which writes to it on
  // injection.
  FlagCondition(std::string name, bool locked, std::vector<std::string>* log) : name(std::move(name)), locked(locked), log(log) {}
  std::string name;
  bool locked;
  std::vector<std::string>* log;
  bool IsLocked() override { return locked; }
  // The clock is not used. The parameter gives the container a dependency to resolve, so the log
  // entry proves that injection really took place.
  void Inject(std::shared_ptr<Orvex::Core::IServerDateTime>) { log->push_back("init " + name); }

 protected:
  // This is how Initialize reaches Inject: a condition that did not add its method here would
  // never be logged.
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override { methods.Add(&FlagCondition::Inject); }
};

TEST(MissionDefinitionCollectionTest, SupportNeedsADefinitionOfItsOwnWithATrackerAndTheFallbackNeverCounts) {
  MissionDefinitionCollection collection;
  // The null entry makes the lookups for 3 and 0 walk past an empty slot before they can give up.
  collection.definitions() = {Definition(1, "wins", true), Definition(2, "wins", false), nullptr};
  collection._fallbackDefinition = Definition(0, "any", true);
  struct Case {
    std::int64_t id;
    bool supported;
  };
  // Mission 1 has its own definition with a tracker. Mission 2 has one without, 3 has none, and 0
  // matches only the fallback, whose tracker must not make it supported.
  for (const auto& [id, supported] : {Case{1, true}, Case{2, false}, Case{3, false}, Case{0, false}}) {
    EXPECT_EQ(collection.IsMissionSupported(id), supported) << "mission " << id;
  }
  // The same missing id gives the fallback here and null from GetById below, so callers choose by
  // method whether a miss is visible to them.
  EXPECT_EQ(collection.GetByIdOrFallback(3), collection.GetFallback());
  EXPECT_EQ(collection.GetById(3), nullptr);
}

TEST(MissionDefinitionCollectionTest, TrackerNameFindsTheFirstOfTheKeyExactly) {
  MissionDefinitionCollection collection;
  auto first = Definition(1, "wins", false);
  auto second = Definition(2, "wins", true);
  // The leading null has to be skipped before any match. The first "wins" has no tracker and the
  // second has one, so the result also shows that the key lookup does not prefer definitions with
  // trackers.
  collection.definitions() = {nullptr, first, second, Definition(3, "Matches", false)};
  EXPECT_EQ(collection.GetByTrackerName("wins"), first);
  EXPECT_EQ(collection.GetByTrackerName("Wins"), nullptr);
  EXPECT_EQ(collection.GetByTrackerName("matches"), nullptr);
  EXPECT_EQ(collection.GetByTrackerName(""), nullptr);
}

TEST(MissionCollectionDefinitionCollectionTest, SupportNeedsADefinitionOfThatIdNotTheFallback) {
  MissionCollectionDefinitionCollection collection;
  auto daily = std::make_shared<MissionCollectionDefinition>();
  daily->id = 21;
  collection.definitions() = {daily};
  // Default-made, so its id stays 0, which the check for collection 0 below depends on.
  collection._fallbackDefinition = std::make_shared<MissionCollectionDefinition>();
  EXPECT_TRUE(collection.IsCollectionSupported(21));
  EXPECT_FALSE(collection.IsCollectionSupported(22));
  EXPECT_FALSE(collection.IsCollectionSupported(0));  // the fallback's own id
  EXPECT_EQ(collection.GetByIdOrFallback(22), collection.GetFallback());
}

TEST(MissionLockedConditionTest, TheCollectionInitialisesItsConditionsInListOrderAndTheFirstThatHoldsLocks) {
  Engine::Testing::EngineHarness engine;
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // The container is shared by the whole process, so it is emptied before and after to keep
  // registrations from passing between tests.
  container.ClearAll();
  // Has to be in place before Initialize, because each condition's Inject asks for the server
  // clock.
  container.RegisterSingleton<Orvex::Core::IServerDateTime>(Orvex::Core::ServerDateTime::Instance());
  std::vector<std::string> log;
  auto open = std::make_shared<FlagCondition>("open", false, &log);
  auto tier = std::make_shared<FlagCondition>("tier", true, &log);
  auto level = std::make_shared<FlagCondition>("level", true, &log);

  MissionLockedConditionDefinitionCollection conditions;
  // Four slots but three conditions: the null must be passed over without stopping `level`, which
  // comes after it, from being initialised.
  conditions.GetAll() = {open, tier, nullptr, level};
  conditions.Initialize();
  EXPECT_EQ(log, (std::vector<std::string>{"init open", "init tier", "init level"}));

  MissionLockedConditionMetadata metadata;
  metadata.conditions = {open, tier, level};
  // `open` answers false and is passed over, `tier` answers true and is returned. `level` would
  // lock too, but comes later in the list.
  EXPECT_EQ(metadata.FirstLocked(), tier);
  metadata.conditions = {open};
  EXPECT_EQ(metadata.FirstLocked(), nullptr);  // every condition answers false: not locked
  metadata.conditions = {};
  EXPECT_EQ(metadata.FirstLocked(), nullptr);
  container.ClearAll();
}

// A loadable condition of the tests' own: counts its initialisations.
class CountingCondition : public MissionLockedConditionDefinition {
 public:
  int initialised = 0;
  bool IsLocked() override { return true; }
  void Inject(std::shared_ptr<Orvex::Core::IServerDateTime>) { ++initialised; }

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override { methods.Add(&CountingCondition::Inject); }
};

// Both assets refer to the condition by name. They must end up sharing one object, or the metadata
// would hold a condition that the collection's Initialize never reached.
TEST(MissionLockedConditionTest, AConditionNamedByMetadataAndByTheCollectionIsOneObjectThatTheCollectionInitialises) {
  Engine::Testing::EngineHarness engine;
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.ClearAll();
  container.RegisterSingleton<Orvex::Core::IServerDateTime>(Orvex::Core::ServerDateTime::Instance());
  // The process id in the name keeps test processes running at the same time out of each other's
  // files.
  const auto folder = std::filesystem::temp_directory_path() / ("vnt-mission-conditions-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The file name is the asset's key plus ".json", so "TierLock" here is the name the other two
  // files refer to and "Missions" the one passed to Load.
  const auto write = [&](const std::string& key, const std::string& text) { std::ofstream(folder / (key + ".json")) << text; };
  write("TierLock", R"({"type": "CountingCondition", "fields": {"feedbackLocalizedString": {"table": "Missions", "key": "Tier"}}})");
  write("Missions", R"({"type": "MissionDefinitionCollection", "fields": {"items": [{"id": 7, "metadata": [
      {"type": "MissionLockedConditionMetadata", "conditions": ["TierLock"]}]}]}})");
  write("Conditions", R"({"type": "MissionLockedConditionDefinitionCollection", "fields": {"items": ["TierLock"]}})");
  // The content path is global, so the old one is kept to be put back once loading is done.
  const std::string previous = Engine::ConfigAssetFiles::ContentPath();
  Engine::ConfigAssetFiles::SetContentPath(folder.string());
  RegisterMissionPresentationAssetTypes();
  // Type registrations outlast a test, so the check lets this one run repeatedly in the same
  // process.
  if (!Orvex::Core::ConfigAssetRegistry::IsRegistered("CountingCondition"))
    Orvex::Core::ConfigAssetRegistry::RegisterType<CountingCondition>("CountingCondition");
  auto missions = std::dynamic_pointer_cast<MissionDefinitionCollection>(Orvex::Core::ConfigAssetRegistry::Load("Missions"));
  auto conditions = std::dynamic_pointer_cast<MissionLockedConditionDefinitionCollection>(Orvex::Core::ConfigAssetRegistry::Load("Conditions"));
  // The path is restored and the folder removed before the first ASSERT, since a failing ASSERT
  // returns at once and would skip them. The loaded assets no longer need the files.
  Engine::ConfigAssetFiles::SetContentPath(previous);
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(missions && conditions);
  auto metadata = missions->GetById(7)->metadata.GetMetadata<MissionLockedConditionMetadata>();
  // Both sizes are checked before the lists are indexed with 0 below.
  ASSERT_TRUE(metadata && metadata->conditions.size() == 1u && conditions->GetAll().size() == 1u);
  EXPECT_EQ(metadata->conditions[0], conditions->GetAll()[0]);
  conditions->Initialize();
  auto condition = std::dynamic_pointer_cast<CountingCondition>(metadata->FirstLocked());
  ASSERT_NE(condition, nullptr);
  // One in total over both loads and Initialize: being named in two places does not get the
  // condition injected twice.
  EXPECT_EQ(condition->initialised, 1);
  EXPECT_EQ(condition->feedbackLocalizedString.TableEntryReference(), "Tier");
  container.ClearAll();
}

// Runs against the project's own configuration instead of files written by the test, so a change
// to that data can fail these tests without any change in code.
class MissionDefinitionDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = Engine::ConfigAssetFiles::ContentPath();
    Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
    // The asset types must be known before a test calls Load, because each file names its type as
    // text.
    RegisterMissionPresentationAssetTypes();
    // The challenge collections' grouping, the missions' titles and the path are the screens' metadata;
    // any entry stands in here.
    for (const char* type : {"MissionChallengeGroupByIndexMetadata", "MissionTitleMetadata", "MissionCollectionPathMetadata"})
      Orvex::Content::RegisterMetadataType(type, [](const Engine::AssetReader&) {
        // An empty type is enough: the factory ignores its reader, so the fields of these entries
        // are not checked here.
        struct Screens : Orvex::Core::IOrvexMetadata {};
        return std::make_shared<Screens>();
      });
  }
  void TearDown() override { Engine::ConfigAssetFiles::SetContentPath(previous); }
  // As a member, the harness exists before SetUp and until after TearDown, so it covers both
  // changes of the content path.
  Engine::Testing::EngineHarness engine;
  std::string previous;
};

TEST_F(MissionDefinitionDataTest, TheProjectsDefinitionsLoadWithTheirKeysLocksAndFallbacks) {
  // The cast gives null when the asset is of another type, so the result is asserted before use.
  auto missions = std::dynamic_pointer_cast<MissionDefinitionCollection>(Orvex::Core::ConfigAssetRegistry::Load("MissionDefinitionCollection"));
  ASSERT_NE(missions, nullptr);
  ASSERT_NE(missions->GetFallback(), nullptr);
  for (std::int64_t id = 301; id <= 312; ++id) EXPECT_NE(missions->GetById(id), nullptr) << "mission " << id;
  EXPECT_EQ(missions->GetById(301)->progressKey, "wins");
  EXPECT_EQ(missions->GetByTrackerName("matches_played")->id, 302);
  // The daily chain: 302 waits for 301, the group 303 for both.
  auto locked = missions->GetById(303)->metadata.GetMetadata<MissionLockedMetadata>();
  ASSERT_NE(locked, nullptr);
  std::vector<std::int64_t> lockIds;
  for (const auto& identifier : locked->lockedByMissions) lockIds.push_back(identifier.identifier);
  // The comparison includes order: the ids must come back as the data lists them.
  EXPECT_EQ(lockIds, (std::vector<std::int64_t>{301, 302}));
  EXPECT_NE(missions->GetById(307)->metadata.GetMetadata<MissionLockedConditionMetadata>(), nullptr);

  auto collections = std::dynamic_pointer_cast<MissionCollectionDefinitionCollection>(
      Orvex::Core::ConfigAssetRegistry::Load("MissionCollectionDefinitionCollection"));
  ASSERT_NE(collections, nullptr);
  for (std::int64_t id : {21, 22, 23, 24, 25, 26, 27, 28}) EXPECT_TRUE(collections->IsCollectionSupported(id)) << "collection " << id;
  EXPECT_EQ(collections->GetById(21)->nameLocalizedSting.TableEntryReference(), "Daily");
  EXPECT_NE(collections->GetFallback(), nullptr);

  auto conditions = std::dynamic_pointer_cast<MissionLockedConditionDefinitionCollection>(
      Orvex::Core::ConfigAssetRegistry::Load("MissionLockedConditionDefinitionCollection"));
  ASSERT_NE(conditions, nullptr);
  // No expectation follows. What is checked is that initialising the project's conditions does not
  // throw.
  conditions->Initialize();
}

TEST_F(MissionDefinitionDataTest, BadMetadataIsAFormatErrorNamingTheAsset) {
  // In order: an unknown metadata type, text where a mission id must be a number, a condition
  // written inline instead of named, a condition name that leads to an asset of another type, and
  // the same mismatch for the tracker. The last two name a real project asset, so they fail on its
  // type and not because it is missing.
  const std::string cases[] = {
      R"({"id": 1, "metadata": [{"type": "NoSuchMetadata"}]})",
      R"({"id": 1, "metadata": [{"type": "MissionLockedMetadata", "lockedByMissions": [{"identifier": "x"}]}]})",
      R"({"id": 1, "metadata": [{"type": "MissionLockedConditionMetadata", "conditions": [{"inline": true}]}]})",
      R"({"id": 1, "metadata": [{"type": "MissionLockedConditionMetadata", "conditions": ["MissionDefinitionCollection"]}]})",
      R"({"id": 1, "trackerDefinition": "MissionDefinitionCollection"})",
  };
  for (const auto& fields : cases) {
    // A new definition for each case, so nothing read before one failure carries over into the
    // next.
    MissionDefinition definition;
    EXPECT_THROW(definition.Deserialize(Engine::AssetReader::Parse(fields, "Broken")), Engine::FormatException) << fields;
  }
}

}  // namespace
}  // namespace VNT::Missions
