#pragma once
// Swapping an owned player with another of its position takes two modal screens.
//
//   Selection (route "player"): lists the candidates of the player's position across the roster
//     boundary (Collection players for a Roster player, Roster players for any other), each row
//     compared with the player; a tap opens the comparison with {"player", "substitutePlayer"}.
//   Comparison (route "player", "substitutePlayer"): the two side by side; the side names follow
//     the chosen player's location (Roster left when it is in the roster, else Collection left).
//     Confirm: the button busy, the presenter swaps; success leaves the stack's first two screens
//     (both modals close at once), a failure only ends the busy state. Cancel closes the
//     comparison alone.
//   PlayerSubstituteCompareStatisticView.Attach(left, right): "{0}" of each; the side with the
//     greater value gets the opaque white highlight, the other none; equal values neither.
// Main thread.
#include <memory>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/players/presentation/PlayerListPresenters.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/presentation/collection/PlayerListBaseView.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Players {

class PlayerSubstituteSelectView
    : public UI::PlayerListBaseView<UI::PlayerCollectionView, UI::PlayerCollectionViewListCell, UI::PlayerCollectionViewHeader,
                                    UserPlayerViewModelPtr, IPlayerSubstituteSelectView> {
 public:
  void SetSelectedPlayer(UserPlayerViewModelPtr userPlayer);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<UserPlayerBindableView> userPlayerBindableView;
};

class PlayerSubstituteSelectViewController
    : public PlayerModalViewController<PlayerSubstituteSelectView, IPlayerSubstituteSelectView, IPlayerSubstituteSelectPresenter> {
 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;
  UserPlayerViewModelPtr currentUserPlayer() const;
  void HandleOnPlayerSelected(UserPlayerViewModelPtr userPlayer);

  // Whether `owned` is a candidate for `chosen`: across the roster boundary.
  static bool IsCandidate(const UserPlayerViewModel& chosen, const UserPlayer& owned);

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> _compareDeeplinkDefinition;

 private:
  std::shared_ptr<UI::PlayerCollectionView> _list;
  Engine::Event<UserPlayerViewModelPtr>::Token _selectedToken = 0;
};

class PlayerSubstituteCompareStatisticView : public Orvex::UI::UIComponent {
 public:
  void Attach(std::int32_t leftValue, std::int32_t rightValue);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITextView> _leftPlayerStatisticTextView;
  Engine::ComponentRef<Orvex::UI::UIImageView> _leftPlayerStatisticImageView;
  Engine::ComponentRef<Orvex::UI::UITextView> _rightPlayerStatisticTextView;
  Engine::ComponentRef<Orvex::UI::UIImageView> _rightPlayerStatisticImageView;
};

class PlayerSubstituteCompareView : public Orvex::Presentation::BaseViewControllerView, public virtual IPlayerSubstituteCompareView {
 public:
  void Configure(UserPlayerViewModelPtr selectedUserPlayerViewModel, UserPlayerViewModelPtr substituteUserPlayerViewModel);
  void Appear();
  void Dismiss();
  void HandleOnDismiss();
  void DidSubstitutePlayers() override;
  void DidFailToSubstitutePlayers() override;

  Engine::Event<> onSubstitute;
  Engine::Event<> onDismiss;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<UserPlayerBindableView> rosterUserPlayerBindableView;
  Engine::ComponentRef<UserPlayerBindableView> collectionUserPlayerBindableView;
  Engine::ComponentRef<UserPlayerBindableView> headerUserPlayerBindableView;
  Engine::ComponentRef<UserPlayerBindableView> _rosterStatisticsBindableView;
  Engine::ComponentRef<UserPlayerBindableView> _collectionStatisticsBindableView;
  Engine::ComponentRef<UserPlayerBindableView> _titleStatisticsBindableView;
  std::vector<Engine::ComponentRef<Orvex::UI::LocalizeStringEvent>> _leftLocalizeStringEvents;
  std::vector<Engine::ComponentRef<Orvex::UI::LocalizeStringEvent>> _rightLocalizeStringEvents;
  Engine::LocalizedString _rosterLocalizedString;
  Engine::LocalizedString _collectionLocalizedString;
  Engine::ComponentRef<UI::BaseButton> substituteButton;
  Engine::ComponentRef<UI::BaseButton> cancelButton;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearAnimation;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Event<>::Token _cancelToken = 0;
};

class PlayerSubstituteCompareViewController
    : public Orvex::Presentation::ModalViewController<PlayerSubstituteCompareView, IPlayerSubstituteCompareView,
                                                      IPlayerSubstituteComparePresenter> {
 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;
  UserPlayerViewModelPtr userPlayer() const;
  UserPlayerViewModelPtr substituteUserPlayer() const;
  void HandleOnSubstitute();
  void HandleOnDismiss();

 private:
  void HandleOnSubstituteTapped();

  std::shared_ptr<PlayerSubstituteCompareView> _bound;
  std::shared_ptr<UI::BaseButton> _substitute;
  Engine::Event<>::Token _substituteToken = 0;
  Engine::Event<>::Token _substitutedToken = 0;
  Engine::Event<>::Token _dismissToken = 0;
};

}  // namespace VNT::Players
