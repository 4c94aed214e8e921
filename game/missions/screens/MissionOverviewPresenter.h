#pragma once
// The mission overview's presenter: the missions of the Default collections as a dictionary from
// collection id (ascending) to that collection's missions (ascending user-mission id).
//
//   LoadDataAsync       none selected, or none active now: DidLoadNoData; else DidLoadData
//   refresh hooks       the dictionary of the tracked missions without the active filter, reported
//                       even when empty; a view that fails to show one is logged (the
//                       delivery that caused it goes on)
//   ClaimMissionAsync   the claim for the current franchise; the grants go to the reward router
//                       (references only: no completion, no context); an empty result or a
//                       failure: DidFailToClaimMission(model). The list follows through the claim's
//                       session-list notification, not from here. The context is not read.
//                       Mended: a mission whose claim is under way is not claimed again (the
//                       list's redraws end a cell's busy state, so a second tap sent a second
//                       claim, which the server refused), nor one the session already holds as
//                       not claimable (a tap between a claim's end and the cell's redraw)
// The ticker is taken and not used. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "framework/core/foundation/Value.h"
#include "framework/ui/contracts/IView.h"
#include "game/missions/core/logic/MissionActions.h"
#include "game/missions/screens/MissionTimestampTickPresenter.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Missions {

using MissionsByCollection = std::map<std::int64_t, std::vector<UserMissionViewModelPtr>>;

// Groups `missions` by collection id, each list by ascending user-mission id; `activeAt` set: only
// the missions active at that second.
MissionsByCollection GroupMissionsByCollection(const std::vector<UserMissionViewModelPtr>& missions, std::optional<std::int64_t> activeAt);

class IMissionOverviewView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(const MissionsByCollection& models) = 0;
  virtual void DidFailToClaimMission(const UserMissionViewModelPtr& model) = 0;
};

class IMissionOverviewPresenter : public virtual Orvex::Presentation::IPresenter<IMissionOverviewView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual Engine::Task<void> ClaimMissionAsync(UserMissionViewModelPtr model, std::shared_ptr<Orvex::Core::Dictionary> context) = 0;
};

class MissionOverviewPresenter final : public MissionTimestampTickPresenter<IMissionOverviewView>, public IMissionOverviewPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<IUserMissions, Orvex::Core::IMessageBus, IUserMissionClaimAction, IUserMissionViewModelMapper,
                                         Account::IFranchise, Orvex::Core::ITimestampTicker, Orvex::Core::IServerDateTime,
                                         IMissionCollectionViewModelCollection>;
  MissionOverviewPresenter(std::shared_ptr<IUserMissions> userMissions, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                           std::shared_ptr<IUserMissionClaimAction> claimUserMissionsAction,
                           std::shared_ptr<IUserMissionViewModelMapper> mapper, std::shared_ptr<Account::IFranchise> franchise,
                           std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker,
                           std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                           std::shared_ptr<IMissionCollectionViewModelCollection> missionCollectionViewModelCollection);

  Engine::Task<void> LoadDataAsync() override;
  Engine::Task<void> ClaimMissionAsync(UserMissionViewModelPtr model, std::shared_ptr<Orvex::Core::Dictionary> context) override;

 protected:
  void OnMissionsAdded(const std::vector<UserMissionViewModelPtr>&) override { Refresh(); }
  void OnMissionCollectionAddedHook(std::int64_t, const std::vector<UserMissionViewModelPtr>&) override { Refresh(); }
  void OnMissionUpdatedHook(const UserMissionViewModelPtr&) override { Refresh(); }
  void OnMissionsStarted(const std::vector<UserMissionViewModelPtr>&) override { Refresh(); }
  void OnMissionsEnded(const std::vector<UserMissionViewModelPtr>&) override { Refresh(); }

 private:
  void Refresh();
  // The mission as the session holds it now can be claimed (true for one it does not hold).
  bool IsClaimableNow(std::int64_t userMissionId) const;

  std::shared_ptr<IUserMissionClaimAction> _claimUserMissionsAction;
  std::shared_ptr<Account::IFranchise> _franchise;
  // The user missions whose claim is under way.
  std::set<std::int64_t> _claiming;
};

}  // namespace VNT::Missions
