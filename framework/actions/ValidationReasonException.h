#pragma once
// A validator's refusal with a reason whose message is a key of the "Validation" string table:
// "<enumeration name>_<member name>", built from an enumeration value.
#include <string>
#include <type_traits>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/EnumNames.h"

namespace Orvex::Actions {

class ValidationReasonException : public Engine::Exception {
 public:
  // The key of `reason`: the enumeration's own simple name (not an enclosing type's), "_", the
  // member's name.
  template <class T>
    requires std::is_enum_v<T>
  explicit ValidationReasonException(T reason)
      : Engine::Exception(std::string(Core::EnumTypeShortName<T>()) + "_" + std::string(Core::EnumName(reason))) {}

  // `key` is the "Validation" table's key itself.
  explicit ValidationReasonException(std::string key) : Engine::Exception(std::move(key)) {}
};

}  // namespace Orvex::Actions
