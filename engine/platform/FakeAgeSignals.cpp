/*
 * Fakes the age signals plugin: Create hands out plugins whose calls land in the owner's Record. A
 * call is answered immediately when answerAtOnce is set; otherwise its callback is held until
 * Answer releases the oldest. Callbacks run outside the mutex, so they may call back into the
 * fake.
 */
#include "engine/platform/FakeAgeSignals.h"

#include <thread>

#include "engine/base/Exceptions.h"

namespace Engine {

class FakeAgeSignals::Plugin final : public IAgeGatingAndroidPlugin {
 public:
  explicit Plugin(std::weak_ptr<FakeAgeSignals> owner) : owner_(std::move(owner)) {}
  void getAgeStatus(std::int32_t minimumAge, std::shared_ptr<IAgeGatingAndroidCallback> callback,
                    std::int32_t testMode) override {
    // Read first, because the callback is moved away in the same call that passes this flag.
    const bool hasCallback = callback != nullptr;
    if (auto owner = owner_.lock()) owner->Record({minimumAge, testMode, hasCallback}, std::move(callback));
  }

 private:
  // Weak, so a plugin does not keep the fake alive; calls after its end are dropped.
  std::weak_ptr<FakeAgeSignals> owner_;
};

std::shared_ptr<IAgeGatingAndroidPlugin> FakeAgeSignals::Create(std::shared_ptr<AndroidActivity> activity) {
  std::lock_guard lock(mutex_);
  creations_.push_back(activity ? activity->Name() : "");
  if (creationFailure) throw Exception(*creationFailure);
  return std::make_shared<Plugin>(weak_from_this());
}

void FakeAgeSignals::Record(Call call, std::shared_ptr<IAgeGatingAndroidCallback> callback) {
  std::optional<std::string> atOnce;
  {
    std::lock_guard lock(mutex_);
    calls_.push_back(call);
    atOnce = answerAtOnce;
    // A null callback is held too, so Answer still consumes it and returns true.
    if (!atOnce) held_.push_back(callback);
  }
  if (atOnce && callback) callback->onResult(*atOnce);
}

bool FakeAgeSignals::Answer(std::string json) {
  std::shared_ptr<IAgeGatingAndroidCallback> callback;
  {
    std::lock_guard lock(mutex_);
    if (held_.empty()) return false;
    callback = held_.front();
    held_.erase(held_.begin());
  }
  if (callback) callback->onResult(std::move(json));
  return true;
}

bool FakeAgeSignals::AnswerOnAnotherThread(std::string json) {
  bool answered = false;
  // Joining before the return keeps the captured locals alive and makes answered readable here;
  // the caller blocks until the callback finishes.
  std::thread([&] { answered = Answer(std::move(json)); }).join();
  return answered;
}

std::vector<FakeAgeSignals::Call> FakeAgeSignals::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

size_t FakeAgeSignals::Creations() const {
  std::lock_guard lock(mutex_);
  return creations_.size();
}

std::vector<std::string> FakeAgeSignals::CreationActivities() const {
  std::lock_guard lock(mutex_);
  return creations_;
}

}  // namespace Engine
