#pragma once
// The solve screen's presenter: loads the slotted collection cards, validates the squad after every
// change, opens the player picker for a slot, fills empty slots by auto-fill where the challenge's
// definition offers it, clears all slots and completes the challenge on the server.
//
// It holds no challenge state: every operation edits the screen's UserChallengeViewModel (its
// `progress`) in place, and every change to the squad goes through an action that writes the
// stored progress, so a half-built squad survives leaving the screen.
//
//   LoadDataAsync        refresh of the stored squad and the collection cards together; slot data for
//                        the collection cards the model holds; entries of cards gone are pruned (an
//                        entry of owned id 0 stays exactly when the slot data is not empty);
//                        SetAutoFillEnabled; DidLoadPlayers (failure: DidFailToLoadData); then, either
//                        way, a validation
//   ValidateAsync        DidValidate(every arithmetic and group flag and the count hold; empty maps
//                        valid); failure: DidFailToLoadData
//   ClaimAsync           confirmation alert; cancel: DidFailToClaimChallenge; claim:
//                        WillClaimChallenge, and after the dismissal the completion: grants → the
//                        reward request, the forced removal of the solve screen, DidClaimChallenge; no
//                        grants or a failure → DidFailToClaimChallenge (the screen stays)
//   ClearAllPlayersAsync confirmation alert; confirm: remove-all, model emptied, DidClearAllPlayers
//                        (no validation); cancel or failure: DidFailToClearAllPlayers
//   DidTapSelectPlayer   routes to the picker with "challenge", "index", "filter", "completion"; a
//                        picked card is stored in the slot, the model follows, DidSelectPlayer (failure:
//                        DidFailToSelectPlayer), then a validation; an empty pick does nothing at all
//   AutoFillAsync        auto-fill; its slots replace the model's progress and the load starts; a
//                        failed fill calls nothing on the view
//
// The alerts' work and the completions run after the method that showed the alert has returned;
// what arrives after Unbind reaches no view. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/missions/challenges/logic/ChallengeActions.h"
#include "game/missions/challenges/logic/ChallengeValidation.h"
#include "game/missions/challenges/presentation/BaseChallengePresenter.h"
#include "game/missions/challenges/presentation/ChallengeAutoFillAction.h"
#include "game/missions/challenges/presentation/ChallengePlayerSelectPresenter.h"
#include "game/missions/challenges/presentation/UserChallengeProgressRefreshAction.h"
#include "game/missions/challenges/presentation/UserChallengeViewModel.h"
#include "game/players/logic/UserPlayerActions.h"
#include "game/players/presentation/PlayerFilterViewModel.h"
#include "game/players/presentation/UserPlayerViewModel.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"

namespace VNT::Account {
class IFranchise;
}

namespace VNT::Missions {

using ChallengeSlotData = std::vector<std::pair<std::int32_t, Players::UserPlayerViewModelPtr>>;
// The picker's "completion": called with the chosen card as the only element.
using ChallengePlayerSelectCompletion = std::function<void(const std::vector<Players::UserPlayerViewModelPtr>&)>;

class IChallengeSolveView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadPlayers(const ChallengeSlotData& slotData) = 0;
  virtual void DidValidate(bool isValid) = 0;
  virtual void DidClearAllPlayers() = 0;
  virtual void DidFailToClearAllPlayers() = 0;
  virtual void WillClaimChallenge() = 0;
  virtual void DidClaimChallenge() = 0;
  virtual void DidFailToClaimChallenge() = 0;
  virtual void DidSelectPlayer(std::int32_t slotIndex, const Players::UserPlayerViewModelPtr& userPlayer) = 0;
  virtual void DidFailToSelectPlayer() = 0;
  virtual void SetAutoFillEnabled(bool autoFillEnabled) = 0;
};

class IChallengeSolvePresenter : public virtual Orvex::Presentation::IPresenter<IChallengeSolveView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(UserChallengeViewModelPtr model) = 0;
  virtual Engine::Task<void> ValidateAsync(UserChallengeViewModelPtr model) = 0;
  virtual Engine::Task<void> ClaimAsync(UserChallengeViewModelPtr model) = 0;
  virtual Engine::Task<void> ClearAllPlayersAsync(UserChallengeViewModelPtr model) = 0;
  virtual void DidTapSelectPlayer(UserChallengeViewModelPtr model, std::int32_t slotIndex,
                                  Players::PlayerFilterViewModelPtr playerFilterViewModel) = 0;
  virtual Engine::Task<void> AutoFillAsync(UserChallengeViewModelPtr model) = 0;
};

