#pragma once
// The roster reveal's screens.
//
// RosterRevealViewController (modal overlay screen): when it loads it reads its route context once:
// "showPlayerInspectSpeechBubble" (bool, default false) onto the view, "onComplete" (a
// RosterRevealCompletion, default none), "isOverlay" (bool, default false); the context's callback,
// else its own completion (the presenter's DidComplete(isOverlay)), answers the view's onComplete.
// Listeners: continue → the view's ShowNext; skip → CompleteAnimations; a position tapped on any
// platoon page → the current page's speech bubble hidden, then the presenter's
// ShowPlayersOfPosition. The load starts on the first appearance only (coming back from the
// position screens does not reload).
//
// RosterRevealOverlayOverlayDefinition: always due; it sets its parameter "isOverlay" to true, which
// the queue hands to the reveal as its context.
//
// RosterRevealPlayerListViewController (route target of IRosterRevealPlayerListView): reads
// "position" (default Unknown) and lists the user's owned players of that position; a selected
// player → InspectPlayer → the information screen (route target of
// IRosterRevealPlayerInformationView) with {"player", "isInRosterReveal": true}. Main thread.
#include <functional>
#include <memory>

#include "engine/base/Event.h"
#include "framework/presentation/navigation/OverlayDefinition.h"
#include "framework/presentation/screens/BaseOverlayViewController.h"
#include "framework/presentation/screens/ViewController.h"
#include "game/players/presentation/PlayerListPresenters.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/screens/info/PlayerInformationScreens.h"
#include "game/players/screens/reveal/RosterRevealPresenter.h"
#include "game/players/screens/reveal/RosterRevealViews.h"

namespace VNT::Players {

// A route's own completion of the reveal: it replaces the presenter's whole completion.
using RosterRevealCompletion = std::function<void()>;

namespace RosterRevealKeys {
inline constexpr const char* kShowPlayerInspectSpeechBubble = "showPlayerInspectSpeechBubble";
inline constexpr const char* kOnComplete = "onComplete";
inline constexpr const char* kIsOverlay = "isOverlay";
inline constexpr const char* kPosition = "position";
inline constexpr const char* kPlayer = "player";
inline constexpr const char* kIsInRosterReveal = "isInRosterReveal";
}  // namespace RosterRevealKeys

class RosterRevealViewController
    : public Orvex::Presentation::BaseOverlayViewController<RosterRevealView, IRosterRevealView, IRosterRevealPresenter> {
 public:
  bool isOverlay = false;

  void ViewDidLoad() override;
  void ViewDidAppear(bool animated) override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  void HandleOnComplete();

  Engine::Event<>::Token _completeToken = 0;
  std::shared_ptr<Orvex::UI::UIButton> _continueButton;
  Engine::Event<>::Token _continueToken = 0;
  std::shared_ptr<Orvex::UI::UIButton> _skipButton;
  Engine::Event<>::Token _skipToken = 0;
  std::vector<std::pair<std::shared_ptr<RosterRevealPlatoonView>, Engine::Event<Player::Position>::Token>> _positionTokens;
};

class RosterRevealOverlayOverlayDefinition : public Orvex::Presentation::OverlayDefinition {
 public:
  Engine::Task<bool> ShouldShow() override;
};

// ---- Position player list ---------------------------------------------------------------------

class IRosterRevealPlayerListView : public virtual Orvex::Presentation::IView {};
class IRosterRevealPlayerInformationView : public virtual Orvex::Presentation::IView {};

class IRosterRevealPlayerListPresenter : public virtual IPlayerListPresenter {
 public:
  virtual void InspectPlayer(UserPlayerViewModelPtr userPlayer) = 0;
};

class RosterRevealPlayerListPresenter final : public PlayerPositionListPresenter<IPlayerListView>,
                                              public IRosterRevealPlayerListPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<IUserPlayerViewModelMapper, Orvex::Core::IMessageBus, IUserPlayerGetAllWithContentAction>;
  RosterRevealPlayerListPresenter(std::shared_ptr<IUserPlayerViewModelMapper> mapper, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                  std::shared_ptr<IUserPlayerGetAllWithContentAction> action)
      : PlayerPositionListPresenter(std::move(messageBus), std::move(mapper), std::move(action), true) {}

  void InspectPlayer(UserPlayerViewModelPtr userPlayer) override;
};

class RosterRevealPlayerListView : public UI::PlayerListView, public virtual IRosterRevealPlayerListView {};

class RosterRevealPlayerListViewController
    : public Orvex::Presentation::ViewController<UI::PlayerListView, IPlayerListView, IRosterRevealPlayerListPresenter> {
 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

  const PlayerFilterViewModelPtr& filter() const noexcept { return _filter; }

 private:
  PlayerFilterViewModelPtr _filter;
  std::shared_ptr<UI::PlayerCardCollectionView> _grid;
  Engine::Event<UserPlayerViewModelPtr>::Token _selectedToken = 0;
};

// The player information screen and view, unchanged, under the reveal's own route target.
class RosterRevealPlayerInformationView : public PlayerInformationView, public virtual IRosterRevealPlayerInformationView {};
class RosterRevealPlayerInformationTabViewController : public PlayerInformationTabViewController {};

// Declares the reveal's view types for the deep links that name them. Idempotent.
void RegisterRosterRevealViewTypes();
// Declares the overlay definition for the editor data that names it. Idempotent.
void RegisterRosterRevealAssetTypes();

}  // namespace VNT::Players
