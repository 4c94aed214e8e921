#pragma once
// Locale metadata without fields: marks a locale kept out of builds.
#include "engine/text/Locale.h"

namespace Orvex::Localization {

struct LanguageExcludeFromBuildMetaData : Engine::IMetadata {};

}  // namespace Orvex::Localization
