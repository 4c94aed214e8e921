#pragma once
// The coach's rename screen (BaseNameChangeViewController.h), spending the currency set on its view.
#include "startup/UserViewModel.h"
#include "game/profile/screens/namechange/BaseNameChangeViewController.h"

namespace VNT::Profile {

extern template class BaseNameChangeViewController<Startup::UserViewModel>;

class UserNameChangeViewController : public BaseNameChangeViewController<Startup::UserViewModel> {};

}  // namespace VNT::Profile
