#pragma once
// The designers' look of each currency and product: `CurrencyDefinition` (icons, number formats,
// texts, whether the currency is bought, confirmed or watched for) and `ProductDefinition` (a bag
// of product metadata), each in a definition collection keyed by content id with one fallback.
// The view models of currencies and products carry them (CurrencyProductViewModels.h). All are
// configuration assets loaded from data files (data/config) and read-only while the game runs.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/LocalizedString.h"
#include "engine/ui/Sprite.h"
#include "framework/content/presentation/core/GettableDefinitionCollection.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/foundation/OrvexMetadataCollection.h"

namespace Orvex::Economy {

// Marks metadata meant for a product definition's bag.
class IProductMetadata : public Core::IOrvexMetadata {};

class CurrencyDefinition : public Core::BaseConfigAsset {
 public:
  std::int64_t id = 0;
  std::shared_ptr<Engine::Sprite> smallIcon;
  std::shared_ptr<Engine::Sprite> largeIcon;
  bool isPurchasable = false;
  bool requiresConfirmation = false;
  std::string format = "<sprite name=\"\">{0:N0}";  // argument 0: the 64-bit amount
  std::string numberFormat = "{0:N0}";
  std::string glyph;
  Engine::LocalizedString localizedName;
  Engine::LocalizedString writtenFormat;  // an amount written out ("{0} coins"), argument 0: the amount
  bool requiresVideo = false;
  std::string placement;
  Engine::LocalizedString repleneshInLocalizedString;

  void Deserialize(const Engine::AssetReader& fields) override;
};
using CurrencyDefinitionPtr = std::shared_ptr<CurrencyDefinition>;

class ProductDefinition : public Core::BaseConfigAsset {
 public:
  std::int64_t id = 0;
  Core::OrvexMetadataCollection metadata;

  void Deserialize(const Engine::AssetReader& fields) override;
};
using ProductDefinitionPtr = std::shared_ptr<ProductDefinition>;

inline std::int64_t CurrencyDefinitionId(const CurrencyDefinition& definition) { return definition.id; }
inline std::int64_t ProductDefinitionId(const ProductDefinition& definition) { return definition.id; }

class ICurrencyDefinitionCollection : public virtual Content::IContentCollectionGettable<CurrencyDefinition> {};
class CurrencyDefinitionCollection
    : public Content::GettableDefinitionCollection<CurrencyDefinition, ICurrencyDefinitionCollection, &CurrencyDefinitionId> {
 public:
  using Interfaces = Core::Deps<ICurrencyDefinitionCollection>;
};

class IProductDefinitionCollection : public virtual Content::IContentCollectionGettable<ProductDefinition> {};
class ProductDefinitionCollection
    : public Content::GettableDefinitionCollection<ProductDefinition, IProductDefinitionCollection, &ProductDefinitionId> {
 public:
  using Interfaces = Core::Deps<IProductDefinitionCollection>;
};

}  // namespace Orvex::Economy
