#pragma once
// The analytics client's logger. Every line the client and the event records write goes through
// it, so its switches decide what is seen:
//
//   Error(line)              when LogErrors is on: the engine's error log ("Pharlo: " + line, while
//                            LogToEngine is on), then OnLogErrorReceived
//   Warning(line)            the same with LogWarnings, the warning log and OnLogWarningReceived
//   Info(line, isVerbose)    only when LogInfo is on and, for a verbose line, ShowVerboseLogs too;
//                            the plain log and OnLogInfoReceived
//
// Every switch starts on. Lines carry no secrets: callers never put keys, tokens or device
// identifiers in them. Main thread only.
#include <functional>
#include <string>

namespace Engine {

class PharloLogger {
 public:
  using Listener = std::function<void(const std::string&)>;

  explicit PharloLogger(bool logErrors = true, bool logWarnings = true)
      : _logErrors(logErrors), _logWarnings(logWarnings) {}

  bool LogErrors() const { return _logErrors; }
  bool LogWarnings() const { return _logWarnings; }
  bool LogInfo() const { return _logInfo; }
  void LogInfo(bool enabled) { _logInfo = enabled; }
  bool ShowVerboseLogs() const { return _showVerboseLogs; }
  void ShowVerboseLogs(bool enabled) { _showVerboseLogs = enabled; }
  // Whether lines also go to the engine's log.
  bool LogToEngine() const { return _logToEngine; }
  void LogToEngine(bool enabled) { _logToEngine = enabled; }

  Listener OnLogErrorReceived;
  Listener OnLogWarningReceived;
  Listener OnLogInfoReceived;

  void Error(const std::string& line);
  void Warning(const std::string& line);
  void Info(const std::string& line, bool isVerbose);

 private:
  bool _logErrors;
  bool _logWarnings;
  bool _logInfo = true;
  bool _showVerboseLogs = true;
  bool _logToEngine = true;
};

}  // namespace Engine
