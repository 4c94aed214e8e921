#pragma once
// What screens show of consumables: the view models of content and owned consumables, their
// mappers, the keyed collection of content consumables (filled at load by its map handler), the
// designers' definitions (name and icon per consumable) and the identifier a scene points at one
// consumable with.
//
// Nothing sets the collection's fallback: an id it does not hold gives none. A consumable without a
// definition takes the definition collection's fallback. Owned consumables have no collection;
// callers map them on demand. Mappers read only their input and the definitions, so they run on
// the map handler's worker.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "engine/ui/Sprite.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/content/core/BaseSerializableIdentifier.h"
#include "framework/content/core/IContentViewModelMapper.h"
#include "framework/content/core/OrvexViewModelCollection.h"
#include "framework/content/core/ViewModelCollectionMapHandler.h"
#include "framework/content/presentation/core/GettableDefinitionCollection.h"
#include "framework/core/foundation/OrvexMetadataCollection.h"
#include "framework/presentation/binding/IBindable.h"

namespace Orvex::Content {

// Marks metadata meant for consumable definitions.
class IConsumableMetadata : public Core::IOrvexMetadata {};

class ConsumableDefinition : public Core::BaseConfigAsset {
 public:
  std::int64_t id = 0;
  Engine::LocalizedString nameLocalizedString;
  std::shared_ptr<Engine::Sprite> sprite;
  Core::OrvexMetadataCollection metaData;

  void Deserialize(const Engine::AssetReader& fields) override;
};
using ConsumableDefinitionPtr = std::shared_ptr<ConsumableDefinition>;

class IConsumableDefinitionCollection : public virtual IContentCollectionGettable<ConsumableDefinition> {};
inline std::int64_t ConsumableDefinitionId(const ConsumableDefinition& definition) { return definition.id; }
class ConsumableDefinitionCollection
    : public GettableDefinitionCollection<ConsumableDefinition, IConsumableDefinitionCollection, &ConsumableDefinitionId> {
 public:
  using Interfaces = Core::Deps<IConsumableDefinitionCollection>;
};

// Equal by value; `definition` by identity.
struct ConsumableViewModel : Presentation::IBindable {
  std::int64_t id = 0;
  std::int32_t type = 0;
  std::int32_t value = 0;
  TagList tags;
  ConsumableDefinitionPtr definition;
  bool operator==(const ConsumableViewModel& o) const {
    return id == o.id && type == o.type && value == o.value && tags == o.tags && definition == o.definition;
  }
};
using ConsumableViewModelPtr = std::shared_ptr<ConsumableViewModel>;

struct UserConsumableViewModel : Presentation::IBindable {
  std::int64_t id = 0;
  std::int64_t baseId = 0;
  std::int32_t type = 0;
  std::int32_t value = 0;
  ConsumableDefinitionPtr definition;
  bool operator==(const UserConsumableViewModel& o) const {
    return id == o.id && baseId == o.baseId && type == o.type && value == o.value && definition == o.definition;
  }
};
using UserConsumableViewModelPtr = std::shared_ptr<UserConsumableViewModel>;

class IConsumableViewModelCollection : public virtual IViewModelCollection<std::int64_t, ConsumableViewModel> {};
class ConsumableViewModelCollection final : public OrvexViewModelCollection<std::int64_t, ConsumableViewModel>,
                                            public IConsumableViewModelCollection {};

class ConsumableIdentifier
    : public BaseSerializableIdentifier<std::int64_t, ConsumableViewModel, IConsumableViewModelCollection> {};

class IConsumableViewModelMapper : public IContentViewModelMapper<Consumable, ConsumableViewModel> {};
// id, type, value and tags copied; the definition of `id`, or the fallback.
class ConsumableViewModelMapper final : public IConsumableViewModelMapper {
 public:
  using Dependencies = Core::Deps<IConsumableDefinitionCollection>;
  explicit ConsumableViewModelMapper(std::shared_ptr<IConsumableDefinitionCollection> definitions)
      : _definitions(std::move(definitions)) {}
  ConsumableViewModelPtr MapSingle(const ConsumablePtr& input) override;
  std::vector<ConsumableViewModelPtr> MapMany(const std::vector<ConsumablePtr>& inputs) override;

 private:
  std::shared_ptr<IConsumableDefinitionCollection> _definitions;
};

class IUserConsumableViewModelMapper : public IContentViewModelMapper<UserConsumable, UserConsumableViewModel> {};
// id, baseId, type and value copied; the definition of `baseId`, or the fallback.
class UserConsumableViewModelMapper final : public IUserConsumableViewModelMapper {
 public:
  using Dependencies = Core::Deps<IConsumableDefinitionCollection>;
  explicit UserConsumableViewModelMapper(std::shared_ptr<IConsumableDefinitionCollection> definitions)
      : _definitions(std::move(definitions)) {}
  UserConsumableViewModelPtr MapSingle(const UserConsumablePtr& input) override;
  std::vector<UserConsumableViewModelPtr> MapMany(const std::vector<UserConsumablePtr>& inputs) override;

 private:
  std::shared_ptr<IConsumableDefinitionCollection> _definitions;
};

// Refills the consumable collection at load, keyed by content id.
class ConsumableViewModelCollectionMapHandler final
    : public ViewModelCollectionMapHandler<std::int64_t, Consumable, ConsumableViewModel> {
 public:
  using Dependencies = Core::Deps<IConsumableViewModelCollection, IConsumableGetAllAction, IConsumableViewModelMapper>;
  ConsumableViewModelCollectionMapHandler(std::shared_ptr<IConsumableViewModelCollection> collection,
                                          std::shared_ptr<IConsumableGetAllAction> getAllAction,
                                          std::shared_ptr<IConsumableViewModelMapper> mapper)
      : ViewModelCollectionMapHandler(std::move(collection), std::move(getAllAction), std::move(mapper), &IdOf) {}

 private:
  static std::int64_t IdOf(const Consumable& consumable) { return consumable.id; }
};

}  // namespace Orvex::Content
