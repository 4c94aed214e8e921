/*
 * Measures play with three stopwatches on one clock and turns pauses, user changes and match calls
 * into reports to the delegate. StartNewSession and StartStretch set the session and match
 * stopwatches going; EndStretch stops them and reports what they held. The background stopwatch
 * runs only between a pause and the resume, and its reading decides whether the old session
 * continues. The current match id outlives a stretch, which is how a match carries on after a
 * pause.
 */
#include "framework/services/analytics/PharloBusinessLayer.h"

#include <chrono>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/platform/PharloLogger.h"
#include "framework/core/foundation/Guid.h"

namespace Orvex::Analytics {

namespace {

// The three log helpers drop the line when there is no client.
void Info(const std::string& line) {
  if (auto client = Engine::Pharlo::Instance()) client->Logger().Info(line, false);
}

void Warning(const std::string& line) {
  if (auto client = Engine::Pharlo::Instance()) client->Logger().Warning(line);
}

void Error(const std::string& line) {
  if (auto client = Engine::Pharlo::Instance()) client->Logger().Error(line);
}

// Half to even, as the platform rounds (nearbyint under the default rounding mode).
std::int64_t WholeSeconds(double seconds) {
  // 2.5 gives 2 and 3.5 gives 4.
  return static_cast<std::int64_t>(std::nearbyint(seconds));
}

bool RunsInEditor() {
  // Without a runtime there is no platform to ask for, so the answer is no.
  if (!Engine::Runtime::Exists()) return false;
  switch (Engine::Application::platform()) {
    case Engine::RuntimePlatform::OSXEditor:
    case Engine::RuntimePlatform::WindowsEditor:
    case Engine::RuntimePlatform::LinuxEditor:
      return true;
    default:
      return false;
  }
}

}  // namespace

MillisecondClock PharloBusinessLayer::SteadyClock() {
  return [] {
    return static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
  };
}

// The stopwatches hold the address of _clock, not a copy of the clock, so the layer must stay
// where it was built.
PharloBusinessLayer::PharloBusinessLayer(MillisecondClock clock) : _clock(std::move(clock)) {}

PharloBusinessLayer::~PharloBusinessLayer() {
  // The subscribed callbacks capture this and must not outlive the layer.
  Unsubscribe();
}

PharloBusinessLayer& PharloBusinessLayer::Instance() {
  static auto* layer = new PharloBusinessLayer();
  return *layer;
}

void PharloBusinessLayer::Unsubscribe() {
  if (_pauseSubscription) Engine::Application::paused().Remove(*_pauseSubscription);
  if (_quitSubscription) Engine::Application::quitting().Remove(*_quitSubscription);
  // Clearing the tokens makes a repeated call harmless and keeps an old token from being removed
  // twice.
  _pauseSubscription.reset();
  _quitSubscription.reset();
}

void PharloBusinessLayer::Setup(std::shared_ptr<const Engine::Pharlo::EnvironmentProperties> environmentProperties,
                                std::shared_ptr<IPharloBusinessLayerDelegate> layerDelegate, std::string userId) {
  auto client = Engine::Pharlo::Instance();
  // The delegate is replaced before anything can report. On a repeated Setup with another user,
  // the old user's last match and session reports therefore already go to the new delegate.
  _delegate = std::move(layerDelegate);
  if (client) client->Setup(std::move(environmentProperties));
  if (_isSetup) {
    Warning(
        "Business Layer: Setup called when business layer was already setup. Will replace current setup with the "
        "given parameters");
    if (!userId.empty()) SetUserId(userId);
    return;
  }
  if (client) {
    if (!userId.empty()) client->UserId(userId);
    client->Start();
    // The client is asked, not the argument: it may hold a user id from earlier even when userId
    // is empty. With no id at all, no session starts here.
    if (!client->UserId().empty()) StartNewSession();
  }
  // One subscription at most, whoever set the layer up before.
  Unsubscribe();
  _pauseSubscription = Engine::Application::paused().Add([this](bool paused) { OnApplicationPause(paused); });
  if (RunsInEditor()) _quitSubscription = Engine::Application::quitting().Add([this] { OnApplicationQuit(); });
  // Set last, so a NewSessionId listener that calls OnMatchStart during the first session's start
  // is still ignored.
  _isSetup = true;
}

void PharloBusinessLayer::SetUserId(const std::string& userId) {
  if (!_isSetup) {
    Warning("Business Layer: SetUserId called when business layer was not setup. Ignoring call.");
    return;
  }
  auto client = Engine::Pharlo::Instance();
  if (!client) return;
  if (userId == client->UserId()) {
    Warning("Business Layer: SetUserId was called but it does not change the current userId. Ignoring call");
    return;
  }
  if (_matchStopwatch.IsRunning())
    Warning("Business Layer: Switching user while a match is running. A match will start in the new user.");
  // The stretch ends before the id changes, so the time played is reported while the client still
  // carries the old user.
  if (_sessionStopwatch.IsRunning()) EndStretch();
  client->UserId(userId);
  if (!client->UserId().empty()) StartNewSession();
}

void PharloBusinessLayer::StartNewSession() {
  const std::string sessionId = Core::NewGuidText();
  // The client gets the session id before the listeners and the delegate are called, so the init
  // reports are made with the new session in place.
  if (auto client = Engine::Pharlo::Instance()) client->SessionId(sessionId);
  NewSessionId.Raise(sessionId);
  if (_delegate) {
    _delegate->ReportInitEvent();
    _delegate->ReportClientInitEvent();
  }
  StartStretch();
}

void PharloBusinessLayer::StartStretch() {
  _sessionStopwatch.Start();
  // A match id left from before the pause or user change sets the match stopwatch going again,
  // under the same id and from zero.
  if (_currentMatchId) _matchStopwatch.Start();
}

// 2500 ms gives 2.5 s, reported as 2 whole seconds and as 2.5 with decimals.
void PharloBusinessLayer::ReportMatch(std::int64_t elapsedMilliseconds) {
  const double seconds = static_cast<double>(elapsedMilliseconds) / 1000.0;
  if (_delegate)
    _delegate->ReportMatchEvent(_currentMatchId.value_or(""), WholeSeconds(seconds),
                                std::nearbyint(seconds * 100) / 100);
}

void PharloBusinessLayer::EndStretch() {
  const std::int64_t sessionMilliseconds = _sessionStopwatch.ElapsedMilliseconds();
  // Each time is read before its stopwatch is reset, and both are reset before the delegate's
  // report for them, so time spent in a report is not counted. _currentMatchId stays set, so that
  // StartStretch can resume the match.
  _sessionStopwatch.Reset();
  if (_matchStopwatch.IsRunning()) {
    const std::int64_t matchMilliseconds = _matchStopwatch.ElapsedMilliseconds();
    _matchStopwatch.Reset();
    ReportMatch(matchMilliseconds);
  }
  if (_delegate) _delegate->ReportSessionEvent(WholeSeconds(static_cast<double>(sessionMilliseconds) / 1000.0));
}

void PharloBusinessLayer::OnApplicationPause(bool paused) {
  auto client = Engine::Pharlo::Instance();
  if (paused) {
    Info("Business Layer: going away into background");
    // The running background stopwatch doubles as the mark for being in the background. A second
    // pause must not end a stretch again or restart the time away.
    if (_backgroundStopwatch.IsRunning()) {
      Warning(
          "Business Layer: Application already triggered into background event, ignoring repeated "
          "OnApplicationIntoBackground.");
    } else {
      _backgroundStopwatch.Start();
      EndStretch();
    }
    // The client stops only after the delegate has been asked for the stretch's reports.
    if (client) client->Stop();
    return;
  }
  Info("Business Layer: coming into foreground");
  if (client) client->Start();
  if (_backgroundStopwatch.IsRunning()) {
    const std::int64_t away = _backgroundStopwatch.ElapsedMilliseconds();
    _backgroundStopwatch.Reset();
    // Exactly 120000 ms away still continues the session; 120001 ms starts a new one.
    if (away > kBackgroundTimeoutMilliseconds) {
      StartNewSession();
    } else {
      StartStretch();
    }
  } else if (_sessionStopwatch.IsRunning()) {
    Warning(
        "Business Layer: Application already triggered into foreground event, ignoring repeated "
        "OnApplicationIntoForeground.");
  } else {
    Info("Business Layer: Application was launched.");
    // Reached when the layer is neither away nor in a session, for instance when the client had no
    // user id at Setup.
    StartNewSession();
  }
}

void PharloBusinessLayer::OnApplicationQuit() {
  Info("Business Layer: application quitting");
  EndStretch();
  if (auto client = Engine::Pharlo::Instance()) client->Stop();
}

void PharloBusinessLayer::OnMatchStart(std::optional<std::string> clientMatchId) {
  if (!_isSetup) {
    Warning("Business Layer: OnMatchStart called when business layer was not setup. Ignoring call.");
    return;
  }
  if (_matchStopwatch.IsRunning()) {
    Warning("Business Layer: OnMatchStart called when a match was already underway. Ignoring second call.");
    return;
  }
  Info("Business Layer: OnMatchStart called.");
  _matchStopwatch.Start();
  // Only a missing id is replaced by a new GUID; an empty text is kept as given. The id is stored
  // before NewMatchId is raised, so a listener reading CurrentMatchId sees the new match.
  _currentMatchId = clientMatchId ? std::move(*clientMatchId) : Core::NewGuidText();
  NewMatchId.Raise(*_currentMatchId);
}

void PharloBusinessLayer::OnMatchEnd() {
  if (!_isSetup) {
    Warning("Business Layer: OnMatchEnd called when business layer was not setup. Ignoring call.");
    return;
  }
  if (!_matchStopwatch.IsRunning()) {
    Error("Business Layer: OnMatchEnd was called without a matching OnMatchStart call. No event will be reported.");
    return;
  }
  Info("Business Layer: OnMatchEnd called.");
  // This covers only the time since the last stretch began; earlier parts of the match were
  // reported at each pause.
  const std::int64_t elapsed = _matchStopwatch.ElapsedMilliseconds();
  _matchStopwatch.Reset();
  ReportMatch(elapsed);
  // Cleared after the report, which reads the id. Were it left set, the next stretch would start
  // the finished match again.
  _currentMatchId.reset();
}

}  // namespace Orvex::Analytics
