#pragma once
// The event shops ("Event"): per event currency id {"Shop": {"isEnabled", "currency", the
// timestamps, texts, "products" (enabled, priority = position from 0) and "deeplinks" "0" to "4"}}.
#include <memory>

#include "startup/liveops/RemoteConfigDictionaryVariable.h"

namespace VNT::LiveOps {

class RemoteConfigDictionaryVariableEventShop : public RemoteConfigDictionaryVariable {
 public:
  std::shared_ptr<Orvex::Core::Dictionary> CreateDefaultDictionary() override;
};

}  // namespace VNT::LiveOps
