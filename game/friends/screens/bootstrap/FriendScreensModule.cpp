#include "game/friends/screens/bootstrap/FriendScreensModule.h"

#include "game/friends/screens/presentation/FriendScreenTemplates.h"

namespace VNT::Friends {

// The friend screens' presenters and mappers are registered by the friends presentation registrator.
void FriendScreensModule::RegisterPresentation(Startup::GameModule::Container&) {}

void FriendScreensModule::RegisterTemplates() { RegisterFriendScreenTemplates(); }

}  // namespace VNT::Friends
