#pragma once
// An asset reference to a product view's template, made from the asset's id.
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "framework/ui/overrides/OrvexSpriteAssetReference.h"

namespace VNT::Shop {

class ProductViewAssetReference : public Orvex::UI::OrvexAssetReferenceT<Engine::GameObject> {
 public:
  explicit ProductViewAssetReference(std::string guid) : OrvexAssetReferenceT(std::move(guid)) {}
};

}  // namespace VNT::Shop
