#pragma once
// What screens bind of a product track's content: `ProductTrackViewModel` with its entries and the
// one settings view model they share, the keyed collection of tracks with the handler that refills
// it, the mapper, the identifier designers point at a track with, and the designers' definitions.
// What a player may do with each entry is UserProductTracks.h's.
//
// Equality: the track by value over its ten fields (tags by value, the entry list, settings and
// definition as the same objects); entries and settings by value. So two tracks with equal settings
// still hold two settings objects, and mapping a track twice gives unequal view models.
//
// The collection handler (attached to no preload group by the game's wiring):
//   1. Clear() on the main thread, before anything is fetched (a failed fetch leaves it empty);
//   2. await the tracks;
//   3. on a worker: map each track in array order and Add it under its id (the first of an id stays);
//   4. back on the main thread; a mapping failure is carried back there.
// The worker step reads the product, currency and definition collections only; they must be
// filled first (the content preload group fills the product and currency collections).
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/core/BaseSerializableIdentifier.h"
#include "framework/content/core/IContentViewModelMapper.h"
#include "framework/content/core/OrvexViewModelCollection.h"
#include "framework/economy/logic/ProductTrackActions.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"

namespace Orvex::Economy {

class ProductTrackDefinition : public Core::BaseConfigAsset, public Presentation::IBindable {
 public:
  std::int64_t id = 0;
  Core::OrvexMetadataCollection metadata;

  void Deserialize(const Engine::AssetReader& fields) override;
};
using ProductTrackDefinitionPtr = std::shared_ptr<ProductTrackDefinition>;

inline std::int64_t ProductTrackDefinitionId(const ProductTrackDefinition& definition) { return definition.id; }

class IProductTrackDefinitionCollection : public virtual Content::IContentCollectionGettable<ProductTrackDefinition> {};
class ProductTrackDefinitionCollection
    : public Content::GettableDefinitionCollection<ProductTrackDefinition, IProductTrackDefinitionCollection,
                                                   &ProductTrackDefinitionId> {
 public:
  using Interfaces = Core::Deps<IProductTrackDefinitionCollection>;
};

struct ProductTrackViewModel : Presentation::IBindable, Content::ITaggable {
  struct SettingsViewModel {
    CurrencyViewModelPtr currency;  // the currency collection's fallback when it does not hold the id
    ProductTrack::TimeMode timeMode = ProductTrack::TimeMode::Unknown;
    ProductTrack::UnlockMode unlockMode = ProductTrack::UnlockMode::Unknown;
    ProductTrack::MissedBehaviour missedBehaviour = ProductTrack::MissedBehaviour::None;

    // The currency's id, 0 without a currency view model.
    std::int64_t currencyId() const { return currency ? currency->id : 0; }
    bool operator==(const SettingsViewModel& other) const;
  };
  using SettingsPtr = std::shared_ptr<SettingsViewModel>;

  struct EntryViewModel : Presentation::IBindable {
    ProductViewModelPtr product;  // the product collection's fallback when it does not hold the id
    std::int32_t index = 0;
    SettingsPtr settings;         // the track's own

    bool operator==(const EntryViewModel& other) const;
  };
  using EntryPtr = std::shared_ptr<EntryViewModel>;
  using EntryList = std::shared_ptr<std::vector<EntryPtr>>;

  std::int64_t id = 0;
  bool isEnabled = false;
  std::string name;
  TagList tags;
  std::int64_t trackTypeId = 0;
  EntryList entries;
  SettingsPtr settings;
  ProductTrackDefinitionPtr definition;  // none without a definition of the id
  std::int64_t startTimestamp = 0;
  std::int64_t endTimestamp = 0;
  // The record's `endTimestamp` as fetched, which for a `Signup` track is the window's length: the
  // user track map action counts it from the sign-up, so a second run does not shift the window
  // again. No part of equality.
  std::int64_t contentEndTimestamp = 0;

