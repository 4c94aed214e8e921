#pragma once
// The texts of one unit of a duration (days, hours, minutes or seconds): a short and a long form,
// each a localized one-argument smart-format pattern ("{0}d", "{0} {0:choose(1):day|days}") into
// which the unit's number is written, optionally zero-padded ("05").
//
// The localized pattern is looked up on first use after UpdateLocalization and kept until the
// next one, so a language change shows once the settings are refreshed (LanguageChangedMessage).
// Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/text/LocalizedString.h"

namespace Engine {
class AssetReader;
}

namespace Orvex::Localization {

class TimeSpanUnitLocalization {
 public:
  class Entry {
   public:
    // The unit's number in decimal, left-padded with "0" to `_padAmount` characters when
    // `_padValue`, smart-formatted into the localized pattern (as a text argument).
    std::string Format(std::int64_t value);
    // Forgets the kept pattern; the next Format looks it up again.
    void UpdateLocalization() { _pattern.reset(); }
    void Deserialize(const Engine::AssetReader& fields);

    Engine::LocalizedString _localization;
    bool _padValue = false;
    std::int32_t _padAmount = 0;

   private:
    std::optional<std::string> _pattern;
  };

  void UpdateLocalizations() {
    abbreviation.UpdateLocalization();
    full.UpdateLocalization();
  }
  void Deserialize(const Engine::AssetReader& fields);

  Entry abbreviation;
  Entry full;
};

}  // namespace Orvex::Localization
