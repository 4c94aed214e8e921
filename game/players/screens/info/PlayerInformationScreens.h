#pragma once
// The player information screen and its parts besides the statistics tab.
//
//   PlayerInformationTabViewController   a tab screen about one owned player ("player"): the header
//     card, the tabs of its definitions, each checked with {"player"}; the first tab shown is
//     "initialTabIndex", or the lower-case "initialtabindex" when only that is given. It follows
//     UserPlayerModifiedMessage for the shown id (re-mapped, header bound again); others are
//     ignored. The bus holds the screen weakly, from its injection on.
//   PlayerDetailsViewController          the details tab: the card, and the city line exactly when
//     the remote variable "PlayerDetails.City" is true.
//   PlayerPositionsView / PlayerPositionButtonView   the position picker (PlayerPositionsView.h).
//   PlayersStatsGroupView                hands the same players to each of its figure views.
// Main thread.
#include <memory>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/EmbeddedViewController.h"
#include "framework/presentation/tabs/TabViewController.h"
#include "game/navigation/MainTabBarView.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/players/presentation/PlayerCardTransition.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/players/presentation/PlayerPositionsView.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "game/players/presentation/stats/BasePlayerStatView.h"

namespace VNT::Players {

class PlayerInformationView : public Orvex::Presentation::BaseViewControllerView {
 public:
  void Configure(UserPlayerViewModelPtr userPlayer);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<UserPlayerBindableView> userPlayerBindableView;
};

class PlayerInformationTabViewController : public Orvex::Presentation::TabViewController<PlayerInformationView, Startup::TabBarView>,
                                           public IPlayerCardViewControllerTransition,
                                           public Orvex::Core::ISubscriber<UserPlayerModifiedMessage> {
  using Base = Orvex::Presentation::TabViewController<PlayerInformationView, Startup::TabBarView>;

 public:
  void Constructor(std::shared_ptr<IUserPlayerViewModelMapper> userPlayerViewModelMapper, std::shared_ptr<Orvex::Core::IMessageBus> messageBus);
  void ViewDidLoad() override;
  std::shared_ptr<Orvex::Core::Dictionary> GetContext() override;
  void OnMessage(const UserPlayerModifiedMessage& message) override;
  bool IsPlayer(std::int64_t playerId) const;
  const UserPlayerViewModelPtr& userPlayer() const noexcept { return _userPlayer; }

  // Assigns the animations while the screens are edited only; nothing happens at run time.
  virtual void SetPlayerCardTransition(std::shared_ptr<Engine::IAnimationSequenceController>,
                                       std::shared_ptr<Engine::IAnimationSequenceController>) {}
  Engine::Sequence GeneratePlayerCardAppear() override;
  Engine::Sequence GeneratePlayerCardDisappear() override;

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Engine::IAnimationSequenceController> _appearPlayerCard;
  std::shared_ptr<Engine::IAnimationSequenceController> _disappearPlayerCard;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    Base::CollectInjectionMethods(methods);
    methods.Add(&PlayerInformationTabViewController::Constructor);
  }

 private:
  std::shared_ptr<IUserPlayerViewModelMapper> _userPlayerViewModelMapper;
  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
  UserPlayerViewModelPtr _userPlayer;
};

class PlayerDetailsView : public Orvex::Presentation::BaseViewControllerView {
 public:
  void Bind(UserPlayerViewModelPtr model);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<UserPlayerBindableView> _bindableView;
  Engine::ComponentRef<Engine::RectTransform> playerCityContainer;
};

class PlayerDetailsViewController : public Orvex::Presentation::EmbeddedViewController<PlayerDetailsView> {
 public:
  void Constructor(std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection) {
    _remoteConfigCollection = std::move(remoteConfigCollection);
  }
  void ViewDidLoad() override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    EmbeddedViewController::CollectInjectionMethods(methods);
    methods.Add(&PlayerDetailsViewController::Constructor);
  }

 private:
  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfigCollection;
};

class PlayersStatsGroupView : public Engine::Component {
 public:
  void Configure(const UI::UserPlayerViewModels& players);

  // ---- Editor data ----------------------------------------------------------------------------
  std::vector<Engine::ComponentRef<UI::BasePlayerStatView>> _playerStatViews;
};

}  // namespace VNT::Players
