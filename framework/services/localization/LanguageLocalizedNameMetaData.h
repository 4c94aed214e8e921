#pragma once
// Locale metadata: the language's name written in that language ("Deutsch"), for the language list.
#include <string>

#include "engine/text/Locale.h"

namespace Orvex::Localization {

struct LanguageLocalizedNameMetaData : Engine::IMetadata {
  std::string localizedName;
};

}  // namespace Orvex::Localization
