#include "engine/platform/HeadlessAgeSignals.h"

namespace Engine {

namespace {
class Plugin final : public IAgeGatingAndroidPlugin {
 public:
  void getAgeStatus(std::int32_t minimumAge, std::shared_ptr<IAgeGatingAndroidCallback> callback, std::int32_t) override {
    if (callback) callback->onResult(HeadlessAgeSignals::Answer(minimumAge));
  }
};
}  // namespace

std::shared_ptr<IAgeGatingAndroidPlugin> HeadlessAgeSignals::Create(std::shared_ptr<AndroidActivity>) {
  return std::make_shared<Plugin>();
}

std::string HeadlessAgeSignals::Answer(std::int32_t minimumAge) {
  const std::string age = std::to_string(minimumAge);
  return R"({"errorMessage":"","isEligible":true,"declaredStatus":1,"lowerAge":)" + age + R"(,"upperAge":)" + age +
         R"(,"isDenied":false})";
}

}  // namespace Engine
