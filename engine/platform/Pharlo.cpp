#include "engine/platform/Pharlo.h"

namespace Engine::Pharlo {

namespace {
std::shared_ptr<IPharlo>& Holder() {
  static std::shared_ptr<IPharlo> client;
  return client;
}
}  // namespace

std::shared_ptr<IPharlo> Instance() {
  return Holder();
}

void SetInstance(std::shared_ptr<IPharlo> client) {
  Holder() = std::move(client);
}

}  // namespace Engine::Pharlo
