/*
 * Connects the path screen with the session's missions, claims and purchases. A load maps the
 * missions into lanes and keeps them in _trackedPath, the same object the view receives; session
 * changes and claims then swap single nodes inside it and tell the view which one changed. Server
 * work goes through ExecuteAsync with a success and a failure callback, and the view is fetched
 * again inside them because it may be gone by then. Until a load has succeeded there are no lanes,
 * and session changes have no effect here.
 */
#include "game/missions/path/UserMissionPathPresenter.h"

#include <algorithm>
#include <string>

#include "engine/base/Exceptions.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"

namespace VNT::Missions::Path {

namespace {

constexpr std::int32_t kConsumableEntityType = 15;

std::int64_t ContentIdOf(const UserMissionViewModel& mission) { return mission.content ? mission.content->id : 0; }

void PublishToast(Orvex::Core::IMessageBus& bus, const std::string& id, const std::string& text) {
  Orvex::Presentation::DisplayToastMessage toast;
  toast.id = id;
  // The text is captured by value, so the builder stays usable after this function has returned
  // and its arguments are gone.
  toast.builder = [text](Orvex::Presentation::IToastView& view) { view.SetRawText(text); };
  bus.Publish(toast);
}

}  // namespace

UserMissionPathPresenter::UserMissionPathPresenter(
    std::shared_ptr<IUserMissions> userMissions, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
    std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime, std::shared_ptr<IUserMissionViewModelMapper> mapper,
    std::shared_ptr<IMissionCollectionViewModelCollection> collections, std::shared_ptr<IMissionViewModelCollection> missions,
    std::shared_ptr<IUserMissionPathNodeViewModelMapper> nodeMapper, std::shared_ptr<IUserMissionClaimAction> claimAction,
    std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> virtualPurchase,
    std::shared_ptr<Orvex::Economy::IProductVideoPurchaseAction> videoPurchase, std::shared_ptr<Progression::IRewardRouter> rewardRouter,
    std::shared_ptr<Account::IUser> user, std::shared_ptr<Orvex::Content::IUserConsumableApplyByIdAction> consumableApply,
    std::shared_ptr<Account::IFranchise> franchise)
    : MissionTimestampTickPresenter(std::move(userMissions), std::move(messageBus), std::move(serverDateTime), std::move(mapper),
                                    std::move(collections)),
      _missions(std::move(missions)),
      _nodeMapper(std::move(nodeMapper)),
      _claimAction(std::move(claimAction)),
      _virtualPurchase(std::move(virtualPurchase)),
      _videoPurchase(std::move(videoPurchase)),
      _rewardRouter(std::move(rewardRouter)),
      _user(std::move(user)),
      _consumableApply(std::move(consumableApply)),
      _franchise(std::move(franchise)) {}

// Gives 0 when there is no user object or no current user; purchases then carry 0 as their owner.
std::int64_t UserMissionPathPresenter::UserId() const {
  const auto current = _user ? _user->current() : nullptr;
  return current ? current->id : 0;
}

Engine::Task<void> UserMissionPathPresenter::LoadDataAsync(std::int64_t collectionId) {
  using List = std::vector<UserMissionViewModelPtr>;
  auto load = LoadAllMissionsAsync(std::vector{VNTMissionCollectionType::Path}, std::vector<std::int64_t>{collectionId});
  auto done = ExecuteAsync<List>(
      load,
      [this, collectionId](const List& userMissions) {
        // Without a view the result is dropped and _trackedPath stays as it was.
        auto view = _view();
        if (!view) return;
        if (userMissions.empty()) {
          view->DidLoadNoData();
          return;
        }
        const auto collection = _missionCollectionViewModelCollection->GetByIdentifier(collectionId);
        // Narrows the known missions to this collection. They supply the node's mission, while the
        // loaded user missions supply the player's progress on it.
        std::vector<MissionViewModelPtr> missions;
        if (_missions)
          for (const auto& mission : _missions->ViewModels())
            if (mission && mission->collection && mission->collection->id == collectionId) missions.push_back(mission);
        auto lanes = _nodeMapper->MapSingle(collection, missions, userMissions);
        // A path without path metadata lays nothing out: there is nothing to show.
        if (!lanes || lanes->IsEmpty()) {
          view->DidLoadNoData();
          return;
        }
        // Stored before the view is told, so the view and trackedPath() refer to the same lanes
        // from the first call on, and nodes swapped later are visible to both.
        _trackedPath = std::move(lanes);
        view->DidLoadData(_trackedPath);
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
  co_await done;
}

// The node is taken by value so that it lives in the coroutine for the whole wait. The locked test
// has to come first: passing it proves that userMission is set, which the lines below rely on.
Engine::Task<void> UserMissionPathPresenter::DidTapMissionAsync(UserMissionPathNodeViewModelPtr node) {
  if (!node) co_return;
  if (node->IsEmpty()) {
    PublishToast(*_messageBus, "UserMissionPathNodeViewModel_locked", "Complete previous mission(s) to unlock this one.");
    co_return;
  }
  if (!node->userMission->isClaimable()) {
    PublishToast(*_messageBus, "UserMissionPathNodeViewModel_notcompleted", "Complete current mission first.");
    co_return;
  }
  const std::int64_t userMissionId = node->userMission->id;
  // A second tap on the same mission ends here while its claim is running; claims for other
  // missions may run side by side.
  if (std::find(_claimingMissions.begin(), _claimingMissions.end(), userMissionId) != _claimingMissions.end()) co_return;
  _claimingMissions.push_back(userMissionId);
  // Each callback path has to call this. An id left in the list would make later taps on that
  // mission do nothing. It is copied into the callbacks and holds the id by value.
  const auto release = [this, userMissionId] {
    _claimingMissions.erase(std::remove(_claimingMissions.begin(), _claimingMissions.end(), userMissionId), _claimingMissions.end());
  };

  // Mended: mission grants belong to the franchise, so the claim names the current franchise.
  const auto franchise = _franchise ? _franchise->current() : nullptr;
  // A missing franchise or claim action becomes a failed task instead of an early return, so it
  // takes the same route as a failed request: the view is told and the id is released.
  Engine::Task<UserMissionClaimOutput> claim =
      !franchise || !_claimAction
          ? Engine::Task<UserMissionClaimOutput>::FromException(Engine::InvalidOperationException("no franchise to claim for"))
          : _claimAction->ProcessAsync(UserMissionClaimInput{.franchiseId = franchise->id, .userMissionId = userMissionId});
  auto done = ExecuteAsync<UserMissionClaimOutput>(
      claim,
      [this, node, release](const UserMissionClaimOutput& result) {
        // A reply with neither half of the mission pair and no references counts as a failed
        // claim, though the call itself succeeded.
        if (!result.mission.first && !result.mission.second && !result.references) {
          if (auto view = _view()) view->DidFailToClaimMission(node);
          release();
          return;
        }
        Progression::RoutingRewardRequestMessage message;
        message.entityReferences = result.references;
        _messageBus->Publish(message);
        // The tapped node is what the view gets if there are no lanes, no returned mission or no
        // matching entry.
        UserMissionPathNodeViewModelPtr claimed = node;
        if (_trackedPath && result.mission.first) {
          auto& lane = (*_trackedPath)[node->direction];
          // Matched by user mission id, not by address: a session update during the wait may have
          // put a copy of the node into the slot.
          for (auto& entry : lane)
            if (entry && entry->userMission && entry->userMission->id == node->userMission->id) {
              claimed = WithUserMission(*node, _mapper->MapSingle(result.mission.first));
              entry = claimed;
              break;
            }
        }
        if (auto view = _view()) view->DidClaimMission(claimed);
        release();
        // The lane test is needed because a branch's last node has isLast set too. This comes
        // after DidClaimMission, so the view learns of the node before the final reward.
        if (node->direction == Direction::Middle && node->isLast)
          if (auto view = _view()) view->DidClaimFinalReward();
      },
      [this, node, release](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToClaimMission(node);
        release();
      });
  co_await done;
}

Engine::Task<void> UserMissionPathPresenter::BuyProductVirtualAsync(UserMissionPathNodeViewModelPtr node,
                                                                    Orvex::Economy::ProductViewModelPtr product, std::int64_t priceId) {
  using References = Orvex::Content::UserEntityReferenceList;
  // Points into the product's own price list, which the by-value `product` parameter keeps alive.
  // It stays null if no price has the given id.
  const Orvex::Economy::ProductViewModel::PriceViewModel* price = nullptr;
  if (product && product->prices)
    for (const auto& candidate : *product->prices)
      if (candidate.id == priceId) {
        price = &candidate;
        break;
      }
  // A price without a currency or definition gives null here and is bought through the virtual
  // purchase.
  const auto definition = price && price->currency ? price->currency->definition : nullptr;
  // Read once, so the purchase and a later consumable use name the same owner even if the current
  // user changes in between.
  const std::int64_t userId = UserId();
  // An unknown product or price turns into a failed task, which reaches the view as
  // DidFailToBuyProduct like a refused purchase. Both requests are otherwise the same, except that
  // the video one adds the currency's placement.
  Engine::Task<References> purchase =
      !product || !price
          ? Engine::Task<References>::FromException(Engine::InvalidOperationException("the product has no price " + std::to_string(priceId)))
      : definition && definition->requiresVideo
          ? _videoPurchase->ProcessAsync(Orvex::Economy::ProductVideoPurchaseInput{
                .ownerId = userId, .productId = product->id, .priceId = priceId, .placement = definition->placement})
          : _virtualPurchase->ProcessAsync(
                Orvex::Economy::ProductVirtualPurchaseInput{.ownerId = userId, .productId = product->id, .priceId = priceId});
  // The callback can't await, so it leaves its finding in these two locals and the consumable is
  // applied after the wait. Capturing them by reference works because they live in the coroutine,
  // which is suspended on `done` meanwhile.
  bool applyConsumable = false;
  std::int64_t consumableId = 0;
  auto done = ExecuteAsync<References>(
      purchase,
      [this, &applyConsumable, &consumableId](const References& granted) {
        // The first grant alone decides what happens. An empty reply ends the purchase with no
        // further call to the view.
        if (!granted || granted->empty() || !granted->front()) return;
        const auto& first = *granted->front();
        // A grant without an entity gets type 0 and so is presented, not applied.
        const std::int32_t type = first.entity ? first.entity->typeId : 0;
        // A mission grant (17) unlocks its node through the session list and is presented. Mended: only
        // a consumable is applied; any other grant is presented too, not spent as one.
        if (type == kConsumableEntityType) {
          applyConsumable = true;
          consumableId = first.id;
          return;
        }
        Progression::RoutingRewardRequestMessage message;
        // The whole list is passed on, not just the grant that was examined.
        message.entityReferences = granted;
        _messageBus->Publish(message);
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToBuyProduct();
      });
  co_await done;
  // After a failed purchase the flag is still false, so nothing is applied.
  if (!applyConsumable || !_consumableApply) co_return;
  // The subject is 0 when no node was given, and also for a locked node, whose placeholder has id
  // 0.
  const std::int64_t subjectId = node && node->userMission ? node->userMission->id : 0;
  auto apply = _consumableApply->ProcessAsync(
      Orvex::Content::UserConsumableApplyByIdInput{.ownerId = userId, .userConsumableId = consumableId, .subjectId = subjectId});
  // Both callbacks are empty: the view hears nothing about this step, and DidFailToBuyProduct is
  // kept for the purchase itself.
  auto applied = ExecuteAsync<std::int64_t>(apply, [](const std::int64_t&) {}, [](std::exception_ptr) {});
  co_await applied;
}

// Needs _trackedPath to be set; Replace checks that before calling. If several lanes hold the
// mission, the first in lane order wins, so Bottom comes before Middle.
Direction UserMissionPathPresenter::LaneOf(std::int64_t missionId) const {
  for (const auto& [direction, lane] : _trackedPath->lanes())
    for (const auto& entry : lane)
      if (entry && entry->MissionId() == missionId) return direction;
  return Direction::Middle;
}

UserMissionPathNodeViewModelPtr UserMissionPathPresenter::Replace(const UserMissionViewModelPtr& userMission) {
  if (!_trackedPath || !userMission) return nullptr;
  // The lane is chosen by content id and the entry in it by baseId, so a node is found when both
  // lead to the same lane. No match is a normal outcome, as the session may report missions that
  // are not on this path.
  auto& lane = (*_trackedPath)[LaneOf(ContentIdOf(*userMission))];
  for (auto& entry : lane)
    if (entry && entry->MissionId() == userMission->baseId) {
      // Overwrites the slot with a copy and leaves the old node untouched for whoever still holds
      // it. Only the first match in the lane is replaced.
      entry = WithUserMission(*entry, userMission);
      return entry;
    }
  return nullptr;
}

// Call it with a node returned by Replace, which also guarantees that the lanes exist. Children
// still point to the parent's old copy, so they are found by mission id. Example with A, B, C in a
// row: after a change to A, B gets a copy with the new A, while C keeps the old B. That old B has
// the same id, so a later change to B still finds C.
void UserMissionPathPresenter::UpdateChildren(const UserMissionPathNodeViewModelPtr& parent) {
  for (const Direction direction : {Direction::Middle, Direction::Top, Direction::Bottom})
    for (auto& entry : (*_trackedPath)[direction])
      if (entry && entry->parent && entry->parent->MissionId() == parent->MissionId()) {
        entry = WithParent(*entry, parent);
        if (auto view = _view()) view->DidUpdateNode(entry);
      }
}

void UserMissionPathPresenter::OnMissionsAdded(const std::vector<UserMissionViewModelPtr>& missions) {
  for (const auto& mission : missions) {
    const auto node = Replace(mission);
    if (!node) continue;
    // The node is announced before its children, so the view hears of the unlock first and then of
    // the nodes that hang from it.
    if (auto view = _view()) view->DidUnlockNode(node);
    UpdateChildren(node);
  }
}

// Takes the same steps as an added mission, but the node is announced as updated, not unlocked.
void UserMissionPathPresenter::OnMissionUpdatedHook(const UserMissionViewModelPtr& mission) {
  const auto node = Replace(mission);
  if (!node) return;
  if (auto view = _view()) view->DidUpdateNode(node);
  UpdateChildren(node);
}

}  // namespace VNT::Missions::Path
