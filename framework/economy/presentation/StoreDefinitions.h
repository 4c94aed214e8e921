#pragma once
// The economy's editor-made store layout and the outside web shop's configuration:
//
//   StoreDefinition            a store of ordered sections, with a primary currency and metadata
//                              (its availability window, background and special spending periods)
//   StoreSectionDefinition     a section listing products; equal only to itself (the same asset)
//   StoreProductDefinition     one product entry with a style and its own window
//   StoreStyleDefinition       a colour style by name with its background sprite
//   the two collections        stores by tag (ignoring case) or by time; styles by exact name,
//                              else the fallback style
//   OrvexEconomyStoreConfiguration   the web shop's address for a player, and for one product
//
// Windows include both ends. A special period is the last `spendingPeriodDuration` seconds before
// the store's window ends, that end excluded; of several, the shortest one containing now wins.
//
// The web shop's address is always built on the production base, whatever environment the client
// talks to: B?user_id=U[&sku=S][&product_id=P]&redirect_url=R. The SKU and the redirect deep link
// are escaped as query values (RFC 3986: every byte but letters, digits and "-._~" as %XX), so a
// SKU cannot add or change query keys of the address. Everything here is read-only at run time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "engine/ui/Sprite.h"
#include "framework/core/config/CollectionConfigAssetBase.h"
#include "framework/core/config/OrvexConfiguration.h"
#include "framework/core/foundation/OrvexMetadataCollection.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/binding/IBindable.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/UITaskNotificationIdentifier.h"

namespace Orvex::Economy {

class IStoreMetadata : public Core::IOrvexMetadata {};
class IStoreSectionMetadata : public Core::IOrvexMetadata {};

class IsTemporarilyAvailableMetadata {
 public:
  virtual ~IsTemporarilyAvailableMetadata() = default;
  std::int64_t startTimestamp = 0;
  std::int64_t endTimestamp = 0;
  // start <= now <= end.
  bool IsActive(std::int64_t currentTimestamp) const {
    return startTimestamp <= currentTimestamp && currentTimestamp <= endTimestamp;
  }
};
class IsTemporarilyAvailableStoreMetadata : public IsTemporarilyAvailableMetadata, public IStoreMetadata {};
class IsTemporarilyAvailableStoreSectionMetadata : public IsTemporarilyAvailableMetadata, public IStoreSectionMetadata {};
// Kept in a product definition's bag.
class IsTemporarilyAvailableStoreProductMetadata : public IsTemporarilyAvailableMetadata, public IStoreSectionMetadata {};

class StoreBackgroundMetadata : public IStoreMetadata {
 public:
  std::shared_ptr<Engine::Sprite> backgroundSprite;
};

class StoreSpecialPeriodMetadata : public IStoreMetadata {
 public:
  std::int32_t spendingPeriodDuration = 86400;
  bool canEarnDuringPeriod = false;
  std::shared_ptr<Engine::Sprite> timerBackgroundSprite;
  Engine::LocalizedString periodLabelLocalizedString;
  bool formatRemainingTimeInLabel = false;

  // storeEnd − duration <= now < storeEnd.
  bool IsInSpendingPeriod(std::int64_t currentTimestamp, std::int64_t storeEndTimestamp) const {
    return currentTimestamp < storeEndTimestamp &&
           currentTimestamp >= storeEndTimestamp - static_cast<std::int64_t>(spendingPeriodDuration);
  }
};

class TaskNotificationStoreSectionMetadata : public IStoreSectionMetadata {
 public:
  std::vector<std::shared_ptr<Presentation::UITaskNotificationIdentifier>> taskNotificationIdentifiers;
};

class StoreStyleDefinition : public Core::BaseConfigAsset {
 public:
  std::string colorName;
  std::shared_ptr<Engine::Sprite> backgroundSprite;
  void Deserialize(const Engine::AssetReader& fields) override;
};
using StoreStyleDefinitionPtr = std::shared_ptr<StoreStyleDefinition>;

struct StoreProductDefinition : Presentation::IBindable {
  std::int32_t order = 0;
  ProductIdentifier product;
  StoreStyleDefinitionPtr style;
  Core::OrvexMetadataCollection metadata;
  bool isEnabled = false;
  bool isTemporarilyAvailable = false;
  std::int64_t startTimestamp = 0;
  std::int64_t endTimestamp = 0;

