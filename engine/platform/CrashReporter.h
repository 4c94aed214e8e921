#pragma once
// The crash-reporting services: the engine's crash reporter takes user metadata by key ("uid");
// the crash-reporting service takes non-fatal error reports, a user id, custom keys and the
// switch of its collection. Nothing installed: the build reports no crashes, and callers skip the
// call.
#include <exception>
#include <string>

#include "engine/platform/PlatformServiceSlot.h"

namespace Engine {

class ICrashReporter {
 public:
  virtual ~ICrashReporter() = default;
  virtual void SetUserMetadata(const std::string& key, const std::string& value) = 0;
  virtual void LogNonFatal(std::exception_ptr error) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
};

PlatformServiceSlot<ICrashReporter>& CrashReporter();

}  // namespace Engine
