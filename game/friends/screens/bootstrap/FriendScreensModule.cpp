#include "game/friends/screens/bootstrap/FriendScreensModule.h"

namespace VNT::Friends {

// The friend screens' presenters and mappers are registered by the friends presentation registrator.
void FriendScreensModule::RegisterPresentation(Startup::GameModule::Container&) {}

}  // namespace VNT::Friends
