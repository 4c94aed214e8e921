#pragma once
// The player picker of one challenge slot, pushed over the solve screen.
//
//   Parameters  "challenge"; "index" (0 when absent); "filter" (a new default filter on every read
//               when absent); "completion" (called with the chosen card alone)
//   Wake        the toggle shows the shared non-sellable flag without its change event; the
//               chosen-player panel empty; select off
//   Will appear on top: the filter's price availability off; then the load (challenge, index,
//               filter), the filter on its button, the market's data {"filter": filter}
//   A tap       ValidateAsync(challenge, owned id, content id, 3), then SetSelectedPlayer
//   Market      price availability on before the market opens
//   Filter      SetFilter and the load with the applied filter
//   Toggle      the shared flag, then the load
//   Select      with a tapped card and a completion: the completion with [card]; always busy and
//               this screen removed (animated)
// The shared flag outlives every picker. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Toggle.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/screens/ViewController.h"
#include "game/missions/challenges/presentation/ChallengePlayerSelectPresenter.h"
#include "game/missions/challenges/presentation/ChallengeSolvePresenter.h"
#include "game/players/presentation/PlayerFilterViewModel.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/presentation/collection/PlayerListBaseView.h"
#include "game/players/presentation/collection/PlayerFilterDeeplinkButton.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Missions {

// The market button: raises onWillOpen before the market opens.
class ChallengeMarketDeeplinkButton : public Orvex::Presentation::BaseDeeplinkButton {
 public:
  Engine::Event<> onWillOpen;

 protected:
  void HandleOnClick() override {
    onWillOpen.Raise();
    BaseDeeplinkButton::HandleOnClick();
  }
};

// One card of the list: the base configure, then the card bound. Comparing and disabling do
// nothing here.
class ChallengePlayerSelectCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<Players::UserPlayerViewModelPtr>,
                                                public VNT::UI::IPlayerCollectionViewCell<Players::UserPlayerViewModelPtr> {
 public:
  void Configure(Players::UserPlayerViewModelPtr player, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;
  void Configure(Players::UserPlayerViewModelPtr, Players::UserPlayerViewModelPtr, Orvex::CollectionView::IndexPath, bool) override {}
  void SetDisabled(bool) override {}

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Players::UserPlayerBindableView> userPlayerBindableView;
};

// Cards grouped by position on the players' card grid (rows sized by the layout, headers the
// content's width × 70), no headers, none disabled; the last tapped card kept.
class ChallengePlayerSelectCollectionView
    : public VNT::UI::UserPlayerCollectionHooks<VNT::UI::PlayerCardCollectionViewBase<
          Players::UserPlayerViewModelPtr, ChallengePlayerSelectCollectionViewCell, VNT::UI::PlayerCardCollectionViewHeader>> {
 public:
  Players::UserPlayerViewModelPtr selectedUserPlayer;

  bool IsDisabled(const Players::UserPlayerViewModelPtr&) override { return false; }
  Engine::LocalizedString GetDisabledReason(const Players::UserPlayerViewModelPtr&) override { return {}; }
  bool SectionHasHeader(std::int32_t) override { return false; }
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;
};

// What the picker's view answers: its own interface, and the position-keyed list interfaces of
// the players' list base it stands on.
class ChallengePlayerSelectListViews : public IChallengePlayerSelectView, public VNT::UI::PlayerPositionListViews<Players::UserPlayerViewModelPtr> {
 public:
  using IChallengePlayerSelectView::DidLoadData;
  using Players::IPlayerListBaseView<Players::Player::Position, Players::UserPlayerViewModelPtr>::DidLoadData;
};

class ChallengePlayerSelectView
    : public VNT::UI::PlayerListBaseView<ChallengePlayerSelectCollectionView, ChallengePlayerSelectCollectionViewCell,
                                         VNT::UI::PlayerCardCollectionViewHeader, Players::UserPlayerViewModelPtr, ChallengePlayerSelectListViews> {
 public:
  using Base = VNT::UI::PlayerListBaseView<ChallengePlayerSelectCollectionView, ChallengePlayerSelectCollectionViewCell,
                                           VNT::UI::PlayerCardCollectionViewHeader, Players::UserPlayerViewModelPtr, ChallengePlayerSelectListViews>;
  using Base::DidLoadData;

  // Shared by every picker for the application's life.
  static bool shouldOnlyShowNonSellable;

  bool ShouldOnlyShowNonSellable() override;
  void SetSelectedPlayer(Players::UserPlayerViewModelPtr userPlayer) override;
  // The presenter's ordered list: sections by position, in the order the list first names them.
  void DidLoadData(std::vector<Players::UserPlayerViewModelPtr> players) override;
  void DidLoadNoData() override { Base::DidLoadNoData(); }
  void SetMarketFilter(const Players::PlayerFilterViewModelPtr& filter);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Players::UserPlayerBindableView> selectedUserPlayerBindableView;
  Engine::ComponentRef<Players::UserPlayerBindableView> selectedUserPlayerPropertiesBindableView;
  Engine::ComponentRef<Engine::CanvasGroup> _selectedPlayerCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _emptyPlayerCanvasGroup;
  Engine::ComponentRef<VNT::UI::BaseButton> selectPlayerButton;
  Engine::ComponentRef<ChallengeMarketDeeplinkButton> toMarketButton;
  Engine::ComponentRef<Engine::Toggle> showOnlyNonSellableToggle;
  std::shared_ptr<Engine::IAnimationSequenceController> _collectionViewAppearAnimation;

 protected:
  void Awake() override;
};

class ChallengePlayerSelectViewController
    : public Orvex::Presentation::ViewController<ChallengePlayerSelectView, IChallengePlayerSelectView, IChallengePlayerSelectPresenter> {
 public:
  UserChallengeViewModelPtr challenge() const;
  std::int32_t index() const;
  Players::PlayerFilterViewModelPtr filter() const;
  std::shared_ptr<ChallengePlayerSelectCompletion> completion() const;

  void ViewWillAppear(bool animated) override;
  void AddListeners() override;
  void RemoveListeners() override;

  void HandlePlayerSelected(const Players::UserPlayerViewModelPtr& player);
  void HandleMarket();
  void HandleFilterApplied(Players::PlayerFilterViewModelPtr filter);
  void HandleToggle(bool isOn);
  void HandleSelect();

 private:
  bool IsTopOfStack() const;
  std::vector<std::function<void()>> _unhook;
};

}  // namespace VNT::Missions
