#pragma once
// The promotion tiles ("Promotions"): `_amount` tiles keyed "0", "1", … each {"title" "title",
// "url", "tag", "deeplink" "vnt://shop", "messageId", "isEnabled" false, the timestamps 0, "priority"
// i + 1}; no tiles give an empty dictionary. The tiles' image address is the asset's setting
// "_imageUrl" (https).
#include <cstdint>
#include <memory>
#include <string>

#include "startup/liveops/RemoteConfigDictionaryVariable.h"

namespace VNT::LiveOps {

class RemoteConfigDictionaryVariableTiles : public RemoteConfigDictionaryVariable {
 public:
  std::int32_t _amount = 0;
  std::string _imageUrl;

  std::shared_ptr<Orvex::Core::Dictionary> CreateDefaultDictionary() override;

 protected:
  void DeserializeOwnFields(const Engine::AssetReader& fields) override;
};

}  // namespace VNT::LiveOps
