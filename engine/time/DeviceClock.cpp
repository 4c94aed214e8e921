/*
 * Turns microsecond counts since 1970 into calendar readings and tells the current UTC and local
 * time from a source that can be swapped. DateTime holds one signed count and a kind; its parts
 * are computed on demand by floor division and the day conversions of Cron.h, and its arithmetic
 * is range-checked before a new value is built. DeviceClock reads the system clock directly until
 * SetSource installs another source, then goes through that source under a lock. ScopedDeviceClock
 * uses this to put a settable clock in place for its lifetime and then restores the previous
 * source.
 */
#include "engine/time/DeviceClock.h"

#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <ostream>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/time/Cron.h"

namespace Engine {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kMicrosecondsPerSecond = DateTime::kMicrosecondsPerSecond;
// No step larger than the whole range can land inside it; refusing those first keeps the sums in int64.
constexpr int64_t kRangeMicroseconds = DateTime::kMaxMicroseconds - DateTime::kMinMicroseconds;

// Rounds towards negative infinity, where plain division rounds towards zero, so that moments
// before 1970 land on the right day. With a divisor of 86400, -1 gives quotient 0 and remainder
// -1, hence day -1. The divisor must be positive.
int64_t FloorDiv(int64_t value, int64_t divisor) {
  int64_t quotient = value / divisor;
  if (value % divisor < 0) --quotient;
  return quotient;
}

// The result lies in 0 to divisor - 1 even for negative values: -1 modulo 86400 is 86399, the last
// second of the day before.
int64_t FloorMod(int64_t value, int64_t divisor) {
  return value - FloorDiv(value, divisor) * divisor;
}

[[noreturn]] void FailUnrepresentable(const char* paramName) {
  throw ArgumentOutOfRangeException(paramName, {}, "The added or subtracted value results in an un-representable DateTime.");
}

int64_t RealTimeMicroseconds() noexcept {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<int64_t>(now.tv_sec) * kMicrosecondsPerSecond + now.tv_nsec / 1000;
}

// The local zone's offset now, cached: the user may change the zone while the game runs, so it is
// read again at once when TZ changed and else at most once a second of the clock's reading, as
// rereading the zone data on every clock read (every cache lookup) is costly.
//
// "TZ changed" is told from the environment block without searching it (getenv was most of a clock
// read): setenv and unsetenv store a new entry in TZ's slot, move the entries behind a removed one,
// or add one at the end (possibly moving the whole block), and each of those changes one of the
// remembered pointers. The cached answer is read without a lock; a reread takes one.
class ZoneOffsetCache {
 public:
  // A reading stays good for less than one second: checked at 10,000,000, it serves 10,999,999 but
  // not 11,000,000. A clock set back below the checked time also forces a reread. The acquire load
  // pairs with the release store in Reread, so the fields written before that store are visible
  // here.
  int64_t At(int64_t utcMicroseconds) {
    const int64_t checkedAt = checkedAt_.load(std::memory_order_acquire);
    // kNever has to be ruled out before the subtraction, which would overflow with it.
    if (checkedAt != kNever && utcMicroseconds >= checkedAt && utcMicroseconds - checkedAt < kMicrosecondsPerSecond &&
        EnvironmentAsRead())
      return offset_.load(std::memory_order_relaxed);
    return Reread(utcMicroseconds);
  }

 private:
  // Compares pointers only, never the text of an entry. False merely sends At to Reread.
  bool EnvironmentAsRead() const noexcept {
    char** env = environ;
    if (env == nullptr || env != env_.load(std::memory_order_relaxed)) return false;
    const std::ptrdiff_t slot = slot_.load(std::memory_order_relaxed);
    if (slot >= 0) return env[slot] == entry_.load(std::memory_order_relaxed);
    // With TZ unset, an added entry would fill the terminating null at the remembered count, and a
    // removed one would change that end or the last entry. The zero test keeps the index from
    // becoming -1.
    const std::size_t count = count_.load(std::memory_order_relaxed);
    return env[count] == nullptr && (count == 0 || env[count - 1] == last_.load(std::memory_order_relaxed));
  }

