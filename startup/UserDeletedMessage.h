#pragma once
// The account's deletion message lives in the account module; this name stays for the start-up
// listeners that hear it.
#include "startup/account/logic/AccountMessages.h"

namespace VNT::Startup {

using Account::UserDeletedMessage;

}  // namespace VNT::Startup
