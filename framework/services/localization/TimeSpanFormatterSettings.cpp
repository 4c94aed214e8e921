/*
 * Reads the duration texts' settings from an asset and supplies the localized patterns on demand.
 * Deserialize stores only references to table entries; a text is looked up on first use and then
 * kept. UpdateLocalizations drops the kept texts, so it has to run after the selected language
 * changes.
 */
#include "framework/services/localization/TimeSpanFormatterSettings.h"

#include <algorithm>

#include "engine/content/AssetReader.h"
#include "engine/base/Exceptions.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizedStringDatabase.h"
#include "engine/text/TextFormat.h"

namespace Orvex::Localization {

// A missing field gives an empty reference, and an empty table name passes the check; only a
// non-empty name that no table can have is refused.
Engine::LocalizedString ReadLocalizedStringReference(const Engine::AssetReader& fields, const std::string& field) {
  if (!fields.Has(field)) return {};
  const auto reference = fields.GetObject(field);
  auto table = reference.GetString("table");
  // Refused here, as malformed data, rather than at the first lookup of the text.
  if (!table.empty() && !Engine::LocalizedStringDatabase::IsTableName(table))
    throw Engine::FormatException("The field '" + field + "' of " + fields.Origin() + " names no string table.");
  return Engine::LocalizedString(std::move(table), reference.GetString("key"));
}

std::string TimeSpanUnitLocalization::Entry::Format(std::int64_t value) {
  // Looked up once and kept, so later calls stay in that language until UpdateLocalization or
  // Deserialize clears it.
  if (!_pattern) _pattern = _localization.GetLocalizedString();
  std::string digits = std::to_string(value);
  // With a pad amount of 2, 5 becomes "05" while 123 stays "123". The size check also keeps the
  // unsigned subtraction below from wrapping.
  if (_padValue && static_cast<std::int64_t>(digits.size()) < _padAmount)
    digits.insert(0, static_cast<std::size_t>(_padAmount) - digits.size(), '0');
  // Passed as text, because a number would lose the leading zeros just added.
  const Engine::FormatArg argument(std::move(digits));
  return Engine::SmartFormat(*_pattern, std::span<const Engine::FormatArg>(&argument, 1), nullptr,
                             Engine::Culture::Current());
}

void TimeSpanUnitLocalization::Entry::Deserialize(const Engine::AssetReader& fields) {
  _localization = ReadLocalizedStringReference(fields, "_localization");
  _padValue = fields.GetBool("_padValue", false);
  // A pad beyond a 64-bit number's digits pads nothing more; the bound keeps a designer's typo from
  // asking for gigabytes of zeros.
  _padAmount = std::clamp(fields.GetInt("_padAmount", 0), 0, 20);
  // A pattern kept from the previous reference would otherwise still be used after a reload.
  _pattern.reset();
}

void TimeSpanUnitLocalization::Deserialize(const Engine::AssetReader& fields) {
  abbreviation.Deserialize(fields.GetObject("abbreviation"));
  full.Deserialize(fields.GetObject("full"));
}

const std::string& TimeSpanFormatterSettings::elapsedLocalizedString() {
  // The returned reference points into the kept text and ends with the next UpdateLocalizations,
  // so callers should copy it, as the formatter does.
  if (!_elapsedText) _elapsedText = _elapsedLocalizedString.GetLocalizedString();
  return *_elapsedText;
}

const std::string& TimeSpanFormatterSettings::timerIconGlyphFormat() {
  if (!_glyphPattern) _glyphPattern = _timerIconGlyphFormat.GetLocalizedString();
  return *_glyphPattern;
}

// Only forgets texts and looks nothing up, so units that are never written cost no lookup after a
// language change.
void TimeSpanFormatterSettings::UpdateLocalizations() {
  _elapsedText.reset();
  _glyphPattern.reset();
  for (auto* unit : {&_dayTimeUnit, &_hourTimeUnit, &_minuteTimeUnit, &_secondTimeUnit}) unit->UpdateLocalizations();
}

void TimeSpanFormatterSettings::Deserialize(const Engine::AssetReader& fields) {
  _elapsedLocalizedString = ReadLocalizedStringReference(fields, "_elapsedLocalizedString");
  _timerIconGlyphFormat = ReadLocalizedStringReference(fields, "_timerIconGlyphFormat");
  _spaceCharacter = fields.GetString("spaceCharacter", " ");
  _limitUnitAmount = fields.GetInt("limitUnitAmount", 2);
  // The number is the sum of the flags: 3 means Abbreviate and LimitUnits.
  _defaultFormatOptions = static_cast<TimeSpanFormatOptions>(fields.GetInt("defaultFormatOptions", 0));
  _dayTimeUnit.Deserialize(fields.GetObject("dayTimeUnit"));
  _hourTimeUnit.Deserialize(fields.GetObject("hourTimeUnit"));
  _minuteTimeUnit.Deserialize(fields.GetObject("minuteTimeUnit"));
  _secondTimeUnit.Deserialize(fields.GetObject("secondTimeUnit"));
  // The units have already dropped their patterns while being read; this also drops the elapsed
  // text and the glyph pattern, which may belong to the old references.
  UpdateLocalizations();
}

}  // namespace Orvex::Localization
