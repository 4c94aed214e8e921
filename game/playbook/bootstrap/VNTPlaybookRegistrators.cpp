/*
 * Wires the playbook module together: `Register` builds the data sources and registers the
 * actions, and `RegisterHandlers` attaches message publishing to four of those actions. The
 * sources are built by hand, a cached one around an API one, and all of them use the same resolved
 * client and cache. Only the outer, cached object goes into the container, so a consumer that
 * resolves a source interface goes through the cache. The actions are registered as type pairs
 * instead of finished instances. The handlers name the same interface and implementation pairs as
 * the registrations, so a change to one of those four pairs has to be made in both methods.
 */
#include "game/playbook/bootstrap/VNTPlaybookRegistrators.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/content/core/VersionDataSource.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/playbook/data/PlaybookDataSources.h"
#include "game/playbook/logic/LineupActions.h"
#include "game/playbook/logic/StartingLimitsActions.h"
#include "game/playbook/logic/TacticsActions.h"
#include "game/playbook/logic/TacticsMessages.h"

namespace VNT::Playbook {

using Orvex::Core::DependencyScope;

void VNTPlaybookDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  // Both services have to be registered before this method runs, since they are resolved at once
  // and handed to constructors below.
  auto apiClient = container.Resolve<Orvex::Core::IApiClient>();
  auto cache = container.Resolve<Orvex::Core::ICache>();
  // The cached source has to be owned by a shared_ptr: its write methods call shared_from_this(),
  // which throws std::bad_weak_ptr on an object that no shared_ptr owns. The same holds for the
  // offense, defense and active tactics sources below.
  container.RegisterSingleton<ILineupDataSource>(std::make_shared<LineupCachedDataSource>(std::make_shared<LineupDataSource>(apiClient), cache));
  // Goes into the formations API source alone, as the second constructor argument; the other API
  // sources take just the client.
  auto version = std::make_shared<Orvex::Content::VersionCachedDataSource>(std::make_shared<Orvex::Content::VersionDataSource>(apiClient), cache);
  container.RegisterSingleton<IFormationsDataSource>(
      std::make_shared<FormationsCachedDataSource>(std::make_shared<FormationsDataSource>(apiClient, version), cache));
  container.RegisterSingleton<IDefenseTacticsDataSource>(
      std::make_shared<DefenseTacticsCachedDataSource>(std::make_shared<DefenseTacticsDataSource>(apiClient), cache));
  container.RegisterSingleton<IOffenseTacticsDataSource>(
      std::make_shared<OffenseTacticsCachedDataSource>(std::make_shared<OffenseTacticsDataSource>(apiClient), cache));
  container.RegisterSingleton<IActiveTacticsDataSource>(
      std::make_shared<ActiveTacticsCachedDataSource>(std::make_shared<ActiveTacticsDataSource>(apiClient), cache));

