/*
 * Answers advertising id requests from preset fields while recording each caller's activity and
 * thread under one mutex.
 */
#include "engine/platform/FakeAdvertisingIdClient.h"

#include "engine/base/Exceptions.h"

namespace Engine {
namespace {
class Info final : public IAdvertisingIdInfo {
 public:
  explicit Info(std::string id) : id_(std::move(id)) {}
  std::string getId() override { return id_; }

 private:
  std::string id_;
};
}  // namespace

std::shared_ptr<IAdvertisingIdInfo> FakeAdvertisingIdClient::getAdvertisingIdInfo(std::shared_ptr<AndroidActivity> activity) {
  std::lock_guard lock(mutex_);
  // Recorded before the failure check, so calls that throw are counted too.
  calls_.push_back(activity ? activity->Name() : "");
  threads_.push_back(std::this_thread::get_id());
  if (failure) throw Exception(*failure);
  // The answer holds its own copy; changing id later does not affect it.
  return std::make_shared<Info>(id);
}

std::vector<std::string> FakeAdvertisingIdClient::Calls() const {
  // The copy is made under the lock, so later calls cannot alter the result.
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<std::thread::id> FakeAdvertisingIdClient::Threads() const {
  std::lock_guard lock(mutex_);
  return threads_;
}

}  // namespace Engine
