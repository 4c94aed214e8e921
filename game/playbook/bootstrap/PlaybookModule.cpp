/*
 * Connects the playbook to the start-up through a set of separate hooks, each filling the registry
 * it is handed or a static one. The same action interfaces run through several hooks: a read bound
 * as a dependency can be listed as a preload, and an action can get handlers that run as a
 * follow-up to it. The two user strength handlers serve both as preload handlers and as action
 * handlers, so a change to either affects loading as well as play.
 */
#include "game/playbook/bootstrap/PlaybookModule.h"

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "game/playbook/presentation/editor/TacticsEditorTemplates.h"
#include "game/playbook/presentation/lineup/LineupPositionOrderTemplate.h"
#include "game/playbook/presentation/lineup/LineupTemplate.h"
#include "game/playbook/presentation/preset/TacticsPresetSelectTemplates.h"
#include "startup/modules/GameRegistrations.h"
#include "framework/core/container/DependencyContainer.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "game/playbook/bootstrap/VNTPlaybookRegistrators.h"
#include "game/playbook/presentation/formations/FormationDefinition.h"
#include "game/playbook/logic/PlaybookActions.h"
#include "game/playbook/logic/RosterWithLineupActions.h"
#include "game/playbook/logic/LineupActions.h"
#include "game/playbook/logic/TacticsActions.h"
#include "game/playbook/logic/UserStrengthHandlers.h"
#include "game/playbook/presentation/lineup/LineupPosition.h"
#include "game/playbook/presentation/lineup/LineupPositionOrder.h"
#include "game/playbook/presentation/lineup/LineupPresenter.h"
#include "game/playbook/presentation/tile/LineupTile.h"
#include "engine/core/Component.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "game/players/bootstrap/VNTPlayersRegistrators.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/logic/PlayerReadActions.h"
#include "game/players/logic/PlayerStatisticsGetAction.h"
#include "game/players/logic/UserPlayerMoveActions.h"
#include "game/players/logic/UserPlayerOwnershipActions.h"
#include "game/players/presentation/PlayerListPresenters.h"
#include "game/players/presentation/PlayerStatisticsViewModelMapper.h"
#include "game/players/presentation/PlayerViewModelMapHandlers.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/presentation/newplayers/NewPlayerTracking.h"
#include "game/training/logic/PlayerTrainingActions.h"
#include "startup/modules/PreloadContributions.h"

namespace VNT::Playbook {

using Startup::FranchisePreloadMember;
using Startup::FranchiseGroupMember;

// Only these two reads carry a GameRegistration key. The other playbook actions are bound straight
// into a container by VNTPlaybookDependencyRegistrator, so a new action belongs in one place or
// the other, not both.
void PlaybookModule::RegisterDependencies(Startup::GameRegistrations& registrations) {
  registrations.Add<IRosterWithLineupGetAction, RosterWithLineupGetAction>(Startup::GameRegistration::RosterWithLineupGet, Orvex::Core::DependencyScope::Singleton);
  registrations.Add<IActiveTacticsGetAction, ActiveTacticsGetAction>(Startup::GameRegistration::ActiveTacticsGet, Orvex::Core::DependencyScope::Singleton);
}

void PlaybookModule::ContributePreloads(Startup::PreloadContributions& preloads) {
  // Listed by interface, so the preload depends on the binding made elsewhere and not on
  // FormationsGetAction itself.
  preloads.contentMembers.Add(Startup::ContentPreloadMember::FormationsGet, Startup::Member<IFormationsGetAction>());
  // These go in as handlers, named by their concrete class, whereas the content and franchise
  // entries are members named by interface.
  preloads.userHandlers.Add(Startup::UserPreloadHandler::UserStrength, Startup::Handler<UserStrengthUpdateStrengthActionHandler>())
      .Add(Startup::UserPreloadHandler::UserFocus, Startup::Handler<UserStrengthUpdateFocusActionHandler>());
  // Each franchise entry pairs its own key with its own action and adds the FranchiseGroupMember
  // argument that the content entry above goes without. A new franchise read needs its key, its
  // interface and that argument together.
  preloads.franchiseMembers.Add(FranchisePreloadMember::LineupGet, Startup::Member<ILineupGetAction, FranchiseGroupMember>())
      .Add(FranchisePreloadMember::ActiveTacticsIdsGet, Startup::Member<IActiveTacticsIdsGetAction, FranchiseGroupMember>())
      .Add(FranchisePreloadMember::DefenseTacticsGetAll, Startup::Member<IDefenseTacticsGetAllByFranchiseAction, FranchiseGroupMember>())
      .Add(FranchisePreloadMember::OffenseTacticsGetAll, Startup::Member<IOffenseTacticsGetAllByFranchiseAction, FranchiseGroupMember>());
}

void PlaybookModule::RegisterActionHandlers(HandlerRegistrator* self) {
  namespace Actions = Orvex::Actions;
  // The four template arguments are interface, implementation, input and output of one action, and
  // they have to agree with each other. Both handlers are chained onto that one action, strength
  // added before focus. The substitution belongs to the players module, which is why Needs names
  // "Players".
  Actions::AddHandlers<Players::IUserPlayerSubstituteAction, Players::UserPlayerSubstituteAction, Players::UserPlayerSubstituteInput,
                       Players::UserPlayerSubstituteOutput>(self)
      .AddHandler<UserStrengthUpdateStrengthActionHandler>()
      .AddHandler<UserStrengthUpdateFocusActionHandler>();
  // Same pair of handlers in the same order as for the substitution, but this action's output is
  // the LineupPtr itself and not an output struct.
  Actions::AddHandlers<ILineupUpdatePositionAction, LineupUpdatePositionAction, LineupUpdatePositionInput, LineupPtr>(self)
      .AddHandler<UserStrengthUpdateStrengthActionHandler>()
      .AddHandler<UserStrengthUpdateFocusActionHandler>();
  // Only focus is attached here, so a claimed training session does not set off the strength
  // update. This action type is the reason for "Training" in Needs.
  Actions::AddHandlers<Training::IPlayerTrainingSessionClaimAction, Training::PlayerTrainingSessionClaimAction,
                       Training::PlayerTrainingSessionClaimInput, Training::PlayerTrainingSessionClaimOutput>(self)
      .AddHandler<UserStrengthUpdateFocusActionHandler>();
}

void PlaybookModule::RegisterTemplates() {
  // What is registered is a factory: the template is built when the lambda is called, not during
  // start-up. It captures nothing, so it stays valid after this method returns.
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kLineupTemplate, [] { return MakeLineupTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kLineupPositionOrderTemplate, [] { return MakeLineupPositionOrderTemplate(); });
  RegisterPresetSelectScreens();
  RegisterTacticsEditorScreens();
}

void PlaybookModule::RegisterAssetTypes() { RegisterPlaybookAssetTypes(); }

// PerResolve, unlike the singleton actions, keeps a presenter from becoming one instance for the
// whole container, so state held for one line-up view is not carried into a view resolved later.
void PlaybookModule::RegisterPresentation(Container& container) {
  container.Register<ILineupTilePresenter, LineupTilePresenter>(Orvex::Core::DependencyScope::PerResolve);
  container.Register<ILineupPresenter, LineupPresenter>(Orvex::Core::DependencyScope::PerResolve);
  container.Register<ILineupPositionPresenter, LineupPositionPresenter>(Orvex::Core::DependencyScope::PerResolve);
  container.Register<ILineupPositionOrderPresenter, LineupPositionOrderPresenter>(Orvex::Core::DependencyScope::PerResolve);
}

}  // namespace VNT::Playbook
