#include "engine/platform/PharloLogger.h"

#include "engine/base/Console.h"

namespace Engine {

namespace {
constexpr const char* kTag = "Pharlo: ";
}

void PharloLogger::Error(const std::string& line) {
  if (!_logErrors) return;
  if (_logToEngine) Console::LogError(kTag + line);
  if (OnLogErrorReceived) OnLogErrorReceived(line);
}

void PharloLogger::Warning(const std::string& line) {
  if (!_logWarnings) return;
  if (_logToEngine) Console::LogWarning(kTag + line);
  if (OnLogWarningReceived) OnLogWarningReceived(line);
}

void PharloLogger::Info(const std::string& line, bool isVerbose) {
  if (!_logInfo || (isVerbose && !_showVerboseLogs)) return;
  if (_logToEngine) Console::Log(kTag + line);
  if (OnLogInfoReceived) OnLogInfoReceived(line);
}

}  // namespace Engine
