#pragma once
// The mappers from entity records to their view models, the behaviour view-model collection and
// its map handler (a member of the game's content preload group).
//
// Mappers read only their input and the game's sorter and validator, so they run on the map
// handlers' worker threads.
#include <memory>

#include "framework/content/core/ContentList.h"
#include "framework/content/core/IContentViewModelMapper.h"
#include "framework/content/core/OrvexViewModelCollection.h"
#include "framework/content/core/ViewModelCollectionMapHandler.h"
#include "framework/content/entities/BehaviourDataSource.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/content/entities/EntityReferenceOrdering.h"
#include "framework/content/presentation/entities/EntityViewModels.h"

namespace Orvex::Content {

class IBehaviourViewModelMapper : public IContentViewModelMapper<Behaviour, BehaviourViewModel> {};

// Copies id and name; each property becomes a view model (`propertyId` as `id`), in order.
class BehaviourViewModelMapper final : public IBehaviourViewModelMapper {
 public:
  BehaviourViewModelPtr MapSingle(const BehaviourPtr& behaviour) override;
  std::vector<BehaviourViewModelPtr> MapMany(const std::vector<BehaviourPtr>& behaviours) override;
};

class IEntityReferenceViewModelMapper {
 public:
  virtual ~IEntityReferenceViewModelMapper() = default;
  // MapSingle(reference, reference.behaviour).
  virtual EntityReferenceViewModelPtr MapSingle(const EntityReferencePtr& reference) = 0;
  // id, typeId and name copied; the given behaviour mapped (none stays none); amount 1.
  virtual EntityReferenceViewModelPtr MapSingle(const EntityReferencePtr& reference, const BehaviourPtr& behaviour) = 0;
  // None gives none. The references of a known type, mapped, ordered stably by the sorter.
  virtual EntityReferenceViewModelList MapMany(const std::vector<EntityReferencePtr>* references) = 0;
  EntityReferenceViewModelList MapMany(const ContentList<EntityReference>& references) { return MapMany(references.get()); }
  EntityReferenceViewModelList MapMany(const std::vector<EntityReferencePtr>& references) { return MapMany(&references); }
};

class EntityReferenceViewModelMapper final : public IEntityReferenceViewModelMapper {
 public:
  using Dependencies = Core::Deps<IBehaviourViewModelMapper, IEntityReferenceSorter, IEntityReferenceTypeValidator>;
  EntityReferenceViewModelMapper(std::shared_ptr<IBehaviourViewModelMapper> behaviourMapper,
                                 std::shared_ptr<IEntityReferenceSorter> sorter,
                                 std::shared_ptr<IEntityReferenceTypeValidator> validator)
      : _behaviourMapper(std::move(behaviourMapper)), _sorter(std::move(sorter)), _validator(std::move(validator)) {}

  EntityReferenceViewModelPtr MapSingle(const EntityReferencePtr& reference) override;
  EntityReferenceViewModelPtr MapSingle(const EntityReferencePtr& reference, const BehaviourPtr& behaviour) override;
  using IEntityReferenceViewModelMapper::MapMany;
  EntityReferenceViewModelList MapMany(const std::vector<EntityReferencePtr>* references) override;

 private:
  std::shared_ptr<IBehaviourViewModelMapper> _behaviourMapper;
  std::shared_ptr<IEntityReferenceSorter> _sorter;
  std::shared_ptr<IEntityReferenceTypeValidator> _validator;
};

class IUserEntityReferenceViewModelMapper {
 public:
  virtual ~IUserEntityReferenceViewModelMapper() = default;
  // The owned instance's behaviour replaces the entity's own (none shows none).
  virtual UserEntityReferenceViewModelPtr MapSingle(const UserEntityReferencePtr& reference) = 0;
  // None gives none. The references whose entity is of a known type, mapped in order; not sorted.
  virtual UserEntityReferenceViewModelList MapMany(const UserEntityReferenceList& references) = 0;
};

class UserEntityReferenceViewModelMapper final : public IUserEntityReferenceViewModelMapper {
 public:
  using Dependencies = Core::Deps<IEntityReferenceViewModelMapper, IEntityReferenceTypeValidator>;
  UserEntityReferenceViewModelMapper(std::shared_ptr<IEntityReferenceViewModelMapper> entityMapper,
                                     std::shared_ptr<IEntityReferenceTypeValidator> validator)
      : _entityMapper(std::move(entityMapper)), _validator(std::move(validator)) {}

  UserEntityReferenceViewModelPtr MapSingle(const UserEntityReferencePtr& reference) override;
  UserEntityReferenceViewModelList MapMany(const UserEntityReferenceList& references) override;

 private:
  std::shared_ptr<IEntityReferenceViewModelMapper> _entityMapper;
  std::shared_ptr<IEntityReferenceTypeValidator> _validator;
};

class IBehaviourViewModelCollection : public virtual IViewModelCollection<std::int64_t, BehaviourViewModel> {};
class BehaviourViewModelCollection final : public OrvexViewModelCollection<std::int64_t, BehaviourViewModel>,
                                           public IBehaviourViewModelCollection {};

// Refills the behaviour collection at load, keyed by behaviour id (the first of an id stays).
class BehaviourViewModelCollectionMapHandler final
    : public ViewModelCollectionMapHandler<std::int64_t, Behaviour, BehaviourViewModel> {
 public:
  using Dependencies = Core::Deps<IBehaviourViewModelCollection, IBehaviourGetAllAction, IBehaviourViewModelMapper>;
  BehaviourViewModelCollectionMapHandler(std::shared_ptr<IBehaviourViewModelCollection> collection,
                                         std::shared_ptr<IBehaviourGetAllAction> getAllAction,
                                         std::shared_ptr<IBehaviourViewModelMapper> mapper)
      : ViewModelCollectionMapHandler(std::move(collection), std::move(getAllAction), std::move(mapper), &IdOf) {}

 private:
  static std::int64_t IdOf(const Behaviour& behaviour) { return behaviour.id; }
};

}  // namespace Orvex::Content
