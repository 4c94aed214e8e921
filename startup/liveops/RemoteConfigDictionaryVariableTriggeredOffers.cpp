/*
 * Builds the fixed default dictionary of triggered offers, in a currency group and a tier group.
 * Two local helpers shape the entries, one per group, so the entries of a group carry the same
 * keys and differ only in their numbers.
 */
#include "startup/liveops/RemoteConfigDictionaryVariableTriggeredOffers.h"

#include <cstdint>

#include "startup/liveops/DefaultDictionaryEntries.h"

namespace VNT::LiveOps {

namespace {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;

// Both helpers use this one value, 24 * 60 * 60 seconds, so changing it alters the cooldown of
// currency and tier offers alike.
constexpr std::int32_t kOfferCooldownSeconds = 86400;

Value CurrencyOffer(std::int32_t discountPercentage, std::int32_t exclusiveAmountThreshold) {
  return Value(internal::MakeDictionary({{"discountPercentage", Value(discountPercentage)},
                                         {"offerCooldown", Value(kOfferCooldownSeconds)},
                                         {"exclusiveAmountThreshold", Value(exclusiveAmountThreshold)}}));
}

Value TierOffer(std::int32_t discountPercentage, std::int32_t minTierLevel, std::int32_t maxTierLevel) {
  return Value(internal::MakeDictionary({{"discountPercentage", Value(discountPercentage)},
                                         {"offerCooldown", Value(kOfferCooldownSeconds)},
                                         {"minTierLevel", Value(minTierLevel)},
                                         {"maxTierLevel", Value(maxTierLevel)}}));
}

}  // namespace

std::shared_ptr<Dictionary> RemoteConfigDictionaryVariableTriggeredOffers::CreateDefaultDictionary() {
  // The two currency offers share the 60 percent discount and differ only in threshold, 1 against
  // 300.
  auto currency = internal::MakeDictionary({{"878", CurrencyOffer(60, 1)}, {"879", CurrencyOffer(60, 300)}});
  // The level bands join without gap or overlap: 8-10, 5-7, 3-4, 2 and 1 cover levels 1 to 10 once
  // each. Moving one bound means moving its neighbour's too.
  auto tier = internal::MakeDictionary({{"880", TierOffer(5, 8, 10)},
                                        {"881", TierOffer(5, 5, 7)},
                                        {"882", TierOffer(5, 3, 4)},
                                        {"883", TierOffer(5, 2, 2)},
                                        {"884", TierOffer(5, 1, 1)}});
  return internal::MakeDictionary({{"currency", Value(currency)}, {"tier", Value(tier)}});
}

}  // namespace VNT::LiveOps
