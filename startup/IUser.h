#pragma once
// The signed-in user's session variable lives in the account module; this name stays for the
// start-up code and the UI kit that read it.
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Startup {

using Account::IUser;
using Account::UserViewModel;

}  // namespace VNT::Startup