  int64_t Reread(int64_t utcMicroseconds) {
    std::lock_guard guard(mutex_);
    char** env = environ;
    std::ptrdiff_t slot = -1;
    std::size_t count = 0;
    if (env != nullptr) {
      // Runs to the terminating null even after TZ is found, as the count is needed too; the first
      // TZ entry wins.
      for (; env[count] != nullptr; ++count)
        if (slot < 0 && std::strncmp(env[count], "TZ=", 3) == 0) slot = static_cast<std::ptrdiff_t>(count);
    }
    // localtime_r is not required to look at TZ itself, so without this call a changed zone could
    // go unnoticed.
    tzset();
    const time_t now = static_cast<time_t>(FloorDiv(utcMicroseconds, kMicrosecondsPerSecond));
    tm local{};
    // A failed conversion counts as offset 0, and that answer is cached like any other.
    const int64_t offset = localtime_r(&now, &local) ? local.tm_gmtoff : 0;
    offset_.store(offset, std::memory_order_relaxed);
    env_.store(env, std::memory_order_relaxed);
    slot_.store(slot, std::memory_order_relaxed);
    entry_.store(slot >= 0 ? env[slot] : nullptr, std::memory_order_relaxed);
    count_.store(count, std::memory_order_relaxed);
    last_.store(count > 0 ? env[count - 1] : nullptr, std::memory_order_relaxed);
    // Must stay the last store: its release publishes the fields above to readers that load the
    // new time.
    checkedAt_.store(utcMicroseconds, std::memory_order_release);
    return offset;
  }

  std::mutex mutex_;
  std::atomic<int64_t> offset_{0};
  std::atomic<char**> env_{nullptr};
  std::atomic<std::ptrdiff_t> slot_{-1};  // TZ's entry, or -1 when unset
  std::atomic<char*> entry_{nullptr};
  std::atomic<std::size_t> count_{0};
  std::atomic<char*> last_{nullptr};
  static constexpr int64_t kNever = std::numeric_limits<int64_t>::min();
  std::atomic<int64_t> checkedAt_{kNever};
};

ZoneOffsetCache& ZoneOffset() {
  static ZoneOffsetCache cache;
  return cache;
}

// LocalOffsetSeconds answers for the present and may use the cache. LocalOffsetSecondsAt bypasses
// it, because the offset at another moment can differ, for example across a daylight saving
// change.
class SystemSource final : public IDeviceClockSource {
 public:
  DateTime UtcNow() override { return DateTime::FromUnixMicroseconds(RealTimeMicroseconds(), DateTimeKind::Utc); }
  int64_t LocalOffsetSeconds() override { return ZoneOffset().At(RealTimeMicroseconds()); }
  int64_t LocalOffsetSecondsAt(DateTime utc) override {
    tzset();
    const time_t at = static_cast<time_t>(FloorDiv(utc.UnixMicroseconds(), kMicrosecondsPerSecond));
    tm local{};
    if (!localtime_r(&at, &local)) return 0;
    return local.tm_gmtoff;
  }
};

// The system source is read without a lock or a reference count: `replaced` is set while a
// source of a test (or any other) is installed, and only then is `current` read under the lock.
struct ClockState {
  std::mutex lock;
  // Kept for the life of the state so that SetSource can return to it. It must be declared before
  // `current`, which is initialised from it.
  std::shared_ptr<IDeviceClockSource> system = std::make_shared<SystemSource>();
  std::shared_ptr<IDeviceClockSource> current = system;
  std::atomic<bool> replaced{false};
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

// Checks the parts from year down to microsecond and throws for the first one out of range. The
// month is checked before the day because DaysInMonth needs a valid one. 1970-01-02 01:00:00
// becomes 1 * 86400 + 3600 = 90000 seconds.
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
  // The limits are scaled down to seconds, so the multiplication below runs only on values whose
  // product fits.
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
  // Whole hours divide evenly into the count from 1970, so the remainder within the hour is enough
  // and no date is needed.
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
// Floors to midnight and keeps the kind; one microsecond before 1970 gives 1969-12-31, not
// 1970-01-01.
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
  // A coarse check that keeps the multiplication in range; AddMicroseconds then tests the exact
  // result.
  if (days > kRangeMicroseconds / kMicrosecondsPerDay || days < -kRangeMicroseconds / kMicrosecondsPerDay) {
    FailUnrepresentable("value");
  }
  return AddMicroseconds(days * kMicrosecondsPerDay);
}

// AddCalendarYears works on whole seconds, so the fraction is set aside and added back. Flooring
// keeps it non-negative: -250,000 microseconds splits into second -1 and fraction 750,000.
DateTime DateTime::AddYears(int years) const {
  const int64_t wholeSeconds = FloorDiv(microseconds_, kMicrosecondsPerSecond);
  const int64_t fraction = microseconds_ - wholeSeconds * kMicrosecondsPerSecond;
  return DateTime(AddCalendarYears(wholeSeconds, years) * kMicrosecondsPerSecond + fraction, kind_);
}

// The fraction appears, with six digits, only when it is not zero, and only the Utc kind gets a
// suffix: 2024-01-02T03:04:05.000250Z. Other kinds carry no offset in the text.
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
  if (!State().replaced.load(std::memory_order_acquire))
    return DateTime::FromUnixMicroseconds(RealTimeMicroseconds(), DateTimeKind::Utc);
  // Only the count is taken from the source; the result is tagged Utc whatever kind the source
  // returned.
  return DateTime::FromUnixMicroseconds(Source()->UtcNow().UnixMicroseconds(), DateTimeKind::Utc);
}

