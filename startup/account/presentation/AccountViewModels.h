#pragma once
// The franchise, roster-strength and stored-preference view models. Plain mutable classes handed
// around by reference; no value equality. Main thread.
#include <cstdint>
#include <string>

#include "framework/presentation/binding/IBindable.h"

namespace VNT::Account {

struct FranchiseViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  std::int64_t userId = 0;
  std::string name;
  std::int32_t tierPoints = 0;
  std::int32_t highestTierPoints = 0;
  bool isOwn = false;  // the player's franchise
};

struct UserStrengthViewModel : Orvex::Presentation::IBindable {
  float strength = 0;  // average overall rating of the roster
  float focus = 0;     // average training focus of the roster
};

struct UserPreferenceViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  std::string key;
  std::string value;
};

}  // namespace VNT::Account
