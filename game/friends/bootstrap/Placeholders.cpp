/*
 * Registers the mutual-add action as a singleton under its interface; it creates no data source
 * and attaches no handler.
 */
#include "game/friends/bootstrap/Placeholders.h"

#include "framework/core/container/DependencyContainer.h"

namespace VNT::Friends {

void VNTSocialFriendsDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<IFriendMutualAddAction, FriendMutualAddAction>(Orvex::Core::DependencyScope::Singleton);
}

}  // namespace VNT::Friends
