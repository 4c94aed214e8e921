#pragma once
// The community mission screen's and tile's logic.
//
// Screen (CommunityMissionPresenter): LoadDataAsync(id) tracks the id and loads the mission by id;
// an active and available mission reaches DidLoadData, any other outcome (none, not started,
// ended, disabled) closes the screen (every ICommunityMissionView removed, animated); a failure is
// DidFailToLoadData. PurchaseProductAsync buys (franchise, product, price) with game currency;
// grants go to the reward router (RoutingRewardRequestMessage) and then CommunityMissionClaimedMessage
// {tracked id} is published; no grants or a failure: DidFailToBuyProduct, nothing published. When
// the reward router's queue runs empty (RewardHandlingStoppedMessage) the mission is loaded again.
// Its per-second check (reload once neither claimable nor before the end) runs only if ticking is
// switched on, which nothing here does.
//
// Tile (CommunityMissionTilePresenter): LoadDataAsync(id) loads every mission; none with that id or
// a failure hides the tile (SetActive(false)); otherwise SetReward(current reward's product) and
// the state step at the server's now. State step at t (also every tick while ticking): active = the
// mission is active and available at t; ticking follows active; a state that differs from the last
// one is stored and shown: SetActive(true), DidLoadData, SetStyleByState(state) when active, else
// SetActive(false). A claimed message of the tracked id reloads the tile (errors logged).
// Main thread.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/foundation/Value.h"
#include "framework/economy/logic/ProductActions.h"
#include "framework/presentation/presenters/TimestampTickPresenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/missions/community/logic/CommunityMissionActions.h"
#include "game/missions/community/presentation/CommunityMissionMessages.h"
#include "game/missions/community/presentation/CommunityMissionViewModels.h"
#include "game/progression/rewards/RewardMessages.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Missions::Community {

using CommunityMissionContext = std::shared_ptr<Orvex::Core::Dictionary>;

class ICommunityMissionView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(CommunityMissionViewModelPtr viewModel) = 0;
  virtual void DidFailToBuyProduct() = 0;
};

class ICommunityMissionTileView : public virtual Orvex::Presentation::IView {
 public:
  using State = CommunityMissionState;
  virtual void DidLoadData(CommunityMissionViewModelPtr viewModel) = 0;
  virtual void SetStyleByState(State state) = 0;
  virtual void SetReward(Orvex::Economy::ProductViewModelPtr viewModel) = 0;
  virtual void SetActive(bool isActive) = 0;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

class ICommunityMissionPresenter : public virtual Orvex::Presentation::IPresenter<ICommunityMissionView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::int64_t id) = 0;
  virtual Engine::Task<void> PurchaseProductAsync(std::int64_t productId, std::int64_t priceId, std::int64_t currencyId,
                                                  CommunityMissionContext context) = 0;
};

class ICommunityMissionTilePresenter : public virtual Orvex::Presentation::IPresenter<ICommunityMissionTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::int64_t communityMissionId) = 0;
};

class CommunityMissionPresenter final : public Orvex::Presentation::TimestampTickPresenter<ICommunityMissionView>,
                                        public ICommunityMissionPresenter,
                                        public Orvex::Core::ISubscriber<Progression::RewardHandlingStoppedMessage> {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Core::ITimestampTicker, Orvex::Core::IServerDateTime,
                        ICommunityMissionGetByIdAction, Account::IFranchise, Orvex::Economy::IProductVirtualPurchaseAction,
                        ICommunityMissionViewModelMapper>;
  CommunityMissionPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                            std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker,
                            std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                            std::shared_ptr<ICommunityMissionGetByIdAction> getById, std::shared_ptr<Account::IFranchise> franchise,
                            std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> virtualPurchase,
                            std::shared_ptr<ICommunityMissionViewModelMapper> mapper)
      : TimestampTickPresenter(std::move(messageBus), std::move(timestampTicker), std::move(serverDateTime)),
        _getById(std::move(getById)),
        _franchise(std::move(franchise)),
        _virtualPurchase(std::move(virtualPurchase)),
        _mapper(std::move(mapper)) {}

  Engine::Task<void> LoadDataAsync(std::int64_t id) override;
  Engine::Task<void> PurchaseProductAsync(std::int64_t productId, std::int64_t priceId, std::int64_t currencyId,
                                          CommunityMissionContext context) override;
  void Bind(std::shared_ptr<ICommunityMissionView> view) override { TimestampTickPresenter::Bind(std::move(view)); }
  void Unbind() override { TimestampTickPresenter::Unbind(); }
  void OnMessage(const Progression::RewardHandlingStoppedMessage& message) override;

  const CommunityMissionViewModelPtr& viewModel() const noexcept { return _communityMissionViewModel; }

 protected:
  void HandleOnTick(std::int64_t timestamp) override;

 private:
  void Close();

  std::shared_ptr<ICommunityMissionGetByIdAction> _getById;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> _virtualPurchase;
  std::shared_ptr<ICommunityMissionViewModelMapper> _mapper;
  CommunityMissionViewModelPtr _communityMissionViewModel;
  std::int64_t _trackedCommunityMissionId = 0;
};

class CommunityMissionTilePresenter final : public Orvex::Presentation::TimestampTickPresenter<ICommunityMissionTileView>,
                                            public ICommunityMissionTilePresenter,
                                            public Orvex::Core::ISubscriber<CommunityMissionClaimedMessage> {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Core::ITimestampTicker, Orvex::Core::IServerDateTime,
                                         ICommunityMissionGetAllAction, ICommunityMissionViewModelMapper>;
  CommunityMissionTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker,
                                std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                                std::shared_ptr<ICommunityMissionGetAllAction> getAll,
                                std::shared_ptr<ICommunityMissionViewModelMapper> mapper)
      : TimestampTickPresenter(std::move(messageBus), std::move(timestampTicker), std::move(serverDateTime)),
        _getAll(std::move(getAll)),
        _mapper(std::move(mapper)) {}

  Engine::Task<void> LoadDataAsync(std::int64_t communityMissionId) override;
  void Bind(std::shared_ptr<ICommunityMissionTileView> view) override { TimestampTickPresenter::Bind(std::move(view)); }
  void Unbind() override { TimestampTickPresenter::Unbind(); }
  void OnMessage(const CommunityMissionClaimedMessage& message) override;

  bool ticking() const noexcept { return isTicking(); }
  CommunityMissionState currentState() const noexcept { return _currentState; }

 protected:
  void HandleOnTick(std::int64_t timestamp) override;

 private:
  void Hide();

  std::shared_ptr<ICommunityMissionGetAllAction> _getAll;
  std::shared_ptr<ICommunityMissionViewModelMapper> _mapper;
  CommunityMissionViewModelPtr _trackedViewModel;
  std::int64_t _trackedCommunityMissionId = 0;
  CommunityMissionState _currentState = CommunityMissionState::None;
};

}  // namespace VNT::Missions::Community
