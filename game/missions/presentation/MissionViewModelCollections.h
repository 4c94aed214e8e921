#pragma once
// The mission view-model mappers, the two application-wide keyed collections of mission and
// collection view models, and the content preload handlers that refill them.
//
//   MissionCollectionViewModelMapper  fields copied; definition by id, else the fallback
//   MissionViewModelMapper            collection looked up (none when not held; no fallback is
//                                     set); rewards mapped (an empty list when that gives none);
//                                     definition by id, else the fallback
//   UserMissionViewModelMapper        content looked up by baseId; a claimed mission shows exactly
//                                     its threshold; MapMany keeps those whose content has a
//                                     definition and fills their lock lists from
//                                     MissionLockedMetadata among the missions of the same call
//
// Collections: insertion order, the first view model of an id kept, GetByType / GetByTrackerName in
// insertion order. Handlers: Clear() on the main thread, the get-all awaited, the mapping on a
// worker thread, back on the main thread (nothing else reads the collections while the content
// preload runs). The collection handler runs before the mission handler, and the user mission
// handler after both: each mapping looks up what the one before filled.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/content/core/IContentViewModelMapper.h"
#include "framework/content/core/OrvexViewModelCollection.h"
#include "framework/content/core/ViewModelCollectionMapHandler.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/missions/core/data/Mission.h"
#include "game/missions/core/logic/MissionActions.h"
#include "game/missions/presentation/MissionDefinitions.h"
#include "game/missions/presentation/UserMissionViewModel.h"

namespace VNT::Missions {

class IMissionCollectionViewModelCollection
    : public virtual Orvex::Content::IViewModelCollection<std::int64_t, MissionCollectionViewModel> {
 public:
  // The collections of that type, in insertion order.
  virtual std::vector<MissionCollectionViewModelPtr> GetByType(std::int32_t collectionGroupId) const = 0;
};

class IMissionViewModelCollection : public virtual Orvex::Content::IViewModelCollection<std::int64_t, MissionViewModel> {
 public:
  // The first mission, in insertion order, whose progressKey is exactly the text; none otherwise.
  virtual MissionViewModelPtr GetByTrackerName(const std::string& trackerName) const = 0;
};

class MissionCollectionViewModelCollection final
    : public Orvex::Content::OrvexViewModelCollection<std::int64_t, MissionCollectionViewModel>,
      public IMissionCollectionViewModelCollection {
 public:
  std::vector<MissionCollectionViewModelPtr> GetByType(std::int32_t collectionGroupId) const override;
};

class MissionViewModelCollection final : public Orvex::Content::OrvexViewModelCollection<std::int64_t, MissionViewModel>,
                                         public IMissionViewModelCollection {
 public:
  MissionViewModelPtr GetByTrackerName(const std::string& trackerName) const override;
};

class IMissionCollectionViewModelMapper : public Orvex::Content::IContentViewModelMapper<MissionCollection, MissionCollectionViewModel> {};
class IMissionViewModelMapper : public Orvex::Content::IContentViewModelMapper<Mission, MissionViewModel> {};
class IUserMissionViewModelMapper : public Orvex::Content::IContentViewModelMapper<UserMission, UserMissionViewModel> {};

class MissionCollectionViewModelMapper final : public IMissionCollectionViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<IMissionCollectionDefinitionCollection>;
  explicit MissionCollectionViewModelMapper(std::shared_ptr<IMissionCollectionDefinitionCollection> definitions)
      : _definitions(std::move(definitions)) {}

  MissionCollectionViewModelPtr MapSingle(const MissionCollectionPtr& collection) override;
  std::vector<MissionCollectionViewModelPtr> MapMany(const std::vector<MissionCollectionPtr>& collections) override;

 private:
  std::shared_ptr<IMissionCollectionDefinitionCollection> _definitions;
};

class MissionViewModelMapper final : public IMissionViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<IMissionDefinitionCollection, Orvex::Content::IEntityReferenceViewModelMapper,
                                         IMissionCollectionViewModelCollection>;
  MissionViewModelMapper(std::shared_ptr<IMissionDefinitionCollection> definitions,
                         std::shared_ptr<Orvex::Content::IEntityReferenceViewModelMapper> entityMapper,
                         std::shared_ptr<IMissionCollectionViewModelCollection> collections)
      : _definitions(std::move(definitions)), _entityMapper(std::move(entityMapper)), _collections(std::move(collections)) {}

  MissionViewModelPtr MapSingle(const MissionPtr& mission) override;
  std::vector<MissionViewModelPtr> MapMany(const std::vector<MissionPtr>& missions) override;

 private:
  std::shared_ptr<IMissionDefinitionCollection> _definitions;
  std::shared_ptr<Orvex::Content::IEntityReferenceViewModelMapper> _entityMapper;
  std::shared_ptr<IMissionCollectionViewModelCollection> _collections;
};

class UserMissionViewModelMapper final : public IUserMissionViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<IMissionViewModelCollection>;
  explicit UserMissionViewModelMapper(std::shared_ptr<IMissionViewModelCollection> missions) : _missions(std::move(missions)) {}

  UserMissionViewModelPtr MapSingle(const UserMissionPtr& userMission) override;
  std::vector<UserMissionViewModelPtr> MapMany(const std::vector<UserMissionPtr>& userMissions) override;

 private:
  std::shared_ptr<IMissionViewModelCollection> _missions;
};

class MissionCollectionViewModelCollectionMapHandler final
    : public Orvex::Content::ViewModelCollectionMapHandler<std::int64_t, MissionCollection, MissionCollectionViewModel> {
 public:
  using Dependencies =
      Orvex::Core::Deps<IMissionCollectionViewModelCollection, IMissionCollectionGetAllAction, IMissionCollectionViewModelMapper>;
  MissionCollectionViewModelCollectionMapHandler(std::shared_ptr<IMissionCollectionViewModelCollection> collection,
                                                 std::shared_ptr<IMissionCollectionGetAllAction> getAllAction,
                                                 std::shared_ptr<IMissionCollectionViewModelMapper> mapper);
};

class MissionViewModelCollectionMapHandler final
    : public Orvex::Content::ViewModelCollectionMapHandler<std::int64_t, Mission, MissionViewModel> {
 public:
  using Dependencies = Orvex::Core::Deps<IMissionViewModelCollection, IMissionGetAllAction, IMissionViewModelMapper>;
  MissionViewModelCollectionMapHandler(std::shared_ptr<IMissionViewModelCollection> collection,
                                       std::shared_ptr<IMissionGetAllAction> getAllAction,
                                       std::shared_ptr<IMissionViewModelMapper> mapper);
};

}  // namespace VNT::Missions
