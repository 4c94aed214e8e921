#pragma once
// What designers add to the server's missions and collections: per mission its tracker, its "go"
// place and a metadata bag; per collection its display name and a metadata bag. The two
// definition collections look them up by content id, with one fallback each.
//
//   IsMissionSupported(id)       a definition of that id (not the fallback) with a tracker asset
//   GetByTrackerName(key)        the first definition, in list order, whose progressKey is exactly key
//   IsCollectionSupported(id)    a definition of that id exists (not the fallback)
//
// Metadata that locks a mission: MissionLockedMetadata names the missions that must come first
// (the user mission mapper turns it into lock lists), MissionLockedConditionMetadata the condition
// assets; the first condition, in list order, whose IsLocked() holds locks the mission and its
// feedback text says why. MissionLockedConditionDefinitionCollection only initialises its
// conditions, in list order, so they receive their collaborators.
//
// Data files: a definition's "metadata" list names entries by "type" ("MissionLockedMetadata" with
// "lockedByMissions": [{"identifier": id}], "MissionLockedConditionMetadata" with "conditions":
// [asset keys]); "trackerDefinition" and "deeplink" are asset keys (empty: none). A condition key
// gives the same object wherever it is named (metadata and the condition collection), so the one
// the collection initialises is the one the metadata asks. Read on the main thread; the lists do
// not change while the game runs.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "framework/content/core/ContentDefinitionCollection.h"
#include "framework/content/presentation/core/GettableDefinitionCollection.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/config/CollectionConfigAssetBase.h"
#include "framework/core/config/IInitializable.h"
#include "framework/core/foundation/OrvexMetadataCollection.h"
#include "framework/presentation/binding/IBindable.h"
#include "game/missions/presentation/UserMissionViewModel.h"

namespace Orvex::Presentation {
class UIDeepLinkDefinition;
}

namespace VNT::Missions {

class MissionTrackerDefinition;

class IMissionMetadata : public virtual Orvex::Core::IOrvexMetadata {};
class IMissionCollectionMetadata : public virtual Orvex::Core::IOrvexMetadata {};

class MissionDefinition : public Orvex::Core::BaseConfigAsset, public Orvex::Presentation::IBindable {
 public:
  std::int64_t id = 0;
  std::string progressKey;
  std::shared_ptr<MissionTrackerDefinition> trackerDefinition;  // may be unset
  bool hasDeeplink = false;
  std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> deeplink;
  Orvex::Core::OrvexMetadataCollection metadata;

  void Deserialize(const Engine::AssetReader& fields) override;
};
using MissionDefinitionPtr = std::shared_ptr<MissionDefinition>;

class MissionCollectionDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  std::int64_t id = 0;
  Engine::LocalizedString nameLocalizedSting;  // spelled as the stored assets spell it
  Orvex::Core::OrvexMetadataCollection metadata;

  void Deserialize(const Engine::AssetReader& fields) override;
};
using MissionCollectionDefinitionPtr = std::shared_ptr<MissionCollectionDefinition>;

// A mission definition's timer switch: the mission timer binding reads only whether the entry is
// there; the challenge timers also read `shouldShowTimer`.
class MissionTimerHideMetadata : public IMissionMetadata {
 public:
  MissionTimerHideMetadata() = default;
  explicit MissionTimerHideMetadata(bool show) : shouldShowTimer(show) {}
  bool shouldShowTimer = true;
};

class MissionLockedMetadata : public IMissionMetadata {
 public:
  std::vector<MissionIdentifier> lockedByMissions;
};

// A condition that keeps a mission locked while it holds; concrete conditions derive from it and
// receive their collaborators by injection when their collection initialises them.
class MissionLockedConditionDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  Engine::LocalizedString feedbackLocalizedString;

  virtual bool IsLocked() = 0;
  void Deserialize(const Engine::AssetReader& fields) override;
};
using MissionLockedConditionDefinitionPtr = std::shared_ptr<MissionLockedConditionDefinition>;

class MissionLockedConditionMetadata : public IMissionMetadata {
 public:
  std::vector<MissionLockedConditionDefinitionPtr> conditions;

  // The first condition, in list order, that holds; none when none does.
  MissionLockedConditionDefinitionPtr FirstLocked() const;
};

class MissionLockedConditionDefinitionCollection
    : public Orvex::Core::CollectionConfigAssetBase<MissionLockedConditionDefinition>,
      public Orvex::Core::IInitializable {
 public:
  using Interfaces = Orvex::Core::Deps<MissionLockedConditionDefinitionCollection>;
  // Init of every condition, in list order; an empty entry is passed over.
  void Initialize() override;
  // Conditions are named by key and shared with the missions' metadata that names the same key.
  void Deserialize(const Engine::AssetReader& fields) override;
};

class IMissionDefinitionCollection : public virtual Orvex::Content::IContentCollectionGettable<MissionDefinition> {
 public:
  virtual bool IsMissionSupported(std::int64_t missionId) = 0;
  virtual MissionDefinitionPtr GetByTrackerName(const std::string& trackerName) = 0;
};

class IMissionCollectionDefinitionCollection
    : public virtual Orvex::Content::IContentCollectionGettable<MissionCollectionDefinition> {
 public:
  virtual bool IsCollectionSupported(std::int64_t collectionId) = 0;
};

inline std::int64_t MissionDefinitionId(const MissionDefinition& definition) { return definition.id; }
inline std::int64_t MissionCollectionDefinitionId(const MissionCollectionDefinition& definition) { return definition.id; }

class MissionDefinitionCollection final
    : public Orvex::Content::GettableDefinitionCollection<MissionDefinition, IMissionDefinitionCollection, &MissionDefinitionId> {
 public:
  using Interfaces = Orvex::Core::Deps<IMissionDefinitionCollection>;
  bool IsMissionSupported(std::int64_t missionId) override;
  MissionDefinitionPtr GetByTrackerName(const std::string& trackerName) override;
};

class MissionCollectionDefinitionCollection final
    : public Orvex::Content::GettableDefinitionCollection<MissionCollectionDefinition, IMissionCollectionDefinitionCollection,
                                                          &MissionCollectionDefinitionId> {
 public:
  using Interfaces = Orvex::Core::Deps<IMissionCollectionDefinitionCollection>;
  bool IsCollectionSupported(std::int64_t collectionId) override;
};

// Makes the definitions, their collections, the condition collection and the two lock metadata
// types loadable by their type names (once; later calls change nothing).
void RegisterMissionPresentationAssetTypes();

}  // namespace VNT::Missions
