/*
 * Binds the players module's action, handler and view model mapper interfaces to their concrete
 * classes, so callers depend on the interface alone. Every binding uses the singleton scope, so
 * state held in one of these classes is shared by whoever resolves it.
 */
#include "game/players/bootstrap/Placeholders.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"

namespace VNT::Players {

void VNTPlayersDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<IUserPlayerSubstituteAction, UserPlayerSubstituteAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<IQuickSellPlayerAction, QuickSellPlayerAction>(Orvex::Core::DependencyScope::Singleton);
  // The preload contributions in PlayersModule name this interface, so it must be bound before
  // that preload resolves it.
  container.Register<IUserPlayerGetAllAction, UserPlayerGetAllAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<IPlayerAssignFromUserEntityReferenceAction, PlayerAssignFromUserEntityReferenceAction>(Orvex::Core::DependencyScope::Singleton);
  // PlayersModule::AddTableEntries resolves this and the assign action above.
  container.Register<IUserPlayerRemoveHandler, UserPlayerRemoveHandler>(Orvex::Core::DependencyScope::Singleton);
  container.Register<IPlayerGetAllAction, PlayerGetAllAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<IUserPlayerGetAllWithContentAction, UserPlayerGetAllWithContentAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<IUserPlayerViewModelMapper, UserPlayerViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
}

}  // namespace VNT::Players
