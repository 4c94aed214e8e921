#pragma once
// What screens show of collectibles: the view models of content and owned collectibles, their
// mappers, the keyed collection of content collectibles with its lookup by type (filled at load by
// its map handler), the designers' definitions with their lookup by type, and the identifier a
// scene points at one collectible with.
//
// A franchise's logo id is a collectible content id: franchise bindings look it up here and read
// the franchise style in the definition's metadata. Nothing sets the collection's fallback: an id
// it does not hold gives none, and an owned collectible of such an id has no `content`. A
// collectible without a definition takes the definition collection's fallback.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "engine/ui/Sprite.h"
#include "framework/content/collectibles/CollectibleActions.h"
#include "framework/content/core/BaseSerializableIdentifier.h"
#include "framework/content/core/IContentViewModelMapper.h"
#include "framework/content/core/OrvexViewModelCollection.h"
#include "framework/content/core/ViewModelCollectionMapHandler.h"
#include "framework/content/presentation/core/GettableDefinitionCollection.h"
#include "framework/core/foundation/OrvexMetadataCollection.h"
#include "framework/presentation/binding/IBindable.h"

namespace Orvex::Content {

// Marks metadata meant for collectible definitions.
class ICollectibleMetadata : public virtual Core::IOrvexMetadata {};

class CollectibleDefinition : public Core::BaseConfigAsset {
 public:
  std::int64_t id = 0;
  std::int32_t type = 0;  // 4 for logos
  Engine::LocalizedString nameLocalizedString;
  std::shared_ptr<Engine::Sprite> sprite;
  Core::OrvexMetadataCollection metaData;  // a logo's franchise style among others

  void Deserialize(const Engine::AssetReader& fields) override;
};
using CollectibleDefinitionPtr = std::shared_ptr<CollectibleDefinition>;

class ICollectibleDefinitionCollection : public virtual IContentCollectionGettable<CollectibleDefinition> {
 public:
  // A new array of the definitions of `type`, in the asset's order.
  virtual std::vector<CollectibleDefinitionPtr> GetByType(std::int32_t type) = 0;
};
inline std::int64_t CollectibleDefinitionId(const CollectibleDefinition& definition) { return definition.id; }
class CollectibleDefinitionCollection
    : public GettableDefinitionCollection<CollectibleDefinition, ICollectibleDefinitionCollection, &CollectibleDefinitionId> {
 public:
  using Interfaces = Core::Deps<ICollectibleDefinitionCollection>;
  std::vector<CollectibleDefinitionPtr> GetByType(std::int32_t type) override;
};

// Equal by value; `definition` by identity.
struct CollectibleViewModel : Presentation::IBindable {
  std::int64_t id = 0;
  std::int32_t type = 0;
  TagList tags;
  CollectibleDefinitionPtr definition;
  bool operator==(const CollectibleViewModel& o) const {
    return id == o.id && type == o.type && tags == o.tags && definition == o.definition;
  }
};
using CollectibleViewModelPtr = std::shared_ptr<CollectibleViewModel>;

// `content` compares by its own value.
struct UserCollectibleViewModel : Presentation::IBindable {
  std::int64_t id = 0;
  CollectibleViewModelPtr content;  // none when the content is not in the collection
  bool operator==(const UserCollectibleViewModel& other) const;
};
using UserCollectibleViewModelPtr = std::shared_ptr<UserCollectibleViewModel>;

class ICollectibleViewModelCollection : public virtual IViewModelCollection<std::int64_t, CollectibleViewModel> {
 public:
  // A new list of the view models of `type`, in the collection's (the content's) order.
  virtual std::vector<CollectibleViewModelPtr> GetByType(std::int32_t type) const = 0;
};
class CollectibleViewModelCollection final : public OrvexViewModelCollection<std::int64_t, CollectibleViewModel>,
                                             public ICollectibleViewModelCollection {
 public:
  std::vector<CollectibleViewModelPtr> GetByType(std::int32_t type) const override;
};

class CollectibleIdentifier
    : public BaseSerializableIdentifier<std::int64_t, CollectibleViewModel, ICollectibleViewModelCollection> {};

class ICollectibleViewModelMapper : public IContentViewModelMapper<Collectible, CollectibleViewModel> {};
// id, type and tags copied; the definition of `id`, or the fallback.
class CollectibleViewModelMapper final : public ICollectibleViewModelMapper {
 public:
  using Dependencies = Core::Deps<ICollectibleDefinitionCollection>;
  explicit CollectibleViewModelMapper(std::shared_ptr<ICollectibleDefinitionCollection> definitions)
      : _definitions(std::move(definitions)) {}
  CollectibleViewModelPtr MapSingle(const CollectiblePtr& input) override;
  std::vector<CollectibleViewModelPtr> MapMany(const std::vector<CollectiblePtr>& inputs) override;

 private:
  std::shared_ptr<ICollectibleDefinitionCollection> _definitions;
};

class IUserCollectibleViewModelMapper {
 public:
  virtual ~IUserCollectibleViewModelMapper() = default;
  virtual UserCollectibleViewModelPtr MapSingle(const UserCollectiblePtr& collectible) = 0;
  virtual std::vector<UserCollectibleViewModelPtr> MapMany(const std::vector<UserCollectiblePtr>& collectibles) = 0;
};
// (id, the collection's entry for baseId); needs the collection filled first.
class UserCollectibleViewModelMapper final : public IUserCollectibleViewModelMapper {
 public:
  using Dependencies = Core::Deps<ICollectibleViewModelCollection>;
  explicit UserCollectibleViewModelMapper(std::shared_ptr<ICollectibleViewModelCollection> collection)
      : _collection(std::move(collection)) {}
  UserCollectibleViewModelPtr MapSingle(const UserCollectiblePtr& collectible) override;
  std::vector<UserCollectibleViewModelPtr> MapMany(const std::vector<UserCollectiblePtr>& collectibles) override;

 private:
  std::shared_ptr<ICollectibleViewModelCollection> _collection;
};

class CollectibleViewModelCollectionMapHandler final
    : public ViewModelCollectionMapHandler<std::int64_t, Collectible, CollectibleViewModel> {
 public:
  using Dependencies = Core::Deps<ICollectibleViewModelCollection, ICollectibleGetAllAction, ICollectibleViewModelMapper>;
  CollectibleViewModelCollectionMapHandler(std::shared_ptr<ICollectibleViewModelCollection> collection,
                                           std::shared_ptr<ICollectibleGetAllAction> getAllAction,
                                           std::shared_ptr<ICollectibleViewModelMapper> mapper)
      : ViewModelCollectionMapHandler(std::move(collection), std::move(getAllAction), std::move(mapper), &IdOf) {}

 private:
  static std::int64_t IdOf(const Collectible& collectible) { return collectible.id; }
};

}  // namespace Orvex::Content
