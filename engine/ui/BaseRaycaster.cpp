/*
 * Keeps one process-wide list of raw, non-owning pointers: enabling appends an object once, and
 * both disabling and destruction remove it, so no entry outlives its raycaster.
 */
#include "engine/ui/BaseRaycaster.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<BaseRaycaster*>& Registry() {
  static std::vector<BaseRaycaster*> raycasters;
  return raycasters;
}
}  // namespace

const std::vector<BaseRaycaster*>& BaseRaycaster::All() { return Registry(); }

void BaseRaycaster::OnEnable() {
  auto& all = Registry();
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void BaseRaycaster::OnDisable() { std::erase(Registry(), this); }

BaseRaycaster::~BaseRaycaster() { std::erase(Registry(), this); }

}  // namespace Engine
