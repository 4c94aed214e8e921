#pragma once
// The view model of one user: what screens show of the signed-in player or another one. Held by
// reference (the session variable hands out the object it holds). Main thread.
#include <cstdint>

#include "framework/presentation/binding/IBindable.h"

namespace VNT::Startup {

struct UserViewModel : Orvex::Presentation::IBindable {
  int64_t id = 0;
};

}  // namespace VNT::Startup
