#pragma once
// Type identity. The system shows type names in its texts ("Dependency Orvex.Core.IMessageBus
// already registered.", "Dependency of type: IMessageBus not registered."), so every C++ type has a
// dotted full name derived from its namespaces (Orvex::Core::IMessageBus -> "Orvex.Core.IMessageBus")
// and a short name without them ("IMessageBus").
//
//   TypeId id = TypeOf<IMessageBus>();      // a stable pointer, cheap to hash and compare
//   id->FullName(); id->ShortName();
//   TypeName<IMessageBus>()                 // the same full name as a string
//   TypeOfDynamic(object)                   // the identity of an object's run-time type
//
// Names come from the compiler's run-time type information, so a type needs no declaration of its
// own. Identities are created once and live for the process; lookups are thread-safe.
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Engine {

class TypeInfo {
 public:
  explicit TypeInfo(const std::type_info& info);
  TypeInfo(const TypeInfo&) = delete;
  TypeInfo& operator=(const TypeInfo&) = delete;

  const std::string& FullName() const noexcept { return fullName_; }
  const std::string& ShortName() const noexcept { return shortName_; }
  std::type_index Index() const noexcept { return index_; }

 private:
  std::type_index index_;
  std::string fullName_;
  std::string shortName_;
};

using TypeId = const TypeInfo*;

namespace internal {
TypeId TypeOfIndex(const std::type_info& info);
}

template <class T>
TypeId TypeOf() {
  static const TypeId id = internal::TypeOfIndex(typeid(T));
  return id;
}

template <class T>
TypeId TypeOfDynamic(const T& object) {
  return internal::TypeOfIndex(typeid(object));
}

template <class T>
const std::string& TypeName() {
  return TypeOf<T>()->FullName();
}

template <class T>
const std::string& ShortTypeName() {
  return TypeOf<T>()->ShortName();
}

// "Orvex::Core::ISubscriber<VNT::X::Y>" -> full "Orvex.Core.ISubscriber<VNT.X.Y>", short
// "ISubscriber<VNT.X.Y>". Exposed for tests.
std::string DottedName(const std::string& demangled);
std::string ShortName(const std::string& dottedFullName);

}  // namespace Engine
