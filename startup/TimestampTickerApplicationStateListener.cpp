/*
 * Turns the per-frame LateUpdate into at most one tick per server second, passed to two listener
 * lists that AddListener and RemoveListener maintain.
 */
#include "startup/TimestampTickerApplicationStateListener.h"

#include <algorithm>

namespace VNT::Startup {

using Orvex::Core::TimestampTickerUpdateMode;

void TimestampTickerApplicationStateListener::AddListener(TimestampTickerUpdateMode updateMode,
                                                           std::shared_ptr<Orvex::Core::ITimestampTickListener> listener) {
  (updateMode == TimestampTickerUpdateMode::MainMenu ? _mainMenu : _always).push_back(std::move(listener));
}

// Takes out one entry from each list, so a listener added twice to the same list stays registered
// once.
void TimestampTickerApplicationStateListener::RemoveListener(
    const std::shared_ptr<Orvex::Core::ITimestampTickListener>& listener) {
  for (List* list : {&_always, &_mainMenu}) {
    auto it = std::find(list->begin(), list->end(), listener);
    if (it != list->end()) list->erase(it);
  }
}

void TimestampTickerApplicationStateListener::TickAll(const List& list, std::int64_t timestamp) {
  // Indexed because a listener may add another while it ticks, and the growing vector would
  // invalidate iterators.
  for (size_t i = 0; i < list.size(); ++i) {
    auto listener = list[i];  // held: a listener may remove itself while it ticks
    listener->Tick(timestamp);
  }
}

void TimestampTickerApplicationStateListener::LateUpdate() {
  const std::int64_t timestamp = Orvex::Core::ServerDateTime::CurrentTimestamp();
  // Missed seconds are not made up: a jump from 10 to 13 gives one tick, with 13.
  if (timestamp == _lastTimestamp) return;
  // Stored before the ticks, so a listener that throws does not cause the same second to be ticked
  // again next frame.
  _lastTimestamp = timestamp;
  TickAll(_always, timestamp);
  if (_isInMainMenu) TickAll(_mainMenu, timestamp);
}

}  // namespace VNT::Startup
