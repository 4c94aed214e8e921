#pragma once
// The server's description of a suspended account, decoded from its error body by member name.
#include <cstdint>
#include <string>
#include <vector>

namespace Orvex::Core {

struct Claim {
  std::int64_t id = 0;
  std::int64_t userId = 0;
  std::string type;
  std::string value;
  std::int64_t createdTimestamp = 0;

  bool operator==(const Claim&) const = default;
  std::string ToString() const;
};

struct TokenSuspension {
  std::string code;
  std::int64_t startTimestamp = 0;
  std::int64_t endTimestamp = 0;  // 0: without end
  std::string suspensionTypeKey;
  std::vector<Claim> claims;

  bool operator==(const TokenSuspension&) const = default;
  std::string ToString() const;
  // The value of the first claim of type "user" as a decimal 64-bit integer; 0 when there is no
  // such claim or its value is no such number.
  std::int64_t GetUserId() const;
};

}  // namespace Orvex::Core
