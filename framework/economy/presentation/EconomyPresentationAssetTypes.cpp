/*
 * Registers the economy's asset types in two ways. Whole configuration assets go to
 * ConfigAssetRegistry by C++ type. Metadata, which lives in the bag of another asset, goes to
 * Content under a string name with a function that builds one entry from its fields. Each such
 * function returns a shared pointer to IOrvexMetadata, whatever the concrete type, so that one bag
 * can hold them all.
 */
#include "framework/economy/presentation/EconomyPresentationAssetTypes.h"

#include <memory>

#include "engine/content/AssetReader.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/economy/presentation/CurrencyThresholdReachedOverlayDefinition.h"
#include "framework/economy/presentation/EconomyDefinitions.h"
#include "framework/economy/presentation/BalanceAboveZeroTaskNotification.h"
#include "framework/economy/presentation/ProductTrackPresentation.h"
#include "framework/economy/presentation/ProductTrackViewModels.h"
#include "framework/economy/presentation/StoreDefinitions.h"

namespace Orvex::Economy {

namespace {
// A window metadata type, read as the IOrvexMetadata its bag marker derives from.
template <class T, class TMarker>
void RegisterWindow(const char* name) {
  // The function captures nothing: T and TMarker are fixed by the template, so each instantiation
  // carries its own reader for the same two timestamp fields.
  Content::RegisterMetadataType(name, [](const Engine::AssetReader& fields) {
    auto metadata = std::make_shared<T>();
    metadata->startTimestamp = fields.GetLong("startTimestamp");
    metadata->endTimestamp = fields.GetLong("endTimestamp");
    // Casting by way of TMarker ties the type to its bag marker, since a T unrelated to TMarker
    // does not compile. Both casts share ownership with `metadata`, so the object lives on after
    // this function returns.
    return std::static_pointer_cast<Core::IOrvexMetadata>(std::static_pointer_cast<TMarker>(metadata));
  });
}
}  // namespace

// A new configuration asset type needs a line here, and a new metadata type a name and a reader.
// The names are what data files refer to, so changing one breaks the data that uses it.
void RegisterEconomyPresentationAssetTypes() {
  using Core::ConfigAssetRegistry;
  ConfigAssetRegistry::RegisterType<CurrencyDefinition>();
  ConfigAssetRegistry::RegisterType<CurrencyDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<ProductDefinition>();
  ConfigAssetRegistry::RegisterType<ProductDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<ProductTrackDefinition>();
  ConfigAssetRegistry::RegisterType<ProductTrackDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<BalanceAboveZeroTaskNotification>();
  ConfigAssetRegistry::RegisterType<UserProductTrackFreeTaskNotification>();
  // Track metadata holds just the id of its track and not the definition, so reading it does not
  // depend on the track having been loaded.
  Content::RegisterMetadataType("ProductTrackMetadata", [](const Engine::AssetReader& fields) {
    auto metadata = std::make_shared<ProductTrackMetadata>();
    metadata->trackId = fields.GetLong("trackId");
    return std::static_pointer_cast<Core::IOrvexMetadata>(metadata);
  });
  ConfigAssetRegistry::RegisterType<StoreStyleDefinition>();
  ConfigAssetRegistry::RegisterType<StoreStyleDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<StoreSectionDefinition>();
  ConfigAssetRegistry::RegisterType<StoreDefinition>();
  ConfigAssetRegistry::RegisterType<StoreDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<OrvexEconomyStoreConfiguration>();
  ConfigAssetRegistry::RegisterType<CurrencyThresholdReachedOverlayDefinition>();
  RegisterWindow<IsTemporarilyAvailableStoreMetadata, IStoreMetadata>("IsTemporarilyAvailableStoreMetadata");
  RegisterWindow<IsTemporarilyAvailableStoreSectionMetadata, IStoreSectionMetadata>("IsTemporarilyAvailableStoreSectionMetadata");
  // The product window takes the section marker, the same as the section window above it, so both
  // are cast through IStoreSectionMetadata.
  RegisterWindow<IsTemporarilyAvailableStoreProductMetadata, IStoreSectionMetadata>("IsTemporarilyAvailableStoreProductMetadata");
  Content::RegisterMetadataType("StoreBackgroundMetadata", [](const Engine::AssetReader& fields) {
    auto metadata = std::make_shared<StoreBackgroundMetadata>();
    metadata->backgroundSprite = Content::ReadSprite(fields, "backgroundSprite");
    return std::static_pointer_cast<Core::IOrvexMetadata>(metadata);
  });
  Content::RegisterMetadataType("StoreSpecialPeriodMetadata", [](const Engine::AssetReader& fields) {
    auto metadata = std::make_shared<StoreSpecialPeriodMetadata>();
    // 86400 is the fallback for an absent duration; the other fields here are read without an
    // explicit one.
    metadata->spendingPeriodDuration = fields.GetInt("spendingPeriodDuration", 86400);
    metadata->canEarnDuringPeriod = fields.GetBool("canEarnDuringPeriod");
    metadata->timerBackgroundSprite = Content::ReadSprite(fields, "timerBackgroundSprite");
    metadata->periodLabelLocalizedString = Content::ReadLocalizedString(fields, "periodLabelLocalizedString");
    metadata->formatRemainingTimeInLabel = fields.GetBool("formatRemainingTimeInLabel");
    return std::static_pointer_cast<Core::IOrvexMetadata>(metadata);
  });
  Content::RegisterMetadataType("TaskNotificationStoreSectionMetadata", [](const Engine::AssetReader& fields) {
    auto metadata = std::make_shared<TaskNotificationStoreSectionMetadata>();
    // Wraps each listed string in an identifier object of its own, keeping the order and any
    // duplicates of the data; an empty list leaves the member empty.
    for (const auto& value : fields.GetStringList("taskNotificationIdentifiers"))
      metadata->taskNotificationIdentifiers.push_back(std::make_shared<Presentation::UITaskNotificationIdentifier>(value));
    return std::static_pointer_cast<Core::IOrvexMetadata>(metadata);
  });
}

}  // namespace Orvex::Economy
