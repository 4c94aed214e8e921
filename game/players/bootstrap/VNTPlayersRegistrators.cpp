/*
 * Builds the players module's data sources and actions, and connects four of the actions to the
 * messages that announce their results. The sources are constructed at once as decorator chains, a
 * cached source around an API source, all sharing one API client and one cache; the actions are
 * registered by type as singletons. The second registrator then maps an action's output into a
 * message, which is how other parts, such as the line-up refresh, hear of a change without calling
 * the action themselves.
 */
#include "game/players/bootstrap/VNTPlayersRegistrators.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/content/core/VersionDataSource.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/players/data/PlayerDataSources.h"
#include "game/players/logic/PlayerReadActions.h"
#include "game/players/logic/UserPlayerMoveActions.h"
#include "game/players/logic/UserPlayerOwnershipActions.h"

namespace VNT::Players {

using Orvex::Core::DependencyScope;

// The sources are put in before the actions, as ready instances rather than types, because their
// nesting is decided here by hand.
void VNTPlayersDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  // Resolved immediately, not on first use, so the API client and the cache must already be
  // registered when this runs.
  auto apiClient = container.Resolve<Orvex::Core::IApiClient>();
  auto cache = container.Resolve<Orvex::Core::ICache>();
  // The version source is itself cached, in the same cache as the cards, and is handed to the
  // content-card API source.
  auto version = std::make_shared<Orvex::Content::VersionCachedDataSource>(
      std::make_shared<Orvex::Content::VersionDataSource>(apiClient), cache);
  container.RegisterSingleton<IPlayerDataSource>(
      std::make_shared<PlayerCachedDataSource>(std::make_shared<PlayerDataSource>(apiClient, version), cache));
  // Owned cards take no version source. The cached source must be owned by a shared_ptr, as
  // make_shared gives here, because its writes call shared_from_this.
  container.RegisterSingleton<IUserPlayerDataSource>(
      std::make_shared<UserPlayerCachedDataSource>(std::make_shared<UserPlayerDataSource>(apiClient), cache));

  container.Register<IAssignPlayerAction, AssignPlayerAction>(DependencyScope::Singleton);
  container.Register<IUserPlayerGetAllAction, UserPlayerGetAllAction>(DependencyScope::Singleton);
  container.Register<IUserPlayerGetAllByLocationAction, UserPlayerGetAllByLocationAction>(DependencyScope::Singleton);
  container.Register<IUserPlayerGetAllByFranchiseAction, UserPlayerGetAllByFranchiseAction>(DependencyScope::Singleton);
  container.Register<IUserPlayerWithContentGetAllByFranchiseAction, UserPlayerWithContentGetAllByFranchiseAction>(
      DependencyScope::Singleton);
  container.Register<IUserPlayerGetAllWithContentAction, UserPlayerGetAllWithContentAction>(DependencyScope::Singleton);
  container.Register<IUserPlayerGetAllInMatchAction, UserPlayerGetAllInMatchAction>(DependencyScope::Singleton);
  container.Register<IUserPlayerSetLocationAction, UserPlayerSetLocationAction>(DependencyScope::Singleton);
  container.Register<IUserPlayerSubstituteAction, UserPlayerSubstituteAction>(DependencyScope::Singleton);
  container.Register<IPlayerGetAllAction, PlayerGetAllAction>(DependencyScope::Singleton);
  container.Register<IPlayerGetAction, PlayerGetAction>(DependencyScope::Singleton);
  container.Register<IRemovePlayerAction, RemovePlayerAction>(DependencyScope::Singleton);
  container.Register<IQuickSellPlayerAction, QuickSellPlayerAction>(DependencyScope::Singleton);
  container.Register<IPlayerAssignFromUserEntityReferenceAction, PlayerAssignFromUserEntityReferenceAction>(DependencyScope::Singleton);
  container.Register<IUserPlayerRemoveHandler, UserPlayerRemoveHandler>(DependencyScope::Singleton);
}

void VNTPlayersScriptableActionHandlerRegistrator::RegisterHandlers(Orvex::Core::DependencyContainer&) {
  namespace Actions = Orvex::Actions;
  // The type arguments are the action's interface, its class, its input and its output; the lambda
  // must accept that same output type. The first two entries of the substitution's output are
  // cards A and B, in the order of the request.
  Actions::AddHandlers<IUserPlayerSubstituteAction, UserPlayerSubstituteAction, UserPlayerSubstituteInput, UserPlayerSubstituteOutput>(this)
      .AddPublishMessageHandler<UserPlayerSubstitutedMessage>([](UserPlayerSubstitutedMessage& m, const UserPlayerSubstituteOutput& out) {
        m.userPlayerA = std::get<0>(out);
        m.userPlayerB = std::get<1>(out);
      });
  // The output is a pointer-like list that can be absent, hence the dereference in the lambda.
  Actions::AddHandlers<IUserPlayerSetLocationAction, UserPlayerSetLocationAction, UserPlayerSetLocationInput, UserPlayerSetLocationOutput>(this)
      .AddPublishMessageHandler<UserPlayerLocationChangedMessage>(
          // The publish step skips a missing answer; the guard keeps the message safe if it ever does not.
          [](UserPlayerLocationChangedMessage& m, const UserPlayerSetLocationOutput& out) {
            if (out) m.players = *out;
          });
  Actions::AddHandlers<IAssignPlayerAction, AssignPlayerAction, AssignPlayerInput, UserPlayerPtr>(this)
      .AddPublishMessageHandler<UserPlayerCreatedMessage>([](UserPlayerCreatedMessage& m, const UserPlayerPtr& card) { m.userPlayer = card; });
  // The result holds more than a card, so the lambda picks out the sold card for the message.
  Actions::AddHandlers<IQuickSellPlayerAction, QuickSellPlayerAction, QuickSellPlayerInput, QuickSellPlayerResult>(this)
      .AddPublishMessageHandler<UserPlayerRemovedMessage>(
          [](UserPlayerRemovedMessage& m, const QuickSellPlayerResult& out) { m.userPlayer = out.userPlayer; });
}

}  // namespace VNT::Players
