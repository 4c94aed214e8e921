#pragma once
// A tab's asset: the icon and the localized title its tab button shows. (The tab screens add
// their own fields.)
#include <memory>

#include "engine/text/LocalizedString.h"
#include "engine/ui/Sprite.h"
#include "framework/core/config/BaseConfigAsset.h"

namespace Orvex::Presentation {

class TabDefinition : public Core::BaseConfigAsset {
 public:
  std::shared_ptr<Engine::Sprite> icon;
  Engine::LocalizedString title;
};

}  // namespace Orvex::Presentation
