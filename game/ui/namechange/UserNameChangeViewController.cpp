/*
 * Explicitly instantiates the name-change controller template for the user model.
 */
#include "game/ui/namechange/UserNameChangeViewController.h"

namespace VNT::UI {

template class BaseNameChangeViewController<Startup::UserViewModel>;

}  // namespace VNT::UI