class ChallengeSolvePresenter final : public BaseChallengePresenter<IChallengeSolveView>, public IChallengeSolvePresenter {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, IUserChallengeProgressGetAction, IUserChallengeProgressRefreshAction,
                        IUserChallengeProgressRemoveAllAction, IUserChallengeCompleteAction, IChallengeValidateAction,
                        IUserChallengeProgressUpdateAction, IChallengeAutoFillAction, Players::IUserPlayerGetAllByLocationAction,
                        Players::IUserPlayerViewModelMapper, Account::IFranchise, IUserMissionGetAllByCollectionTypeAction,
                        IUserChallengeProgressGetAllAction, IUserMissionViewModelMapper, IUserChallengeViewModelMapper>;
  ChallengeSolvePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                          std::shared_ptr<IUserChallengeProgressGetAction> challengeProgressGetAction,
                          std::shared_ptr<IUserChallengeProgressRefreshAction> userChallengeRefreshProgressAction,
                          std::shared_ptr<IUserChallengeProgressRemoveAllAction> challengeRemoveAllProgressAction,
                          std::shared_ptr<IUserChallengeCompleteAction> challengeCompleteAction,
                          std::shared_ptr<IChallengeValidateAction> challengeValidationAction,
                          std::shared_ptr<IUserChallengeProgressUpdateAction> challengeProgressUpdateAction,
                          std::shared_ptr<IChallengeAutoFillAction> challengeAutoFillAction,
                          std::shared_ptr<Players::IUserPlayerGetAllByLocationAction> userPlayerGetAllByLocationAction,
                          std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerViewModelMapper,
                          std::shared_ptr<Account::IFranchise> franchise,
                          std::shared_ptr<IUserMissionGetAllByCollectionTypeAction> userMissionGetAllAction,
                          std::shared_ptr<IUserChallengeProgressGetAllAction> challengeProgressGetAllAction,
                          std::shared_ptr<IUserMissionViewModelMapper> missionViewModelMapper,
                          std::shared_ptr<IUserChallengeViewModelMapper> userChallengeViewModelMapper);

  Engine::Task<void> LoadDataAsync(UserChallengeViewModelPtr model) override;
  Engine::Task<void> ValidateAsync(UserChallengeViewModelPtr model) override;
  Engine::Task<void> ClaimAsync(UserChallengeViewModelPtr model) override;
  Engine::Task<void> ClearAllPlayersAsync(UserChallengeViewModelPtr model) override;
  void DidTapSelectPlayer(UserChallengeViewModelPtr model, std::int32_t slotIndex,
                          Players::PlayerFilterViewModelPtr playerFilterViewModel) override;
  Engine::Task<void> AutoFillAsync(UserChallengeViewModelPtr model) override;

 private:
  std::weak_ptr<ChallengeSolvePresenter> Weak();
  Engine::Task<void> SelectAsync(UserChallengeViewModelPtr model, std::int32_t slotIndex,
                                 std::vector<Players::UserPlayerViewModelPtr> players);
  Engine::Task<void> CompleteAsync(UserChallengeViewModelPtr model);
  Engine::Task<void> ClearAsync(UserChallengeViewModelPtr model);

  std::shared_ptr<IUserChallengeProgressRefreshAction> _userChallengeRefreshProgressAction;
  std::shared_ptr<IUserChallengeProgressRemoveAllAction> _challengeRemoveAllProgressAction;
  std::shared_ptr<IUserChallengeCompleteAction> _challengeCompleteAction;
  std::shared_ptr<IChallengeValidateAction> _challengeValidationAction;
  std::shared_ptr<IUserChallengeProgressUpdateAction> _challengeProgressUpdateAction;
  std::shared_ptr<IChallengeAutoFillAction> _challengeAutoFillAction;
  std::shared_ptr<Players::IUserPlayerGetAllByLocationAction> _userPlayerGetAllByLocationAction;
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _userPlayerViewModelMapper;
  std::shared_ptr<Account::IFranchise> _franchise;
};

}  // namespace VNT::Missions
