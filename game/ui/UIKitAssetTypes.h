#pragma once
// Makes the kit's designer assets readable from data files: the rating badge's sprite levels
// (RatingSpriteCollection), the card rarity definitions with their collection (registered under
// IPlayerRarityDefinitionCollection when start-up loads it) and the loading screen's styles
// (UILoadingScreenLayoutDefinition).
namespace VNT::UI {

void RegisterUIKitAssetTypes();

}  // namespace VNT::UI
