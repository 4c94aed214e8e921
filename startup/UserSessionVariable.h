#pragma once
// The IUser the container hands out lives in the account module; this name stays for the start-up
// code and the UI kit that read it.
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Startup {

using Account::UserSessionVariable;
using Account::UserViewModel;

}  // namespace VNT::Startup
