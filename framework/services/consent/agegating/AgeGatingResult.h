#pragma once
// What the platform says about the player's age, each record extending the one above it:
//   BaseAgeGatingResult        errorMessage (empty or missing when the request worked)
//   AgeGatingIsEligibleResult  isEligible: the device and system can answer age requests
//   AgeGatingResult            declaredStatus, lowerAge, upperAge, isDenied (the plugin's verdict
//                              for the minimum age asked)
// The Android plugin answers with the JSON form of AgeGatingResult (keys as the field names,
// "declaredStatus" a number); missing keys keep their zero values.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/Adapter.h"

namespace Orvex::Consent {

enum class AgeGatingDeclaredStatus : std::int32_t { Unknown = 0, Shared = 1, Declined = 2 };

struct BaseAgeGatingResult {
  std::string errorMessage;
  // Hands out the error and answers true when there is one.
  bool TryGetError(std::string& error) const {
    error = errorMessage;
    return !errorMessage.empty();
  }
};

struct AgeGatingIsEligibleResult : BaseAgeGatingResult {
  bool isEligible = false;
};

struct AgeGatingResult : AgeGatingIsEligibleResult {
  AgeGatingDeclaredStatus declaredStatus = AgeGatingDeclaredStatus::Unknown;
  std::int32_t lowerAge = 0;
  std::int32_t upperAge = 0;
  bool isDenied = false;

  // Denied, eligible and no error.
  bool shouldBeDeniedAccess() const { return isDenied && isEligible && errorMessage.empty(); }
};

// The plugin's answer; one that cannot be read gives a result whose errorMessage is
// "Unable to parse AgeGatingResult. ex=" followed by the reason (other fields zero). Never throws.
AgeGatingResult ParseAgeGatingResult(std::string_view json);

}  // namespace Orvex::Consent

template <>
struct Engine::Json::Adapter<Orvex::Consent::AgeGatingResult> {
  static void Read(ObjectReader& object, Orvex::Consent::AgeGatingResult& out) {
    object.Read("errorMessage", out.errorMessage);
    object.Read("isEligible", out.isEligible);
    object.Read("declaredStatus", out.declaredStatus);
    object.Read("lowerAge", out.lowerAge);
    object.Read("upperAge", out.upperAge);
    object.Read("isDenied", out.isDenied);
  }
};
