#pragma once
// The game's promotion and look extras of a product, kept in its definition's metadata bag
// (ProductDefinition.metadata) and created there when missing. The marketing bridge writes them
// from the remote shop settings; the shop views read them. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"
#include "framework/economy/presentation/EconomyDefinitions.h"

namespace Orvex::Economy {

struct ProductViewModel;
class StoreStyleDefinition;

enum class DiscountType : std::int32_t { None = 0, PercentageDiscount = 1, PercentageValue = 2 };

class ProductDefinitionPromotionMetadata : public IProductMetadata {
 public:
  std::shared_ptr<ProductViewModel> originalProduct;  // the regular product this promotion replaces, or none
  bool isIAP = false;
  bool isBestBuy = false;
  bool isMostPopular = false;
  bool hasMinimumRatingGuarantee = false;
  bool hasPromotion = false;
  DiscountType discountType = DiscountType::None;
  std::int64_t startTimestamp = 0;  // Unix seconds; both 0: no window
  std::int64_t endTimestamp = 0;
  std::int32_t maxAvailableAmount = 0;
  std::int32_t productTrackId = 0;
  std::string promotionUrl;
};

class ProductDefinitionVisualDataMetadata : public IProductMetadata {
 public:
  std::shared_ptr<Engine::Sprite> sprite;
  std::shared_ptr<Engine::Sprite> cachedRemoteSprite;  // the downloaded remote picture, or none
  std::shared_ptr<StoreStyleDefinition> colorDefinition;
  std::string remoteTextureUrl;
};

}  // namespace Orvex::Economy
