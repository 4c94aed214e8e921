/*
 * Fills the container with what the mission screens resolve and turns a completed mission into a
 * toast request. The two halves meet only through the container: the listener looks up the
 * collections and the bus when a message arrives, not when it is registered. Both therefore have
 * to be resolvable by the first completion, not before.
 */
#include "game/missions/screens/bootstrap/VNTMissionsPresentationRegistrators.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/missions/core/logic/MissionMessages.h"
#include "game/missions/presentation/MissionViewModelCollections.h"
#include "game/missions/screens/MissionOverviewPresenter.h"
#include "game/missions/screens/MissionOverviewTilePresenter.h"
#include "game/missions/screens/MissionToastRequests.h"
#include "game/missions/screens/UserMissionCollectionOverview.h"

namespace VNT::Missions {

void VNTMissionsPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  using Orvex::Core::DependencyScope;
  // A new presenter for every screen that resolves one.
  container.Register<IUserMissionCollectionOverviewPresenter, UserMissionCollectionOverviewPresenter>(DependencyScope::PerResolve);
  container.Register<IMissionOverviewTilePresenter, MissionOverviewTilePresenter>(DependencyScope::PerResolve);
  container.Register<IMissionOverviewPresenter, MissionOverviewPresenter>(DependencyScope::PerResolve);
  container.Register<IMissionCompleteUserConsumableApplyHandler, MissionCompleteUserConsumableApplyHandler>(DependencyScope::Singleton);
}

void VNTMissionsPresentationScriptableActionHandlerRegistrator::RegisterHandlers(Orvex::Core::DependencyContainer&) {
  // The container passed in stays unused, and the lambda captures nothing, so it holds no
  // reference that could outlive its owner.
  Orvex::Actions::CreateScriptableEventListener<UserMissionCompletedMessage>(this, [](const UserMissionCompletedMessage& message) {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // A message without content looks up collection 0 instead of dereferencing null.
    const std::int64_t collectionId = message.content ? message.content->collectionId : 0;
    auto collection = container.Resolve<IMissionCollectionViewModelCollection>()->GetByIdentifier(collectionId);
    // Only a collection that was found and is a Challenge stops the toast; an unknown collection
    // still gets one.
    if (collection && collection->collectionGroupId == static_cast<std::int32_t>(VNTMissionCollectionType::Challenge)) return;
    DisplayMissionToastMessage toast;
    toast.priority = Orvex::Presentation::OverlayPriority::Low;
    toast.mission = message.mission;
    toast.content = message.content;
    toast.previousProgress = message.previousProgress;
    container.Resolve<Orvex::Core::IMessageBus>()->Publish(toast);
  });
}

}  // namespace VNT::Missions
