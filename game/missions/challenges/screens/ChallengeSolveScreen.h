#pragma once
// The solve screen of one challenge: a board of slots (top row, and a bottom row above 6 slots), the
// claim, clear-all, view-reward and auto-fill buttons, the reward tooltip and the requirements
// overlay embedded above the board. It keeps no slot state: the slots show the last DidLoadPlayers
// and every DidSelectPlayer since.
//
//   Slots       more than 6: top = ceil(n / 2), bottom = the rest; otherwise one row of n. Slot i is
//               the top row's i-th, then the bottom row's (i - top). A slot index past the slot
//               views is ignored (logged), never indexed.
//   Scale       once at start: board width / top row width, capped at 1 (never enlarged).
//   Controller  wake: the four buttons' and each slot's handlers; loaded: the overlay gets the
//               navigation controller and the model, the slot count, the binding, LoadDataAsync;
//               will-appear: ValidateAsync; a slot tap: DidTapSelectPlayer(model, i, filter) with
//               one filter (view type 1) for the screen's life.
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/anim/UIEffect.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/tooltips/UITooltipView.h"
#include "game/missions/challenges/presentation/ChallengeSolvePresenter.h"
#include "game/missions/challenges/presentation/ChallengeTrackers.h"
#include "game/players/presentation/PlayerFilterViewModel.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Missions {

class ChallengeRequirementsViewController;

struct ChallengeSlotRows {
  std::int32_t top = 0;
  std::int32_t bottom = 0;
  bool operator==(const ChallengeSlotRows&) const = default;
};
ChallengeSlotRows SplitChallengeSlots(std::int32_t slotCount) noexcept;
// The board's scale: board width / top row width, at most 1; a row without width leaves it at 1.
float ChallengeBoardScale(float boardWidth, float topRowWidth) noexcept;

class ChallengeSlotView : public Orvex::UI::UIComponent {
 public:
  void ConfigurePlayer(Players::UserPlayerViewModelPtr userPlayer);
  void ConfigureEmpty();
  bool isFilled() const noexcept { return _isFilled; }
  const Players::UserPlayerViewModelPtr& player() const noexcept { return _player; }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<VNT::UI::BaseButton> selectButton;
  Engine::ComponentRef<Players::UserPlayerBindableView> userPlayerBindableView;
  Engine::ComponentRef<Engine::CanvasGroup> _playerCardCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _emptySlotCanvasGroup;

 private:
  bool _isFilled = false;
  Players::UserPlayerViewModelPtr _player;
};

class ChallengeSolveView : public Orvex::Presentation::BaseViewControllerView, public virtual IChallengeSolveView {
 public:
  void DidLoadPlayers(const ChallengeSlotData& slotData) override;
  void DidValidate(bool isValid) override;
  void DidClearAllPlayers() override;
  void DidFailToClearAllPlayers() override;
  void WillClaimChallenge() override;
  void DidClaimChallenge() override;
  void DidFailToClaimChallenge() override;
  void DidSelectPlayer(std::int32_t slotIndex, const Players::UserPlayerViewModelPtr& userPlayer) override;
  void DidFailToSelectPlayer() override {}
  void SetAutoFillEnabled(bool autoFillEnabled) override;

  void ShowSlots(std::int32_t slotCount);
  void SetInteractable(bool isInteractable);
  // Clear-all pressed: its busy state, the board takes no input until the presenter answers.
  void WillClearAllPlayers();
  void ShowRewardTooltip();
  // The slot view of a combined index; none past the rows.
  ChallengeSlotView* SlotAt(std::int32_t slotIndex) const;
  // The combined index of the slot view at layout position `position` (over both arrays, top
  // first), for the slot shown there now; -1 for a view the board does not use.
  std::int32_t IndexOf(bool isTopRow, std::int32_t position) const noexcept;
  std::int32_t SlotViewCount() const noexcept { return static_cast<std::int32_t>(_topSlots.size() + _bottomSlots.size()); }

  bool isClaimBusy() const noexcept { return _claimBusy; }
  bool isClearAllBusy() const noexcept { return _clearAllBusy; }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<VNT::UI::BaseButton> claimButton;
  Engine::ComponentRef<VNT::UI::BaseButton> clearAllButton;
  Engine::ComponentRef<VNT::UI::BaseButton> viewRewardButton;
  Engine::ComponentRef<VNT::UI::BaseButton> autoFillButton;
  Engine::ComponentRef<Orvex::UI::UITooltipView> rewardTooltipView;
  Engine::ComponentRef<UserChallengeBindableView> rewardChallengeBindableView;
  Engine::ComponentRef<Engine::CanvasGroup> slotContainerCanvasGroup;
  Engine::ComponentRef<Engine::RectTransform> _slotContainerRectTransform;
  Engine::ComponentRef<Engine::RectTransform> _topChallengeSlotsRectTransform;
  Engine::ComponentRef<Engine::RectTransform> _bottomChallengeSlotsRow;
  std::vector<Engine::ComponentRef<ChallengeSlotView>> _topSlots;
  std::vector<Engine::ComponentRef<ChallengeSlotView>> _bottomSlots;
  Engine::ComponentRef<Engine::UIEffectTweener> _claimButtonEffectTweener;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetClaimInteractable(bool isInteractable);
  void SetBoardInteractable(bool isInteractable);
  bool _claimBusy = false;
  bool _clearAllBusy = false;
  std::int32_t _shownTop = -1;  // -1: ShowSlots not called yet
  std::int32_t _shownBottom = -1;
};

class ChallengeSolveViewController
    : public Orvex::Presentation::ViewController<ChallengeSolveView, IChallengeSolveView, IChallengeSolvePresenter> {
 public:
  void ViewDidLoad() override;
  void ViewWillAppear(bool animated) override;
  void AddListeners() override;
  void RemoveListeners() override;

  UserChallengeViewModelPtr model() const;
  const Players::PlayerFilterViewModelPtr& filter() const noexcept { return _filter; }

  void HandleClaim();
  void HandleClearAll();
  void HandleAutoFill();
  void HandleViewReward();
  void HandleSlot(std::int32_t slotIndex);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<ChallengeRequirementsViewController> _challengeRequirementsViewController;

 private:
  Players::PlayerFilterViewModelPtr _filter = MakeFilter();
  static Players::PlayerFilterViewModelPtr MakeFilter();
  struct Hook {
    std::shared_ptr<VNT::UI::BaseButton> button;
    Engine::Event<>::Token token = 0;
  };
  std::vector<Hook> _hooks;
};

// The "challenge" route parameter; none when absent or of another type.
UserChallengeViewModelPtr RoutedChallenge(const std::shared_ptr<Orvex::Core::Dictionary>& context);

}  // namespace VNT::Missions
