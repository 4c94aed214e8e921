#pragma once
// The community missions ("CommunityMissions"): {"1": {"communityMissions": {"isEnabled" false,
// "currency" 22 (64-bit), "progress", the start, claim and end timestamps 1, 2, 3, texts, "promoImage"
// and "products" "1470" to "1473"}}}. The promotion image's address is the asset's setting
// "_promoImageUrl" (https).
#include <memory>
#include <string>

#include "startup/liveops/RemoteConfigDictionaryVariable.h"

namespace VNT::LiveOps {

class RemoteConfigDictionaryVariableCommunityMissions : public RemoteConfigDictionaryVariable {
 public:
  std::string _promoImageUrl;

  std::shared_ptr<Orvex::Core::Dictionary> CreateDefaultDictionary() override;

 protected:
  void DeserializeOwnFields(const Engine::AssetReader& fields) override;
};

}  // namespace VNT::LiveOps
