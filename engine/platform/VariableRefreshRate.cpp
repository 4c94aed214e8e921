#include "engine/platform/VariableRefreshRate.h"

#include <utility>

namespace Engine::VariableRefreshRate {

namespace {
std::shared_ptr<IVariableRefreshRate>& Slot() {
  static std::shared_ptr<IVariableRefreshRate> service;
  return service;
}
}  // namespace

std::shared_ptr<IVariableRefreshRate> Instance() { return Slot(); }
void SetInstance(std::shared_ptr<IVariableRefreshRate> service) { Slot() = std::move(service); }

}  // namespace Engine::VariableRefreshRate
