#pragma once
// When the signed-in user was created (Unix seconds).
#include <cstdint>

namespace Orvex::Core {

class IUserCreatedTimestampProvider {
 public:
  virtual ~IUserCreatedTimestampProvider() = default;
  virtual std::int64_t Provide() = 0;
};

}  // namespace Orvex::Core
