#pragma once
// The triggered offers: {"currency": {offer id: {"discountPercentage", "offerCooldown" 86400,
// "exclusiveAmountThreshold"}}, "tier": {offer id: {"discountPercentage", "offerCooldown" 86400,
// "minTierLevel", "maxTierLevel"}}} (tier level 1 is the top tier).
#include <memory>

#include "startup/liveops/RemoteConfigDictionaryVariable.h"

namespace VNT::LiveOps {

class RemoteConfigDictionaryVariableTriggeredOffers : public RemoteConfigDictionaryVariable {
 public:
  std::shared_ptr<Orvex::Core::Dictionary> CreateDefaultDictionary() override;
};

}  // namespace VNT::LiveOps
