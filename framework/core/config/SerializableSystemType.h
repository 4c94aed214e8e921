#pragma once
#include <string>
#include <utility>

#include "engine/base/TypeName.h"

namespace Orvex::Core {

// A reference to a type by its full name, resolved at run time through the types registered here.
class SerializableSystemType {
 public:
  SerializableSystemType() = default;
  explicit SerializableSystemType(std::string assemblyQualifiedName)
      : m_AssemblyQualifiedName(std::move(assemblyQualifiedName)) {}

  template <class T>
  static void RegisterType() {
    Register(Engine::TypeOf<T>());
  }
  static void Register(Engine::TypeId type);

  // The named type, resolved on first success; null while the name matches no registered type.
  Engine::TypeId SystemType();
  Engine::TypeId GetSystemType() const;
  const std::string& AssemblyQualifiedName() const { return m_AssemblyQualifiedName; }

 private:
  std::string m_AssemblyQualifiedName;
  Engine::TypeId m_SystemType = nullptr;
};

}  // namespace Orvex::Core
