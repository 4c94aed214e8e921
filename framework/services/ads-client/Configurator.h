#pragma once
// The ads client's configurator: starts the SDK, keeps the run-wide settings (the user id, the
// mediation name the SDK reported, the logging switch) and reports the start to one listener on
// the main thread. PelAdsDebug is the library's log writer.
//
// Started and configured on the main thread; the start report arrives on the SDK's thread, where
// the mediation name is taken, and the listener is called through MainThreadDispatcher. The state
// is read on report threads (every new ZadexAdInfo copies the mediation name), so it sits under a
// lock.
#include <memory>
#include <optional>
#include <string>

#include "framework/services/ads-client/AdsRecords.h"

namespace Orvex::AdsClient {

class IConfiguratorListener {
 public:
  virtual ~IConfiguratorListener() = default;
  virtual void OnZadexInitialized(bool isInitialized, std::optional<std::string> error) = 0;
};

namespace Configurator {

// Replaces the listener (none is accepted: the start report then reaches no one).
void SetListener(std::shared_ptr<IConfiguratorListener> listener);
std::shared_ptr<IConfiguratorListener> Listener();
// Stores the id and hands it to the SDK.
void SetUserId(std::string userId);
std::string UserId();
// None until the SDK reports a successful start.
std::optional<std::string> MediatorName();
bool IsLoggingEnabled();
// Starts the SDK unless it reports itself started ("Zadex SDK has already been initialized -
// Mediation: " + the name, and no report).
void StartZadex(InitParameters parameters);
void ShowMediationDebugger();

// Back to the state of a new run (tests).
void Reset();

}  // namespace Configurator

namespace PelAdsDebug {
// A debug line, only while the logging switch is on.
void Log(const std::string& message);
// An error line, always.
void LogError(const std::string& message);
}  // namespace PelAdsDebug

}  // namespace Orvex::AdsClient
