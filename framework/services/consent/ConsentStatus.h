#pragma once
#include <cstdint>

namespace Orvex::Consent {

// The consent SDK's status. Everything but NotRequired counts as "consent required".
enum class ConsentStatus : std::int32_t { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

}  // namespace Orvex::Consent
