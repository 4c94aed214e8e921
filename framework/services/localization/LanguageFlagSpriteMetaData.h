#pragma once
// Locale metadata: the flag the settings screen's language list shows beside the language.
#include <memory>

#include "engine/text/Locale.h"

namespace Engine {
class Sprite;
}

namespace Orvex::Localization {

struct LanguageFlagSpriteMetaData : Engine::IMetadata {
  std::shared_ptr<Engine::Sprite> flag;
};

}  // namespace Orvex::Localization
