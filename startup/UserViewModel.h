#pragma once
// The user view model lives in the account module; this name stays for the start-up code and the
// UI kit that read it.
#include "startup/account/presentation/UserViewModel.h"

namespace VNT::Startup {

using Account::UserViewModel;

}  // namespace VNT::Startup
