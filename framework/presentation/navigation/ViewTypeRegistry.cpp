/*
 * Keeps one process-wide map from a type to the set of types it may be held as; AddAssignable
 * fills it and IsAssignableFrom reads it.
 */
#include "framework/presentation/navigation/ViewTypeRegistry.h"

#include <unordered_map>
#include <unordered_set>

namespace Orvex::Presentation::ViewTypeRegistry {

namespace {
std::unordered_map<Engine::TypeId, std::unordered_set<Engine::TypeId>>& Table() {
  static std::unordered_map<Engine::TypeId, std::unordered_set<Engine::TypeId>> table;
  return table;
}
}  // namespace

void AddAssignable(Engine::TypeId type, Engine::TypeId assignableTo) { Table()[type].insert(assignableTo); }

bool IsAssignableFrom(Engine::TypeId target, Engine::TypeId type) {
  if (!type || !target) return false;
  if (type == target) return true;
  // Entries are not followed further: with A under B and B under C, A counts as a C only if A
  // names C itself.
  const auto found = Table().find(type);
  return found != Table().end() && found->second.contains(target);
}

}  // namespace Orvex::Presentation::ViewTypeRegistry
