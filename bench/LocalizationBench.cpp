// The localized duration text of a countdown, written once per server second by every timer on
// screen: TimeSpanFormatter::Format with the settings' kept unit patterns (smart-formatting each
// unit) beside a plain snprintf of the same "1d 02h" shape, and the one-unit and four-unit forms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "bench/BenchMain.h"
#include "engine/text/LocalizationSettings.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/services/localization/TimeSpanFormatter.h"
#include "framework/services/localization/TimeSpanFormatterSettings.h"

namespace {

using Orvex::Localization::TimeSpanFormatOptions;

// Each call builds fresh settings and a new formatter, so a benchmark that changes its formatter's
// options does not affect the others. The locale and string table are global and are set up by the
// first call alone.
std::shared_ptr<Orvex::Localization::TimeSpanFormatter> MakeFormatter() {
  static bool loaded = false;
  // The benchmarks in this process all call this function, and the library may run one benchmark
  // function several times while it settles the iteration count. Without the guard, each call
  // would add the locale and table again.
  if (!loaded) {
    loaded = true;
    Engine::LocalizationSettings::AvailableLocales().AddLocale(Engine::Locale::CreateLocale("en", "English"));
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    auto table = std::make_shared<Engine::StringTable>("TimeSpan", "en");
    for (const char* unit : {"Days", "Hours", "Minutes", "Seconds"}) {
      // The key joins the unit's name and "_Short", and the pattern ends in the name's first
      // letter: "Days" gives the key "Days_Short" and the pattern "{0}D". The localized strings
      // below must use these exact keys.
      table->AddEntry(std::string(unit) + "_Short", std::string("{0}") + unit[0], false);
    }
    table->AddEntry("Elapsed", "Ended");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
  }
  auto settings = std::make_shared<Orvex::Localization::TimeSpanFormatterSettings>();
  settings->_dayTimeUnit.abbreviation._localization = Engine::LocalizedString("TimeSpan", "Days_Short");
  settings->_hourTimeUnit.abbreviation._localization = Engine::LocalizedString("TimeSpan", "Hours_Short");
  settings->_minuteTimeUnit.abbreviation._localization = Engine::LocalizedString("TimeSpan", "Minutes_Short");
  settings->_secondTimeUnit.abbreviation._localization = Engine::LocalizedString("TimeSpan", "Seconds_Short");
  // Days are left out, so only the smaller units are padded to two places: 2 hours reads "02",
  // while 1 day stays "1".
  for (auto* unit : {&settings->_hourTimeUnit, &settings->_minuteTimeUnit, &settings->_secondTimeUnit}) {
    unit->abbreviation._padValue = true;
    unit->abbreviation._padAmount = 2;
  }
  settings->_elapsedLocalizedString = Engine::LocalizedString("TimeSpan", "Elapsed");
  settings->_defaultFormatOptions = TimeSpanFormatOptions::Abbreviate | TimeSpanFormatOptions::LimitUnits;
  return std::make_shared<Orvex::Localization::TimeSpanFormatter>(settings, Orvex::Core::ServerDateTime::Instance());
}

}  // namespace

static void FormatTwoUnits(benchmark::State& state) {
  auto formatter = MakeFormatter();
  // 93784 s is 1 day, 2 hours, 3 minutes and 4 seconds, so no unit is zero.
  for (auto _ : state) benchmark::DoNotOptimize(formatter->Format(93784));
}
BENCHMARK(FormatTwoUnits);

static void FormatFourUnits(benchmark::State& state) {
  auto formatter = MakeFormatter();
  // Replaces the default options with a set that lacks LimitUnits, so the minutes and seconds are
  // written too.
  formatter->SetDefaultFormatOptions(TimeSpanFormatOptions::Abbreviate);
  for (auto _ : state) benchmark::DoNotOptimize(formatter->Format(93784));
}
BENCHMARK(FormatFourUnits);

static void FormatElapsed(benchmark::State& state) {
  auto formatter = MakeFormatter();
  for (auto _ : state) benchmark::DoNotOptimize(formatter->Format(0));
}
BENCHMARK(FormatElapsed);

// The same "1d 02h" text written by hand, without localization or patterns.
static void PlainTwoUnits(benchmark::State& state) {
  std::int64_t seconds = 93784;
  // Makes the compiler treat the value as unknown, so the divisions below cannot be folded into
  // constants.
  benchmark::DoNotOptimize(seconds);
  for (auto _ : state) {
    char buffer[32];
    // 93784 / 86400 is 1; 93784 / 3600 is 26, and 26 % 24 leaves 2, padded to "02".
    std::snprintf(buffer, sizeof buffer, "%lldd %02lldh", static_cast<long long>(seconds / 86400),
                  static_cast<long long>(seconds / 3600 % 24));
    std::string text(buffer);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(PlainTwoUnits);

VNT_BENCH_RATIOS({{"FormatTwoUnits", "PlainTwoUnits"}, {"FormatFourUnits", "PlainTwoUnits"}})
