/*
 * Plugs missions and challenges into the start-up through hooks that the start-up calls on the
 * module. The module keeps no state of its own: each hook writes into a registry, list or table
 * owned elsewhere. Preloads pair the actions that fetch data with the handlers that map it, under
 * keys the start-up knows. The table entries resolve finished objects from the container, so they
 * can be added only after the registrators that bind those interfaces have run.
 */
#include "game/missions/bootstrap/MissionsModule.h"

#include "startup/modules/GameRegistrations.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/content/VNTEntityType.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"
#include "game/missions/screens/MissionToastRequests.h"
#include "game/missions/challenges/bootstrap/OrvexMissionsChallengesRegistrators.h"
#include "game/missions/challenges/logic/ChallengeMessages.h"
#include "game/missions/challenges/logic/ChallengeActions.h"
#include "game/missions/challenges/presentation/UserChallengeViewModel.h"
#include "game/missions/challenges/logic/EntityPropertyLocalizationResolvers.h"
#include "game/missions/challenges/logic/EntityPropertyResolvers.h"
#include "game/missions/core/logic/MissionActions.h"
#include "game/missions/screens/MissionBindings.h"
#include "game/missions/path/UserMissionPathNodes.h"
#include "game/missions/path/UserMissionPathTemplate.h"
#include "game/missions/screens/MissionScreenTemplates.h"
#include "game/missions/core/logic/MissionTrackerDefinition.h"
#include "game/missions/presentation/MissionDefinitions.h"
#include "game/missions/presentation/MissionViewModelCollections.h"
#include "game/missions/presentation/UserMissions.h"
#include "startup/modules/PreloadContributions.h"
#include "startup/modules/Resolve.h"
#include "startup/modules/TableKeys.h"

namespace VNT::Missions {

using Startup::ContentPreloadHandler;
using Startup::ContentPreloadMember;

using Startup::Resolve;

// Adds the two resolvers under their own registration keys, one for a single property value and
// one for several. As singletons, each is one instance shared by whoever resolves it.
void MissionsModule::RegisterDependencies(Startup::GameRegistrations& registrations) {
  registrations.Add<Orvex::Content::IEntityPropertyValueResolver, EntityPropertyValueResolver>(
      Startup::GameRegistration::EntityPropertyValueResolver, Orvex::Core::DependencyScope::Singleton);
  registrations.Add<Orvex::Content::IEntityPropertyValuesResolver, EntityPropertyValuesResolver>(
      Startup::GameRegistration::EntityPropertyValuesResolver, Orvex::Core::DependencyScope::Singleton);
}

void MissionsModule::ContributePreloads(Startup::PreloadContributions& preloads) {
  // These are the loading half of the content group. Each key ties a place in the preload to the
  // get-all action that fills it.
  preloads.contentMembers.Add(ContentPreloadMember::ChallengeGetAll, Startup::Member<IChallengeGetAllAction>())
      .Add(ContentPreloadMember::MissionCollectionGetAll, Startup::Member<IMissionCollectionGetAllAction>())
      .Add(ContentPreloadMember::MissionGetAll, Startup::Member<IMissionGetAllAction>());
  // The mapping half: collections, missions and challenges each have a handler here to match a
  // get-all action above. The user missions' map action also belongs to this group, although the
  // data it is named for is loaded in the user group below.
  preloads.contentHandlers
      .Add(ContentPreloadHandler::MissionCollectionViewModels, Startup::Handler<MissionCollectionViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::MissionViewModels, Startup::Handler<MissionViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::ChallengeViewModels, Startup::Handler<ChallengeViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::UserMissions, Startup::Handler<UserMissionMapAction>());
  // The one entry that goes into the user group, apart from the shared content.
  preloads.userMembers.Add(Startup::UserPreloadMember::UserMissionGetAll, Startup::Member<IUserMissionGetAllAction>());
}

void MissionsModule::RegisterAssetTypes() {
  // The check makes a repeated call harmless for this type. It works only while the literal equals
  // the name the registry files the type under, so a renamed class needs the text changed too.
  if (!Orvex::Core::ConfigAssetRegistry::IsRegistered("MissionTrackerDefinitionCollection"))
    Orvex::Core::ConfigAssetRegistry::RegisterType<MissionTrackerDefinitionCollection>();
  // The mission and collection definitions and the lock conditions.
  RegisterMissionPresentationAssetTypes();
  // The mission screens' metadata entries (title, description, timer switch, challenge grouping)
  // and the tier lock condition.
  RegisterMissionScreenAssetTypes();
  // The path collections' trail and looks.
  Path::RegisterMissionPathAssetTypes();
  // The challenge screens' property and value texts.
  RegisterEntityPropertyResolverAssetTypes();
  // The challenge definitions.
  RegisterChallengePresentationAssetTypes();
}

void MissionsModule::RegisterTemplates() {
  RegisterMissionScreenTemplates();
  Path::RegisterUserMissionPathTemplate();
}

void MissionsModule::AddTableEntries() {
  using Orvex::Content::VNTEntityType;
  // The handler is bound by VNTMissionsPresentationDependencyRegistrator, which therefore has to
  // run before this. The table is looked up by consumable type, so a mission-complete consumable
  // reaches this handler.
  Resolve<Orvex::Content::UserConsumableApplyHandlerTable>()->AddAction(Startup::ConsumableType::MissionComplete,
                                                                    Resolve<IMissionCompleteUserConsumableApplyHandler>());
  // A single mission and a whole collection are separate entity types with separate assign
  // actions. The second AddAction is chained on the result of the first, so both land in the same
  // table.
  Resolve<Orvex::Content::UserEntityReferenceAssignTable>()
      ->AddAction(VNTEntityType::Missions, Resolve<IUserMissionAssignFromUserEntityReferenceAction>())
      .AddAction(VNTEntityType::MissionCollection, Resolve<IUserMissionCollectionAssignFromUserEntityReferenceAction>());
}

}  // namespace VNT::Missions
