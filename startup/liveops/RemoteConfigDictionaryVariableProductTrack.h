#pragma once
// The product tracks ("ProductTrack"): per currency id {"ProductTrack": {"isEnabled", "currency"
// (64-bit), "mode", timestamps, "style", texts, "products" (priority = position from 0)}}.
#include <memory>

#include "startup/liveops/RemoteConfigDictionaryVariable.h"

namespace VNT::LiveOps {

class RemoteConfigDictionaryVariableProductTrack : public RemoteConfigDictionaryVariable {
 public:
  std::shared_ptr<Orvex::Core::Dictionary> CreateDefaultDictionary() override;
};

}  // namespace VNT::LiveOps
