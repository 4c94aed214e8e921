/*
 * Holds the explicit instantiation that the header's extern template declaration relies on.
 */
#include "game/leagues/screens/presentation/FranchiseNameChangeViewController.h"

namespace VNT::Profile {
template class BaseNameChangeViewController<Account::FranchiseViewModel>;
}  // namespace VNT::Profile
