#pragma once
// The game kit's loader of one sprite of a sprite atlas (VNTSpriteAssetReferenceComponent).
#include "framework/ui/assets/AssetReferenceAtlasedSprite.h"
#include "game/ui/VNTSpriteAssetReferenceComponent.h"

namespace VNT::UI {

class VNTAtlassedSpriteAssetReferenceComponent
    : public VNTSpriteAssetReferenceComponent<Orvex::UI::AssetReferenceAtlasedSprite> {};

}  // namespace VNT::UI
