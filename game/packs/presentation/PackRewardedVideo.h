#pragma once
// The rewarded-video offer of the plain assign step: "PackRewardedVideo" maps the decimal text of
// a pack's content id to the id of the video product offered with it. The lookup answers that
// product when the dictionary holds the key, its value reads as an integer and the product
// collection holds a product of that id; anything else (no dictionary, no key, a value that is
// no integer, an unknown product) answers none, so the item shows as a plain item.
#include <cstdint>

#include "framework/core/foundation/Value.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"

namespace VNT::Packs {

inline constexpr const char* kPackRewardedVideoVariable = "PackRewardedVideo";

Orvex::Economy::ProductViewModelPtr FindPackRewardedVideoProduct(const Orvex::Core::Dictionary* offers, std::int64_t productId,
                                                                 const Orvex::Economy::IProductViewModelCollection* products);

}  // namespace VNT::Packs
