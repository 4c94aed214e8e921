#pragma once
// The game kit's loader of a single sprite asset (VNTSpriteAssetReferenceComponent).
#include "framework/ui/assets/AssetReferenceSprite.h"
#include "game/ui/VNTSpriteAssetReferenceComponent.h"

namespace VNT::UI {

class VNTNonAtlassedSpriteAssetReferenceComponent
    : public VNTSpriteAssetReferenceComponent<Orvex::UI::AssetReferenceSprite> {};

}  // namespace VNT::UI
