#pragma once
// What screens show of packs: the view models of content and owned packs (with the pack's odds),
// their mappers, the keyed collection of pack view models (filled at load from the whole catalogue)
// and the designers' definitions (name, background, logo).
//
// An odds view model shares the content's two maps (it keeps the content pack alive); nothing is
// copied. A pack without a definition takes the definition collection's fallback; an owned pack of
// a pack the collection does not hold takes the collection's fallback view model. The server's
// `name` is not carried: screens show the definition's name.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "engine/ui/Sprite.h"
#include "framework/content/core/BaseSerializableIdentifier.h"
#include "framework/content/core/IContentViewModelMapper.h"
#include "framework/content/core/OrvexViewModelCollection.h"
#include "framework/content/core/ViewModelCollectionMapHandler.h"
#include "framework/content/packs/PackActions.h"
#include "framework/content/presentation/core/GettableDefinitionCollection.h"
#include "framework/core/foundation/OrvexMetadataCollection.h"
#include "framework/presentation/binding/IBindable.h"

namespace Engine {
class RectTransform;
}

namespace Orvex::Content {

// Marks metadata meant for pack definitions.
class IPackMetadata : public virtual Core::IOrvexMetadata {};

class PackDefinition : public Core::BaseConfigAsset {
 public:
  std::int64_t id = 0;
  std::shared_ptr<Engine::Sprite> background;
  std::shared_ptr<Engine::Sprite> logo;
  Engine::LocalizedString localizedName;
  Core::OrvexMetadataCollection metaData;

  void Deserialize(const Engine::AssetReader& fields) override;
};
using PackDefinitionPtr = std::shared_ptr<PackDefinition>;

class IPackDefinitionCollection : public virtual IContentCollectionGettable<PackDefinition> {};
inline std::int64_t PackDefinitionId(const PackDefinition& definition) { return definition.id; }
class PackDefinitionCollection
    : public GettableDefinitionCollection<PackDefinition, IPackDefinitionCollection, &PackDefinitionId> {
 public:
  using Interfaces = Core::Deps<IPackDefinitionCollection>;
};

struct PackViewModel : Presentation::IBindable {
  // Equal by value; the maps by identity (they are the content's own).
  struct OddsViewModel {
    std::int64_t propertyId = 0;
    std::shared_ptr<const std::map<std::int64_t, double>> probabilities;  // property value → percent
    std::shared_ptr<const std::map<std::int64_t, std::int32_t>> contents;  // property value → count
    bool operator==(const OddsViewModel&) const = default;
  };

  std::int64_t id = 0;
  Pack::Type type = Pack::Type::Unknown;
  std::vector<OddsViewModel> odds;
  TagList tags;
  PackDefinitionPtr definition;

  // The first odds entry of `propertyId`, or none.
  std::optional<OddsViewModel> GetOddsForProperty(std::int64_t propertyId) const;

  bool operator==(const PackViewModel& o) const {
    return id == o.id && type == o.type && odds == o.odds && tags == o.tags && definition == o.definition;
  }
};
using PackViewModelPtr = std::shared_ptr<PackViewModel>;

struct UserPackViewModel : Presentation::IBindable {
  std::int64_t id = 0;
  PackViewModelPtr content;
  bool operator==(const UserPackViewModel& o) const { return id == o.id && content == o.content; }
};
using UserPackViewModelPtr = std::shared_ptr<UserPackViewModel>;

class IPackViewModelCollection : public virtual IViewModelCollection<std::int64_t, PackViewModel> {};
class PackViewModelCollection final : public OrvexViewModelCollection<std::int64_t, PackViewModel>,
                                      public IPackViewModelCollection {};

class PackIdentifier : public BaseSerializableIdentifier<std::int64_t, PackViewModel, IPackViewModelCollection> {};

// Asks for the odds tooltip of `pack` at the pressed button's rectangle.
struct RequestProbabilityToolTipMessage : Core::IMessage {
  PackViewModelPtr pack;
  std::shared_ptr<Engine::RectTransform> targetRectTransform;
};

class IPackViewModelMapper : public IContentViewModelMapper<Pack, PackViewModel> {};
// id, type and tags; one odds view model per odds entry in order, sharing its maps; the definition
// of the id, or the fallback.
class PackViewModelMapper final : public IPackViewModelMapper {
 public:
  using Dependencies = Core::Deps<IPackDefinitionCollection>;
  explicit PackViewModelMapper(std::shared_ptr<IPackDefinitionCollection> definitions)
      : _definitions(std::move(definitions)) {}
  PackViewModelPtr MapSingle(const PackPtr& pack) override;
  std::vector<PackViewModelPtr> MapMany(const std::vector<PackPtr>& packs) override;

 private:
  std::shared_ptr<IPackDefinitionCollection> _definitions;
};

class IUserPackViewModelMapper {
 public:
  virtual ~IUserPackViewModelMapper() = default;
  virtual UserPackViewModelPtr MapSingle(const UserPackPtr& userPack) = 0;
  virtual std::vector<UserPackViewModelPtr> MapMany(const std::vector<UserPackPtr>& userPacks) = 0;
};
// (id, the collection's entry for baseId, or its fallback).
class UserPackViewModelMapper final : public IUserPackViewModelMapper {
 public:
  using Dependencies = Core::Deps<IPackViewModelCollection>;
  explicit UserPackViewModelMapper(std::shared_ptr<IPackViewModelCollection> collection)
      : _collection(std::move(collection)) {}
  UserPackViewModelPtr MapSingle(const UserPackPtr& userPack) override;
  std::vector<UserPackViewModelPtr> MapMany(const std::vector<UserPackPtr>& userPacks) override;

 private:
  std::shared_ptr<IPackViewModelCollection> _collection;
};

// Refills the pack collection at load from the whole catalogue (no segmentation), keyed by id.
class PackViewModelCollectionMapHandler final : public ViewModelCollectionMapHandler<std::int64_t, Pack, PackViewModel> {
 public:
  using Dependencies = Core::Deps<IPackViewModelCollection, IPackGetAllAction, IPackViewModelMapper>;
  PackViewModelCollectionMapHandler(std::shared_ptr<IPackViewModelCollection> collection,
                                    std::shared_ptr<IPackGetAllAction> getAllAction, std::shared_ptr<IPackViewModelMapper> mapper)
      : ViewModelCollectionMapHandler(std::move(collection), std::move(getAllAction), std::move(mapper), &IdOf) {}

 private:
  static std::int64_t IdOf(const Pack& pack) { return pack.id; }
};

}  // namespace Orvex::Content
