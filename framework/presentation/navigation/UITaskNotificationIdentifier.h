#pragma once
// Names one badge task type by its `value`. Deep-link and tab definitions carry arrays of them and
// hand them on unchanged; the notifications subsystem counts the badges. Data file field: "value".
#include <string>

#include "engine/content/AssetReader.h"
#include "framework/core/config/BaseConfigAsset.h"

namespace Orvex::Presentation {

class UITaskNotificationIdentifier : public Core::BaseConfigAsset {
 public:
  using Core::BaseConfigAsset::BaseConfigAsset;

  std::string value;

  void Deserialize(const Engine::AssetReader& fields) override { value = fields.GetString("value", ""); }
};

}  // namespace Orvex::Presentation
