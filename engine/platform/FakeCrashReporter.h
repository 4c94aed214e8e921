/*
 * Keeps everything reported in memory, where the getters can read it back. Setters and getters
 * share one mutex, and each getter returns a copy, so a caller can go through the result while
 * other threads keep reporting.
 */
#pragma once
// A crash reporter that records what it is given, for tests and the headless client.
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/CrashReporter.h"

namespace Engine {

class FakeCrashReporter final : public ICrashReporter {
 public:
  void SetUserMetadata(const std::string& key, const std::string& value) override {
    std::lock_guard lock(mutex_);
    // A repeated key overwrites its earlier value, so only the latest one can be read back.
    metadata_[key] = value;
  }
  void LogNonFatal(std::exception_ptr error) override {
    std::lock_guard lock(mutex_);
    // The stored pointer keeps the exception object alive, so a test can rethrow it later to
    // examine its type and message.
    nonFatal_.push_back(error);
  }
  void SetUserId(const std::string& userId) override {
    std::lock_guard lock(mutex_);
    userId_ = userId;
  }
  void SetCustomKey(const std::string& key, const std::string& value) override {
    std::lock_guard lock(mutex_);
    customKeys_[key] = value;
  }
  void SetCollectionEnabled(bool enabled) override {
    std::lock_guard lock(mutex_);
    collectionEnabled_ = enabled;
  }

  std::map<std::string, std::string> Metadata() const {
    std::lock_guard lock(mutex_);
    return metadata_;
  }
  std::vector<std::exception_ptr> NonFatalReports() const {
    std::lock_guard lock(mutex_);
    return nonFatal_;
  }
  std::string UserId() const {
    std::lock_guard lock(mutex_);
    return userId_;
  }
  std::map<std::string, std::string> CustomKeys() const {
    std::lock_guard lock(mutex_);
    return customKeys_;
  }
  // None until the collection switch was set.
  std::optional<bool> CollectionEnabled() const {
    std::lock_guard lock(mutex_);
    return collectionEnabled_;
  }

 private:
  // Mutable because the const getters lock it too.
  mutable std::mutex mutex_;
  std::map<std::string, std::string> metadata_;
  std::vector<std::exception_ptr> nonFatal_;
  std::string userId_;
  std::map<std::string, std::string> customKeys_;
  // Three states: empty before the first call, then the last value given, which tells "never set"
  // apart from "set to false".
  std::optional<bool> collectionEnabled_;
};

}  // namespace Engine
