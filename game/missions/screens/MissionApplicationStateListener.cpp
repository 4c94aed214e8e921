/*
 * Shows mission toasts one at a time and opens the matching screen when one is tapped.
 * HandleMessage maps the message's mission into a before and an after view model and shows a clone
 * of the toast template, or queues the message while another toast is up. OnToastCompleted removes
 * the finished toast and feeds the next queued message back into HandleMessage. OnToastTapped
 * picks the screen from the mission's collection type and publishes a routing request on the
 * message bus. OnApplicationDidStart must have run first, because it resolves the mapper the rest
 * depends on.
 */
#include "game/missions/screens/MissionApplicationStateListener.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Log.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/missions/screens/IUserMissionPathView.h"
#include "game/missions/screens/MissionOverviewPresenter.h"

// Explicit instantiation: the base template's members for this message type are generated in this
// source file.
template class VNT::Startup::OverlayComponentApplicationStateListener<VNT::Missions::DisplayMissionToastMessage>;

namespace VNT::Missions {

void MissionApplicationStateListener::OnApplicationDidStart() {
  OverlayComponentApplicationStateListener::OnApplicationDidStart();
  _missionViewModelMapper = Orvex::Core::DependencyContainer::Instance().Resolve<IUserMissionViewModelMapper>();
}

Engine::Task<void> MissionApplicationStateListener::AwaitForHandling() { return Engine::Delay(kHandlingDelaySeconds); }

void MissionApplicationStateListener::HandleMessage(const DisplayMissionToastMessage& message) {
  if (!_missionViewModelMapper) {
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::Logic, "A mission toast before the application started: not shown", this);
    return;
  }
  // The record is mapped twice because the two view models must be separate objects. The next line
  // sets the first back to the earlier progress, and on a shared object that would change the
  // claimable one too.
  UserMissionViewModelPtr previous = _missionViewModelMapper->MapSingle(message.mission);
  if (previous) previous->progress = message.previousProgress;
  UserMissionViewModelPtr claimable = _missionViewModelMapper->MapSingle(message.mission);
  // The queue stores the message, not the view models just made. They are mapped anew when its
  // turn comes, from the record as it stands then.
  if (_isShowingToast) {
    _completedQueue.push_back(message);
    return;
  }
  auto* toastTemplate = _toastTemplate.get();
  if (!toastTemplate || !toastTemplate->GetGameObject()) {
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::Logic, "The mission toast listener has no toast template", this);
    return;
  }
  auto* parent = _toastParent.get();
  auto object = Engine::Instantiate(*toastTemplate->GetGameObject(), parent ? parent->GetGameObject() : GetGameObject());
  object->SetActive(true);
  // A template without the toast view is useless, so the clone is destroyed. The showing flag is
  // still false here, so later messages are not held up in the queue.
  auto toast = object->GetComponent<MissionCompletedToastView>();
  if (!toast) {
    Engine::Destroy(object.get());
    return;
  }
  // Set before Show, so that a message arriving during it is queued, and a completion raised
  // inside it can clear the flag for good.
  _isShowingToast = true;
  _currentToast = toast;
  // The callbacks hold weak pointers so that a toast storing them keeps neither the listener nor
  // itself alive. Each one checks that the listener still exists and is not destroyed before using
  // it.
  std::weak_ptr<MissionApplicationStateListener> weak = SharedAs<MissionApplicationStateListener>();
  std::weak_ptr<MissionCompletedToastView> weakToast = toast;
  toast->Show(
      previous, claimable,
      [weak, weakToast] {
        auto self = weak.lock();
        if (self && !self->IsDestroyed()) self->OnToastCompleted(weakToast.lock());
      },
      [weak](UserMissionViewModelPtr mission) {
        auto self = weak.lock();
        if (self && !self->IsDestroyed()) self->OnToastTapped(mission);
      });
  onToastShow.Raise(toast.get());
}

void MissionApplicationStateListener::OnToastCompleted(const std::shared_ptr<MissionCompletedToastView>& toast) {
  // Must come before the queued message is handled, or HandleMessage would find a toast showing
  // and put the message back in the queue.
  _isShowingToast = false;
  if (toast && toast->GetGameObject()) Engine::Destroy(toast->GetGameObject());
  if (_currentToast == toast) _currentToast.reset();
  if (_completedQueue.empty()) return;
  // Taken out of the queue before handling, so HandleMessage is free to change the queue. Each
  // completed toast takes one message at most.
  DisplayMissionToastMessage next = std::move(_completedQueue.front());
  _completedQueue.pop_front();
  // Outside the main menu the taken request is dropped.
  if (_isInMainMenu) HandleMessage(next);
}

void MissionApplicationStateListener::OnToastTapped(const UserMissionViewModelPtr& mission) {
  // A missing mission, content or collection all end in a null collection, so the single check
  // below covers the three cases.
  const auto collection = mission && mission->content ? mission->content->collection : nullptr;
  if (!collection) {
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::Logic, "A mission toast tapped without a collection: nothing opened", this);
    return;
  }
  // The cast accepts any number, so a group id that matches none of the handled types falls
  // through to the last branch and opens nothing.
  const auto type = static_cast<VNTMissionCollectionType>(collection->collectionGroupId);
  // The builder captures this shared pointer by value, so the parameters live until the router
  // runs it, even after this method has returned.
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  Orvex::Presentation::RoutingRequestMessage message;
  if (type == VNTMissionCollectionType::None || type == VNTMissionCollectionType::Default) {
    parameters->Set("mission", Orvex::Core::Value(mission));
    message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<IMissionOverviewView>(parameters); };
  } else if (type == VNTMissionCollectionType::Path) {
    // The path screen is given the collection as well as the mission, while the overview gets the
    // mission alone.
    parameters->Set("MissionCollectionViewModel", Orvex::Core::Value(collection));
    parameters->Set("mission", Orvex::Core::Value(mission));
    message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<IUserMissionPathView>(parameters); };
  } else {
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::Logic,
                              "A mission toast tapped for collection type " + std::to_string(collection->collectionGroupId) + ": nothing opened",
                              this);
    return;
  }
  _messageBus()->Publish(message);
}

DisplayMissionToastMessage MissionApplicationStateListener::SampleMessage() {
  DisplayMissionToastMessage message;
  message.previousProgress = 0;
  message.mission = std::make_shared<UserMission>();
  message.mission->id = 2;
  // Matches the content id below, which ties the user mission to its content.
  message.mission->baseId = 1;
  message.content = std::make_shared<Mission>();
  message.content->id = 1;
  message.content->collectionId = 3;
  message.content->groupMissionId = 4;
  message.content->threshold = 100;
  message.content->isRepeatable = false;
  message.content->tags.push_back(std::string());
  return message;
}

void MissionApplicationStateListener::SendDefaultMessage() { OnMessage(SampleMessage()); }

void MissionApplicationStateListener::SendHighPriorityMessage() {
  // Each call builds a fresh message, so the raised priority does not carry over to the default
  // one.
  DisplayMissionToastMessage message = SampleMessage();
  message.priority = Orvex::Presentation::OverlayPriority::High;
  OnMessage(message);
}

}  // namespace VNT::Missions
