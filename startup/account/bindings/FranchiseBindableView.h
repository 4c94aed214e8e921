#pragma once
// The view through which a screen shows one franchise: binding it passes the franchise to each
// binding component listed under it, in list order.
#include "startup/account/presentation/AccountViewModels.h"
#include "framework/presentation/binding/BaseBindableView.h"

namespace VNT::Account {

class FranchiseBindableView : public Orvex::Presentation::BaseBindableView<FranchiseViewModel> {};

}  // namespace VNT::Account
