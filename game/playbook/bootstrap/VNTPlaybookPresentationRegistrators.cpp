#include "game/playbook/bootstrap/VNTPlaybookPresentationRegistrators.h"

#include "engine/base/Exceptions.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Log.h"
#include "game/playbook/logic/LineupMessages.h"
#include "game/playbook/presentation/TacticsViewModelMappers.h"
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
  container.Register<IFormationViewModelMapper, FormationViewModelMapper>(DependencyScope::Singleton);
}

namespace {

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

void VNTPlaybookPresentationScriptableActionHandlerRegistrator::RegisterHandlers(Orvex::Core::DependencyContainer&) {
  Orvex::Actions::CreateScriptableEventListener<LineupPositionChangedMessage>(
      this, [](const LineupPositionChangedMessage&) { RebuildUserLineup().Forget(); });
}

}  // namespace VNT::Playbook
