#include "engine/platform/PerformanceScaling.h"

#include <utility>

namespace Engine::PerformanceScaling {

namespace {
std::shared_ptr<IPerformanceScaling>& Slot() {
  static std::shared_ptr<IPerformanceScaling> service;
  return service;
}
}  // namespace

std::shared_ptr<IPerformanceScaling> Instance() { return Slot(); }
void SetInstance(std::shared_ptr<IPerformanceScaling> service) { Slot() = std::move(service); }

}  // namespace Engine::PerformanceScaling
