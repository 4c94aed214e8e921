#pragma once
// Owned players got during this run stay "new" until seen. NewPlayerManager (a scene component,
// nothing stored) keeps them in arrival order from the owned-player messages; NewPlayerIndicatorView
// badges show whether a tracked player matches what they watch (a location, a platoon or one
// player). A badge may mark its players as seen when destroyed; marks apply at the end of the frame
// in which a player list or status dialog unloads, so badges destroyed with that screen count.
//
// UnassignedPlayerOverlayDefinition is due while granted players wait unplaced (`Unassigned`); it
// hands them to its screen as "entities". Main thread.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/BaseInjectedComponent.h"
#include "framework/presentation/binding/BaseBinding.h"
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/navigation/OverlayDefinition.h"
#include "framework/presentation/screens/publishers/UIViewControllerUnloadedMessage.h"
#include "framework/ui/components/BaseView.h"
#include "game/content/GameContentActions.h"
#include "game/players/data/Player.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/logic/UserPlayerActions.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/players/presentation/PlayerViewModel.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Players {

// A tracked owned player with a blank card carrying only its position.
using NewPlayerPair = std::pair<UserPlayerPtr, PlayerPtr>;
using NewPlayerPairs = std::vector<NewPlayerPair>;

class INewPlayerManagerDelegate {
 public:
  virtual ~INewPlayerManagerDelegate() = default;
  virtual void OnPlayersChanged(const NewPlayerPairs& players) = 0;
};

class INewPlayerManager {
 public:
  virtual ~INewPlayerManager() = default;
  // Adds the listener and tells it the tracked players at once.
  virtual void AddListener(const std::shared_ptr<INewPlayerManagerDelegate>& listener) = 0;
  virtual void RemoveListener(const INewPlayerManagerDelegate* listener) = 0;
  virtual void RefreshListener(const std::shared_ptr<INewPlayerManagerDelegate>& listener) = 0;
  // Pending until a player list or status dialog unloads.
  virtual void MarkAsSeen(const UserPlayerPtr& userPlayer) = 0;
};

class NewPlayerManager final : public Orvex::Core::BaseInjectedComponent,
                               public INewPlayerManager,
                               public Orvex::Core::ISubscriber<UserPlayerCreatedMessage>,
                               public Orvex::Core::ISubscriber<UserPlayerRemovedMessage>,
                               public Orvex::Core::ISubscriber<UserPlayerLocationChangedMessage>,
                               public Orvex::Core::ISubscriber<UserPlayerSubstitutedMessage>,
                               public Orvex::Core::ISubscriber<Orvex::Presentation::UIViewControllerUnloadedMessage> {
 public:
  void Constructor(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                   std::shared_ptr<IPlayerViewModelCollection> playerViewModelCollection);

  void AddListener(const std::shared_ptr<INewPlayerManagerDelegate>& listener) override;
  void RemoveListener(const INewPlayerManagerDelegate* listener) override;
  void RefreshListener(const std::shared_ptr<INewPlayerManagerDelegate>& listener) override;
  void MarkAsSeen(const UserPlayerPtr& userPlayer) override;

  void OnMessage(const UserPlayerCreatedMessage& message) override;
  void OnMessage(const UserPlayerRemovedMessage& message) override;
  void OnMessage(const UserPlayerLocationChangedMessage& message) override;
  void OnMessage(const UserPlayerSubstitutedMessage& message) override;
  void OnMessage(const Orvex::Presentation::UIViewControllerUnloadedMessage& message) override;

  const NewPlayerPairs& trackedPlayers() const noexcept { return _trackedPlayers; }
  bool pendingMarkAsSeen() const noexcept { return _pendingMarkAsSeen; }

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  template <class Pred>
  void RemoveTracked(Pred pred);
  void ApplyPendingMarks();
  void Notify();

  std::shared_ptr<IPlayerViewModelCollection> _playerViewModelCollection;
  NewPlayerPairs _trackedPlayers;
  std::vector<std::weak_ptr<INewPlayerManagerDelegate>> _listeners;
  bool _pendingMarkAsSeen = false;
  UserPlayerList _pendingMarkAsSeenPlayers;
};

class NewPlayerIndicatorView : public Orvex::UI::BaseView, public INewPlayerManagerDelegate {
 public:
  enum class TrackingMode : std::int32_t { Location = 0, Platoon = 1, Player = 2 };

  void Constructor(std::shared_ptr<INewPlayerManager> newPlayerManager);

  void SetTrackedPlayerId(std::int64_t playerId);
  void SetAutoMarkAsSeen(bool value) { _autoMarkAsSeen = value; }
  void OnPlayersChanged(const NewPlayerPairs& players) override;

  // The matching tracked pairs of the last change; none before the first.
  const std::shared_ptr<NewPlayerPairs>& players() const noexcept { return _players; }

  // ---- Editor data ----------------------------------------------------------------------------
  bool _autoMarkAsSeen = false;
  TrackingMode _trackingMode = TrackingMode::Location;
  UserPlayer::Location _trackedLocation = UserPlayer::Location::Unassigned;
  Platoon _trackedPlatoon = Platoon::Offense;
  Engine::ComponentRef<Engine::CanvasGroup> _canvasGroup;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    BaseView::CollectInjectionMethods(methods);
    methods.Add(&NewPlayerIndicatorView::Constructor);
  }
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<INewPlayerManager> _newPlayerManager;
  std::int64_t _trackedPlayerId = 0;
  std::shared_ptr<NewPlayerPairs> _players;
};

// Lets card layouts show the badge of the player they are bound to.
class NewPlayerIndicatorViewBinding : public Orvex::Presentation::BaseBinding<NewPlayerIndicatorView, UserPlayerViewModel> {
 public:
  void Bind(std::shared_ptr<NewPlayerIndicatorView> component, std::shared_ptr<UserPlayerViewModel> model) override;
};
class PlayerIsNewBindingWrapper
    : public Orvex::Presentation::BaseComponentBindingWrapper<UserPlayerViewModel, NewPlayerIndicatorViewBinding, NewPlayerIndicatorView> {};

class UnassignedPlayerOverlayDefinition : public Orvex::Presentation::OverlayDefinition {
 public:
  void Constructor(std::shared_ptr<IUserPlayerGetAllByLocationAction> userPlayerGetAllByLocationAction,
                   std::shared_ptr<IPlayerGetAllAction> playerGetAllAction,
                   std::shared_ptr<Orvex::Content::IBaseQuickSellPriceGetAllAction> baseQuickSellPriceGetAllAction,
                   std::shared_ptr<IUserPlayerGetAllWithContentAction> userPlayerGetAllWithContentAction,
                   std::shared_ptr<Orvex::Content::IUserEntityReferenceViewModelMapper> userEntityReferenceViewModelMapper);
  Engine::Task<bool> ShouldShow() override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<IUserPlayerGetAllByLocationAction> _userPlayerGetAllByLocationAction;
  std::shared_ptr<IPlayerGetAllAction> _playerGetAllAction;
  std::shared_ptr<Orvex::Content::IBaseQuickSellPriceGetAllAction> _baseQuickSellPriceGetAllAction;
  std::shared_ptr<IUserPlayerGetAllWithContentAction> _userPlayerGetAllWithContentAction;
  std::shared_ptr<Orvex::Content::IUserEntityReferenceViewModelMapper> _userEntityReferenceViewModelMapper;
};

}  // namespace VNT::Players
