#pragma once
// The consumable apply tab: refills one owned player's fitness at once, with an owned fitness
// consumable or by watching a rewarded video, and animates the card's fitness from the old to the
// new value. A player counts as at full fitness when the calculator gives 100 or more; both
// buttons are off then.
//
//   Presenter
//     LoadDataAsync(playerId)   the owned players through the task policy: none → DidLoadNoData;
//                               the first with the id → the tracked player (mapped without the
//                               players by position), DidUpdateApplicability(fitness < 100), then
//                               DidLoadData; an id not owned, or a failure → DidFailToLoadData
//     WatchVideoAsync(product, playerId)  the product's first price; the interactor's video refill.
//                               A product without a price fails the refill, nothing watched.
//     ApplyConsumableAsync(consumableId, playerId)  the interactor's item refill
//     result none or failure    → DidFailToUpdatePlayer
//     result a card             → DidUpdateApplicability(its fitness < 100), then
//                                 DidUpdateFitnessReplenishment(tracked timestamp, card's, step)
//     step(value)               the tracked player's timestamp = value, and a refresh boost of the
//                               engine's maximum frame time
//   The tracked player is replaced only by a load; refills move its timestamp in place.
//
//   View: see the operations below; every failure switches both buttons off. Main thread.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/EmbeddedViewController.h"
#include "framework/services/performance/IRefreshRateManager.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/contracts/IView.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/logic/PlayerInteractors.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "game/shop/presentation/ConsumableButtons.h"
#include "game/training/logic/PlayerFitnessCalculator.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Players {

using FitnessReplenishmentStep = std::function<void(std::int64_t)>;

class IPlayerConsumableApplyView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(UserPlayerViewModelPtr viewModel) = 0;
  virtual void DidUpdateApplicability(bool isApplicable) = 0;
  virtual void DidUpdateFitnessReplenishment(std::int64_t startFitnessReplenishmentTimestamp, std::int64_t endFitnessReplenishmentTimestamp,
                                             FitnessReplenishmentStep onUpdateFitnessReplenishment) = 0;
  virtual void DidFailToUpdatePlayer() = 0;
};

class IPlayerConsumableApplyPresenter : public virtual Orvex::Presentation::IPresenter<IPlayerConsumableApplyView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::int64_t playerId) = 0;
  virtual Engine::Task<void> WatchVideoAsync(Orvex::Economy::ProductViewModelPtr product, std::int64_t playerId) = 0;
  virtual Engine::Task<void> ApplyConsumableAsync(std::int64_t consumableId, std::int64_t playerId) = 0;
};

class PlayerConsumableApplyPresenter final : public Orvex::Presentation::Presenter<IPlayerConsumableApplyView>,
                                             public IPlayerConsumableApplyPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Account::IFranchise, IPlayerConsumableApplyInteractor, IUserPlayerGetAllAction,
                                         IUserPlayerViewModelMapper, Training::IPlayerFitnessCalculator, Orvex::Performance::IRefreshRateManager>;
  PlayerConsumableApplyPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IFranchise> franchise,
                                 std::shared_ptr<IPlayerConsumableApplyInteractor> interactor,
                                 std::shared_ptr<IUserPlayerGetAllAction> userPlayerGetAllAction,
                                 std::shared_ptr<IUserPlayerViewModelMapper> mapper,
                                 std::shared_ptr<Training::IPlayerFitnessCalculator> fitnessCalculator,
                                 std::shared_ptr<Orvex::Performance::IRefreshRateManager> refreshRateManager)
      : Presenter(std::move(messageBus)), _franchise(std::move(franchise)), _interactor(std::move(interactor)),
        _userPlayerGetAllAction(std::move(userPlayerGetAllAction)), _mapper(std::move(mapper)),
        _fitnessCalculator(std::move(fitnessCalculator)), _refreshRateManager(std::move(refreshRateManager)) {}

  void Bind(std::shared_ptr<IPlayerConsumableApplyView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync(std::int64_t playerId) override;
  Engine::Task<void> WatchVideoAsync(Orvex::Economy::ProductViewModelPtr product, std::int64_t playerId) override;
  Engine::Task<void> ApplyConsumableAsync(std::int64_t consumableId, std::int64_t playerId) override;

  const UserPlayerViewModelPtr& trackedPlayer() const noexcept { return _userPlayer; }
  void UpdateFitnessReplenishment(std::int64_t fitnessReplenishmentTimestamp);

 private:
  Engine::Task<void> HandleRefillAsync(Engine::Task<UserPlayerPtr> refill);
  void Failed();
  std::int64_t FranchiseId() const;

  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<IPlayerConsumableApplyInteractor> _interactor;
  std::shared_ptr<IUserPlayerGetAllAction> _userPlayerGetAllAction;
  std::shared_ptr<IUserPlayerViewModelMapper> _mapper;
  std::shared_ptr<Training::IPlayerFitnessCalculator> _fitnessCalculator;
  std::shared_ptr<Orvex::Performance::IRefreshRateManager> _refreshRateManager;
  UserPlayerViewModelPtr _userPlayer;
};

class PlayerConsumableApplyView : public Orvex::Presentation::BaseViewControllerView, public virtual IPlayerConsumableApplyView {
 public:
  void DidLoadData(UserPlayerViewModelPtr viewModel) override;
  void DidUpdateApplicability(bool isApplicable) override;
  void DidUpdateFitnessReplenishment(std::int64_t startFitnessReplenishmentTimestamp, std::int64_t endFitnessReplenishmentTimestamp,
                                     FitnessReplenishmentStep onUpdateFitnessReplenishment) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;
  void DidFailToUpdatePlayer() override;
  void SetButtonsDisabled();

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<UserPlayerBindableView> userPlayerBindableView;
  Engine::ComponentRef<Orvex::UI::UITextView> _gainTextView;
  Engine::ComponentRef<Shop::BaseConsumableApplyButton> replenishFitnessConsumableButton;
  Engine::ComponentRef<Shop::BaseVideoButton> watchButton;
  Engine::LocalizedString _playerAtFullFitnessLocalizedString;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearFitnessAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _disappearFitnessAnimation;
  float _updateFitnessReplenishmentTweenDuration = 1.0f;
  Engine::Ease _updateFitnessReplenishmentTweenEase = Engine::Ease::OutQuad;
  float _updateFitnessReplenishmentTweenDelay = 0.0f;

 private:
  Engine::Sequence _fitnessSequence;
  bool _hasFitnessSequence = false;
};

class PlayerConsumableApplyViewController
    : public Orvex::Presentation::EmbeddedViewController<PlayerConsumableApplyView, IPlayerConsumableApplyView, IPlayerConsumableApplyPresenter> {
 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;
  UserPlayerViewModelPtr userPlayer() const;

  void HandleOnWatchButtonClicked();
  void HandleOnReplenishFitnessItemButtonClicked();

 private:
  std::shared_ptr<Shop::BaseVideoButton> _watch;
  std::shared_ptr<Shop::BaseConsumableApplyButton> _replenish;
  Engine::Event<>::Token _watchToken = 0;
  Engine::Event<>::Token _replenishToken = 0;
};

}  // namespace VNT::Players
