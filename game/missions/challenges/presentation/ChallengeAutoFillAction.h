#pragma once
// Auto-fill of a challenge squad: keeps the cards already slotted and fills the empty slots with
// collection cards chosen so that the challenge's minimum primary rating (property 4,
// `GreaterEqual`) is met at the lowest quick-sell cost. Only that rule is read; the other rules are
// left to the normal validation afterwards. The result is saved like the player's own picks (the
// save action announces it), even when other rules still fail.
//
// Input (challenge id, mission id); the mission id is carried, not read. Output the challenge's
// progress after the fill. Nothing is saved when the challenge has no such rule or no empty slot.
//
// Cost (lower is better): a non-sellable card (behaviour 1) of a rarity other than `Normal` at its
// own quick-sell row, every other card at the `Normal` row of its rating, plus the rating; equal
// costs take the non-sellable card first, then `Normal` rarity, lower rating, collection order.
// The needed total is (target − 0.5) × slots and each search asks for the missing rating spread over
// the slots still to fill, both in 32-bit float as the game computes them.
//
// Failures: any failing read or the save; no challenge of the id (InvalidOperationException); a
// quick-sell row the run needs and the list lacks (NotFoundException). Nothing is saved then. A
// missing price list as a whole is no error: every amount counts as 0.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "game/content/GameContentActions.h"
#include "game/missions/challenges/logic/ChallengeActions.h"
#include "game/players/logic/PlayerGetAllActions.h"

namespace VNT::Missions {

using ChallengeAutoFillInput = std::pair<std::int64_t, std::int64_t>;  // (challenge id, mission id)

class IChallengeAutoFillAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<ChallengeAutoFillInput, UserChallengeProgressPtr> {};

class ChallengeAutoFillAction final
    : public Orvex::Actions::ScriptableActionInputOutput<ChallengeAutoFillInput, UserChallengeProgressPtr>,
      public IChallengeAutoFillAction {
 public:
  using Dependencies = Orvex::Core::Deps<IUserChallengeProgressGetAction, IUserChallengeProgressSaveAction,
                                         Players::IUserPlayerGetAllWithContentAction, IChallengeGetAllAction,
                                         Orvex::Content::IBaseQuickSellPriceGetAllAction>;
  ChallengeAutoFillAction(std::shared_ptr<IUserChallengeProgressGetAction> challengeProgressGetAction,
                          std::shared_ptr<IUserChallengeProgressSaveAction> challengeProgressSaveAction,
                          std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllWithContentAction,
                          std::shared_ptr<IChallengeGetAllAction> baseChallengeGetAllAction,
                          std::shared_ptr<Orvex::Content::IBaseQuickSellPriceGetAllAction> baseQuickSellPriceGetAllAction);

  // What one run keeps between its steps; replaced by the next run that gets as far as the prices.
  struct State {
    Orvex::Content::BaseQuickSellPriceList _prices;
    std::map<std::int32_t, std::int64_t> _normalRarityQuickSellValues;
  };

 protected:
  Engine::Task<UserChallengeProgressPtr> GenerateOutputAsync(ChallengeAutoFillInput input) override;

 private:
  std::shared_ptr<IUserChallengeProgressGetAction> _challengeProgressGetAction;
  std::shared_ptr<IUserChallengeProgressSaveAction> _challengeProgressSaveAction;
  std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> _userPlayerGetAllWithContentAction;
  std::shared_ptr<IChallengeGetAllAction> _baseChallengeGetAllAction;
  std::shared_ptr<Orvex::Content::IBaseQuickSellPriceGetAllAction> _baseQuickSellPriceGetAllAction;
  // Shared with the run's coroutine, which may outlive a wait of this object's owner.
  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace VNT::Missions
