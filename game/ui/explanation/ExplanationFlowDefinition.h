#pragma once
// Designer data of one explanation screen: the entry view template (loaded by key) and the
// entries in step order.
#include <memory>
#include <vector>

#include "engine/content/AssetReference.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Sprite.h"
#include "framework/core/config/BaseConfigAsset.h"

namespace VNT::UI {

class ExplanationFlowDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  struct Data {
    std::shared_ptr<Engine::Sprite> iconSprite{};
    std::shared_ptr<Engine::Sprite> flowStepIndicatorSprite{};
    Engine::LocalizedString localizedString{};  // the entry's text
    bool hasBorder = false;
  };

  Engine::AssetReference instanceView;
  std::vector<Data> data;
};

}  // namespace VNT::UI
