/*
 * Wires the player screens into the container and keeps the user line-up current while the game
 * runs. Presenters and the line-up handler are made new per resolve, while the mappers, the card
 * collection and the line-up are singletons, so a line-up rebuilt by a short-lived handler is
 * still there for later readers. After registration, control comes back in through two messages
 * about owned cards, and either one starts a detached coroutine that resolves a handler and runs
 * it. The messages serve purely as signals: their contents are not read.
 */
#include "game/players/bootstrap/VNTPlayersPresentationRegistrators.h"

#include "engine/base/Exceptions.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Log.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/players/presentation/PlayerListPresenters.h"
#include "game/players/presentation/PlayerViewModel.h"
#include "game/players/presentation/PlayerViewModelMapHandlers.h"
#include "game/players/presentation/PlayerViewModelMapper.h"
#include "game/players/presentation/UserLineup.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "game/players/presentation/filters/PlayerFilterGridViews.h"
#include "game/players/presentation/filters/PlayerFilterNameViews.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/modules/Resolve.h"

namespace VNT::Players {

using Orvex::Core::DependencyScope;

void VNTPlayersPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<UserLineupMapHandler, UserLineupMapHandler>(DependencyScope::PerResolve);
  container.Register<IPlayerListPresenter, PlayerListPresenter>(DependencyScope::PerResolve);
  container.Register<IPlayerSubstituteSelectPresenter, PlayerSubstituteSelectPresenter>(DependencyScope::PerResolve);
  container.Register<IPlayerFilterPresenter, PlayerFilterPresenter>(DependencyScope::PerResolve);
  container.Register<IPlayerFilterNamePresenter, PlayerFilterNamePresenter>(DependencyScope::PerResolve);
  container.Register<IPlayerSubstituteComparePresenter, PlayerSubstituteComparePresenter>(DependencyScope::PerResolve);
  // The long-lived stores the screens and the content group's handlers read.
  container.Register<IUserPlayerViewModelMapper, UserPlayerViewModelMapper>(DependencyScope::Singleton);
  container.Register<IPlayerViewModelMapper, PlayerViewModelMapper>(DependencyScope::Singleton);
  container.Register<IPlayerViewModelCollection, PlayerViewModelCollection>(DependencyScope::Singleton);
  container.Register<IUserLineup, UserLineup>(DependencyScope::Singleton);
}

namespace {

// Runs detached, with no caller to receive an exception, so the whole body sits in the try and a
// failure ends in the log.
Engine::Task<void> RefreshLineupUnawaited() {
  try {
    // Resolved inside the try so that a failure to build the handler is logged as well. The local
    // keeps the handler alive across the await.
    auto handler = Startup::Resolve<UserLineupMapHandler>();
    co_await handler->HandleAsync();
  } catch (...) {
    Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI,
                            "The user line-up could not be refreshed: " + Engine::DescribeException(std::current_exception()));
  }
}

}  // namespace

// The container argument goes unused: the handler is resolved when a message arrives, not while
// the listeners are being registered.
void VNTPlayerPresentationScriptableActionHandlerRegistrator::RegisterHandlers(Orvex::Core::DependencyContainer&) {
  Orvex::Actions::CreateScriptableEventListener<UserPlayerLocationChangedMessage>(
      this, [](const UserPlayerLocationChangedMessage&) { RefreshLineupUnawaited().Forget(); });
  Orvex::Actions::CreateScriptableEventListener<UserPlayerSubstitutedMessage>(
      this, [](const UserPlayerSubstitutedMessage&) { RefreshLineupUnawaited().Forget(); });
}

}  // namespace VNT::Players
