#pragma once
// Dates and times of the client, and the device's own clock.
//
// `DateTime` is the client's one representation of a moment: a clock reading in whole microseconds
// counted from 1970-01-01 00:00:00 of that same clock, tagged with a `DateTimeKind` that says whose
// clock it is. A local value holds the wall-clock reading the user sees (UTC plus the device's offset),
// so its civil parts need no time zone. Arithmetic and comparisons look at the reading only and never
// at the kind: a UTC and a local value with the same reading compare equal, as the schedule arithmetic
// of the client expects. Values run from 0001-01-01 00:00:00 to 9999-12-31 23:59:59.999999; building
// or moving one outside that range fails with ArgumentOutOfRangeException, never wraps.
//
// Game time is Unix seconds (`int64_t`) almost everywhere; DateTime is for the few places that read a
// clock, take a date apart or step by calendar days and years.
//
//   const auto monday = Engine::DateTime::FromCivil(Engine::DateTimeKind::Utc, 2024, 3, 4, 3, 0, 0);
//   monday.DayOfWeek();             // 1
//   monday.Date().AddDays(7);       // 2024-03-11 00:00:00 UTC
//
// `DeviceClock` is the device's clock: UTC now and the local offset. Client code never trusts it for
// game time (the server clock corrects it); tests replace it:
//
//   Engine::ScopedDeviceClock clock(Engine::DateTime::FromCivil(Engine::DateTimeKind::Utc, 2024, 3, 4, 12),
//                                   /*localOffsetSeconds=*/3600);
//   clock.AdvanceSeconds(10);       // the device now reads 12:00:10 UTC, 13:00:10 local
//
// Threading: DateTime is a plain value. DeviceClock may be read and replaced from any thread.
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

namespace Engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
 public:
  static constexpr int64_t kMicrosecondsPerSecond = 1'000'000;
  static constexpr int64_t kMicrosecondsPerDay = 86'400 * kMicrosecondsPerSecond;
  // 0001-01-01 00:00:00 and 9999-12-31 23:59:59.999999 in microseconds from 1970-01-01.
  static constexpr int64_t kMinMicroseconds = -62'135'596'800 * kMicrosecondsPerSecond;
  static constexpr int64_t kMaxMicroseconds = 253'402'300'800 * kMicrosecondsPerSecond - 1;

  // 1970-01-01 00:00:00, unspecified kind.
  constexpr DateTime() = default;

  // From civil parts; ArgumentOutOfRangeException for any part out of its range (year 1-9999, the month's
  // days, hour 0-23, minute and second 0-59, microsecond 0-999999).
  static DateTime FromCivil(DateTimeKind kind, int year, int month, int day, int hour = 0, int minute = 0,
                            int second = 0, int microsecond = 0);
  // ArgumentOutOfRangeException outside the range.
  static constexpr DateTime FromUnixMicroseconds(int64_t microseconds, DateTimeKind kind) {
    if (microseconds < kMinMicroseconds || microseconds > kMaxMicroseconds) FailOutOfRange("microseconds");
    return DateTime(microseconds, kind);
  }
  static DateTime FromUnixSeconds(int64_t seconds, DateTimeKind kind);

  // The clock reading in microseconds from 1970-01-01 00:00:00 of the same clock.
  constexpr int64_t UnixMicroseconds() const noexcept { return microseconds_; }
  constexpr DateTimeKind Kind() const noexcept { return kind_; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Microsecond() const;
  // 0 = Sunday ... 6 = Saturday.
  int DayOfWeek() const;
  // The same day at 00:00:00, same kind.
  DateTime Date() const;

  // Each keeps the kind; ArgumentOutOfRangeException when the result leaves the range.
  DateTime AddMicroseconds(int64_t microseconds) const;
  DateTime AddSeconds(int64_t seconds) const;
  DateTime AddDays(int64_t days) const;
  // The same clock time `years` calendar years on (back when negative); 29 February lands on the 28th
  // in a common year.
  DateTime AddYears(int years) const;

  friend constexpr bool operator==(DateTime a, DateTime b) noexcept { return a.microseconds_ == b.microseconds_; }
  friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) noexcept {
    return a.microseconds_ <=> b.microseconds_;
  }

  // "2024-03-04T03:00:00Z": ISO 8601, microseconds only when not zero, "Z" only for UTC.
  std::string ToString() const;

 private:
  constexpr DateTime(int64_t microseconds, DateTimeKind kind) : microseconds_(microseconds), kind_(kind) {}
  [[noreturn]] static void FailOutOfRange(const char* paramName);

  int64_t microseconds_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// For test failure messages.
void PrintTo(const DateTime& value, std::ostream* out);

// Where the device clock reads from. The system source is the machine's real-time clock and its
// local time zone.
class IDeviceClockSource {
 public:
  virtual ~IDeviceClockSource() = default;
  // The UTC clock reading; the kind is ignored.
  virtual DateTime UtcNow() = 0;
  // Local time minus UTC, in seconds, as it stands now.
  virtual int64_t LocalOffsetSeconds() = 0;
  // Local time minus UTC at the UTC instant `utc` (its reading, whatever its kind), past or future, by
  // the local zone's rules, daylight saving included. At UtcNow() it must equal LocalOffsetSeconds().
  // The default, for sources with one fixed offset, is LocalOffsetSeconds().
  virtual int64_t LocalOffsetSecondsAt(DateTime utc) {
    (void)utc;
    return LocalOffsetSeconds();
  }
};

class DeviceClock {
 public:
  DeviceClock() = delete;

  // UTC now, kind Utc.
  static DateTime UtcNow();
  // Local time minus UTC now, in seconds (positive east of Greenwich).
  static int64_t LocalOffsetSeconds();
  // Local now (UTC now plus the local offset, read from one source), kind Local.
  static DateTime Now();
  // Local time minus UTC at the UTC instant `utc`: converts a stored instant (a timestamp last summer)
  // to the wall-clock reading the user saw then, which a fixed offset of today would get wrong.
  static int64_t LocalOffsetSecondsAt(DateTime utc);

  // Replaces the source for the whole process; nullptr puts back the system clock.
  static void SetSource(std::shared_ptr<IDeviceClockSource> source);
  // The source in use (the system one when none was set), so a replacement can be undone.
  static std::shared_ptr<IDeviceClockSource> Source();
};

// Fixes the device clock while it lives: now stands still until set or advanced, and the local offset
// is the one given, at every instant (a zone without daylight saving; a test needing zone rules installs
// its own IDeviceClockSource). Restores the source that was in use before when it ends; nest in stack order.
class ScopedDeviceClock {
 public:
  explicit ScopedDeviceClock(DateTime utcNow, int64_t localOffsetSeconds = 0);
  ~ScopedDeviceClock();
  ScopedDeviceClock(const ScopedDeviceClock&) = delete;
  ScopedDeviceClock& operator=(const ScopedDeviceClock&) = delete;

  void Set(DateTime utcNow);
  void AdvanceSeconds(int64_t seconds);
  void AdvanceMicroseconds(int64_t microseconds);
  void SetLocalOffsetSeconds(int64_t seconds);

 private:
  class FixedSource;
  std::shared_ptr<FixedSource> source_;
  std::shared_ptr<IDeviceClockSource> previous_;
};

}  // namespace Engine
