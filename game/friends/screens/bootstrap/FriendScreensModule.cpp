#include "game/friends/screens/bootstrap/FriendScreensModule.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/friends/bootstrap/Placeholders.h"

namespace VNT::Friends {

void FriendScreensModule::RegisterPresentation(Startup::GameModule::Container& container) {
  container.Register<IFriendDuelViewModelMapper, FriendDuelViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
}

}  // namespace VNT::Friends
