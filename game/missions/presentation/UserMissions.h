#pragma once
// The one application-wide list of the player's missions as view models, filled by the content
// preload and kept current by the mission messages; mission presenters read it and listen to it.
//
//   AddMission(vm)                 nothing when an entry of that id is anywhere in the list; else
//                                  appended, OnMissionAdded
//   AddMissionCollection(id, vms)  every one appended (no duplicate check), OnMissionCollectionAdded
//                                  with the whole array
//   Update/Complete/ClaimMission   the first entry of that id replaced, then OnMissionUpdated /
//                                  OnMissionComplete / OnMissionClaimed; an unknown id: nothing
//   Tick(now)                      ExpireMission(entries with 1 <= end <= now, list order), then
//                                  StartMission(entries with start >= 1 and start == now); both
//                                  callbacks on every tick, empty arrays too
//
// `current()` is one list object made at construction and edited in place, so the session
// variable's onUpdated never announces a change; the listeners do. Listeners are called in
// registration order (the same one twice is called twice), the count read before each step, so a
// listener added during a pass is reached in that pass. View models from the message handlers come
// from MapSingle and carry no locks.
//
// UserMissionMapAction (the content preload group's last handler) reads the user missions with
// their content and puts each, in order, into the list. Mended: a session restart runs it again,
// and an id already in the list has its entry replaced in place by the fresh read (UpdateMission)
// instead of keeping the pre-restart progress and claim; new ids are appended (AddMission).
//
// Main thread: the bus delivers synchronously, the ticker calls from the frame loop.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/presenters/SessionVariable.h"
#include "game/missions/core/logic/MissionActions.h"
#include "game/missions/presentation/UserMissionViewModel.h"

namespace VNT::Missions {

class IUserMissionViewModelMapper;

using UserMissionViewModelList = std::shared_ptr<std::vector<UserMissionViewModelPtr>>;

class IUserMissionListener {
 public:
  virtual ~IUserMissionListener() = default;
  virtual void OnMissionAdded(const UserMissionViewModelPtr& mission) = 0;
  virtual void OnMissionCollectionAdded(std::int64_t collectionId, const std::vector<UserMissionViewModelPtr>& missions) = 0;
  virtual void OnMissionUpdated(const UserMissionViewModelPtr& mission) = 0;
  virtual void OnMissionStarted(const std::vector<UserMissionViewModelPtr>& missions) = 0;
  virtual void OnMissionExpired(const std::vector<UserMissionViewModelPtr>& missions) = 0;
  virtual void OnMissionComplete(const UserMissionViewModelPtr& mission) = 0;
  virtual void OnMissionClaimed(const UserMissionViewModelPtr& mission) = 0;
};

class IUserMissions : public Orvex::Presentation::ISessionVariable<UserMissionViewModelList>,
                      public Orvex::Core::ITimestampTickListener {
 public:
  virtual void AddMissionListener(std::shared_ptr<IUserMissionListener> listener) = 0;
  // Removes the first registration of `listener`.
  virtual void RemoveMissionListener(const std::shared_ptr<IUserMissionListener>& listener) = 0;
  virtual void AddMission(UserMissionViewModelPtr viewModel) = 0;
  virtual void AddMissionCollection(std::int64_t collectionId, std::vector<UserMissionViewModelPtr> viewModels) = 0;
  virtual void UpdateMission(UserMissionViewModelPtr viewModel) = 0;
  virtual void CompleteMission(UserMissionViewModelPtr viewModel) = 0;
  virtual void ClaimMission(UserMissionViewModelPtr viewModel) = 0;
};

// The session-variable contract is forwarded to a SessionVariable it holds.
class UserMissions final : public IUserMissions {
 public:
  UserMissions();

  const UserMissionViewModelList& current() const override { return _variable.current(); }
  void SetCurrent(UserMissionViewModelList value) override { _variable.SetCurrent(std::move(value)); }
  Engine::Event<>& onUpdated() override { return _variable.onUpdated(); }
  void Reset() override { _variable.Reset(); }

  void AddMissionListener(std::shared_ptr<IUserMissionListener> listener) override;
  void RemoveMissionListener(const std::shared_ptr<IUserMissionListener>& listener) override;
  void AddMission(UserMissionViewModelPtr viewModel) override;
  void AddMissionCollection(std::int64_t collectionId, std::vector<UserMissionViewModelPtr> viewModels) override;
  void UpdateMission(UserMissionViewModelPtr viewModel) override;
  void CompleteMission(UserMissionViewModelPtr viewModel) override;
  void ClaimMission(UserMissionViewModelPtr viewModel) override;
  void Tick(std::int64_t timestamp) override;

  // The two halves of a tick.
  void ExpireMission(const std::vector<UserMissionViewModelPtr>& viewModels);
  void StartMission(const std::vector<UserMissionViewModelPtr>& viewModels);

  std::size_t listenerCount() const noexcept { return _missionListeners.size(); }

 private:
  template <class Call>
  void NotifyListeners(Call&& call);
  // Replaces the first entry of the view model's id; whether there was one.
  bool Replace(const UserMissionViewModelPtr& viewModel);

  Orvex::Presentation::SessionVariable<UserMissionViewModelList> _variable;
  UserMissionViewModelList _missions;
  std::vector<std::shared_ptr<IUserMissionListener>> _missionListeners;
};

class UserMissionMapAction final : public Orvex::Actions::IScriptableActionHandler<void> {
 public:
  using Dependencies = Orvex::Core::Deps<IUserMissions, IUserMissionGetAllWithContentAction, IUserMissionViewModelMapper>;
  UserMissionMapAction(std::shared_ptr<IUserMissions> userMissions, std::shared_ptr<IUserMissionGetAllWithContentAction> getAllAction,
                       std::shared_ptr<IUserMissionViewModelMapper> mapper)
      : _userMissions(std::move(userMissions)), _getAllAction(std::move(getAllAction)), _mapper(std::move(mapper)) {}

  Engine::Task<void> HandleAsync() override;

 private:
  std::shared_ptr<IUserMissions> _userMissions;
  std::shared_ptr<IUserMissionGetAllWithContentAction> _getAllAction;
  std::shared_ptr<IUserMissionViewModelMapper> _mapper;
};

}  // namespace VNT::Missions
