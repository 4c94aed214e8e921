#pragma once
// A recording age-gating plugin class and plugin. `Create` fails with `creationFailure` when set;
// each "getAgeStatus" is recorded with its arguments and its callback held until the test answers
// it (Answer, or AnswerOnAnotherThread for the plugin's own thread), unless `answerAtOnce` holds
// a JSON text, given inside the call. Plugins made by it hold it weakly (a call after the fake is
// gone is dropped). Make it with std::make_shared. Thread-safe.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AgeSignals.h"

namespace Engine {

class FakeAgeSignals final : public IAgeGatingAndroidPluginClass, public std::enable_shared_from_this<FakeAgeSignals> {
 public:
  struct Call {
    std::int32_t minimumAge = 0;
    std::int32_t testMode = 0;
    bool hasCallback = false;
  };

  std::optional<std::string> creationFailure;
  std::optional<std::string> answerAtOnce;

  std::shared_ptr<IAgeGatingAndroidPlugin> Create(std::shared_ptr<AndroidActivity> activity) override;

  // Answers the oldest held request; false when none is held.
  bool Answer(std::string json);
  bool AnswerOnAnotherThread(std::string json);

  std::vector<Call> Calls() const;
  size_t Creations() const;
  std::vector<std::string> CreationActivities() const;

 private:
  class Plugin;
  void Record(Call call, std::shared_ptr<IAgeGatingAndroidCallback> callback);

  mutable std::mutex mutex_;
  std::vector<Call> calls_;
  std::vector<std::string> creations_;
  std::vector<std::shared_ptr<IAgeGatingAndroidCallback>> held_;
};

}  // namespace Engine
