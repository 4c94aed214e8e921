/*
 * Connects the mission module to the container and two of its actions to messages. Register takes
 * the API client and the cache from the container, builds each data source on that client and puts
 * a cached source in front of it, so that whoever resolves a source interface goes through the
 * shared cache. The actions are then registered by type under their interfaces. RegisterHandlers
 * works on the read and claim interfaces named there and copies an action's output into the
 * message to be published.
 */
#include "game/missions/core/bootstrap/OrvexMissionsRegistrators.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/content/core/VersionDataSource.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/missions/core/logic/MissionActions.h"

namespace VNT::Missions {

void OrvexMissionsDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  using Orvex::Core::DependencyScope;
  // Both are resolved at once and not on first use, so they have to be registered before this
  // runs.
  auto apiClient = container.Resolve<Orvex::Core::IApiClient>();
  auto cache = container.Resolve<Orvex::Core::ICache>();
  // One object serves the mission and collection sources, so both work from the same version; the
  // user-mission source takes none.
  std::shared_ptr<Orvex::Content::IVersionDataSource> version = std::make_shared<Orvex::Content::VersionCachedDataSource>(
      std::make_shared<Orvex::Content::VersionDataSource>(apiClient), cache);
  // Only the outer, cached source is registered; the one that uses the API client is reached
  // through it.
  container.RegisterSingleton<IMissionDataSource>(
      std::make_shared<IMissionCachedDataSource>(std::make_shared<MissionDataSource>(apiClient, version), cache));
  container.RegisterSingleton<IMissionCollectionDataSource>(std::make_shared<IMissionCollectionCachedDataSource>(
      std::make_shared<MissionCollectionDataSource>(apiClient, version), cache));
  container.RegisterSingleton<IUserMissionDataSource>(
      std::make_shared<UserMissionCachedDataSource>(std::make_shared<UserMissionDataSource>(apiClient), cache));

  // Singleton scope gives all users of an interface the same action object.
  container.Register<IMissionCollectionGetAllAction, MissionCollectionGetAllAction>(DependencyScope::Singleton);
  container.Register<IMissionGetAllAction, MissionGetAllAction>(DependencyScope::Singleton);
  container.Register<IMissionGetByIdAction, MissionGetByIdAction>(DependencyScope::Singleton);
  container.Register<IUserMissionGetAllAction, UserMissionGetAllAction>(DependencyScope::Singleton);
  container.Register<IUserMissionGetByIdAction, UserMissionGetByIdAction>(DependencyScope::Singleton);
  container.Register<IUserMissionClaimAction, UserMissionClaimAction>(DependencyScope::Singleton);
  container.Register<IUserMissionGetAllWithContentAction, UserMissionGetAllWithContentAction>(DependencyScope::Singleton);
  container.Register<IUserMissionGetAllByCollectionTypeAction, UserMissionGetAllByCollectionTypeAction>(DependencyScope::Singleton);
  container.Register<IUserMissionAssignFromUserEntityReferenceAction, UserMissionAssignFromUserEntityReferenceAction>(
      DependencyScope::Singleton);
  container.Register<IUserMissionCollectionAssignFromUserEntityReferenceAction,
                     UserMissionCollectionAssignFromUserEntityReferenceAction>(DependencyScope::Singleton);
}

void OrvexMissionsScriptableActionHandlerRegistrator::RegisterHandlers(Orvex::Core::DependencyContainer&) {
  // This action is named without an input type, unlike the claim below; its output is the whole
  // list of pairs.
  Orvex::Actions::AddHandlers<IUserMissionGetAllWithContentAction, UserMissionGetAllWithContentAction, UserMissionPairList>(this)
      .AddPublishMessageHandler<UserMissionsLoadedMessage>(
          [](UserMissionsLoadedMessage& message, const UserMissionPairList& missions) { message.missions = missions; });
  Orvex::Actions::AddHandlers<IUserMissionClaimAction, UserMissionClaimAction, UserMissionClaimInput, UserMissionClaimOutput>(this)
      .AddPublishMessageHandler<UserMissionClaimedMessage>(
          [](UserMissionClaimedMessage& message, const UserMissionClaimOutput& output) {
            // The pair is taken apart here: first becomes the message's mission, second its
            // content.
            message.mission = output.mission.first;
            message.content = output.mission.second;
          });
}

}  // namespace VNT::Missions
