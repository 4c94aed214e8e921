/*
 * Holds the one explicit instantiation that the header's extern template declaration relies on.
 */
#include "game/profile/screens/namechange/UserNameChangeViewController.h"

namespace VNT::Profile {

template class BaseNameChangeViewController<Startup::UserViewModel>;

}  // namespace VNT::Profile