  ProductTrackViewModel() = default;
  ProductTrackViewModel(std::int64_t id, bool isEnabled, std::string name, TagList tags, std::int64_t trackTypeId,
                        EntryList entries, SettingsPtr settings, ProductTrackDefinitionPtr definition)
      : id(id),
        isEnabled(isEnabled),
        name(std::move(name)),
        tags(std::move(tags)),
        trackTypeId(trackTypeId),
        entries(std::move(entries)),
        settings(std::move(settings)),
        definition(std::move(definition)) {}

  const TagList& Tags() const override { return tags; }
  // Never while disabled; both timestamps 0: always; else start <= now <= end, both ends included.
  bool IsActiveAndEnabled(std::int64_t currentTimestamp) const;
  bool operator==(const ProductTrackViewModel& other) const;
};
using ProductTrackViewModelPtr = std::shared_ptr<ProductTrackViewModel>;

class IProductTrackViewModelCollection : public virtual Content::IViewModelCollection<std::int64_t, ProductTrackViewModel> {};
class ProductTrackViewModelCollection final : public Content::OrvexViewModelCollection<std::int64_t, ProductTrackViewModel>,
                                              public IProductTrackViewModelCollection {};

class ProductTrackIdentifier
    : public Content::BaseSerializableIdentifier<std::int64_t, ProductTrackViewModel, IProductTrackViewModelCollection> {};

class IProductTrackViewModelMapper : public Content::IContentViewModelMapper<ProductTrack, ProductTrackViewModel> {};
class ProductTrackViewModelMapper final : public IProductTrackViewModelMapper {
 public:
  using Dependencies = Core::Deps<IProductViewModelCollection, ICurrencyViewModelCollection, IProductTrackDefinitionCollection>;
  ProductTrackViewModelMapper(std::shared_ptr<IProductViewModelCollection> products,
                              std::shared_ptr<ICurrencyViewModelCollection> currencies,
                              std::shared_ptr<IProductTrackDefinitionCollection> definitions)
      : _products(std::move(products)), _currencies(std::move(currencies)), _definitions(std::move(definitions)) {}
  ProductTrackViewModelPtr MapSingle(const ProductTrackPtr& input) override;
  std::vector<ProductTrackViewModelPtr> MapMany(const std::vector<ProductTrackPtr>& inputs) override;

 private:
  std::shared_ptr<IProductViewModelCollection> _products;
  std::shared_ptr<ICurrencyViewModelCollection> _currencies;
  std::shared_ptr<IProductTrackDefinitionCollection> _definitions;
};

class ProductTrackViewModelCollectionMapHandler final : public Actions::IScriptableActionHandler<> {
 public:
  using Dependencies = Core::Deps<IProductTrackViewModelCollection, IProductTrackGetAllAction, IProductTrackViewModelMapper>;
  ProductTrackViewModelCollectionMapHandler(std::shared_ptr<IProductTrackViewModelCollection> collection,
                                            std::shared_ptr<IProductTrackGetAllAction> productTrackGetAllAction,
                                            std::shared_ptr<IProductTrackViewModelMapper> mapper)
      : _collection(std::move(collection)),
        _productTrackGetAllAction(std::move(productTrackGetAllAction)),
        _mapper(std::move(mapper)) {}
  Engine::Task<void> HandleAsync() override;

 private:
  static Engine::Task<void> Refill(std::shared_ptr<IProductTrackViewModelCollection> collection,
                                   std::shared_ptr<IProductTrackGetAllAction> tracks,
                                   std::shared_ptr<IProductTrackViewModelMapper> mapper);
  std::shared_ptr<IProductTrackViewModelCollection> _collection;
  std::shared_ptr<IProductTrackGetAllAction> _productTrackGetAllAction;
  std::shared_ptr<IProductTrackViewModelMapper> _mapper;
};

}  // namespace Orvex::Economy
