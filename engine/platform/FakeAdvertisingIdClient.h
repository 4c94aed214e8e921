#pragma once
// A recording advertising id client: answers `id`, or throws an Exception with `failure` when set.
// Records the activity name of every call ("" for none) and the calling thread. Thread-safe.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/AdvertisingId.h"

namespace Engine {

class FakeAdvertisingIdClient final : public IAdvertisingIdClient {
 public:
  std::string id = "00000000-0000-0000-0000-000000000000";
  std::optional<std::string> failure;

  std::shared_ptr<IAdvertisingIdInfo> getAdvertisingIdInfo(std::shared_ptr<AndroidActivity> activity) override;

  std::vector<std::string> Calls() const;
  std::vector<std::thread::id> Threads() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> calls_;
  std::vector<std::thread::id> threads_;
};

}  // namespace Engine
