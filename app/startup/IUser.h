#pragma once
// The session variable of the signed-in user (`current`, or none before sign-in). Writing a user
// raises `onUpdated`; Reset() empties it silently. Registered as a container singleton and read
// by every screen that shows the player. Main thread.
#include <memory>

#include "app/startup/UserViewModel.h"
#include "framework/presentation/presenters/ISessionVariable.h"

namespace VNT::Startup {

class IUser : public Orvex::Presentation::ISessionVariable<std::shared_ptr<UserViewModel>> {};

}  // namespace VNT::Startup
