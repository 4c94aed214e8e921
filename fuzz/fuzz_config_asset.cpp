// The configuration-asset loader on any data file: a whole asset document loaded by key
// (ConfigAssetRegistry::Load, as start-up loads "<key>.json"), and any text as the fields of the
// environment profiles' collection (ConfigAssetRegistry::Create).
//
// The content folder holds two profile files, "Dev" and "Staging", which a collection may list by
// key, and the fuzzed document as "Fuzz". Loading fails only with FormatException (malformed
// data) or ArgumentException (an item key that could leave the content folder). A loaded
// collection keeps its items in order and answers for every one of them by name.
//
// The mission definitions, their collections and the lock-condition collection load the same way,
// with their metadata bags (the two lock metadata types); "Tracker" is a tracker asset they may
// name. A loaded mission definition collection answers for each of its definitions by id.
//
// A mission collection definition carrying the path and path-style metadata: loaded, its path is
// laid out into three lanes of one length, each node in the lane it names.
//
// The game's mission trackers: the text as the fields of every tracker class (settings of the
// wrong kind fail with FormatException), and a loaded tracker collection answers each of its
// trackers' keys with a tracker of that key.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/config/EnvironmentProfiles.h"
#include "fuzz/FuzzContentFolder.h"
#include "fuzz/FuzzSupport.h"
#include "game/missions/core/logic/MissionTrackerDefinition.h"
#include "game/missions/path/UserMissionPathNodes.h"
#include "game/missions/presentation/MissionDefinitions.h"
#include "game/missions/trackers/MissionTrackerAssetTypes.h"

