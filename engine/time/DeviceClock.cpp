#include "engine/time/DeviceClock.h"

#include <time.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <ostream>

#include "engine/base/Exceptions.h"
#include "engine/time/Cron.h"

namespace Engine {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kMicrosecondsPerSecond = DateTime::kMicrosecondsPerSecond;
constexpr int64_t kMicrosecondsPerDay = DateTime::kMicrosecondsPerDay;
// No step larger than the whole range can land inside it; refusing those first keeps the sums in int64.
constexpr int64_t kRangeMicroseconds = DateTime::kMaxMicroseconds - DateTime::kMinMicroseconds;

int64_t FloorDiv(int64_t value, int64_t divisor) {
  int64_t quotient = value / divisor;
  if (value % divisor < 0) --quotient;
  return quotient;
}

int64_t FloorMod(int64_t value, int64_t divisor) {
  return value - FloorDiv(value, divisor) * divisor;
}

[[noreturn]] void FailUnrepresentable(const char* paramName) {
  throw ArgumentOutOfRangeException(paramName, {}, "The added or subtracted value results in an un-representable DateTime.");
}

class SystemSource final : public IDeviceClockSource {
 public:
  DateTime UtcNow() override {
    const auto now = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    return DateTime::FromUnixMicroseconds(now.time_since_epoch().count(), DateTimeKind::Utc);
  }
  int64_t LocalOffsetSeconds() override {
    // The user may change the zone while the game runs, so it is read again — at once when TZ
    // changed, else at most once a second: rereading the zone data on every clock read (every
    // cache lookup) is costly.
    const auto tick = std::chrono::steady_clock::now();
    const char* tz = std::getenv("TZ");
    std::lock_guard guard(mutex_);
    const bool sameZone = (tz == nullptr) == !hadTz_ && (!tz || tz_ == tz);
    if (checked_ && sameZone && tick - checkedAt_ < std::chrono::seconds(1)) return offset_;
    tzset();
    const time_t now = time(nullptr);
    tm local{};
    offset_ = localtime_r(&now, &local) ? local.tm_gmtoff : 0;
    checked_ = true;
    checkedAt_ = tick;
    hadTz_ = tz != nullptr;
    tz_ = tz ? tz : "";
    return offset_;
  }
  int64_t LocalOffsetSecondsAt(DateTime utc) override {
    tzset();
    const time_t at = static_cast<time_t>(FloorDiv(utc.UnixMicroseconds(), kMicrosecondsPerSecond));
    tm local{};
    if (!localtime_r(&at, &local)) return 0;
    return local.tm_gmtoff;
  }

 private:
  std::mutex mutex_;
  int64_t offset_ = 0;
  bool checked_ = false;
  bool hadTz_ = false;
  std::string tz_;
  std::chrono::steady_clock::time_point checkedAt_;
};

struct ClockState {
  std::mutex lock;
  std::shared_ptr<IDeviceClockSource> system = std::make_shared<SystemSource>();
  std::shared_ptr<IDeviceClockSource> current = system;
};

ClockState& State() {
  static ClockState state;
  return state;
}

}  // namespace

// ---- DateTime ----

void DateTime::FailOutOfRange(const char* paramName) {
  throw ArgumentOutOfRangeException(paramName, {}, "The value lies outside 0001-01-01 to 9999-12-31.");
}

DateTime DateTime::FromCivil(DateTimeKind kind, int year, int month, int day, int hour, int minute, int second,
                             int microsecond) {
  if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("year", std::to_string(year));
  if (month < 1 || month > 12) throw ArgumentOutOfRangeException("month", std::to_string(month));
  if (day < 1 || day > DaysInMonth(year, month)) throw ArgumentOutOfRangeException("day", std::to_string(day));
  if (hour < 0 || hour > 23) throw ArgumentOutOfRangeException("hour", std::to_string(hour));
  if (minute < 0 || minute > 59) throw ArgumentOutOfRangeException("minute", std::to_string(minute));
  if (second < 0 || second > 59) throw ArgumentOutOfRangeException("second", std::to_string(second));
  if (microsecond < 0 || microsecond > 999'999) {
    throw ArgumentOutOfRangeException("microsecond", std::to_string(microsecond));
  }
  const int64_t seconds = DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
  return DateTime(seconds * kMicrosecondsPerSecond + microsecond, kind);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds, DateTimeKind kind) {
  if (seconds < kMinMicroseconds / kMicrosecondsPerSecond || seconds > kMaxMicroseconds / kMicrosecondsPerSecond) {
    FailOutOfRange("seconds");
  }
  return DateTime(seconds * kMicrosecondsPerSecond, kind);
}

