#pragma once
// Building blocks of the built-in remote dictionaries. Not for you: the dictionary variables'
// CreateDefaultDictionary use them.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "framework/core/foundation/Value.h"

namespace VNT::LiveOps::internal {

// A new dictionary with the entries in order (a repeated key is an ArgumentException).
std::shared_ptr<Orvex::Core::Dictionary> MakeDictionary(std::initializer_list<Orvex::Core::Dictionary::Entry> entries);

// A shop section's product: "isEnabled", "priority" (32-bit), "isBestBuy" false, "discountType" 0,
// "isMostPopular" false, "hasMinimumRatingGuarantee" false, "startTimestamp" 0, "endTimestamp" 0,
// "maxAvailableAmount" 0, "baseId" 0, then — in the product-track form — "productStreakId" (32-bit),
// then "color", "remoteTextureUrl", "promotionUrl" empty. Integers without a width of their own are
// 32-bit.
std::shared_ptr<Orvex::Core::Dictionary> ShopProductEntry(bool isEnabled, std::int32_t priority);
std::shared_ptr<Orvex::Core::Dictionary> ProductTrackShopProductEntry(bool isEnabled, std::int32_t priority,
                                                                      std::int32_t productStreakId);
// An event shop's product: the shop product without "promotionUrl", enabled, "description"
// "product" last.
std::shared_ptr<Orvex::Core::Dictionary> EventProductEntry(std::int32_t priority);

}  // namespace VNT::LiveOps::internal
