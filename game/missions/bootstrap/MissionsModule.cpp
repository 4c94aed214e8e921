#include "game/missions/bootstrap/MissionsModule.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/content/VNTEntityType.h"
#include "game/missions/bootstrap/Placeholders.h"
#include "startup/modules/PreloadContributions.h"
#include "startup/modules/TableKeys.h"

namespace VNT::Missions {

using Startup::ContentPreloadHandler;
using Startup::ContentPreloadMember;

namespace {
template <class T>
std::shared_ptr<T> Get() {
  return Orvex::Core::DependencyContainer::Instance().Resolve<T>();
}
}  // namespace

void MissionsModule::ContributePreloads(Startup::PreloadContributions& preloads) {
  preloads.contentMembers.Add(ContentPreloadMember::ChallengeGetAll, Startup::Member<IChallengeGetAllAction>())
      .Add(ContentPreloadMember::MissionCollectionGetAll, Startup::Member<IMissionCollectionGetAllAction>())
      .Add(ContentPreloadMember::MissionGetAll, Startup::Member<IMissionGetAllAction>());
  preloads.contentHandlers
      .Add(ContentPreloadHandler::MissionCollectionViewModels, Startup::Handler<MissionCollectionViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::MissionViewModels, Startup::Handler<MissionViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::ChallengeViewModels, Startup::Handler<ChallengeViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::UserMissions, Startup::Handler<UserMissionMapAction>());
  preloads.userMembers.Add(Startup::UserPreloadMember::UserMissionGetAll, Startup::Member<IUserMissionGetAllAction>());
}

void MissionsModule::AddTableEntries() {
  using Orvex::Content::VNTEntityType;
  Get<Orvex::Content::UserConsumableApplyHandlerTable>()->AddAction(Startup::ConsumableType::MissionComplete,
                                                                    Get<IMissionCompleteUserConsumableApplyHandler>());
  Get<Orvex::Content::UserEntityReferenceAssignTable>()
      ->AddAction(VNTEntityType::Missions, Get<IUserMissionAssignFromUserEntityReferenceAction>())
      .AddAction(VNTEntityType::MissionCollection, Get<IUserMissionCollectionAssignFromUserEntityReferenceAction>());
}

}  // namespace VNT::Missions
