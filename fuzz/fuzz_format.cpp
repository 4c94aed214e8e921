// The composite and smart formatters, the number, date and time-span formats on any format text and
// any arguments, in cultures with different symbols and plural rules.
//
// Input: a culture, which formatter, a few arguments chosen by the bytes, then the format text.
// Every call may fail only with FormatException; a text that IsValidFormat refuses never formats.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/text/DateFormat.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TextFormat.h"
#include "engine/text/TimeSpanFormat.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Engine::FormatArg;

// The index wraps around the six cultures, so any byte picks one: 7 gives index 1, de-DE. The list
// is static, so the returned reference stays valid for the whole run.
const Engine::Culture& CultureAt(int index) {
  static const std::vector<Engine::Culture> cultures = {Engine::Culture("en-US"), Engine::Culture("de-DE"),
                                                        Engine::Culture("pl-PL"), Engine::Culture("ru-RU"),
                                                        Engine::Culture("ar-EG"), Engine::Culture("")};
  return cultures[static_cast<std::size_t>(index) % cultures.size()];
}

struct Nested : Engine::INestedText {
  std::string RenderText() const override { return "{nested}"; }
};

// Turns the next bytes into one argument of a kind picked by the first draw. Once the provider is
// empty each draw gives its minimum, so case 0 is taken and the argument is the smallest int64.
FormatArg Argument(FuzzedDataProvider& data) {
  switch (data.ConsumeIntegralInRange(0, 9)) {
    case 0: return data.ConsumeIntegral<int64_t>();
    case 1: return data.ConsumeIntegral<int32_t>();
    case 2: return data.ConsumeIntegral<uint64_t>();
    case 3: return data.ConsumeFloatingPoint<double>();
    case 4: return data.ConsumeFloatingPoint<float>();
    case 5: return data.ConsumeRandomLengthString(16);
    case 6: return Engine::TimeSpan(data.ConsumeIntegral<int64_t>());
    case 7:
      // Drawn between the type's own bounds, because Argument is called outside Fuzz::Run and a
      // failure here would not count as a formatter's.
      return Engine::DateTime::FromUnixMicroseconds(
          data.ConsumeIntegralInRange(Engine::DateTime::kMinMicroseconds, Engine::DateTime::kMaxMicroseconds),
          Engine::DateTimeKind::Utc);
    case 8: return Engine::FormatMap{{"name", data.ConsumeRandomLengthString(8)}, {"count", data.ConsumeIntegral<int16_t>()}};
    default: return std::make_shared<Nested>();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzedDataProvider data(bytes, size);
  const Engine::Culture& culture = CultureAt(data.ConsumeIntegral<uint8_t>());
  const int mode = data.ConsumeIntegralInRange(0, 4);
  std::vector<FormatArg> args;
  const int count = data.ConsumeIntegralInRange(0, 4);
  for (int i = 0; i < count; ++i) args.push_back(Argument(data));
  // Only the smart formatter is handed these; "user" holds a map in turn, so a lookup can go one
  // level deeper.
  const Engine::FormatMap variables = {{"name", "Jo"}, {"count", 3}, {"user", Engine::FormatMap{{"level", 7}}}};
  // Must be the last draw, since it takes all bytes that are left.
  const std::string format = data.ConsumeRemainingBytesAsString();

  switch (mode) {
    case 0:
    case 1: {
      const bool smart = mode == 1;
      const bool valid = Engine::IsValidFormat(format, smart);
      const bool formatted = Fuzz::Run<Engine::FormatException>("Format", [&] {
        (void)(smart ? Engine::SmartFormat(format, args, &variables, culture) : Engine::Format(format, args, culture));
      });
      // Checked in one direction only: a valid text may still throw, but a refused one must not
      // have formatted.
      FUZZ_CHECK(valid || !formatted);
      break;
    }
    case 2: {
      // Without arguments 1234.5 stands in; a first argument that is no number ends the run with
      // nothing formatted.
      const FormatArg number = args.empty() ? FormatArg(1234.5) : args[0];
      if (!number.IsNumber()) break;
      Fuzz::Run<Engine::FormatException>("FormatNumber", [&] { (void)Engine::FormatNumber(number, format, culture); });
      break;
    }
    case 3:
      // The span grows with the whole input's size, not the format's: 100 bytes give
      // TimeSpan(12345678900).
      Fuzz::Run<Engine::FormatException>("FormatTimeSpan", [&] {
        (void)Engine::FormatTimeSpan(Engine::TimeSpan(static_cast<int64_t>(size) * 123456789LL), format, culture);
      });
      break;
    default:
      // The instant is fixed at 12:34:56 UTC, so hour, minute and second are told apart in the
      // output.
      Fuzz::Run<Engine::FormatException>("FormatDate", [&] {
        (void)Engine::FormatDate(Engine::DateTime::FromUnixSeconds(1709555696, Engine::DateTimeKind::Utc), format, culture);
      });
  }
  return 0;
}