  // False when disabled; inside its window when temporarily available; else true.
  bool IsActive(std::int64_t currentTimestamp) const;
};

class StoreSectionDefinition : public Core::BaseConfigAsset {
 public:
  struct Data {
    ProductIdentifier identifier;
    bool isEnabled = false;
    std::int32_t order = 0;
  };

  std::string tag;
  std::int32_t order = 0;
  bool isEnabled = false;
  std::string containerTemplate;              // the container view template's asset key
  std::vector<std::string> productTemplates;  // the product cell templates' asset keys
  Core::OrvexMetadataCollection metadata;
  std::vector<Data> products;

  // By `order`, ascending.
  int CompareTo(const StoreSectionDefinition& other) const { return order < other.order ? -1 : (order > other.order ? 1 : 0); }
  // Only the same asset: sections are designer objects, not values.
  bool Equals(const StoreSectionDefinition* other) const { return other == this; }
  std::int64_t GetHashCode() const { return GetInstanceID(); }

  void Deserialize(const Engine::AssetReader& fields) override;
};
using StoreSectionDefinitionPtr = std::shared_ptr<StoreSectionDefinition>;

class StoreDefinition : public Core::BaseConfigAsset, public Presentation::IBindable {
 public:
  std::string tag;
  bool isEnabled = false;
  bool hasPrimaryCurrency = false;
  CurrencyIdentifier currency;
  Core::OrvexMetadataCollection metadata;
  std::vector<StoreSectionDefinitionPtr> sections;

  // Without the store's window none and false; else the shortest special period (equal ones in bag
  // order) whose final stretch before the window's end holds now.
  bool TryGetActiveSpecialPeriod(std::int64_t currentTimestamp, std::shared_ptr<StoreSpecialPeriodMetadata>& specialPeriod) const;

  void Deserialize(const Engine::AssetReader& fields) override;
};
using StoreDefinitionPtr = std::shared_ptr<StoreDefinition>;

class IStoreDefinitionCollection {
 public:
  virtual ~IStoreDefinitionCollection() = default;
  // The first store whose tag equals `tag` ignoring case (invariant culture), or none.
  virtual StoreDefinitionPtr GetByTag(const std::string& tag) = 0;
  // The first enabled store whose window holds `timestamp`, or none.
  virtual StoreDefinitionPtr GetActiveWithPrimaryCurrency(std::int64_t timestamp) = 0;
};

class StoreDefinitionCollection : public Core::CollectionConfigAssetBase<StoreDefinition>, public IStoreDefinitionCollection {
 public:
  using Interfaces = Core::Deps<IStoreDefinitionCollection>;
  StoreDefinitionPtr GetByTag(const std::string& tag) override;
  StoreDefinitionPtr GetActiveWithPrimaryCurrency(std::int64_t timestamp) override;
};

class StoreStyleDefinitionCollection : public Core::CollectionConfigAssetBase<StoreStyleDefinition> {
 public:
  StoreStyleDefinitionPtr _fallbackDefinition;
  // The first style whose name equals `colorName` exactly (case-sensitive), else the fallback.
  StoreStyleDefinitionPtr GetByName(const std::string& colorName);
  void Deserialize(const Engine::AssetReader& fields) override;
};

class OrvexEconomyStoreConfiguration : public Core::OrvexConfiguration<OrvexEconomyStoreConfiguration> {
 public:
  std::string stagingExternalStoreBaseUrl;  // not used to build addresses
  std::string productionExternalStoreBaseUrl;
  std::shared_ptr<Presentation::DeeplinkDefinition> externalStoreRedirectDeeplink;

  // The address for the player alone.
  std::string GetExternalShopUrl(std::int64_t userId) const { return GetExternalShopUrl(userId, 0, ""); }
  // The address for one product: "sku" when not empty, "product_id" when not 0.
  std::string GetExternalShopUrl(std::int64_t userId, std::int64_t productId, const std::string& sku) const;

  void Deserialize(const Engine::AssetReader& fields) override;
};

// Every byte but RFC 3986's unreserved ones as %XX (upper-case hex), read as UTF-8 bytes.
std::string EscapeDataString(const std::string& text);

}  // namespace Orvex::Economy
