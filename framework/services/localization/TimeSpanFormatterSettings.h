#pragma once
// The configuration asset behind ITimeSpanFormatterSettings, read from the data file
// "TimeSpanFormatterSettings" and registered under that interface at start-up. Fields:
//
//   {"_elapsedLocalizedString": {"table": "TimeSpan", "key": "Elapsed"},
//    "_timerIconGlyphFormat":   {"table": "TimeSpan", "key": "TimerIcon"},
//    "spaceCharacter": " ", "limitUnitAmount": 2, "defaultFormatOptions": 3,
//    "dayTimeUnit": {"abbreviation": {"_localization": {"table": …, "key": …},
//                                     "_padValue": false, "_padAmount": 0},
//                    "full": {…}},
//    "hourTimeUnit": {…}, "minuteTimeUnit": {…}, "secondTimeUnit": {…}}
//
// Missing fields keep their defaults (" ", 2, None, empty references); a field of the wrong kind
// is a FormatException naming it, and so is a localized string naming no possible table. A pad amount is read within 0..20 (no 64-bit number has more
// digits), so a typo cannot ask for a text of millions of zeros. Main thread.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/text/LocalizedString.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/services/localization/ITimeSpanFormatterSettings.h"

namespace Orvex::Localization {

class TimeSpanFormatterSettings : public Core::BaseConfigAsset, public ITimeSpanFormatterSettings {
 public:
  using Interfaces = Core::Deps<ITimeSpanFormatterSettings>;
  using Core::BaseConfigAsset::BaseConfigAsset;

  const std::string& elapsedLocalizedString() override;
  const std::string& timerIconGlyphFormat() override;
  const std::string& spaceCharacter() const override { return _spaceCharacter; }
  std::int32_t limitUnitAmount() const override { return _limitUnitAmount; }
  TimeSpanFormatOptions defaultFormatOptions() const override { return _defaultFormatOptions; }
  TimeSpanUnitLocalization& dayTimeUnit() override { return _dayTimeUnit; }
  TimeSpanUnitLocalization& hourTimeUnit() override { return _hourTimeUnit; }
  TimeSpanUnitLocalization& minuteTimeUnit() override { return _minuteTimeUnit; }
  TimeSpanUnitLocalization& secondTimeUnit() override { return _secondTimeUnit; }
  void UpdateLocalizations() override;

  void Deserialize(const Engine::AssetReader& fields) override;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::LocalizedString _elapsedLocalizedString;
  Engine::LocalizedString _timerIconGlyphFormat;
  std::string _spaceCharacter = " ";
  std::int32_t _limitUnitAmount = 2;
  TimeSpanFormatOptions _defaultFormatOptions = TimeSpanFormatOptions::None;
  TimeSpanUnitLocalization _dayTimeUnit;
  TimeSpanUnitLocalization _hourTimeUnit;
  TimeSpanUnitLocalization _minuteTimeUnit;
  TimeSpanUnitLocalization _secondTimeUnit;

 private:
  std::optional<std::string> _elapsedText;
  std::optional<std::string> _glyphPattern;
};

// Reads {"table": …, "key": …} (both optional) into a reference; FormatException for other kinds
// and for a table name no table can have.
Engine::LocalizedString ReadLocalizedStringReference(const Engine::AssetReader& fields, const std::string& field);

}  // namespace Orvex::Localization
