#pragma once
// A product's promotion as the shop shows it, kept in its definition's metadata bag. Designers may
// set it; the marketing bridge overwrites it from the remote "Event" and "Shop" dictionaries.
// Timestamps are Unix seconds; both 0 means no window.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/EconomyDefinitions.h"

namespace VNT::Shop {

enum class DiscountType : std::int32_t { None = 0, PercentageDiscount = 1, PercentageValue = 2 };

class ProductDefinitionPromotionMetadata : public Orvex::Economy::IProductMetadata {
 public:
  // The regular product this promotion replaces, or none. Not owned: the product collection holds
  // every product, and a remote base naming its own product (or two naming each other) would
  // otherwise keep both alive for ever.
  std::weak_ptr<Orvex::Economy::ProductViewModel> originalProduct;
  bool isIAP = false;
  bool isBestBuy = false;
  bool isMostPopular = false;
  bool hasMinimumRatingGuarantee = false;
  bool hasPromotion = false;
  DiscountType discountType = DiscountType::None;
  std::int64_t startTimestamp = 0;
  std::int64_t endTimestamp = 0;
  std::int32_t maxAvailableAmount = 0;
  // Not 0: the product belongs to the product track of that currency id.
  std::int32_t productTrackId = 0;
  std::string promotionUrl;

  // Inside the window, both ends excluded, at `now` (Unix seconds); always without a window.
  bool IsVisibleAt(std::int64_t now) const noexcept {
    return (startTimestamp == 0 && endTimestamp == 0) || (startTimestamp < now && now < endTimestamp);
  }
  bool IsExpiredAt(std::int64_t now) const noexcept { return endTimestamp < now; }
  // The same on the server clock's current second.
  bool isVisible() const;
  bool isExpired() const;
};

}  // namespace VNT::Shop
