/*
 * Plugs the friends actions into the game-level start-up. RegisterDependencies puts three
 * singleton actions and one callback at named places among the registrations, and
 * RegisterPreloadGroups ties a handler to one of those actions, the friends preload. The callback
 * builds the provider collection out of the league action registered above it.
 */
#include "game/friends/bootstrap/FriendsModule.h"

#include "startup/modules/GameRegistrations.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "game/friends/logic/DuelMatchGetRecentWithParticipantsAction.h"
#include "game/friends/logic/FriendActions.h"
#include "game/friends/logic/FriendLookupMapHandler.h"
#include "game/friends/logic/FriendSuggestions.h"

namespace VNT::Friends {

using Orvex::Core::DependencyScope;

void FriendsModule::RegisterDependencies(Startup::GameRegistrations& registrations) {
  using Startup::GameRegistration;
  registrations.Add<IDuelMatchGetRecentWithParticipantsAction, DuelMatchGetRecentWithParticipantsAction>(
      GameRegistration::DuelMatchGetRecentWithParticipants, DependencyScope::Singleton);
  registrations.Add<ILeaderboardGetAllSuggestedAction, LeaderboardGetAllSuggestedAction>(
      GameRegistration::LeaderboardGetAllSuggested, DependencyScope::Singleton);
  registrations.Add<ISocialFriendsPreloadAction, SocialFriendsPreloadAction>(GameRegistration::SocialFriendsPreload,
                                                                            DependencyScope::Singleton);
  // The one provider: the league suggestions, resolved at this place.
  registrations.Add(GameRegistration::FriendSuggestionProviders, [](Orvex::Core::DependencyContainer& container) {
    auto suggestions = std::make_shared<FriendSuggestionProviderCollection>();
    // Resolve needs the league action to be in the container already, so its registration has to
    // take effect before this callback runs.
    suggestions->Add(container.Resolve<ILeaderboardGetAllSuggestedAction>());
    // Registered only once it is filled, so whoever resolves the collection finds the provider in
    // it.
    container.RegisterSingleton<IFriendSuggestionProviderCollection>(suggestions);
  });
}

void FriendsModule::RegisterPreloadGroups(HandlerRegistrator* self) {
  // Interface and class repeat the pair registered for SocialFriendsPreload; change them together.
  Orvex::Actions::AddHandlers<ISocialFriendsPreloadAction, SocialFriendsPreloadAction, std::int64_t>(self, true)
      .AddHandler<FriendLookupMapHandler>();
}

}  // namespace VNT::Friends
