/*
 * Checks the formatter's texts and the settings behind them in English and German. The formatter
 * tests register the type, select a language and then resolve, in that order, because building a
 * formatter refreshes the texts held by the shared settings object. Default options belong to one
 * formatter once it is built, while the unit texts belong to the settings, and separate tests pin
 * down each side. The last test leaves the formatter aside and parses settings straight from JSON
 * text.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/content/AssetReader.h"
#include "engine/time/DeviceClock.h"
#include "framework/services/localization/TimeSpanFormatter.h"
#include "framework/services/localization/tests/LocalizationTestSupport.h"

namespace Orvex::Localization {
namespace {

using Options = TimeSpanFormatOptions;
constexpr Options kAbbreviate = Options::Abbreviate;
constexpr Options kLimit = Options::LimitUnits;
constexpr Options kTruncate = Options::Truncate;
constexpr Options kIcon = Options::IncludeIcon;

class TimeSpanFormatterTest : public Testing::LocalizationFixture {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the tests can use settings
  // without a null check. English is the starting language unless a test selects another.
  void SetUp() override {
    ASSERT_TRUE(settings) << "the settings data file is read";
    Select("en");
  }
  // Needs SetUpRegistrations first. The registration is PerResolve, so a call builds a new
  // formatter, which also refreshes the shared settings to the selected language.
  std::shared_ptr<ITimeSpanFormatter> Formatter() {
    return Core::DependencyContainer::Instance().Resolve<ITimeSpanFormatter>();
  }
  void SetUpRegistrations() {
    Core::DependencyContainer::Instance().Register<ITimeSpanFormatter, TimeSpanFormatter>(
        Core::DependencyScope::PerResolve);
  }
};

// Options has a default so that a row can leave it out. Designated initializers must follow the
// order of these fields.
struct Case {
  std::string language;
  std::int64_t seconds;
  Options options = Options::None;
  std::string expected;
};

TEST_F(TimeSpanFormatterTest, OptionFlagsOverDurationsInTwoLanguages) {
  SetUpRegistrations();
  const std::string icon = "<sprite name=\"TI\"> ";
  // The durations are chosen for their units: 93784 is 86400 + 2*3600 + 3*60 + 4, with no zero
  // unit; 3604 is one hour and 4 seconds, with zero days and minutes; 90061 is one of each unit,
  // for the singular forms; 305 is 5*60 + 5, for the padding.
  const Case cases[] = {
      // no option: every unit, zeros included
      {.language = "en", .seconds = 3604, .expected = "0 days 1 hour 0 minutes 4 seconds"},
      {.language = "en", .seconds = 93784, .expected = "1 day 2 hours 3 minutes 4 seconds"},
      // LimitUnits with the limit of 2: zero units skipped, later ones fill the places
      {.language = "en", .seconds = 93784, .options = kLimit, .expected = "1 day 2 hours"},
      {.language = "en", .seconds = 3604, .options = kLimit, .expected = "1 hour 4 seconds"},
      // Truncate: zero units skipped, no limit
      {.language = "en", .seconds = 90061, .options = kTruncate, .expected = "1 day 1 hour 1 minute 1 second"},
      {.language = "en", .seconds = 3600, .options = kTruncate, .expected = "1 hour"},
      // Abbreviate: the short entries, hours, minutes and seconds padded to 2
      {.language = "en", .seconds = 93784, .options = kAbbreviate, .expected = "1d 02h 03m 04s"},
      {.language = "en", .seconds = 305, .options = kAbbreviate | kTruncate, .expected = "05m 05s"},
      {.language = "en", .seconds = 3600, .options = kAbbreviate | kTruncate | kIcon, .expected = icon + "01h"},
      // nothing left: the elapsed text alone, never with the glyph
      {.language = "en", .seconds = 0, .options = kIcon, .expected = "Ended"},
      {.language = "en", .seconds = -5, .options = kIcon | kAbbreviate, .expected = "Ended"},
      // German
      {.language = "de", .seconds = 3604, .expected = "0 Tage 1 Stunde 0 Minuten 4 Sekunden"},
      {.language = "de", .seconds = 93784, .expected = "1 Tag 2 Stunden 3 Minuten 4 Sekunden"},
      {.language = "de", .seconds = 93784, .options = kLimit, .expected = "1 Tag 2 Stunden"},
      {.language = "de", .seconds = 3604, .options = kLimit, .expected = "1 Stunde 4 Sekunden"},
      {.language = "de", .seconds = 3600, .options = kTruncate, .expected = "1 Stunde"},
      {.language = "de", .seconds = 93784, .options = kAbbreviate, .expected = "1T 02Std 03Min 04Sek"},
      {.language = "de", .seconds = 305, .options = kAbbreviate | kTruncate, .expected = "05Min 05Sek"},
      {.language = "de", .seconds = -5, .options = kIcon | kAbbreviate, .expected = "Beendet"},
      {.language = "de", .seconds = 93784, .options = kAbbreviate | kLimit, .expected = "1T 02Std"},
      {.language = "de", .seconds = 3604, .options = kAbbreviate | kLimit, .expected = "01Std 04Sek"},
      {.language = "de", .seconds = 90061, .options = kTruncate | kIcon, .expected = icon + "1 Tag 1 Stunde 1 Minute 1 Sekunde"},
      {.language = "de", .seconds = 0, .options = kIcon, .expected = "Beendet"},
  };
  // Both overloads, plain seconds and time span, must give the same text for a row.
  for (const auto& c : cases) {
    Select(c.language);
    auto formatter = Formatter();  // built in the language: the settings are refreshed by it
    EXPECT_EQ(formatter->Format(c.seconds, c.options), c.expected) << c.language << " " << c.seconds;
    EXPECT_EQ(formatter->Format(Engine::TimeSpan::FromSeconds(c.seconds), c.options), c.expected)
        << "the time-span form, " << c.language << " " << c.seconds;
  }
}

// Tells three sources of options apart: the defaults taken from the settings, options added to
// those defaults for one call, and options that replace them for one call.
TEST_F(TimeSpanFormatterTest, DefaultAndAdditionalOptions) {
  SetUpRegistrations();
  auto formatter = Formatter();
  // The data file's defaults are Abbreviate | LimitUnits.
  EXPECT_EQ(formatter->Format(93784), "1d 02h");
  // The icon joins Abbreviate and LimitUnits, so the text keeps its short form and its two units
  // behind the glyph.
  EXPECT_EQ(formatter->FormatWithAdditionalOptions(93784, kIcon), "<sprite name=\"TI\"> 1d 02h");
  EXPECT_EQ(formatter->Format(93784, kTruncate), "1 day 2 hours 3 minutes 4 seconds") << "exactly the given options";
  // Replaces the defaults of this formatter alone. From here 3600 gives "1 hour", since Truncate
  // drops the zero units without shortening the words, and adding Abbreviate turns that into
  // "01h".
  formatter->SetDefaultFormatOptions(kTruncate);
  EXPECT_EQ(formatter->Format(Engine::TimeSpan::FromSeconds(3600)), "1 hour");
  EXPECT_EQ(formatter->FormatWithAdditionalOptions(Engine::TimeSpan::FromSeconds(3600), kAbbreviate), "01h");
  // The short form proves the point: had the Truncate default reached the settings, a new
  // formatter would answer "1 hour".
  EXPECT_EQ(Formatter()->Format(3600), "01h") << "another formatter keeps the settings' defaults";
}

// The result pairs the text with the signed seconds left, so a past moment gives a negative number
// beside the elapsed text.
TEST_F(TimeSpanFormatterTest, TimeRemainingFromTheServerClock) {
  SetUpRegistrations();
  constexpr std::int64_t kDevice = 1'700'000'000;
  // The exact second counts below rely on a set device time. With the offset of 500 the server's
  // clock reads 1,700,000,500, and the timestamps are built from that value, not from the
  // device's.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kDevice, Engine::DateTimeKind::Utc)};
  auto server = Core::ServerDateTime::Instance();
  server->UpdateServerTimeOffset(500);
  const std::int64_t now = kDevice + 500;
  auto formatter = Formatter();

  // 90 seconds are 1 minute and 30 seconds. The default LimitUnits skips the zero days and hours,
  // so these two fill both places.
  EXPECT_EQ(formatter->FormatTimeRemaining(now + 90), (std::pair<std::string, std::int32_t>{"01m 30s", 90}));
  EXPECT_EQ(formatter->FormatTimeRemaining(now + 90, kTruncate),
            (std::pair<std::string, std::int32_t>{"1 minute 30 seconds", 90}));
  // Adding an option keeps the short default form, unlike the call above, where Truncate alone
  // brings back the full words.
  EXPECT_EQ(formatter->FormatTimeRemainingWithAdditionalOptions(now + 90, kIcon).first, "<sprite name=\"TI\"> 01m 30s");
  EXPECT_EQ(formatter->FormatTimeRemaining(now - 10), (std::pair<std::string, std::int32_t>{"Ended", -10}));
  EXPECT_EQ(formatter->FormatTimeRemaining(now), (std::pair<std::string, std::int32_t>{"Ended", 0}));
  // Timestamps at the ends of the 64-bit range neither overflow nor wrap: the seconds saturate.
  EXPECT_EQ(formatter->FormatTimeRemaining(std::numeric_limits<std::int64_t>::max()).second,
            std::numeric_limits<std::int32_t>::max());
  // The seconds stop at the lower end of the 32-bit range, and the text is still the elapsed one.
  const auto past = formatter->FormatTimeRemaining(std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(past, (std::pair<std::string, std::int32_t>{"Ended", std::numeric_limits<std::int32_t>::min()}));

  Select("de");
  // A new formatter is needed after the switch, as building it is what refreshes the texts to
  // German.
  auto german = Formatter();
  EXPECT_EQ(german->FormatTimeRemaining(now + 90), (std::pair<std::string, std::int32_t>{"01Min 30Sek", 90}));
  EXPECT_EQ(german->FormatTimeRemaining(now - 10), (std::pair<std::string, std::int32_t>{"Beendet", -10}));
  // The server clock is a shared instance and the fixture does not reset its offset, so it is put
  // back here for later tests.
  server->UpdateServerTimeOffset(0);
}

// Follows the settings' kept texts through a language change made while a formatter is in use.
TEST_F(TimeSpanFormatterTest, SettingsKeepTheirTextsUntilRefreshed) {
  SetUpRegistrations();
  auto formatter = Formatter();
  // Truncate skips the zero minutes, so the minute text is not looked up yet; the German "Minute"
  // further down depends on that.
  EXPECT_EQ(formatter->Format(3600, kTruncate), "1 hour");
  EXPECT_EQ(formatter->Format(0), "Ended");
  Select("de");
  EXPECT_EQ(formatter->Format(3600, kTruncate), "1 hour") << "kept until the settings are refreshed";
  EXPECT_EQ(formatter->Format(0), "Ended");
  EXPECT_EQ(formatter->Format(60, kTruncate), "1 Minute") << "a text not used yet is looked up on its first use";
  // Drops the kept English texts, so the same formatter answers in German without being built
  // again.
  settings->UpdateLocalizations();
  EXPECT_EQ(formatter->Format(3600, kTruncate), "1 Stunde");
  EXPECT_EQ(formatter->Format(0), "Beendet");
}

// Reads the asset from JSON directly, so no formatter registration is needed. The padding check
// still uses the English string table selected in SetUp.
TEST_F(TimeSpanFormatterTest, SettingsDataAndTheirFaults) {
  const auto read = [](const std::string& json) {
    TimeSpanFormatterSettings asset;
    asset.Deserialize(Engine::AssetReader::Parse(json, "test"));
    return asset;
  };
  // Missing fields keep the defaults and empty references give empty texts.
  auto empty = read("{}");
  EXPECT_EQ(empty.spaceCharacter(), " ");
  EXPECT_EQ(empty.limitUnitAmount(), 2);
  EXPECT_EQ(empty.defaultFormatOptions(), Options::None);
  EXPECT_EQ(empty.elapsedLocalizedString(), "");
  EXPECT_EQ(empty.dayTimeUnit().full.Format(3), "");
  // A pad amount is kept within 0..20.
  auto padded = read(R"({"secondTimeUnit": {"full": {"_localization": {"table": "TimeSpan", "key": "Seconds_Short"},
                                                     "_padValue": true, "_padAmount": 2000000000}}})");
  // The requested two billion digits come down to 20: nineteen zeros and the 7, then the unit's
  // short text.
  EXPECT_EQ(padded.secondTimeUnit().full.Format(7), "00000000000000000007s");
  // The field itself holds the reduced amount, not just the formatted output.
  EXPECT_EQ(padded.secondTimeUnit().full._padAmount, 20);
  // A field of the wrong kind is the reader's FormatException, never a silent default.
  EXPECT_THROW(read(R"({"limitUnitAmount": "two"})"), Engine::FormatException);
  // A plain string stands where an object with a table and a key is expected.
  EXPECT_THROW(read(R"({"_elapsedLocalizedString": "Elapsed"})"), Engine::FormatException);
  EXPECT_THROW(read(R"({"_elapsedLocalizedString": {"table": "../TimeSpan", "key": "Elapsed"}})"), Engine::FormatException)
      << "a table name that no table can have is refused when read, not at the first lookup";
}

}  // namespace
}  // namespace Orvex::Localization
