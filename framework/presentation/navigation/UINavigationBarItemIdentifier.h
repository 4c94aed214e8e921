#pragma once
// Names one navigation-bar item. Identifiers compare by `value` (ordinal), never by object: two
// identifier assets with the same value name the same item. Data file field: "value".
#include <string>

#include "engine/content/AssetReader.h"
#include "framework/core/config/BaseConfigAsset.h"

namespace Orvex::Presentation {

class UINavigationBarItemIdentifier : public Core::BaseConfigAsset {
 public:
  using Core::BaseConfigAsset::BaseConfigAsset;

  std::string value;

  void Deserialize(const Engine::AssetReader& fields) override { value = fields.GetString("value", ""); }
};

}  // namespace Orvex::Presentation
