#include "game/missions/screens/MissionOverviewPresenter.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"

namespace VNT::Missions {

MissionsByCollection GroupMissionsByCollection(const std::vector<UserMissionViewModelPtr>& missions, std::optional<std::int64_t> activeAt) {
  MissionsByCollection byCollection;
  for (const auto& mission : missions) {
    if (!mission || !mission->content || !mission->content->collection) continue;
    if (activeAt && !mission->IsActiveAndAvailable(*activeAt)) continue;
    byCollection[mission->content->collection->id].push_back(mission);
  }
  for (auto& [collectionId, list] : byCollection)
    std::stable_sort(list.begin(), list.end(), [](const UserMissionViewModelPtr& a, const UserMissionViewModelPtr& b) { return a->id < b->id; });
  return byCollection;
}

MissionOverviewPresenter::MissionOverviewPresenter(
    std::shared_ptr<IUserMissions> userMissions, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
    std::shared_ptr<IUserMissionClaimAction> claimUserMissionsAction, std::shared_ptr<IUserMissionViewModelMapper> mapper,
    std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Orvex::Core::ITimestampTicker>,
    std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
    std::shared_ptr<IMissionCollectionViewModelCollection> missionCollectionViewModelCollection)
    : MissionTimestampTickPresenter(std::move(userMissions), std::move(messageBus), std::move(serverDateTime), std::move(mapper),
                                    std::move(missionCollectionViewModelCollection)),
      _claimUserMissionsAction(std::move(claimUserMissionsAction)),
      _franchise(std::move(franchise)) {}

Engine::Task<void> MissionOverviewPresenter::LoadDataAsync() {
  using List = std::vector<UserMissionViewModelPtr>;
  auto load = LoadAllMissionsAsync(std::vector{VNTMissionCollectionType::Default});
  auto done = ExecuteAsync<List>(
      load,
      [this](const List& missions) {
        auto view = _view();
        if (!view) return;
        if (IsDataEmpty(missions)) {
          view->DidLoadNoData();
          return;
        }
        const auto models = GroupMissionsByCollection(missions, _serverDateTime->GetCurrentTimestamp());
        if (models.empty()) {
          view->DidLoadNoData();
        } else {
          view->DidLoadData(models);
        }
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
  co_await done;
}

Engine::Task<void> MissionOverviewPresenter::ClaimMissionAsync(UserMissionViewModelPtr model, std::shared_ptr<Orvex::Core::Dictionary>) {
  auto failed = [this, model](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToClaimMission(model);
  };
  // Mended: without a mission or a current franchise the claim is reported as failed (the cell
  // leaves its busy state) instead of failing outside the task policy.
  const auto franchise = _franchise ? _franchise->current() : nullptr;
  const bool sending = model && franchise && _claimUserMissionsAction;
  // A tap that comes after a claim ended but before the list redrew its cell names a mission the
  // session already holds as claimed (or, repeatable, back at no progress): nothing to send.
  if (sending && !IsClaimableNow(model->id)) co_return;
  if (sending && !_claiming.insert(model->id).second) co_return;
  // Left when the claim ends, however it ends.
  struct Claiming {
    std::set<std::int64_t>* ids;
    std::int64_t id;
    ~Claiming() {
      if (ids) ids->erase(id);
    }
  } claiming{sending ? &_claiming : nullptr, sending ? model->id : 0};
  Engine::Task<UserMissionClaimOutput> claim =
      !model || !franchise || !_claimUserMissionsAction
          ? Engine::Task<UserMissionClaimOutput>::FromException(Engine::InvalidOperationException("no mission or franchise to claim for"))
          : _claimUserMissionsAction->ProcessAsync(UserMissionClaimInput{.franchiseId = franchise->id, .userMissionId = model->id});
  auto done = ExecuteAsync<UserMissionClaimOutput>(
      claim,
      [this, model](const UserMissionClaimOutput& result) {
        if (!result.mission.first && !result.mission.second && !result.references) {
          if (auto view = _view()) view->DidFailToClaimMission(model);
          return;
        }
        Progression::RoutingRewardRequestMessage message;
        message.entityReferences = result.references;
        _messageBus->Publish(message);
      },
      failed);
  co_await done;
}

bool MissionOverviewPresenter::IsClaimableNow(std::int64_t userMissionId) const {
  const auto missions = _userMissions ? _userMissions->current() : nullptr;
  if (!missions) return true;
  for (const auto& mission : *missions)
    if (mission && mission->id == userMissionId) return mission->isClaimable();
  return true;  // one the session does not hold: the claim's own look-up reports it
}

void MissionOverviewPresenter::Refresh() {
  auto view = _view();
  if (!view) return;
  // A refresh runs inside a bus delivery or a tick: a view that cannot show the data (an unreadable
  // tab order) is logged and stays as it was instead of ending the delivery.
  try {
    view->DidLoadData(GroupMissionsByCollection(_trackedMissions, std::nullopt));
  } catch (...) {
    LogException(std::current_exception());
  }
}

}  // namespace VNT::Missions
