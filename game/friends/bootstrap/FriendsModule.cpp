#include "game/friends/bootstrap/FriendsModule.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "game/friends/bootstrap/Placeholders.h"
#include "game/friends/logic/FriendActions.h"

namespace VNT::Friends {

using Orvex::Core::DependencyScope;

void FriendsModule::RegisterDependencies(Container& container) {
  container.Register<ISocialFriendsPreloadAction, SocialFriendsPreloadAction>(DependencyScope::Singleton);
}

void FriendsModule::RegisterPresentation(Container& container) {
  container.Register<IFriendDuelViewModelMapper, FriendDuelViewModelMapper>(DependencyScope::Singleton);
}

void FriendsModule::RegisterPreloadGroups(HandlerRegistrator* self) {
  Orvex::Actions::AddHandlers<ISocialFriendsPreloadAction, SocialFriendsPreloadAction, std::int64_t>(self, true)
      .AddHandler<FriendLookupMapHandler>();
}

}  // namespace VNT::Friends
