#pragma once
// A signed length of time in ticks of 100 ns, the unit the client's duration formats count in.
//
//   const auto span = Engine::TimeSpan::FromSeconds(93784);   // 1 day 02:03:04
//   span.Days(); span.Hours();                                 // 1, 2
//   span.TotalSeconds();                                       // 93784.0
//
// The parts (Days() … Ticks fraction) carry the sign of the span. A plain value, any thread.
#include <compare>
#include <cstdint>

namespace Engine {

class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : ticks_(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

  // Whole seconds; values beyond the tick range saturate.
  static constexpr TimeSpan FromSeconds(int64_t seconds) {
    constexpr int64_t kLimit = INT64_MAX / kTicksPerSecond;
    if (seconds > kLimit) return TimeSpan(INT64_MAX);
    if (seconds < -kLimit) return TimeSpan(INT64_MIN);
    return TimeSpan(seconds * kTicksPerSecond);
  }

  constexpr int64_t Ticks() const noexcept { return ticks_; }
  constexpr int64_t Days() const noexcept { return ticks_ / kTicksPerDay; }
  constexpr int Hours() const noexcept { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const noexcept { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const noexcept { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const noexcept { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
  constexpr double TotalSeconds() const noexcept { return static_cast<double>(ticks_) / kTicksPerSecond; }

  friend constexpr bool operator==(TimeSpan a, TimeSpan b) noexcept = default;
  friend constexpr std::strong_ordering operator<=>(TimeSpan a, TimeSpan b) noexcept = default;

 private:
  int64_t ticks_ = 0;
};

}  // namespace Engine
