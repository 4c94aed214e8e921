#pragma once
// What screens show of rewards: the view models of rewards and waiting user rewards, their
// mappers, the keyed collection of reward view models (filled at load from the catalogue as
// segmentation leaves it) and the designers' definitions (the title).
//
// A reward's entities go through the entity mapper's MapMany: only known types, sorted by the
// game's order. A user reward of a reward the collection does not hold (hidden by segmentation;
// the automatic claim at load takes those) gets the collection's fallback view model.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/content/core/BaseSerializableIdentifier.h"
#include "framework/content/core/IContentViewModelMapper.h"
#include "framework/content/core/OrvexViewModelCollection.h"
#include "framework/content/core/ViewModelCollectionMapHandler.h"
#include "framework/content/presentation/core/GettableDefinitionCollection.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/presentation/binding/IBindable.h"

namespace Orvex::Content {

class RewardDefinition : public Core::BaseConfigAsset {
 public:
  std::int64_t id = 0;
  Engine::LocalizedString titleLocalization;

  void Deserialize(const Engine::AssetReader& fields) override;
};
using RewardDefinitionPtr = std::shared_ptr<RewardDefinition>;

class IRewardDefinitionCollection : public virtual IContentCollectionGettable<RewardDefinition> {};
inline std::int64_t RewardDefinitionId(const RewardDefinition& definition) { return definition.id; }
class RewardDefinitionCollection
    : public GettableDefinitionCollection<RewardDefinition, IRewardDefinitionCollection, &RewardDefinitionId> {
 public:
  using Interfaces = Core::Deps<IRewardDefinitionCollection>;
};

// Equal by value; `entities` and `definition` by identity.
struct RewardViewModel : Presentation::IBindable {
  std::int64_t id = 0;
  TagList tags;
  std::int32_t result = 0;
  EntityReferenceViewModelList entities;
  RewardDefinitionPtr definition;
  bool operator==(const RewardViewModel& o) const {
    return id == o.id && tags == o.tags && result == o.result && entities == o.entities && definition == o.definition;
  }
};
using RewardViewModelPtr = std::shared_ptr<RewardViewModel>;

struct UserRewardViewModel : Presentation::IBindable {
  std::int64_t id = 0;  // what a claim sends
  std::int64_t createdTimestamp = 0;
  std::int64_t expirationTimestamp = 0;
  RewardViewModelPtr content;
  bool operator==(const UserRewardViewModel& o) const {
    return id == o.id && createdTimestamp == o.createdTimestamp && expirationTimestamp == o.expirationTimestamp &&
           content == o.content;
  }
};
using UserRewardViewModelPtr = std::shared_ptr<UserRewardViewModel>;

class IRewardViewModelCollection : public virtual IViewModelCollection<std::int64_t, RewardViewModel> {};
class RewardViewModelCollection final : public OrvexViewModelCollection<std::int64_t, RewardViewModel>,
                                        public IRewardViewModelCollection {};

class RewardIdentifier : public BaseSerializableIdentifier<std::int64_t, RewardViewModel, IRewardViewModelCollection> {};

class IRewardViewModelMapper : public IContentViewModelMapper<Reward, RewardViewModel> {};
// id, tags and result; the entities through the entity mapper's MapMany; the definition of the id,
// or the fallback.
class RewardViewModelMapper final : public IRewardViewModelMapper {
 public:
  using Dependencies = Core::Deps<IRewardDefinitionCollection, IEntityReferenceViewModelMapper>;
  RewardViewModelMapper(std::shared_ptr<IRewardDefinitionCollection> definitions,
                        std::shared_ptr<IEntityReferenceViewModelMapper> entityMapper)
      : _definitions(std::move(definitions)), _entityMapper(std::move(entityMapper)) {}
  RewardViewModelPtr MapSingle(const RewardPtr& reward) override;
  std::vector<RewardViewModelPtr> MapMany(const std::vector<RewardPtr>& rewards) override;

 private:
  std::shared_ptr<IRewardDefinitionCollection> _definitions;
  std::shared_ptr<IEntityReferenceViewModelMapper> _entityMapper;
};

class IUserRewardViewModelMapper {
 public:
  virtual ~IUserRewardViewModelMapper() = default;
  virtual std::vector<UserRewardViewModelPtr> MapMany(const std::vector<UserRewardPtr>& userRewards) = 0;
  virtual UserRewardViewModelPtr MapSingle(const UserRewardPtr& userReward) = 0;
};
// id and timestamps copied; the collection's entry for rewardId, or its fallback.
class UserRewardViewModelMapper final : public IUserRewardViewModelMapper {
 public:
  using Dependencies = Core::Deps<IRewardViewModelCollection>;
  explicit UserRewardViewModelMapper(std::shared_ptr<IRewardViewModelCollection> collection)
      : _collection(std::move(collection)) {}
  std::vector<UserRewardViewModelPtr> MapMany(const std::vector<UserRewardPtr>& userRewards) override;
  UserRewardViewModelPtr MapSingle(const UserRewardPtr& userReward) override;

 private:
  std::shared_ptr<IRewardViewModelCollection> _collection;
};

// Refills the reward collection at load, keyed by id, from the segmented catalogue.
class RewardViewModelCollectionMapHandler final
    : public ViewModelCollectionMapHandler<std::int64_t, Reward, RewardViewModel> {
 public:
  using Dependencies = Core::Deps<IRewardViewModelCollection, IRewardGetAllAction, IRewardViewModelMapper>;
  RewardViewModelCollectionMapHandler(std::shared_ptr<IRewardViewModelCollection> collection,
                                      std::shared_ptr<IRewardGetAllAction> getAllAction,
                                      std::shared_ptr<IRewardViewModelMapper> mapper)
      : ViewModelCollectionMapHandler(std::move(collection), std::move(getAllAction), std::move(mapper), &IdOf) {}

 private:
  static std::int64_t IdOf(const Reward& reward) { return reward.id; }
};

}  // namespace Orvex::Content
