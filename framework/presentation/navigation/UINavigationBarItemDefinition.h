#pragma once
// A navigation-bar item's definition: its identifier, the sorting layers it uses at the back and in
// front, and its visibility rule (none: always admitted). Data file fields: "defaultLayer",
// "foregroundLayer"; the references are set by the owner. Main thread.
#include <cstdint>
#include <memory>

#include "engine/content/AssetReader.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/presentation/navigation/UINavigationBarItemIdentifier.h"
#include "framework/presentation/navigation/UINavigationBarItemVisibilityValidator.h"

namespace Orvex::Presentation {

class UINavigationBarItemDefinition : public Core::BaseConfigAsset {
 public:
  using Core::BaseConfigAsset::BaseConfigAsset;

  std::shared_ptr<UINavigationBarItemIdentifier> id;
  std::int32_t defaultLayer = 0;
  std::int32_t foregroundLayer = 0;
  std::shared_ptr<UINavigationBarItemVisibilityValidator> visibilityValidator;

  void Deserialize(const Engine::AssetReader& fields) override {
    defaultLayer = fields.GetInt("defaultLayer", 0);
    foregroundLayer = fields.GetInt("foregroundLayer", 0);
  }
};

}  // namespace Orvex::Presentation
