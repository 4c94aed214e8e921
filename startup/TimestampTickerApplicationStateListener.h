#pragma once
// The per-second ticker: once per frame, after the frame's updates, it reads the server clock's
// Unix seconds and, when the second changed, ticks the `Always` listeners and — only while the
// main menu runs (the listener base's `_isInMainMenu`) — the `MainMenu` listeners, each list in order. Lists are walked by position with
// the length read again each step, so a listener added during a pass is ticked in that pass; a
// listener's failure ends the pass (the ones after it miss that second).
#include <cstdint>
#include <memory>
#include <vector>

#include "startup/BaseApplicationStateListener.h"
#include "framework/core/time/ServerDateTime.h"

namespace VNT::Startup {

class TimestampTickerApplicationStateListener final : public BaseApplicationStateListener,
                                                      public Orvex::Core::ITimestampTicker {
 public:
  void AddListener(Orvex::Core::TimestampTickerUpdateMode updateMode,
                   std::shared_ptr<Orvex::Core::ITimestampTickListener> listener) override;
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>& listener) override;

 protected:
  void LateUpdate() override;

 private:
  using List = std::vector<std::shared_ptr<Orvex::Core::ITimestampTickListener>>;
  static void TickAll(const List& list, std::int64_t timestamp);

  List _always;
  List _mainMenu;
  std::int64_t _lastTimestamp = 0;
};

}  // namespace VNT::Startup