  // From here on the container gets an interface and an implementation type, with Singleton scope,
  // so one instance of an action serves all its callers. An action that keeps state between runs
  // would therefore share it among them.
  container.Register<IActiveTacticsIdsGetAction, ActiveTacticsIdsGetAction>(DependencyScope::Singleton);
  container.Register<IActiveTacticsHasRequiredFormationAction, ActiveTacticsHasRequiredFormationAction>(DependencyScope::Singleton);
  container.Register<IDefenseTacticsUpdateActiveAction, DefenseTacticsUpdateActiveAction>(DependencyScope::Singleton);
  container.Register<IOffenseTacticsUpdateActiveAction, OffenseTacticsUpdateActiveAction>(DependencyScope::Singleton);
  container.Register<IFormationsGetAction, FormationsGetAction>(DependencyScope::Singleton);
  container.Register<IFormationGetAllOffenseAction, FormationGetAllOffenseAction>(DependencyScope::Singleton);
  container.Register<IFormationGetAllDefenseAction, FormationGetAllDefenseAction>(DependencyScope::Singleton);
  container.Register<IDefenseTacticsCreateAction, DefenseTacticsCreateAction>(DependencyScope::Singleton);
  container.Register<IDefenseTacticsUpdateAction, DefenseTacticsUpdateAction>(DependencyScope::Singleton);
  container.Register<IDefenseTacticsGetAllByFranchiseAction, DefenseTacticsGetAllByFranchiseAction>(DependencyScope::Singleton);
  container.Register<IDefenseTacticsGetAllByMatchAction, DefenseTacticsGetAllByMatchAction>(DependencyScope::Singleton);
  container.Register<IOffenseTacticsCreateAction, OffenseTacticsCreateAction>(DependencyScope::Singleton);
  container.Register<IOffenseTacticsUpdateAction, OffenseTacticsUpdateAction>(DependencyScope::Singleton);
  container.Register<IOffenseTacticsGetAllByFranchiseAction, OffenseTacticsGetAllByFranchiseAction>(DependencyScope::Singleton);
  container.Register<IOffenseTacticsGetAllByMatchAction, OffenseTacticsGetAllByMatchAction>(DependencyScope::Singleton);
  container.Register<IStartingLimitsGetByActiveFormationsAction, StartingLimitsGetByActiveFormationsAction>(DependencyScope::Singleton);
  container.Register<IStartingLimitsGetAllDefenseAction, StartingLimitsGetAllDefenseAction>(DependencyScope::Singleton);
  container.Register<IStartingLimitsGetAllOffenseAction, StartingLimitsGetAllOffenseAction>(DependencyScope::Singleton);
  container.Register<ILineupGetAction, LineupGetAction>(DependencyScope::Singleton);
  container.Register<ILineupGetAllInMatchAction, LineupGetAllInMatchAction>(DependencyScope::Singleton);
  container.Register<ILineupUpdatePositionAction, LineupUpdatePositionAction>(DependencyScope::Singleton);
}

// The container parameter has no name because nothing is resolved here: the handlers are attached
// through `this`.
void VNTPlaybookScriptableActionHandlerRegistrator::RegisterHandlers(Orvex::Core::DependencyContainer&) {
  namespace Actions = Orvex::Actions;
  // The template arguments are the action's interface, its implementation, its input and its
  // output. No filler function is given, so the output is not copied into the message here.
  // Offense activation publishes the same message type, so the type alone does not tell a
  // subscriber which side changed.
  Actions::AddHandlers<IDefenseTacticsUpdateActiveAction, DefenseTacticsUpdateActiveAction, DefenseTacticsUpdateActiveInput, ActiveTacticsPtr>(this)
      .AddPublishMessageHandler<ActiveTacticsChangedMessage>();
  Actions::AddHandlers<IOffenseTacticsUpdateActiveAction, OffenseTacticsUpdateActiveAction, OffenseTacticsUpdateActiveInput, ActiveTacticsPtr>(this)
      .AddPublishMessageHandler<ActiveTacticsChangedMessage>();
  // The filler runs on the new message and gives it the action's output. It does not test
  // `created`, so a subscriber must check `tactics` before using it. The two preset update actions
  // get no handler in this method, so a listener for the created messages does not hear of edits
  // through them.
  Actions::AddHandlers<IDefenseTacticsCreateAction, DefenseTacticsCreateAction, TacticsInput<DefenseTactics>, DefenseTacticsPtr>(this)
      .AddPublishMessageHandler<DefenseTacticsCreatedMessage>(
          [](DefenseTacticsCreatedMessage& m, const DefenseTacticsPtr& created) { m.tactics = created; });
  Actions::AddHandlers<IOffenseTacticsCreateAction, OffenseTacticsCreateAction, TacticsInput<OffenseTactics>, OffenseTacticsPtr>(this)
      .AddPublishMessageHandler<OffenseTacticsCreatedMessage>(
          [](OffenseTacticsCreatedMessage& m, const OffenseTacticsPtr& created) { m.tactics = created; });
}

}  // namespace VNT::Playbook
