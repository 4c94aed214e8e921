#pragma once
// The mission path screen's presenter: loads one path collection into lanes, keeps them current
// from the session list, claims nodes and carries out purchases made at nodes.
//
//   LoadDataAsync(id)        the Path missions of that collection only; none: DidLoadNoData; a
//                            collection that lays out nothing (no path metadata): DidLoadNoData
//   DidTapMissionAsync       locked: the "UserMissionPathNodeViewModel_locked" toast; owned and not
//                            claimable: "UserMissionPathNodeViewModel_notcompleted"; a claim
//                            already running for it: nothing; else the claim for the current
//                            franchise, the grants to the reward router, the node replaced,
//                            DidClaimMission, and DidClaimFinalReward after the last main-lane node
//   BuyProductVirtualAsync   a video currency: the video purchase with its placement; else the
//                            virtual purchase. A first grant of type 17 (a mission) goes to the
//                            reward router (the grant unlocks its node); a type-15 consumable is
//                            applied to the named node's user mission; any other grant goes to
//                            the reward router. A failure: DidFailToBuyProduct
//   session list             an added mission fills its node (DidUnlockNode), an update replaces
//                            it (DidUpdateNode); both refresh the node's direct children
//
// Mended: claims are made for the current franchise (mission grants belong to it), not for the
// user; a bought grant that is not a consumable is not applied as one. The reward router is taken
// and not called. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/economy/ads/ProductVideoPurchaseAction.h"
#include "framework/economy/logic/ProductActions.h"
#include "framework/presentation/presenters/Presenter.h"
#include "game/missions/core/logic/MissionActions.h"
#include "game/missions/path/UserMissionPathNodes.h"
#include "game/missions/screens/IUserMissionPathView.h"
#include "game/missions/screens/MissionTimestampTickPresenter.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Progression {
class IRewardRouter;
}

namespace VNT::Missions::Path {

class IUserMissionPathPresenter : public virtual Orvex::Presentation::IPresenter<IUserMissionPathView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::int64_t collectionId) = 0;
  virtual Engine::Task<void> DidTapMissionAsync(UserMissionPathNodeViewModelPtr node) = 0;
  virtual Engine::Task<void> BuyProductVirtualAsync(UserMissionPathNodeViewModelPtr node, Orvex::Economy::ProductViewModelPtr product,
                                                    std::int64_t priceId) = 0;
};

class UserMissionPathPresenter final : public MissionTimestampTickPresenter<IUserMissionPathView>, public IUserMissionPathPresenter {
 public:
  // The current franchise joins the collaborators: claims are made for it.
  using Dependencies =
      Orvex::Core::Deps<IUserMissions, Orvex::Core::IMessageBus, Orvex::Core::IServerDateTime, IUserMissionViewModelMapper,
                        IMissionCollectionViewModelCollection, IMissionViewModelCollection, IUserMissionPathNodeViewModelMapper,
                        IUserMissionClaimAction, Orvex::Economy::IProductVirtualPurchaseAction,
                        Orvex::Economy::IProductVideoPurchaseAction, Progression::IRewardRouter, Account::IUser,
                        Orvex::Content::IUserConsumableApplyByIdAction, Account::IFranchise>;
  UserMissionPathPresenter(std::shared_ptr<IUserMissions> userMissions, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                           std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime, std::shared_ptr<IUserMissionViewModelMapper> mapper,
                           std::shared_ptr<IMissionCollectionViewModelCollection> collections,
                           std::shared_ptr<IMissionViewModelCollection> missions,
                           std::shared_ptr<IUserMissionPathNodeViewModelMapper> nodeMapper,
                           std::shared_ptr<IUserMissionClaimAction> claimAction,
                           std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> virtualPurchase,
                           std::shared_ptr<Orvex::Economy::IProductVideoPurchaseAction> videoPurchase,
                           std::shared_ptr<Progression::IRewardRouter> rewardRouter, std::shared_ptr<Account::IUser> user,
                           std::shared_ptr<Orvex::Content::IUserConsumableApplyByIdAction> consumableApply,
                           std::shared_ptr<Account::IFranchise> franchise);

  Engine::Task<void> LoadDataAsync(std::int64_t collectionId) override;
  Engine::Task<void> DidTapMissionAsync(UserMissionPathNodeViewModelPtr node) override;
  Engine::Task<void> BuyProductVirtualAsync(UserMissionPathNodeViewModelPtr node, Orvex::Economy::ProductViewModelPtr product,
                                            std::int64_t priceId) override;

  const UserMissionPathLanesPtr& trackedPath() const noexcept { return _trackedPath; }

 protected:
  void OnMissionsAdded(const std::vector<UserMissionViewModelPtr>& missions) override;
  void OnMissionUpdatedHook(const UserMissionViewModelPtr& mission) override;

 private:
  // The lane holding a node of that mission (Bottom, Middle, Top), else Middle.
  Direction LaneOf(std::int64_t missionId) const;
  // Puts `userMission` into the node of its mission; the new node, or none when no node has it.
  UserMissionPathNodeViewModelPtr Replace(const UserMissionViewModelPtr& userMission);
  void UpdateChildren(const UserMissionPathNodeViewModelPtr& parent);
  std::int64_t UserId() const;

  std::shared_ptr<IMissionViewModelCollection> _missions;
  std::shared_ptr<IUserMissionPathNodeViewModelMapper> _nodeMapper;
  std::shared_ptr<IUserMissionClaimAction> _claimAction;
  std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> _virtualPurchase;
  std::shared_ptr<Orvex::Economy::IProductVideoPurchaseAction> _videoPurchase;
  std::shared_ptr<Progression::IRewardRouter> _rewardRouter;
  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Orvex::Content::IUserConsumableApplyByIdAction> _consumableApply;
  std::shared_ptr<Account::IFranchise> _franchise;
  UserMissionPathLanesPtr _trackedPath;
  std::vector<std::int64_t> _claimingMissions;
};

}  // namespace VNT::Missions::Path
