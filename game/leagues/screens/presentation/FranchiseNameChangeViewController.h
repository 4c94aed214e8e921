#pragma once
// The franchise's rename screen: the kit's name-change view and controller over
// FranchiseNameChangePresenter (resolved as INameChangePresenter<FranchiseViewModel>), spending the
// currency set on its view.
#include "game/profile/screens/namechange/BaseNameChangeView.h"
#include "game/profile/screens/namechange/BaseNameChangeViewController.h"
#include "startup/account/presentation/AccountViewModels.h"

namespace VNT::Profile {
extern template class BaseNameChangeViewController<Account::FranchiseViewModel>;
}  // namespace VNT::Profile

namespace VNT::Leagues {

class FranchiseNameChangeView final : public Profile::BaseNameChangeView {};
class FranchiseNameChangeViewController final : public Profile::BaseNameChangeViewController<Account::FranchiseViewModel> {};

}  // namespace VNT::Leagues
