#pragma once
// The analytics session layer: turns the application's life into analytics sessions and matches.
// It builds no event itself; it asks its delegate to report them.
//
//   PharloBusinessLayer::Instance().Setup(environments->GetEnvironmentProperties("production"),
//                                         listener, std::to_string(userId));
//   PharloBusinessLayer::Instance().OnMatchStart();
//   PharloBusinessLayer::Instance().OnMatchEnd();     // delegate: ReportMatchEvent(id, 0, 0.0)
//
// The order callers rely on:
//   Setup (first)    client Setup; the user id (when not empty) to the client; client Start; a new
//                    session when the client now has a user id; then the layer hears the
//                    application's pause notifications (and, only inside the editor, its quit).
//   Setup (again)    client Setup, a warning, and a switch to the user id when it is not empty.
//   new session      a new GUID as the client's session id and NewSessionId, then the delegate's
//                    ReportInitEvent and ReportClientInitEvent, then a new stretch of play.
//   stretch          from a new session or a return to the foreground until the next pause: the
//                    session stopwatch runs, and the match stopwatch too while a match is current.
//                    Ending one reports the match time so far (when a match runs) and then the
//                    stretch as ReportSessionEvent(seconds, halves to even).
//   pause            ends the stretch (a repeated pause only warns), then client Stop.
//   resume           client Start; back within 120000 ms: a new stretch of the same session; later:
//                    a new session; never paused before: "Application was launched." and a new
//                    session.
//   OnMatchEnd       ReportMatchEvent(match id, whole seconds, seconds to two decimals), both
//                    rounding halves to even.
// Calls before Setup, a second OnMatchStart and an OnMatchEnd without a match are ignored with a
// warning (an error for the last); nothing throws. Lines go through the client's logger.
//
// Time comes from an injectable millisecond clock (the steady clock by default). Main thread only:
// the caller and the engine's pause notifications drive it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/platform/Pharlo.h"
#include "framework/services/analytics/IPharloBusinessLayerDelegate.h"
#include "framework/services/analytics/PharloStopwatch.h"

namespace Orvex::Analytics {

class PharloBusinessLayer {
 public:
  // How long the application may stay in the background without ending the session.
  static constexpr std::int64_t kBackgroundTimeoutMilliseconds = 120000;

  explicit PharloBusinessLayer(MillisecondClock clock = SteadyClock());
  ~PharloBusinessLayer();
  PharloBusinessLayer(const PharloBusinessLayer&) = delete;
  PharloBusinessLayer& operator=(const PharloBusinessLayer&) = delete;

  // The process-wide layer (never destroyed, so it outlives the engine's notifications).
  static PharloBusinessLayer& Instance();
  static MillisecondClock SteadyClock();

  void Setup(std::shared_ptr<const Engine::Pharlo::EnvironmentProperties> environmentProperties,
             std::shared_ptr<IPharloBusinessLayerDelegate> layerDelegate, std::string userId);
  void OnMatchStart(std::optional<std::string> clientMatchId = std::nullopt);
  void OnMatchEnd();

  bool IsSetup() const { return _isSetup; }
  // The GUID of the match under way; empty outside a match.
  const std::optional<std::string>& CurrentMatchId() const { return _currentMatchId; }

  Engine::Event<std::string> NewMatchId;
  Engine::Event<std::string> NewSessionId;

 private:
  void SetUserId(const std::string& userId);
  void StartNewSession();
  void StartStretch();
  void EndStretch();
  void ReportMatch(std::int64_t elapsedMilliseconds);
  void OnApplicationPause(bool paused);
  void OnApplicationQuit();
  void Unsubscribe();

  MillisecondClock _clock;
  PharloStopwatch _sessionStopwatch{&_clock};
  PharloStopwatch _backgroundStopwatch{&_clock};
  PharloStopwatch _matchStopwatch{&_clock};
  std::shared_ptr<IPharloBusinessLayerDelegate> _delegate;
  std::optional<std::string> _currentMatchId;
  bool _isSetup = false;
  std::optional<Engine::Event<bool>::Token> _pauseSubscription;
  std::optional<Engine::Event<>::Token> _quitSubscription;
};

}  // namespace Orvex::Analytics
