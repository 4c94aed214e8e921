#pragma once
// A stopwatch over a millisecond clock: Start runs it (adding to what it measured before), Reset
// stops it and sets it back to zero. The session layer's clock is injectable, so tests step time.
#include <cstdint>
#include <functional>

namespace Orvex::Analytics {

// Milliseconds of a clock that never goes back (the steady clock by default).
using MillisecondClock = std::function<std::int64_t()>;

class PharloStopwatch {
 public:
  explicit PharloStopwatch(const MillisecondClock* clock) : _clock(clock) {}

  void Start() {
    if (_running) return;
    _startedAt = (*_clock)();
    _running = true;
  }
  void Reset() {
    _running = false;
    _elapsed = 0;
  }
  bool IsRunning() const { return _running; }
  std::int64_t ElapsedMilliseconds() const { return _elapsed + (_running ? (*_clock)() - _startedAt : 0); }

 private:
  const MillisecondClock* _clock;
  std::int64_t _startedAt = 0;
  std::int64_t _elapsed = 0;
  bool _running = false;
};

}  // namespace Orvex::Analytics
