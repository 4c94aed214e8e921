// The cron evaluator and the server clock's schedule operations on any expression and any moment.
//
// Input: the expression up to the first newline, a second expression (the end schedule) up to the
// next, then bytes that choose the moments, the window and the server clock's offset.
// Parse may fail only with FormatException; the searches never fail, and what they find obeys the
// documented contract (strictly inside the window, on whole minutes, ascending, the same set in both
// directions). The server clock's operations fail only as documented: FormatException,
// InvalidOperationException (no occurrence), ArgumentOutOfRangeException (a clock beyond year 9999).
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/time/Cron.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/time/ServerDateTime.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Engine::CronExpression;

constexpr int64_t kCalendarStartUtc = -62135596800;  // 0001-01-01
constexpr int64_t kCalendarEndUtc = 253402300800;    // 10000-01-01
constexpr int64_t kNow = 1709555696;                 // 2024-03-04 12:34:56 UTC

std::string_view TakeLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  return line;
}

// A moment: mostly near now, sometimes anywhere in the calendar, sometimes any 64-bit value.
int64_t Moment(FuzzedDataProvider& data) {
  switch (data.ConsumeIntegralInRange(0, 3)) {
    case 0: return kNow + data.ConsumeIntegralInRange<int64_t>(-40LL * 86400 * 366, 40LL * 86400 * 366);
    case 1: return data.ConsumeIntegralInRange<int64_t>(kCalendarStartUtc - 86400, kCalendarEndUtc + 86400);
    case 2: return data.ConsumeIntegral<int64_t>();
    default: return kNow;
  }
}

void CheckOccurrence(int64_t occurrence, int64_t after, int64_t before) {
  FUZZ_CHECK(occurrence > after);
  FUZZ_CHECK(occurrence < before);
  FUZZ_CHECK(occurrence % 60 == 0);
  FUZZ_CHECK(occurrence >= kCalendarStartUtc && occurrence < kCalendarEndUtc);
}

void Evaluate(const CronExpression& cron, FuzzedDataProvider& data) {
  const int64_t from = Moment(data);
  // Windows of up to 40 days keep the lists small (at most one entry per minute).
  const int64_t window = data.ConsumeIntegralInRange<int64_t>(0, 40LL * 86400);
  const int64_t to = from > INT64_MAX - window ? INT64_MAX : from + window;

  const auto next = cron.GetNextOccurrence(from);
  if (next) CheckOccurrence(*next, from, kCalendarEndUtc);

  const auto ascending = cron.GetOccurrences(from, to);
  for (std::size_t i = 0; i < ascending.size(); ++i) {
    CheckOccurrence(ascending[i], from, to);
    if (i > 0) FUZZ_CHECK(ascending[i - 1] < ascending[i]);
  }
  const auto descending = cron.GetOccurrencesDescending(from, to);
  FUZZ_CHECK(std::equal(ascending.begin(), ascending.end(), descending.rbegin(), descending.rend()));

  // The first in the window is the next occurrence; the last is the previous one before its end.
  if (!ascending.empty()) {
    FUZZ_CHECK(next && *next == ascending.front());
  } else if (next) {
    FUZZ_CHECK(*next >= to);
  }
  const auto previous = cron.GetPreviousOccurrence(to, from);
  FUZZ_CHECK(previous.has_value() == !ascending.empty());
  if (previous) FUZZ_CHECK(*previous == ascending.back());

  // A search without a narrow window, backwards from any moment.
  const int64_t before = Moment(data);
  if (const auto last = cron.GetPreviousOccurrence(before, INT64_MIN)) CheckOccurrence(*last, kCalendarStartUtc - 1, before);
}

void Calendar(FuzzedDataProvider& data) {
  // Exact on every day of the 64-bit Unix-seconds range.
  const int64_t days = data.ConsumeIntegralInRange<int64_t>(INT64_MIN / 86400 - 1, INT64_MAX / 86400);
  const Engine::CivilDate date = Engine::CivilFromDays(days);
  FUZZ_CHECK(date.month >= 1 && date.month <= 12);
  FUZZ_CHECK(date.day >= 1 && date.day <= Engine::DaysInMonth(date.year, date.month));
  FUZZ_CHECK(Engine::DaysFromCivil(date.year, date.month, date.day) == days);
  const int weekday = Engine::WeekdayFromDays(days);
  FUZZ_CHECK(weekday >= 0 && weekday < 7);

  const int64_t seconds = data.ConsumeIntegral<int64_t>();
  const int years = data.ConsumeIntegral<int>();
  Fuzz::Run<Engine::ArgumentOutOfRangeException>("AddCalendarYears",
                                                 [&] { (void)Engine::AddCalendarYears(seconds, years); });
}

void ServerClock(const std::string& start, const std::string& end, FuzzedDataProvider& data) {
  Orvex::Core::ServerDateTime clock;
  // The offset follows the server's "servertime" header, which can say anything.
  int64_t offset = 0;
  switch (data.ConsumeIntegralInRange(0, 2)) {
    case 0: offset = data.ConsumeIntegralInRange<int64_t>(-400LL * 86400 * 366, 400LL * 86400 * 366); break;
    case 1: offset = data.ConsumeIntegral<int64_t>(); break;
    default: break;
  }
  Orvex::Core::UpdateServerTimeOffset(clock, Orvex::Core::ServerTimestampUpdateMessage{
      {}, static_cast<int64_t>(static_cast<uint64_t>(kNow) + static_cast<uint64_t>(offset))});
  const int64_t lastStartOffset = data.ConsumeIntegral<int64_t>();
  const int32_t utc0Offset = data.ConsumeIntegral<int32_t>();
  const int operation = data.ConsumeIntegralInRange(0, 7);

  Fuzz::Run<Engine::FormatException, Engine::InvalidOperationException, Engine::ArgumentOutOfRangeException>(
      "ServerDateTime", [&] {
        switch (operation) {
          case 0: (void)clock.GetNextOccurrenceFromCrontab(start); break;
          case 1: (void)clock.GetPreviousOccurrenceFromCrontab(start); break;
          // The year-long lists hold up to one entry per minute: run them less often.
          case 2: {
            const auto list = clock.GetNextOccurrencesFromCrontab(start);
            FUZZ_CHECK(std::is_sorted(list.begin(), list.end()));
            break;
          }
          case 3: {
            const auto list = clock.GetPreviousOccurrencesFromCrontab(start);
            FUZZ_CHECK(std::is_sorted(list.rbegin(), list.rend()));
            break;
          }
          case 4: (void)clock.GetTimestampRange(start, end, lastStartOffset); break;
          case 5: (void)clock.IsScheduleActive(start, end, lastStartOffset); break;
          case 6: (void)clock.GetNextOccurrenceFromUtc0Offset(utc0Offset); break;
          default: (void)clock.GetCurrentTimestamp(); break;
        }
      });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static Engine::ScopedDeviceClock deviceClock(
      Engine::DateTime::FromUnixMicroseconds(kNow * 1000000 + 789000, Engine::DateTimeKind::Utc));

  std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const std::string first(TakeLine(text));
  const std::string second(TakeLine(text));
  FuzzedDataProvider data(reinterpret_cast<const uint8_t*>(text.data()), text.size());

  std::optional<CronExpression> cron;
  Fuzz::Run<Engine::FormatException>("CronExpression::Parse", [&] { cron = CronExpression::Parse(first); });
  if (cron) Evaluate(*cron, data);
  Calendar(data);
  ServerClock(first, second.empty() ? first : second, data);
  return 0;
}
