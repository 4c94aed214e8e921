#pragma once
// The view through which a screen shows one user: binding it passes the user to each binding
// component listed under it, in list order. The pair form (first user, other user) serves the
// bindings that compare two users, such as the progress bar coloured by both.
#include "startup/account/presentation/UserViewModel.h"
#include "framework/presentation/binding/BaseBindableView.h"

namespace VNT::Account {

class UserBindableView : public Orvex::Presentation::BaseBindableView<UserViewModel> {};

}  // namespace VNT::Account
