#pragma once
// A crash reporter that records what it is given, for tests and the headless client.
#include <exception>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/CrashReporter.h"

namespace Engine {

class FakeCrashReporter final : public ICrashReporter {
 public:
  void SetUserMetadata(const std::string& key, const std::string& value) override {
    std::lock_guard lock(mutex_);
    metadata_[key] = value;
  }
  void LogNonFatal(std::exception_ptr error) override {
    std::lock_guard lock(mutex_);
    nonFatal_.push_back(error);
  }
  std::map<std::string, std::string> Metadata() const {
    std::lock_guard lock(mutex_);
    return metadata_;
  }
  std::vector<std::exception_ptr> NonFatalReports() const {
    std::lock_guard lock(mutex_);
    return nonFatal_;
  }

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string> metadata_;
  std::vector<std::exception_ptr> nonFatal_;
};

}  // namespace Engine
