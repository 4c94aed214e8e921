#include "game/missions/presentation/bootstrap/OrvexMissionsPresentationRegistrators.h"

#include <memory>
#include <vector>

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/missions/core/logic/MissionMessages.h"
#include "game/missions/presentation/MissionViewModelCollections.h"
#include "game/missions/presentation/UserMissions.h"

namespace VNT::Missions {

namespace {
using Orvex::Core::DependencyContainer;

std::shared_ptr<IUserMissions> Missions() { return DependencyContainer::Instance().Resolve<IUserMissions>(); }
std::shared_ptr<IUserMissionViewModelMapper> Mapper() { return DependencyContainer::Instance().Resolve<IUserMissionViewModelMapper>(); }
}  // namespace

void OrvexMissionsPresentationDependencyRegistrator::Register(DependencyContainer& container) {
  using Orvex::Core::DependencyScope;
  container.Register<IMissionViewModelMapper, MissionViewModelMapper>(DependencyScope::Singleton);
  container.Register<IMissionCollectionViewModelMapper, MissionCollectionViewModelMapper>(DependencyScope::Singleton);
  container.Register<IUserMissionViewModelMapper, UserMissionViewModelMapper>(DependencyScope::Singleton);
  container.Register<IMissionCollectionViewModelCollection, MissionCollectionViewModelCollection>(DependencyScope::Singleton);
  container.Register<IMissionViewModelCollection, MissionViewModelCollection>(DependencyScope::Singleton);
  container.Register<IUserMissions, UserMissions>(DependencyScope::Singleton);
}

void OrvexMissionsPresentationScriptableActionHandlerRegistrator::RegisterHandlers(DependencyContainer&) {
  Orvex::Actions::CreateScriptableTimestampTickListener<IUserMissions>(this);

  using Orvex::Actions::CreateScriptableEventListener;
  CreateScriptableEventListener<UserMissionAddedMessage>(
      this, [](const UserMissionAddedMessage& message) { Missions()->AddMission(Mapper()->MapSingle(message.mission)); });
  CreateScriptableEventListener<UserMissionCollectionAddedMessage>(this, [](const UserMissionCollectionAddedMessage& message) {
    auto mapper = Mapper();
    std::vector<UserMissionViewModelPtr> viewModels;
    if (message.missions)
      for (const auto& mission : *message.missions) viewModels.push_back(mapper->MapSingle(mission));
    Missions()->AddMissionCollection(message.collectionId, std::move(viewModels));
  });
  CreateScriptableEventListener<UserMissionUpdatedMessage>(
      this, [](const UserMissionUpdatedMessage& message) { Missions()->UpdateMission(Mapper()->MapSingle(message.mission)); });
  CreateScriptableEventListener<UserMissionClaimedMessage>(
      this, [](const UserMissionClaimedMessage& message) { Missions()->ClaimMission(Mapper()->MapSingle(message.mission)); });
  CreateScriptableEventListener<UserMissionCompletedMessage>(
      this, [](const UserMissionCompletedMessage& message) { Missions()->CompleteMission(Mapper()->MapSingle(message.mission)); });
}

}  // namespace VNT::Missions
