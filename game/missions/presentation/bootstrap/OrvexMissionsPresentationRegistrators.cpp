#include "game/missions/presentation/bootstrap/OrvexMissionsPresentationRegistrators.h"

#include <memory>
#include <vector>

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "engine/base/Exceptions.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/missions/core/logic/MissionMessages.h"
#include "game/missions/presentation/MissionViewModelCollections.h"
#include "game/missions/presentation/UserMissions.h"
#include "startup/ApplicationMessages.h"

namespace VNT::Missions {

namespace {
using Orvex::Core::DependencyContainer;

std::shared_ptr<IUserMissions> Missions() { return DependencyContainer::Instance().Resolve<IUserMissions>(); }

// Puts the session list on the ticker there is now, once per ticker (taken off first); none yet
// (the ticker is a component of the session scene, which the splash precedes): nothing.
void JoinTicker() {
  auto& container = DependencyContainer::Instance();
  if (!container.IsRegistered(Engine::TypeOf<Orvex::Core::ITimestampTicker>())) return;
  std::shared_ptr<Orvex::Core::ITimestampTicker> ticker;
  try {
    ticker = container.Resolve<Orvex::Core::ITimestampTicker>();
  } catch (const Engine::ArgumentException&) {
    return;  // registered, but not in the scene that is active
  }
  if (!ticker) return;
  std::shared_ptr<Orvex::Core::ITimestampTickListener> listener = Missions();
  ticker->RemoveListener(listener);
  ticker->AddListener(Orvex::Core::TimestampTickerUpdateMode::Always, listener);
}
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
  // The session list ticks in mode Always. The ticker lives in the session scene, made again by every
  // restart, so the list joins it now when it is there and again whenever data loading begins
  // (after the session scene, on every start and restart).
  Missions();
  JoinTicker();
  Orvex::Actions::CreateScriptableEventListener<Startup::ApplicationWillLoadDataMessage>(
      this, [](const Startup::ApplicationWillLoadDataMessage&) { JoinTicker(); });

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
