#pragma once
// One position element of the line-up screen and the roster reveal: the position's first player as
// the large card with the ordinal of rank 1, the next players in side slots with their rank
// (starters highlighted), the position's rating and a marker when any of its players can be
// upgraded.
//
//   Awake                 the indicator hidden at once, the button listened to, the title the
//                         position's localized title
//   SetPositionPlayers    amount and list kept; SetBestPlayer; slot i gets player i + 1 (bound, then
//                         SetIndicator(i + 1 < starters, i + 1)) or is hidden; a slot with a player
//                         keeps the visibility the dropdown gave it; the rating ("Roster.SumRating":
//                         the integer sum over the count, else the decimal mean); the upgrade marker
//   UpdatePositionPlayers the same with the starter amount, ranks and styles as they were, each
//                         slot rebound keeping its visibility, and the decimal mean rounded (halves
//                         to even)
//   SetStartersOnly       slot i shown exactly when i + 1 < N (N: the starter amount, or the
//                         position's limit with all players)
//   SetIndicatorEnabled   the indicator on or off (animated); the root canvas group neither
//                         interactable nor blocking while busy
//   a button click        onSelected with the first player (none for an empty element)
//
// LineupPositionElementSideView: SetPlayer binds; UpdatePlayer binds keeping the slot's visibility;
// SetIndicator writes the rank text (the rank format with index + 1) and applies the Highlighted
// style for a starter, Default otherwise; SetDisabled hides the slot. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/ui/components/BaseView.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/players/data/Player.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/UserPlayerViewModel.h"
#include "game/ui/rating/RatingView.h"

namespace VNT::Playbook {

class LineupPositionElementSideView : public Orvex::UI::UIComponent {
 public:
  void SetPlayer(Players::UserPlayerViewModelPtr model);
  void UpdatePlayer(Players::UserPlayerViewModelPtr model);
  void SetIndicator(bool isStarter, std::int32_t index);
  void SetDisabled();
  // Whether the slot is shown (its object active).
  bool IsShown() const;
  void SetShown(bool shown);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::StyleBootstrap> _styleBootstrap;
  Engine::ComponentRef<Players::UserPlayerBindableView> userPlayerBindableView;
  Engine::ComponentRef<Orvex::UI::UITextView> _ordinalTextView;
  Engine::LocalizedString _rankLocalization;  // one argument: the rank from 1
};

class LineupPositionElementView : public Orvex::UI::BaseView {
 public:
  // How many players an element shows with the dropdown on all players.
  static std::int32_t PositionLimit(Players::Player::Position position);

  void Constructor(std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection);

  void SetPositionPlayers(std::vector<Players::UserPlayerViewModelPtr> players, std::int32_t starterAmount);
  void UpdatePositionPlayers(std::vector<Players::UserPlayerViewModelPtr> players);
  void SetBestPlayer(const std::vector<Players::UserPlayerViewModelPtr>& players);
  void SetIndicatorEnabled(bool isEnabled);
  void SetStartersOnly(bool startersOnly);
  const std::vector<Players::UserPlayerViewModelPtr>& GetPlayers() const noexcept { return _players; }
  const std::vector<Players::UserPlayerViewModelPtr>& players() const noexcept { return _players; }

  Players::Player::Position position() const noexcept { return _position; }
  const Players::UserPlayerViewModelPtr& bestUserPlayer() const noexcept { return _bestUserPlayer; }
  std::int32_t starterAmount() const noexcept { return _starterAmount; }

  std::function<void(Players::UserPlayerViewModelPtr)> onSelected;

  // ---- Editor data ----------------------------------------------------------------------------
  Players::Player::Position _position = Players::Player::Position::Unknown;
  std::shared_ptr<Players::IPlayerPositionCollection> playerLocalizedPositionCollection;
  Engine::ComponentRef<Orvex::UI::UIButton> _button;
  Engine::ComponentRef<Orvex::UI::UITextView> _positionTitle;
  Engine::ComponentRef<UI::RatingView> _valueRatingView;
  Engine::ComponentRef<Players::UserPlayerBindableView> userPlayerBindableView;
  Engine::ComponentRef<Orvex::UI::UITextView> _firstPlayerOrdinalTextView;
  std::vector<Engine::ComponentRef<LineupPositionElementSideView>> _otherPlayerViews;
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _indicator;
  Engine::ComponentRef<Engine::CanvasGroup> _rootCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _upgradeCanvasGroup;
  Engine::LocalizedString _ordinalLocalizedString;  // one argument: the rank, 1 here

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  double Rating(bool rounded) const;
  void ShowUpgrade();
  void HandleClick();

  Players::UserPlayerViewModelPtr _bestUserPlayer;
  std::int32_t _starterAmount = 0;
  std::vector<Players::UserPlayerViewModelPtr> _players;
  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfigCollection;
  Orvex::UI::UIButton* _listenedButton = nullptr;
  Engine::Event<>::Token _clickToken = 0;
};

}  // namespace VNT::Playbook
