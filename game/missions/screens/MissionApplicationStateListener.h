#pragma once
// The mission-completed toasts: the listener in the shell's listener tree that shows one toast per
// DisplayMissionToastMessage, one at a time, and routes a tap to the mission's screen.
//
//   wait          every request first waits 100 ms of scaled frame time (none passes at time
//                 scale 0); then the base holds a Low one outside the main menu until it starts or
//                 resumes (OverlayComponentApplicationStateListener.h)
//   handle        the mission mapped twice: the previous view model (progress = the request's
//                 previous progress) and the claimable one. A toast on screen: the request waits in
//                 _completedQueue. Else a copy of the template under the parent shows both; then
//                 onToastShow
//   completion    the copy destroyed; the next queued request taken and shown in the main menu,
//                 dropped outside it
//   tap           None or Default collection: RoutingRequestMessage to IMissionOverviewView with
//                 {"mission"}; Path: IUserMissionPathView with {"MissionCollectionViewModel",
//                 "mission"}, in that order. Left open and decided: another collection type, or a
//                 mission without a collection view model, routes nowhere and is logged
// The mapper is resolved on every application start. Main thread.
#include <deque>
#include <memory>

#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "game/missions/presentation/MissionViewModelCollections.h"
#include "game/missions/screens/MissionCompletedToastView.h"
#include "game/missions/screens/MissionToastRequests.h"
#include "startup/overlays/OverlayComponentApplicationStateListener.h"

namespace VNT::Missions {

class MissionApplicationStateListener : public Startup::OverlayComponentApplicationStateListener<DisplayMissionToastMessage> {
 public:
  static constexpr double kHandlingDelaySeconds = 0.1;

  void OnApplicationDidStart() override;

  // Diagnostics: a sample request fed straight into OnMessage, Low and High.
  void SendDefaultMessage();
  void SendHighPriorityMessage();

  Engine::Event<MissionCompletedToastView*> onToastShow;

  bool isShowingToast() const noexcept { return _isShowingToast; }
  const std::deque<DisplayMissionToastMessage>& completedQueue() const noexcept { return _completedQueue; }
  // The toast on screen, if any.
  const std::shared_ptr<MissionCompletedToastView>& currentToast() const noexcept { return _currentToast; }

  // ---- Editor data ----
  Engine::ComponentRef<MissionCompletedToastView> _toastTemplate;
  Engine::ComponentRef<Engine::RectTransform> _toastParent;

 protected:
  void HandleMessage(const DisplayMissionToastMessage& message) override;
  Engine::Task<void> AwaitForHandling() override;

 private:
  void OnToastCompleted(const std::shared_ptr<MissionCompletedToastView>& toast);
  void OnToastTapped(const UserMissionViewModelPtr& mission);
  static DisplayMissionToastMessage SampleMessage();

  std::shared_ptr<IUserMissionViewModelMapper> _missionViewModelMapper;
  std::deque<DisplayMissionToastMessage> _completedQueue;
  bool _isShowingToast = false;
  std::shared_ptr<MissionCompletedToastView> _currentToast;
};

}  // namespace VNT::Missions

extern template class VNT::Startup::OverlayComponentApplicationStateListener<VNT::Missions::DisplayMissionToastMessage>;
