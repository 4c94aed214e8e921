#pragma once
// Loads a single sprite asset into its image, fading it in (UISpriteAssetReferenceComponent).
#include "framework/ui/assets/AssetReferenceSprite.h"
#include "framework/ui/assets/UISpriteAssetReferenceComponent.h"

namespace Orvex::UI {

class UINonAtlasedSpriteAssetReferenceComponent : public UISpriteAssetReferenceComponent<AssetReferenceSprite> {};

}  // namespace Orvex::UI
