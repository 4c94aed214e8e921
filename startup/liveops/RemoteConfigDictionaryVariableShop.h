#pragma once
// The shop layout ("Shop"): ten sections in display order, each {"isEnabled", "priority" and,
// where it sells anything, "products": {product id: shop product entry}}.
#include <memory>

#include "startup/liveops/RemoteConfigDictionaryVariable.h"

namespace VNT::LiveOps {

class RemoteConfigDictionaryVariableShop : public RemoteConfigDictionaryVariable {
 public:
  std::shared_ptr<Orvex::Core::Dictionary> CreateDefaultDictionary() override;
};

}  // namespace VNT::LiveOps
