/*
 * Binds the tactics presenters and view model mappers, and keeps the user's line-up view data in
 * step with position changes. A LineupPositionChangedMessage reaches the listener, which starts
 * RebuildUserLineup and returns without waiting; the coroutine then resolves the map handler and
 * awaits it. The bindings and the listener sit in two registrators that share no state.
 */
#include "game/playbook/bootstrap/VNTPlaybookPresentationRegistrators.h"

#include "engine/base/Exceptions.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Log.h"
#include "game/playbook/logic/LineupMessages.h"
#include "game/playbook/presentation/TacticsViewModelMappers.h"
#include "game/playbook/presentation/buttons/TacticsButtons.h"
#include "game/playbook/presentation/editor/TacticsEditors.h"
#include "game/playbook/presentation/preset/TacticsPresetSelect.h"
#include "game/playbook/presentation/formations/FormationDefinition.h"
#include "game/playbook/presentation/select/TacticsFormationSelectPresenter.h"
#include "game/players/presentation/PlayerViewModelMapHandlers.h"
#include "startup/modules/Resolve.h"

namespace VNT::Playbook {

using Orvex::Core::DependencyScope;

void VNTPlaybookPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<ITacticsFormationSelectPresenter, TacticsFormationSelectPresenter>(DependencyScope::PerResolve);
  container.Register<IOffenseTacticsViewModelMapper, OffenseTacticsViewModelMapper>(DependencyScope::PerResolve);
  container.Register<IDefenseTacticsViewModelMapper, DefenseTacticsViewModelMapper>(DependencyScope::PerResolve);
  // The formation mapper is the one singleton in this list; the two tactics mappers above are made
  // per resolve. State added to it would be shared by all its users.
  container.Register<IFormationViewModelMapper, FormationViewModelMapper>(DependencyScope::Singleton);
  // One presenter per screen, button and tile.
  container.Register<IOffenseTacticsPresenter, OffenseTacticsPresenter>(DependencyScope::PerResolve);
  container.Register<IDefenseTacticsPresenter, DefenseTacticsPresenter>(DependencyScope::PerResolve);
  container.Register<IOffenseTacticsPresetSelectPresenter, OffenseTacticsPresetSelectPresenter>(DependencyScope::PerResolve);
  container.Register<IDefenseTacticsPresetSelectPresenter, DefenseTacticsPresetSelectPresenter>(DependencyScope::PerResolve);
  container.Register<IOffenseTacticsButtonPresenter, OffenseTacticsButtonPresenter>(DependencyScope::PerResolve);
  container.Register<IDefenseTacticsButtonPresenter, DefenseTacticsButtonPresenter>(DependencyScope::PerResolve);
  container.Register<IOffenseTacticsTilePresenter, OffenseTacticsTilePresenter>(DependencyScope::PerResolve);
  container.Register<IDefenseTacticsTilePresenter, DefenseTacticsTilePresenter>(DependencyScope::PerResolve);
}

namespace {

// Nobody awaits this task, so it has to deal with its own failures: the resolve sits inside the
// try as well, and a missing binding is logged just like a failed rebuild. The local handler lives
// in the coroutine frame and so outlasts the suspension.
Engine::Task<void> RebuildUserLineup() {
  try {
    auto handler = Startup::Resolve<Players::UserLineupMapHandler>();
    co_await handler->HandleAsync();
  } catch (...) {
    Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI,
                            "The user line-up could not be rebuilt after a position change: " +
                                Engine::DescribeException(std::current_exception()));
  }
}

}  // namespace

// The container parameter goes unnamed because nothing is resolved at registration; the map
// handler is looked up afresh for each message. The message's content is ignored too, so two
// position changes start two full rebuilds.
void VNTPlaybookPresentationScriptableActionHandlerRegistrator::RegisterHandlers(Orvex::Core::DependencyContainer&) {
  Orvex::Actions::CreateScriptableEventListener<LineupPositionChangedMessage>(
      this, [](const LineupPositionChangedMessage&) { RebuildUserLineup().Forget(); });
}

}  // namespace VNT::Playbook
