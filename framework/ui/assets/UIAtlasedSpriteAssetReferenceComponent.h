#pragma once
// Loads one sprite of a sprite atlas into its image, fading it in (UISpriteAssetReferenceComponent).
#include "framework/ui/assets/AssetReferenceAtlasedSprite.h"
#include "framework/ui/assets/UISpriteAssetReferenceComponent.h"

namespace Orvex::UI {

class UIAtlasedSpriteAssetReferenceComponent : public UISpriteAssetReferenceComponent<AssetReferenceAtlasedSprite> {};

}  // namespace Orvex::UI
