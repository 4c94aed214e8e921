#pragma once
// The player picker of one challenge slot: the owned collection cards that sit in no slot of the
// challenge, best rated first, the card now in this slot marked, and a preview validation for each
// highlighted candidate (the requirements overlay shows its published result).
//
//   LoadDataAsync   the toggle read from the view (unbound: off); the pre-filter is the collection
//                   (toggle on: and behaviour 1, the non-sellable cards); the players' base loads
//                   with it and the filter (no cards at all: DidLoadNoData); the stored squad is
//                   read; the card of the slot's first entry (its owned id, or its content id when
//                   that is 0) is marked with SetSelectedPlayer; every card whose id is neither the
//                   owned nor the content id of any entry is listed by primary rating, highest first
//                   (stable); a failed read: DidFailToLoadData
//   ValidateAsync   the model's references without the card marked at the last list, plus the
//                   candidate; the validation publishes its result; DidLoadNoData only for an empty
//                   result; failure: DidFailToLoadData. Mended: when the slot's stored card was not
//                   listed (the toggle or the filter left it out), its reference leaves the preview
//                   all the same, as the candidate will take its slot
//                   (otherwise the preview judged a squad one card too large)
//   owned-player messages  the load again with the stored filter (the toggle read again)
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/missions/challenges/logic/ChallengeActions.h"
#include "game/missions/challenges/logic/ChallengeValidation.h"
#include "game/missions/challenges/presentation/UserChallengeViewModel.h"
#include "game/players/presentation/PlayerListPresenters.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Missions {

class IChallengePlayerSelectView : public Players::IPlayerFlatListBaseView<Players::UserPlayerViewModelPtr> {
 public:
  virtual bool ShouldOnlyShowNonSellable() = 0;
  virtual void SetSelectedPlayer(Players::UserPlayerViewModelPtr userPlayer) = 0;
};

class IChallengePlayerSelectPresenter : public virtual Orvex::Presentation::IPresenter<IChallengePlayerSelectView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(UserChallengeViewModelPtr model, std::int32_t slotIndex,
                                           Players::PlayerFilterViewModelPtr filter) = 0;
  virtual Engine::Task<void> ValidateAsync(UserChallengeViewModelPtr model, std::int64_t ownedEntityId, std::int64_t entityId,
                                           std::int32_t typeId) = 0;
};

class ChallengePlayerSelectPresenter final : public Players::PlayerListBasePresenter<IChallengePlayerSelectView>,
                                             public IChallengePlayerSelectPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<IUserChallengeProgressGetAction, IChallengeValidateAction,
                                         Players::IUserPlayerGetAllWithContentAction, Players::IUserPlayerViewModelMapper,
                                         Orvex::Core::IMessageBus>;
  ChallengePlayerSelectPresenter(std::shared_ptr<IUserChallengeProgressGetAction> challengeProgressGetAction,
                                 std::shared_ptr<IChallengeValidateAction> challengeValidationAction,
                                 std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllAction,
                                 std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerViewModelMapper,
                                 std::shared_ptr<Orvex::Core::IMessageBus> messageBus);

  void Bind(std::shared_ptr<IChallengePlayerSelectView> view) override { PlayerListBasePresenter::Bind(std::move(view)); }
  void Unbind() override { PlayerListBasePresenter::Unbind(); }

  using PlayerListBasePresenter::LoadDataAsync;
  Engine::Task<void> LoadDataAsync(UserChallengeViewModelPtr model, std::int32_t slotIndex,
                                   Players::PlayerFilterViewModelPtr filter) override;
  Engine::Task<void> ValidateAsync(UserChallengeViewModelPtr model, std::int64_t ownedEntityId, std::int64_t entityId,
                                   std::int32_t typeId) override;

 protected:
  Engine::Task<void> DidLoadPlayersAsync(std::vector<Players::UserPlayerViewModelPtr> players) override;
  void AddPlayers(const Players::UserPlayerList&) override { Reload().Forget(); }
  void UpdatePlayers(const Players::UserPlayerList&) override { Reload().Forget(); }
  void RemovePlayers(const Players::UserPlayerList&) override { Reload().Forget(); }

 private:
  Engine::Task<void> Reload();

  std::shared_ptr<IUserChallengeProgressGetAction> _challengeProgressGetAction;
  std::shared_ptr<IChallengeValidateAction> _challengeValidationAction;
  Players::UserPlayerViewModelPtr _selectedUserPlayer;
  std::int64_t _slotEntityId = 0;  // the slot's stored card at the last list (0: none)
  UserChallengeViewModelPtr _challenge;
  Players::PlayerFilterViewModelPtr _filter;
  std::int32_t _slotIndex = 0;
};

}  // namespace VNT::Missions