int64_t DeviceClock::LocalOffsetSeconds() {
  if (!State().replaced.load(std::memory_order_acquire)) return ZoneOffset().At(RealTimeMicroseconds());
  return Source()->LocalOffsetSeconds();
}

DateTime DeviceClock::Now() {
  if (!State().replaced.load(std::memory_order_acquire)) {
    // One clock read serves both the reading and the zone cache's age.
    const int64_t utc = RealTimeMicroseconds();
    return DateTime::FromUnixMicroseconds(utc, DateTimeKind::Local).AddSeconds(ZoneOffset().At(utc));
  }
  // Holding one source for both calls keeps the time and the offset from coming from two different
  // sources if SetSource runs in between.
  const auto source = Source();
  const DateTime utc = source->UtcNow();
  return DateTime::FromUnixMicroseconds(utc.UnixMicroseconds(), DateTimeKind::Local)
      .AddSeconds(source->LocalOffsetSeconds());
}

// Has no direct path: even the system source is reached through Source and its lock.
int64_t DeviceClock::LocalOffsetSecondsAt(DateTime utc) {
  return Source()->LocalOffsetSecondsAt(utc);
}

// Null brings back the system source. The flag comes from comparing pointers, so handing the
// system source back explicitly, as a ScopedDeviceClock may on ending, also restores the lock-free
// path.
void DeviceClock::SetSource(std::shared_ptr<IDeviceClockSource> source) {
  auto& state = State();
  std::lock_guard guard(state.lock);
  state.current = source ? std::move(source) : state.system;
  state.replaced.store(state.current != state.system, std::memory_order_release);
}

// Returns a shared owner, so a caller can finish with the source even if it is replaced meanwhile.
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

  // Atomic, since the clock may be moved on one thread while others read it.
  std::atomic<int64_t> now_;
  std::atomic<int64_t> offset_;
};

// The previous source is remembered before the body installs the new one. Nested clocks must end
// in reverse order of creation, or the source of one already ended is installed again.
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

// Goes through DateTime arithmetic, so a step that leaves the supported range throws before Set
// and the clock keeps its time. A negative step moves it back.
void ScopedDeviceClock::AdvanceSeconds(int64_t seconds) {
  Set(source_->UtcNow().AddSeconds(seconds));
}

void ScopedDeviceClock::AdvanceMicroseconds(int64_t microseconds) {
  Set(source_->UtcNow().AddMicroseconds(microseconds));
}

// Changes only the offset; the UTC reading stays put while Now shifts with it.
void ScopedDeviceClock::SetLocalOffsetSeconds(int64_t seconds) {
  source_->offset_.store(seconds);
}

}  // namespace Engine
