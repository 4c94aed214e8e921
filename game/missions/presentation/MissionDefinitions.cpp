/*
 * Fills mission definitions, collection definitions and lock metadata from asset fields, and
 * answers the lookups on them. RegisterMissionPresentationAssetTypes ties type names to these
 * readers, so it has to run before an asset that relies on them is loaded. References to other
 * assets are stored as keys and resolved while their owner is being read, so a key of the wrong
 * kind fails the owner's load with a FormatException. Lock conditions pass through one
 * process-wide cache, used by both the metadata reader and the condition collection.
 */
#include "game/missions/presentation/MissionDefinitions.h"

#include <map>
#include <mutex>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/base/TypeName.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "game/missions/core/logic/MissionTrackerDefinition.h"

namespace VNT::Missions {

namespace {

// An asset named by key in `field`, of kind T; an empty or missing key is none.
template <class T>
std::shared_ptr<T> ReadAssetKey(const Engine::AssetReader& fields, const std::string& field) {
  const std::string key = fields.GetString(field);
  if (key.empty()) return nullptr;
  // The cast yields null for a null asset as well as for one of another type, so both end in the
  // exception below.
  auto asset = std::dynamic_pointer_cast<T>(Orvex::Core::ConfigAssetRegistry::Load(key));
  if (!asset)
    throw Engine::FormatException("Asset " + fields.Origin() + ": '" + key + "' is no " + Engine::ShortTypeName<T>() + ".");
  return asset;
}

// A condition asset by key, the same object for every reader: the condition collection initialises
// the very conditions the missions' metadata asks, whichever of the two loads a key first.
MissionLockedConditionDefinitionPtr LoadCondition(const std::string& origin, const std::string& key) {
  static std::mutex mutex;
  // Weak entries do not keep a condition alive: once its last owner lets go, lock() gives null and
  // the next request loads the key again.
  static std::map<std::string, std::weak_ptr<MissionLockedConditionDefinition>> loaded;
  {
    // This lock ends before Load runs. The mutex is not recursive, so holding it would deadlock if
    // loading one condition led back here for another.
    std::lock_guard lock(mutex);
    if (auto known = loaded[key].lock()) return known;
  }
  auto condition = std::dynamic_pointer_cast<MissionLockedConditionDefinition>(Orvex::Core::ConfigAssetRegistry::Load(key));
  if (!condition) throw Engine::FormatException("Asset " + origin + ": '" + key + "' is no MissionLockedConditionDefinition.");
  // Two threads may both miss and load the same key. If A stores first, B finds A's object in this
  // second look, drops what it loaded itself and returns A's, so both share one condition.
  std::lock_guard lock(mutex);
  if (auto known = loaded[key].lock()) return known;
  loaded[key] = condition;
  return condition;
}

std::shared_ptr<Orvex::Core::IOrvexMetadata> ReadLockedMetadata(const Engine::AssetReader& fields) {
  auto metadata = std::make_shared<MissionLockedMetadata>();
  for (const auto& element : fields.GetObjectList("lockedByMissions")) {
    MissionIdentifier identifier;
    identifier.identifier = element.GetLong("identifier");
    metadata->lockedByMissions.push_back(identifier);
  }
  return metadata;
}

std::shared_ptr<Orvex::Core::IOrvexMetadata> ReadLockedConditionMetadata(const Engine::AssetReader& fields) {
  auto metadata = std::make_shared<MissionLockedConditionMetadata>();
  for (const auto& element : fields.GetElements("conditions")) {
    // Without a key there is nothing to share the condition by, so the whole load fails instead of
    // passing over the element.
    if (!element.key) throw Engine::FormatException("Asset " + fields.Origin() + ": conditions are named by key.");
    metadata->conditions.push_back(LoadCondition(fields.Origin(), *element.key));
  }
  return metadata;
}

}  // namespace

void MissionDefinition::Deserialize(const Engine::AssetReader& fields) {
  id = fields.GetLong("id");
  progressKey = fields.GetString("progressKey");
  trackerDefinition = ReadAssetKey<MissionTrackerDefinition>(fields, "trackerDefinition");
  // The flag and the link asset are read independently; neither is derived from the other, so one
  // can be set without the other.
  hasDeeplink = fields.GetBool("hasDeeplink");
  deeplink = ReadAssetKey<Orvex::Presentation::UIDeepLinkDefinition>(fields, "deeplink");
  metadata = Orvex::Content::ReadMetadata(fields, "metadata");
}

void MissionCollectionDefinition::Deserialize(const Engine::AssetReader& fields) {
  id = fields.GetLong("id");
  nameLocalizedSting = Orvex::Content::ReadLocalizedString(fields, "nameLocalizedSting");
  metadata = Orvex::Content::ReadMetadata(fields, "metadata");
}

void MissionLockedConditionDefinition::Deserialize(const Engine::AssetReader& fields) {
  feedbackLocalizedString = Orvex::Content::ReadLocalizedString(fields, "feedbackLocalizedString");
}

// Asks the conditions afresh on each call and stops at the first hit: with A open, B locked and C
// locked it returns B and never asks C.
MissionLockedConditionDefinitionPtr MissionLockedConditionMetadata::FirstLocked() const {
  for (const auto& condition : conditions)
    if (condition && condition->IsLocked()) return condition;
  return nullptr;
}

void MissionLockedConditionDefinitionCollection::Deserialize(const Engine::AssetReader& fields) {
  // Collected in a local list and moved in last, so a key that throws leaves _items unchanged.
  std::vector<MissionLockedConditionDefinitionPtr> items;
  for (const auto& element : fields.GetElements("items")) {
    if (!element.key) throw Engine::FormatException("Asset " + fields.Origin() + ": conditions are named by key.");
    items.push_back(LoadCondition(fields.Origin(), *element.key));
  }
  _items = std::move(items);
}

// Reaches only the conditions listed in this collection; one that is named solely in a mission's
// metadata gets no Init from here.
void MissionLockedConditionDefinitionCollection::Initialize() {
  for (const auto& condition : _items)
    if (condition) condition->Init();
}

bool MissionDefinitionCollection::IsMissionSupported(std::int64_t missionId) {
  const auto definition = GetById(missionId);
  return definition && definition->trackerDefinition != nullptr;
}

// Linear scan on every call. The comparison has no special case for empty text, so an empty name
// matches the first live definition whose progressKey is empty.
MissionDefinitionPtr MissionDefinitionCollection::GetByTrackerName(const std::string& trackerName) {
  for (const auto& definition : GetAll())
    if (definition && !definition->IsDestroyed() && definition->progressKey == trackerName) return definition;
  return nullptr;
}

bool MissionCollectionDefinitionCollection::IsCollectionSupported(std::int64_t collectionId) {
  return GetById(collectionId) != nullptr;
}

// MissionLockedConditionDefinition is abstract and has no entry here; each concrete condition
// needs its own registration before LoadCondition can load it.
void RegisterMissionPresentationAssetTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  if (!ConfigAssetRegistry::IsRegistered("MissionDefinition")) ConfigAssetRegistry::RegisterType<MissionDefinition>();
  if (!ConfigAssetRegistry::IsRegistered("MissionDefinitionCollection"))
    ConfigAssetRegistry::RegisterType<MissionDefinitionCollection>();
  if (!ConfigAssetRegistry::IsRegistered("MissionCollectionDefinition"))
    ConfigAssetRegistry::RegisterType<MissionCollectionDefinition>();
  if (!ConfigAssetRegistry::IsRegistered("MissionCollectionDefinitionCollection"))
    ConfigAssetRegistry::RegisterType<MissionCollectionDefinitionCollection>();
  if (!ConfigAssetRegistry::IsRegistered("MissionLockedConditionDefinitionCollection"))
    ConfigAssetRegistry::RegisterType<MissionLockedConditionDefinitionCollection>();
  // Unlike the asset types above, the metadata readers have no guard and are registered again on
  // each call, with the same functions.
  Orvex::Content::RegisterMetadataType("MissionLockedMetadata", &ReadLockedMetadata);
  Orvex::Content::RegisterMetadataType("MissionLockedConditionMetadata", &ReadLockedConditionMetadata);
}

}  // namespace VNT::Missions
