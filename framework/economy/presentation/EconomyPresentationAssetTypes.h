#pragma once
// Makes the economy's designer assets loadable from data files: currency and product definitions
// and their collections, the store layout and styles, the web-shop configuration, the currency
// threshold overlay, and the store metadata types ("IsTemporarilyAvailableStoreMetadata",
// "IsTemporarilyAvailableStoreSectionMetadata", "IsTemporarilyAvailableStoreProductMetadata",
// "StoreBackgroundMetadata", "StoreSpecialPeriodMetadata", "TaskNotificationStoreSectionMetadata").
// Called once before the start-up loads the configuration assets; calling it again changes nothing.
namespace Orvex::Economy {

void RegisterEconomyPresentationAssetTypes();

}  // namespace Orvex::Economy
