/*
 * Resolves type names through one mutex-guarded map from full name to type, filled by Register.
 */
#include "framework/core/config/SerializableSystemType.h"

#include <mutex>
#include <unordered_map>

namespace Orvex::Core {

namespace {
std::mutex g_systemTypesMutex;
// Built on first use, so a registration made during static initialisation finds the map ready.
std::unordered_map<std::string, Engine::TypeId>& SystemTypes() {
  static std::unordered_map<std::string, Engine::TypeId> types;
  return types;
}
}  // namespace

void SerializableSystemType::Register(Engine::TypeId type) {
  std::lock_guard lock(g_systemTypesMutex);
  SystemTypes()[type->FullName()] = type;
}

Engine::TypeId SerializableSystemType::GetSystemType() const {
  std::lock_guard lock(g_systemTypesMutex);
  auto it = SystemTypes().find(m_AssemblyQualifiedName);
  return it == SystemTypes().end() ? nullptr : it->second;
}

// A miss stays null and is looked up again on the next call, so a type registered later is still
// found.
Engine::TypeId SerializableSystemType::SystemType() {
  if (!m_SystemType) m_SystemType = GetSystemType();
  return m_SystemType;
}

}  // namespace Orvex::Core
