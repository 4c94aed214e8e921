/*
 * Fills the container with the friend screens' presenters and mappers and the friend look-up, and
 * keeps that look-up current while the application runs. Registration only binds interfaces to
 * implementations; the listeners added by the second registrator change the look-up as messages
 * come in. The look-up's binding must therefore exist before a message with a friend's user
 * arrives.
 */
#include "game/friends/screens/bootstrap/FriendsPresentationRegistrators.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/friends/logic/FriendLookUp.h"
#include "game/friends/logic/FriendMessages.h"
#include "game/friends/presentation/FriendRequestButton.h"
#include "game/friends/presentation/FriendViewModels.h"
#include "game/friends/screens/presentation/FriendList.h"
#include "game/friends/screens/presentation/FriendRequestList.h"
#include "game/friends/screens/presentation/FriendSuggestedList.h"
#include "game/friends/screens/presentation/FriendTab.h"
#include "game/friends/screens/presentation/FriendDuel.h"
#include "game/friends/screens/presentation/FriendDuelMatchList.h"
#include "game/friends/screens/presentation/FriendDuelTile.h"
#include "game/friends/screens/presentation/FriendListTile.h"
#include "game/friends/screens/presentation/IncentivizedFriendInvite.h"

namespace VNT::Friends {

using Orvex::Core::DependencyScope;

// Presenters are bound per resolve, so two screens asking for the same interface do not share a
// view or running tasks. The mappers are singletons that serve whoever resolves them, so a mapper
// must not keep state for one screen.
void VNTSocialPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<IFriendListPresenter, FriendListPresenter>(DependencyScope::PerResolve);
  container.Register<IFriendRequestListPresenter, FriendRequestListPresenter>(DependencyScope::PerResolve);
  container.Register<IFriendListTilePresenter, FriendListTilePresenter>(DependencyScope::PerResolve);
  container.Register<IFriendTabPresenter, FriendTabPresenter>(DependencyScope::PerResolve);
  container.Register<IFriendRequestButtonPresenter, FriendRequestButtonPresenter>(DependencyScope::PerResolve);
  container.Register<IFriendSuggestedListPresenter, FriendSuggestedListPresenter>(DependencyScope::PerResolve);
  container.Register<IIncentivizedFriendInvitePresenter, IncentivizedFriendInvitePresenter>(DependencyScope::PerResolve);
  container.Register<IFriendInvitedRewardPresenter, FriendInvitedRewardPresenter>(DependencyScope::PerResolve);
  // Must stay a singleton: both listeners below resolve it afresh for each message, and with a
  // per-resolve binding Add and Remove would change an instance that is then dropped.
  container.Register<IFriendLookUp, FriendLookUp>(DependencyScope::Singleton);
  container.Register<IFriendViewModelMapper, FriendViewModelMapper>(DependencyScope::Singleton);
  container.Register<IFriendRequestViewModelMapper, FriendRequestViewModelMapper>(DependencyScope::Singleton);
  container.Register<IFriendSuggestionViewModelMapper, FriendSuggestionViewModelMapper>(DependencyScope::Singleton);
  container.Register<IIncentivizedFriendInviteMapper, IncentivizedFriendInviteMapper>(DependencyScope::Singleton);
  container.Register<IFriendDuelPresenter, FriendDuelPresenter>(DependencyScope::PerResolve);
  container.Register<IFriendDuelTilePresenter, FriendDuelTilePresenter>(DependencyScope::PerResolve);
  container.Register<IFriendDuelMatchListPresenter, FriendDuelMatchListPresenter>(DependencyScope::PerResolve);
  container.Register<IFriendDuelViewModelMapper, FriendDuelViewModelMapper>(DependencyScope::Singleton);
}

// The container parameter is unused; the lambdas reach the container through Instance() when they
// run and so capture nothing.
void VNTSocialPresentationScriptableActionHandlerRegistrator::RegisterHandlers(Orvex::Core::DependencyContainer&) {
  Orvex::Actions::CreateScriptableEventListener<FriendCreatedMessage>(this, [](const FriendCreatedMessage& message) {
    if (!message.friend_ || !message.friend_->user) return;
    Orvex::Core::DependencyContainer::Instance().Resolve<IFriendLookUp>()->Add(message.friend_->user->id);
  });
  Orvex::Actions::CreateScriptableEventListener<FriendDeletedMessage>(this, [](const FriendDeletedMessage& message) {
    // Without a user there is no id to take out, and the id access below would go through a null
    // pointer.
    if (!message.friend_ || !message.friend_->user) return;
    Orvex::Core::DependencyContainer::Instance().Resolve<IFriendLookUp>()->Remove(message.friend_->user->id);
  });
}

}  // namespace VNT::Friends
