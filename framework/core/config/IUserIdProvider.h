#pragma once
// The signed-in user's id, for modules that must not depend on the session module.
#include <cstdint>

namespace Orvex::Core {

class IUserIdProvider {
 public:
  virtual ~IUserIdProvider() = default;
  virtual std::int64_t Provide() = 0;
};

}  // namespace Orvex::Core
