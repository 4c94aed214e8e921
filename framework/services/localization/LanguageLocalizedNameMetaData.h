#pragma once
// Locale metadata: the language's name written in that language ("Deutsch"), for the language list.
//
// Of(locale) answers it from the locale's metadata of this type, else from the locales file's
// entry of this type name ({"LanguageLocalizedNameMetaData": {"localizedName": "Deutsch"}}), else "".
#include <string>

#include "engine/text/Locale.h"

namespace Orvex::Localization {

struct LanguageLocalizedNameMetaData : Engine::IMetadata {
  std::string localizedName;

  static std::string Of(const Engine::Locale& locale) {
    if (auto typed = locale.Metadata().GetMetadata<LanguageLocalizedNameMetaData>()) return typed->localizedName;
    if (const auto* named = locale.Metadata().GetNamed("LanguageLocalizedNameMetaData")) {
      if (auto it = named->fields.find("localizedName"); it != named->fields.end()) return it->second;
    }
    return {};
  }
};

}  // namespace Orvex::Localization
