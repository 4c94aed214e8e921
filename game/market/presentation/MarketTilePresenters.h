#pragma once
// The market's tile presenters and their view interfaces (the tiles are vnt_market_screens').
//
// MarketStatusTilePresenter  the sold results, the own listings and the collection's owned players
//   read together; then (collection players not marked non-sellable, active listings, the value of
//   "MaximumMarketPlayerAmount" cut to 32 bits, 0 without it; expired listings, sold results; a
//   missing list counts 0). Any failure: all zeros. Each of nine owned-player and market messages
//   heard while bound starts one reload, not awaited.
// MarketListTilePresenter  the market statistics (none: a count of 0 and nothing else), then the
//   content cards of VNTMarketConstants::TileDisplayedPlayerIds in that order, all or none: one
//   missing leaves the shown cards as they were. A purchase or a new listing starts a reload.
// Both reach a view only while bound. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/market/logic/MarketActions.h"
#include "game/market/logic/MarketMessages.h"
#include "game/market/presentation/MarketViewModels.h"
#include "game/players/logic/UserPlayerActions.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/players/presentation/PlayerViewModel.h"

namespace VNT::Market {

class IMarketStatusTileView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::int32_t sellableCount, std::int32_t marketCount, std::int32_t expiredCount, std::int32_t soldCount,
                           std::int32_t maxPlayersOnMarketCount) = 0;
};

class IMarketStatusTilePresenter : public virtual Orvex::Presentation::IPresenter<IMarketStatusTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

class MarketStatusTilePresenter final : public Orvex::Presentation::Presenter<IMarketStatusTileView>,
                                        public IMarketStatusTilePresenter,
                                        public Orvex::Core::ISubscriber<Players::UserPlayerCreatedMessage>,
                                        public Orvex::Core::ISubscriber<Players::UserPlayerLocationChangedMessage>,
                                        public Orvex::Core::ISubscriber<Players::UserPlayerSubstitutedMessage>,
                                        public Orvex::Core::ISubscriber<PlayersSoldMessage>,
                                        public Orvex::Core::ISubscriber<Players::UserPlayerRemovedMessage>,
                                        public Orvex::Core::ISubscriber<MarketPlayersRelistedMessage>,
                                        public Orvex::Core::ISubscriber<MarketPlayerDeletedMessage>,
                                        public Orvex::Core::ISubscriber<MarketPlayerBoughtMessage>,
                                        public Orvex::Core::ISubscriber<MarketPlayerCreatedMessage> {
 public:
  static constexpr const char* kMaximumSetting = "MaximumMarketPlayerAmount";

  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Content::ISettingViewModelCollection,
                                         IMarketPlayerResultGetAllAction, IMarketPlayerGetAllByFranchiseAction,
                                         Players::IUserPlayerGetAllByLocationAction>;
  MarketStatusTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                            std::shared_ptr<Orvex::Content::ISettingViewModelCollection> settings,
                            std::shared_ptr<IMarketPlayerResultGetAllAction> results, std::shared_ptr<IMarketPlayerGetAllByFranchiseAction> own,
                            std::shared_ptr<Players::IUserPlayerGetAllByLocationAction> byLocation);

  Engine::Task<void> LoadDataAsync() override;

  void OnMessage(const Players::UserPlayerCreatedMessage&) override { Reload(); }
  void OnMessage(const Players::UserPlayerLocationChangedMessage&) override { Reload(); }
  void OnMessage(const Players::UserPlayerSubstitutedMessage&) override { Reload(); }
  void OnMessage(const PlayersSoldMessage&) override { Reload(); }
  void OnMessage(const Players::UserPlayerRemovedMessage&) override { Reload(); }
  void OnMessage(const MarketPlayersRelistedMessage&) override { Reload(); }
  void OnMessage(const MarketPlayerDeletedMessage&) override { Reload(); }
  void OnMessage(const MarketPlayerBoughtMessage&) override { Reload(); }
  void OnMessage(const MarketPlayerCreatedMessage&) override { Reload(); }

 private:
  void Reload() { LoadDataAsync().Forget(); }
  std::int32_t MaximumAmount() const;

  std::shared_ptr<Orvex::Content::ISettingViewModelCollection> _settings;
  std::shared_ptr<IMarketPlayerResultGetAllAction> _results;
  std::shared_ptr<IMarketPlayerGetAllByFranchiseAction> _own;
  std::shared_ptr<Players::IUserPlayerGetAllByLocationAction> _byLocation;
};

class IMarketListTileView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(MarketStatisticsViewModelPtr model) = 0;
  virtual void DidLoadPlayers(std::vector<Players::PlayerViewModelPtr> players) = 0;
};

class IMarketListTilePresenter : public virtual Orvex::Presentation::IPresenter<IMarketListTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

class MarketListTilePresenter final : public Orvex::Presentation::Presenter<IMarketListTileView>,
                                      public IMarketListTilePresenter,
                                      public Orvex::Core::ISubscriber<MarketPlayerBoughtMessage>,
                                      public Orvex::Core::ISubscriber<MarketPlayerCreatedMessage> {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, IMarketPlayerCountGetAction, IMarketStatisticsViewModelMapper,
                                         Players::IPlayerViewModelCollection>;
  MarketListTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IMarketPlayerCountGetAction> count,
                          std::shared_ptr<IMarketStatisticsViewModelMapper> mapper,
                          std::shared_ptr<Players::IPlayerViewModelCollection> playerViewModels);

  Engine::Task<void> LoadDataAsync() override;

  void OnMessage(const MarketPlayerBoughtMessage&) override { LoadDataAsync().Forget(); }
  void OnMessage(const MarketPlayerCreatedMessage&) override { LoadDataAsync().Forget(); }

 private:
  std::shared_ptr<IMarketPlayerCountGetAction> _count;
  std::shared_ptr<IMarketStatisticsViewModelMapper> _mapper;
  std::shared_ptr<Players::IPlayerViewModelCollection> _playerViewModels;
};

}  // namespace VNT::Market