namespace {

using namespace Orvex::Core;

std::filesystem::path g_content;

void Write(const std::string& key, std::string_view text) {
  std::ofstream out(g_content / (key + ".json"), std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void CheckCollection(const std::shared_ptr<BaseConfigAsset>& asset) {
  auto collection = std::dynamic_pointer_cast<EnvironmentProfileDefinitionCollection>(asset);
  if (!collection) return;
  auto active = collection->GetActive();
  for (const auto& profile : collection->GetAll()) {
    FUZZ_CHECK(profile != nullptr);
    // The first profile of a name answers for it.
    const auto named = collection->GetProfile(profile->environmentName);
    FUZZ_CHECK(named && named->environmentName == profile->environmentName);
    if (!active) FUZZ_CHECK(!profile->active);
  }
  if (active) FUZZ_CHECK(active->active);
}

void CheckMissionDefinitions(const std::shared_ptr<BaseConfigAsset>& asset) {
  if (auto missions = std::dynamic_pointer_cast<VNT::Missions::MissionDefinitionCollection>(asset)) {
    for (const auto& definition : missions->GetAll()) {
      FUZZ_CHECK(definition != nullptr);
      const auto found = missions->GetById(definition->id);
      FUZZ_CHECK(found && found->id == definition->id);
      FUZZ_CHECK(missions->GetByTrackerName(definition->progressKey) != nullptr);
      if (auto locked = definition->metadata.GetMetadata<VNT::Missions::MissionLockedMetadata>()) (void)locked->lockedByMissions.size();
    }
  }
  if (auto collections = std::dynamic_pointer_cast<VNT::Missions::MissionCollectionDefinitionCollection>(asset))
    for (const auto& definition : collections->GetAll()) FUZZ_CHECK(definition && collections->IsCollectionSupported(definition->id));
}

void CheckPath(const std::shared_ptr<BaseConfigAsset>& asset) {
  const auto definition = std::dynamic_pointer_cast<VNT::Missions::MissionCollectionDefinition>(asset);
  if (!definition) return;
  auto collection = std::make_shared<VNT::Missions::MissionCollectionViewModel>();
  collection->id = definition->id;
  collection->definition = definition;
  const auto lanes = VNT::Missions::Path::UserMissionPathNodeViewModelMapper().MapSingle(collection, {}, {});
  FUZZ_CHECK(lanes && lanes->lanes().size() == 3);
  const std::size_t length = lanes->lanes().front().second.size();
  for (const auto& [direction, lane] : lanes->lanes()) {
    FUZZ_CHECK(lane.size() == length);
    for (const auto& node : lane) {
      if (!node) continue;
      FUZZ_CHECK(node->direction == direction);
      FUZZ_CHECK(node->IsEmpty() && node->mission == nullptr);
    }
  }
}

void CheckTrackers(const std::shared_ptr<BaseConfigAsset>& asset) {
  if (auto trackers = std::dynamic_pointer_cast<VNT::Missions::MissionTrackerDefinitionCollection>(asset))
    for (const auto& tracker : trackers->GetAll()) {
      FUZZ_CHECK(tracker != nullptr);
      const auto found = trackers->GetByKey(tracker->progressKey);
      FUZZ_CHECK(found && found->progressKey == tracker->progressKey);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_content = Fuzz::ContentFolder();
  ConfigAssetRegistry::RegisterType<EnvironmentProfileDefinition>();
  ConfigAssetRegistry::RegisterType<EnvironmentProfileDefinitionCollection>();
  Write("Dev", R"({"type":"EnvironmentProfileDefinition","name":"Dev","fields":{"environmentName":"Dev",
    "endPoint":"https://dev.example/","clientId":"dev","clientSecret":"s","active":true}})");
  Write("Staging", R"({"type":"EnvironmentProfileDefinition","fields":{"environmentName":"Staging",
    "endPoint":"https://staging.example/","clientId":"staging"}})");
  VNT::Missions::RegisterMissionPresentationAssetTypes();
  if (!ConfigAssetRegistry::IsRegistered("MissionTrackerDefinition")) ConfigAssetRegistry::RegisterType<VNT::Missions::MissionTrackerDefinition>();
  Write("Tracker", R"({"type":"MissionTrackerDefinition","fields":{"progressKey":"wins"}})");
  VNT::Missions::Path::RegisterMissionPathAssetTypes();
  VNT::Missions::Trackers::RegisterMissionTrackerAssetTypes();
  Write("Wins", R"({"type":"MatchPlayedMissionTrackerDefinition","fields":{"progressKey":"wins","_trackWins":true}})");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);

  // The text as a whole asset document.
  Write("Fuzz", text);
  std::shared_ptr<BaseConfigAsset> loaded;
  Fuzz::Run<Engine::FormatException, Engine::ArgumentException>("ConfigAssetRegistry::Load",
                                                                 [&] { loaded = ConfigAssetRegistry::Load("Fuzz"); });
  CheckCollection(loaded);
  CheckMissionDefinitions(loaded);
  CheckTrackers(loaded);

  // The text as the fields of the collection.
  std::shared_ptr<BaseConfigAsset> created;
  Fuzz::Run<Engine::FormatException, Engine::ArgumentException>("ConfigAssetRegistry::Create", [&] {
    created = ConfigAssetRegistry::Create("EnvironmentProfileDefinitionCollection", Engine::AssetReader::Parse(text, "Fuzz"),
                                          "Environments");
  });
  CheckCollection(created);

  // The text as the fields of a mission definition collection.
  std::shared_ptr<BaseConfigAsset> missions;
  Fuzz::Run<Engine::FormatException, Engine::ArgumentException>("ConfigAssetRegistry::Create", [&] {
    missions = ConfigAssetRegistry::Create("MissionDefinitionCollection", Engine::AssetReader::Parse(text, "Fuzz"), "Missions");
  });
  CheckMissionDefinitions(missions);

  // The text as the fields of a mission collection definition, its path laid out.
  std::shared_ptr<BaseConfigAsset> pathCollection;
  Fuzz::Run<Engine::FormatException, Engine::ArgumentException>("ConfigAssetRegistry::Create", [&] {
    pathCollection = ConfigAssetRegistry::Create("MissionCollectionDefinition", Engine::AssetReader::Parse(text, "Fuzz"), "Path");
  });
  CheckPath(pathCollection);

  // The text as the fields of each tracker class.
  for (const auto& type : VNT::Missions::Trackers::MissionTrackerAssetTypeNames()) {
    std::shared_ptr<BaseConfigAsset> tracker;
    Fuzz::Run<Engine::FormatException, Engine::ArgumentException>("ConfigAssetRegistry::Create", [&] {
      tracker = ConfigAssetRegistry::Create(type, Engine::AssetReader::Parse(text, "Fuzz"), "Trackers");
    });
    CheckTrackers(tracker);
  }
  return 0;
}