int DateTime::Year() const {
  return static_cast<int>(CivilFromDays(FloorDiv(microseconds_, kMicrosecondsPerDay)).year);
}
int DateTime::Month() const {
  return CivilFromDays(FloorDiv(microseconds_, kMicrosecondsPerDay)).month;
}
int DateTime::Day() const {
  return CivilFromDays(FloorDiv(microseconds_, kMicrosecondsPerDay)).day;
}
int DateTime::Hour() const {
  return static_cast<int>(FloorMod(microseconds_, kMicrosecondsPerDay) / (3600 * kMicrosecondsPerSecond));
}
int DateTime::Minute() const {
  return static_cast<int>(FloorMod(microseconds_, 3600 * kMicrosecondsPerSecond) / (60 * kMicrosecondsPerSecond));
}
int DateTime::Second() const {
  return static_cast<int>(FloorMod(microseconds_, 60 * kMicrosecondsPerSecond) / kMicrosecondsPerSecond);
}
int DateTime::Microsecond() const {
  return static_cast<int>(FloorMod(microseconds_, kMicrosecondsPerSecond));
}
int DateTime::DayOfWeek() const {
  return WeekdayFromDays(FloorDiv(microseconds_, kMicrosecondsPerDay));
}
DateTime DateTime::Date() const {
  return DateTime(FloorDiv(microseconds_, kMicrosecondsPerDay) * kMicrosecondsPerDay, kind_);
}

DateTime DateTime::AddMicroseconds(int64_t microseconds) const {
  if (microseconds > kRangeMicroseconds || microseconds < -kRangeMicroseconds) FailUnrepresentable("value");
  const int64_t result = microseconds_ + microseconds;
  if (result < kMinMicroseconds || result > kMaxMicroseconds) FailUnrepresentable("value");
  return DateTime(result, kind_);
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
  if (seconds > kRangeMicroseconds / kMicrosecondsPerSecond || seconds < -kRangeMicroseconds / kMicrosecondsPerSecond) {
    FailUnrepresentable("value");
  }
  return AddMicroseconds(seconds * kMicrosecondsPerSecond);
}

DateTime DateTime::AddDays(int64_t days) const {
  if (days > kRangeMicroseconds / kMicrosecondsPerDay || days < -kRangeMicroseconds / kMicrosecondsPerDay) {
    FailUnrepresentable("value");
  }
  return AddMicroseconds(days * kMicrosecondsPerDay);
}

DateTime DateTime::AddYears(int years) const {
  const int64_t wholeSeconds = FloorDiv(microseconds_, kMicrosecondsPerSecond);
  const int64_t fraction = microseconds_ - wholeSeconds * kMicrosecondsPerSecond;
  return DateTime(AddCalendarYears(wholeSeconds, years) * kMicrosecondsPerSecond + fraction, kind_);
}

std::string DateTime::ToString() const {
  char text[48];
  int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                             Minute(), Second());
  if (Microsecond() != 0) length += std::snprintf(text + length, sizeof text - length, ".%06d", Microsecond());
  std::string result(text, static_cast<size_t>(length));
  if (kind_ == DateTimeKind::Utc) result += 'Z';
  return result;
}

void PrintTo(const DateTime& value, std::ostream* out) {
  *out << value.ToString();
}

// ---- DeviceClock ----

DateTime DeviceClock::UtcNow() {
  return DateTime::FromUnixMicroseconds(Source()->UtcNow().UnixMicroseconds(), DateTimeKind::Utc);
}

int64_t DeviceClock::LocalOffsetSeconds() {
  return Source()->LocalOffsetSeconds();
}

DateTime DeviceClock::Now() {
  const auto source = Source();
  const DateTime utc = source->UtcNow();
  return DateTime::FromUnixMicroseconds(utc.UnixMicroseconds(), DateTimeKind::Local)
      .AddSeconds(source->LocalOffsetSeconds());
}

int64_t DeviceClock::LocalOffsetSecondsAt(DateTime utc) {
  return Source()->LocalOffsetSecondsAt(utc);
}

void DeviceClock::SetSource(std::shared_ptr<IDeviceClockSource> source) {
  auto& state = State();
  std::lock_guard guard(state.lock);
  state.current = source ? std::move(source) : state.system;
}

std::shared_ptr<IDeviceClockSource> DeviceClock::Source() {
  auto& state = State();
  std::lock_guard guard(state.lock);
  return state.current;
}

// ---- ScopedDeviceClock ----

class ScopedDeviceClock::FixedSource final : public IDeviceClockSource {
 public:
  FixedSource(int64_t utcMicroseconds, int64_t offsetSeconds) : now_(utcMicroseconds), offset_(offsetSeconds) {}
  DateTime UtcNow() override { return DateTime::FromUnixMicroseconds(now_.load(), DateTimeKind::Utc); }
  int64_t LocalOffsetSeconds() override { return offset_.load(); }

  std::atomic<int64_t> now_;
  std::atomic<int64_t> offset_;
};

ScopedDeviceClock::ScopedDeviceClock(DateTime utcNow, int64_t localOffsetSeconds)
    : source_(std::make_shared<FixedSource>(utcNow.UnixMicroseconds(), localOffsetSeconds)),
      previous_(DeviceClock::Source()) {
  DeviceClock::SetSource(source_);
}

ScopedDeviceClock::~ScopedDeviceClock() {
  DeviceClock::SetSource(previous_);
}

void ScopedDeviceClock::Set(DateTime utcNow) {
  source_->now_.store(utcNow.UnixMicroseconds());
}

void ScopedDeviceClock::AdvanceSeconds(int64_t seconds) {
  Set(source_->UtcNow().AddSeconds(seconds));
}

void ScopedDeviceClock::AdvanceMicroseconds(int64_t microseconds) {
  Set(source_->UtcNow().AddMicroseconds(microseconds));
}

void ScopedDeviceClock::SetLocalOffsetSeconds(int64_t seconds) {
  source_->offset_.store(seconds);
}

}  // namespace Engine
