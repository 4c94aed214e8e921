#pragma once
// A product's look in the shop, kept in its definition's metadata bag: the designer's picture, the
// remote picture once downloaded (or none), the colour style and the remote picture's address.
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"
#include "framework/economy/presentation/EconomyDefinitions.h"
#include "framework/economy/presentation/StoreDefinitions.h"

namespace VNT::Shop {

class ProductDefinitionVisualDataMetadata : public Orvex::Economy::IProductMetadata {
 public:
  std::shared_ptr<Engine::Sprite> sprite;
  std::shared_ptr<Engine::Sprite> cachedRemoteSprite;
  Orvex::Economy::StoreStyleDefinitionPtr colorDefinition;
  std::string remoteTextureUrl;
};

}  // namespace VNT::Shop
