#pragma once
// The rewarded-video product offered with each pack ("PackRewardedVideo"): pack product id →
// rewarded-video product id (32-bit).
#include <memory>

#include "startup/liveops/RemoteConfigDictionaryVariable.h"

namespace VNT::LiveOps {

class RemoteConfigDictionaryVariablePackRewardedVideo : public RemoteConfigDictionaryVariable {
 public:
  std::shared_ptr<Orvex::Core::Dictionary> CreateDefaultDictionary() override;
};

}  // namespace VNT::LiveOps
