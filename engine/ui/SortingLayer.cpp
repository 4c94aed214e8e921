/*
 * Numbers layer names by their position in one shared list, which is searched from the front.
 * Appending never moves an existing layer, so an id stays valid until a reset.
 */
#include "engine/ui/SortingLayer.h"

#include <algorithm>

namespace Engine::SortingLayer {

namespace {
std::vector<std::string>& Names() {
  static std::vector<std::string> names{"Default"};
  return names;
}
}  // namespace

int Add(const std::string& name) {
  auto& names = Names();
  auto it = std::find(names.begin(), names.end(), name);
  // With "Default" and "Overlay" listed, adding "Overlay" again gives 1 and the list stays as it
  // was.
  if (it != names.end()) return static_cast<int>(it - names.begin());
  names.push_back(name);
  return static_cast<int>(names.size() - 1);
}

std::string IDToName(int id) {
  const auto& names = Names();
  return id >= 0 && id < static_cast<int>(names.size()) ? names[static_cast<size_t>(id)] : std::string();
}

int NameToID(const std::string& name) {
  const auto& names = Names();
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? 0 : static_cast<int>(it - names.begin());
}

std::vector<std::string> Layers() { return Names(); }

void Reset() { Names().assign({"Default"}); }

}  // namespace Engine::SortingLayer
