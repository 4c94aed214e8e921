#pragma once
// The base of the mission presenters: one way to pick the player's missions out of the session
// list, and a copy of that selection (the tracked missions) kept current while bound by the session
// list's notifications, each followed by a hook the subclass redraws in.
//
//   LoadAllMissionsAsync(types, ids)  keeps, in session-list order, the missions whose collection
//                                     type is asked, whose mission and collection carry definitions,
//                                     whose collection is asked (no ids: any) and which are active
//                                     now; stable-sorted by group mission id, grouped (a group
//                                     mission by its own id, any other by its group mission id),
//                                     groups in first-seen order; in a group: the group mission
//                                     first, unclaimed before claimed, higher progress ratio first.
//                                     The task is complete when returned; a failure (no types) is
//                                     carried by it
//   IsTracked(collection)             outside the asked ids: no; no types asked yet: yes; else its
//                                     collection view model's type is among them
//   added / collection added          appended at the end (unordered) when tracked, then the hook
//   updated / complete / claimed      the tracked entry of that id replaced in place, the session
//   / started                         list's lock lists refreshed, then OnMissionUpdated; nothing for
//                                     an untracked or unlisted mission. Started then always calls
//                                     OnMissionsStarted
//   expired                           every entry of those ids removed, then OnMissionsEnded (always)
//
// The session list announces ends and starts every second, so hooks that redraw redraw twice a
// second while bound. Mended: a threshold of 0 or less reads a full ratio (1) instead of dividing by
// zero, whose NaN would break the sort's ordering; a mission whose content or collection view model
// is missing is not selected (instead of failing the whole load). Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/missions/core/data/Mission.h"
#include "game/missions/presentation/MissionViewModelCollections.h"
#include "game/missions/presentation/UserMissions.h"

namespace VNT::Missions {

using MissionCollectionTypes = std::optional<std::vector<VNTMissionCollectionType>>;
using MissionCollectionIds = std::optional<std::vector<std::int64_t>>;

// progress / threshold as a 32-bit float; a threshold of 0 or less reads 1.
float MissionProgressRatio(std::int64_t progress, std::int32_t threshold) noexcept;

// The selection and order of LoadAllMissionsAsync over `missions` at `now` (no types: throws
// ArgumentNullException).
std::vector<UserMissionViewModelPtr> SelectMissions(const std::vector<UserMissionViewModelPtr>& missions,
                                                    const MissionCollectionTypes& collectionTypes,
                                                    const MissionCollectionIds& collectionIds,
                                                    const Orvex::Core::IServerDateTime& serverDateTime);

// The view-independent half: the filters, the tracked list and the notification rules.
class MissionTrackingPresenterBase : public IUserMissionListener {
 public:
  MissionTrackingPresenterBase(std::shared_ptr<IUserMissions> userMissions, std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                               std::shared_ptr<IUserMissionViewModelMapper> mapper,
                               std::shared_ptr<IMissionCollectionViewModelCollection> missionCollectionViewModelCollection);

  Engine::Task<std::vector<UserMissionViewModelPtr>> LoadAllMissionsAsync(MissionCollectionTypes collectionTypes,
                                                                         MissionCollectionIds collectionIds = std::nullopt);

  void OnMissionAdded(const UserMissionViewModelPtr& mission) override;
  void OnMissionCollectionAdded(std::int64_t collectionId, const std::vector<UserMissionViewModelPtr>& missions) override;
  void OnMissionUpdated(const UserMissionViewModelPtr& mission) override;
  void OnMissionStarted(const std::vector<UserMissionViewModelPtr>& missions) override;
  void OnMissionExpired(const std::vector<UserMissionViewModelPtr>& missions) override;
  void OnMissionComplete(const UserMissionViewModelPtr& mission) override;
  void OnMissionClaimed(const UserMissionViewModelPtr& mission) override;

  bool IsTracked(std::int64_t collectionId) const;
  const std::vector<UserMissionViewModelPtr>& trackedMissions() const noexcept { return _trackedMissions; }

 protected:
  virtual void OnMissionsAdded(const std::vector<UserMissionViewModelPtr>&) {}
  virtual void OnMissionCollectionAddedHook(std::int64_t, const std::vector<UserMissionViewModelPtr>&) {}
  virtual void OnMissionUpdatedHook(const UserMissionViewModelPtr&) {}
  virtual void OnMissionsStarted(const std::vector<UserMissionViewModelPtr>&) {}
  virtual void OnMissionsEnded(const std::vector<UserMissionViewModelPtr>&) {}

  void UpdateTrackedMission(const UserMissionViewModelPtr& viewModel);
  void UpdateLockedByMissions(const UserMissionViewModelPtr& viewModel);

  std::shared_ptr<IMissionCollectionViewModelCollection> _missionCollectionViewModelCollection;
  std::shared_ptr<IUserMissionViewModelMapper> _mapper;
  std::vector<UserMissionViewModelPtr> _trackedMissions;
  MissionCollectionIds _trackedCollectionIds;
  MissionCollectionTypes _trackedCollectionTypes;
  std::shared_ptr<IUserMissions> _userMissions;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
};

template <class TView>
class MissionTimestampTickPresenter : public Orvex::Presentation::Presenter<TView>, public MissionTrackingPresenterBase {
 public:
  MissionTimestampTickPresenter(std::shared_ptr<IUserMissions> userMissions, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                                std::shared_ptr<IUserMissionViewModelMapper> mapper,
                                std::shared_ptr<IMissionCollectionViewModelCollection> missionCollectionViewModelCollection)
      : Orvex::Presentation::Presenter<TView>(std::move(messageBus)),
        MissionTrackingPresenterBase(std::move(userMissions), std::move(serverDateTime), std::move(mapper),
                                     std::move(missionCollectionViewModelCollection)) {}

  void Bind(std::shared_ptr<TView> view) override {
    Orvex::Presentation::Presenter<TView>::Bind(std::move(view));
    // Binding again replaces the view only: the session list would call a second registration twice.
    if (_listening || !_userMissions) return;
    if (auto self = this->Self()) {
      _userMissions->AddMissionListener(std::shared_ptr<IUserMissionListener>(self, static_cast<IUserMissionListener*>(this)));
      _listening = true;
    }
  }

  void Unbind() override {
    Orvex::Presentation::Presenter<TView>::Unbind();
    if (!_listening) return;
    _listening = false;
    // The registry compares by address; an owner-less alias finds the registration.
    _userMissions->RemoveMissionListener(std::shared_ptr<IUserMissionListener>(std::shared_ptr<void>(), static_cast<IUserMissionListener*>(this)));
  }

 private:
  bool _listening = false;
};

}  // namespace VNT::Missions
