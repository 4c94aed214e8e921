#include "game/friends/bootstrap/FriendsModule.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "game/friends/bootstrap/Placeholders.h"
#include "game/friends/logic/FriendActions.h"

namespace VNT::Friends {

using Orvex::Core::DependencyScope;

void FriendsModule::RegisterDependencies(Container& container) {
  container.Register<IDuelMatchGetRecentWithParticipantsAction, DuelMatchGetRecentWithParticipantsAction>(DependencyScope::Singleton);
  container.Register<ILeaderboardGetAllSuggestedAction, LeaderboardGetAllSuggestedAction>(DependencyScope::Singleton);
  container.Register<ISocialFriendsPreloadAction, SocialFriendsPreloadAction>(DependencyScope::Singleton);
  // The one provider: the leaderboard suggestions resolved now.
  auto suggestions = std::make_shared<FriendSuggestionProviderCollection>();
  suggestions->Add(container.Resolve<ILeaderboardGetAllSuggestedAction>());
  container.RegisterSingleton<IFriendSuggestionProviderCollection>(suggestions);
}

void FriendsModule::RegisterPresentation(Container& container) {
  container.Register<IFriendDuelViewModelMapper, FriendDuelViewModelMapper>(DependencyScope::Singleton);
}

void FriendsModule::RegisterPreloadGroups(HandlerRegistrator* self) {
  Orvex::Actions::AddHandlers<ISocialFriendsPreloadAction, SocialFriendsPreloadAction, std::int64_t>(self, true)
      .AddHandler<FriendLookupMapHandler>();
}

}  // namespace VNT::Friends
