/*
 * Fills the container with the quick game's action, its message handler and its presenters. The
 * handler is attached to the same interface and class pair that the first registrator registers,
 * so a change of either type has to be made in both places.
 */
#include "game/modes/quickgame/bootstrap/QuickGameRegistrators.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/modes/logic/ModesMessages.h"
#include "game/modes/quickgame/QuickGamePickOpponent.h"
#include "game/modes/quickgame/QuickGamePresenter.h"
#include "game/modes/quickgame/QuickGameScreen.h"
#include "game/modes/quickgame/QuickGameSmallScreens.h"
#include "game/modes/quickgame/QuickGameTiles.h"

namespace VNT::Modes {

using Orvex::Core::DependencyScope;

void VNTModesQuickGameDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  // One shared instance, so everyone who resolves the interface gets the action the handler was
  // registered for.
  container.Register<IQuickGameFixtureChoosePendingAction, QuickGameFixtureChoosePendingAction>(DependencyScope::Singleton);
}

void VNTModesQuickGameScriptableActionHandlerRegistrator::RegisterHandlers(Orvex::Core::DependencyContainer&) {
  // The last two type arguments are the action's input and result. The lambda fills the message
  // from the result, so subscribers receive the fixture the action returned and not merely the id
  // that was asked for.
  Orvex::Actions::AddHandlers<IQuickGameFixtureChoosePendingAction, QuickGameFixtureChoosePendingAction, FixtureChoosePendingInput, FixturePtr>(this)
      .AddPublishMessageHandler<FixtureUpdatedMessage>([](FixtureUpdatedMessage& message, const FixturePtr& fixture) { message.fixture = fixture; });
}

void VNTModesQuickGamePresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  // A presenter holds its view and, in some cases, listener tokens. A shared instance would let a
  // second screen's Bind disturb the first, so these must not become singletons.
  container.Register<IQuickGamePresenter, QuickGamePresenter>(DependencyScope::PerResolve);
  container.Register<IQuickGameExplanationPresenter, QuickGameExplanationPresenter>(DependencyScope::PerResolve);
  container.Register<IQuickGameNextOpponentTilePresenter, QuickGameNextOpponentTilePresenter>(DependencyScope::PerResolve);
  container.Register<IQuickGameListPresenter, QuickGameListPresenter>(DependencyScope::PerResolve);
  container.Register<IQuickGameRewardTilePresenter, QuickGameRewardTilePresenter>(DependencyScope::PerResolve);
  container.Register<IQuickGameRewardTrackPresenter, QuickGameRewardTrackPresenter>(DependencyScope::PerResolve);
  container.Register<IQuickGamePickOpponentPresenter, QuickGamePickOpponentPresenter>(DependencyScope::PerResolve);
  container.Register<IQuickGameSeasonRewardClaimPresenter, QuickGameSeasonRewardClaimPresenter>(DependencyScope::PerResolve);
  RegisterQuickGameViewTypes();
}

}  // namespace VNT::Modes
