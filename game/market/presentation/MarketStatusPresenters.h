#pragma once
// The presenters of the market status tabs and their view interfaces (the screens are
// vnt_market_screens'). Active and expired are judged on the device clock at each fetch.
//
// MarketStatusExpiredPresenter
//   LoadDataAsync      the own listings; none, or none expired: DidLoadNoData; else the expired
//                      ones mapped, by expiry, soonest first (stable), to DidLoadData. A failure:
//                      DidFailToLoadData.
//   RelistAllAsync     reads the own listings again and starts the relisting without awaiting it:
//                      the first (maximum − active) expired listings in the server's order are
//                      relisted; the toast "…RelistAll" says "Successful", or "Maximum_Exceeded"
//                      with the number relisted when all listings together were more than the
//                      maximum; an empty answer shows none; nothing to relist: "…RelistAll_NoExpired".
//                      A failed relist: DidFailToRelistPlayersOnMarket. Every outcome reloads.
//   RemoveAllExpiredAsync  one withdrawal per expired listing, all in flight together, then the
//                      reload; a failed one calls DidFailToLoadData at once. None expired:
//                      "…RemoveAll_NoExpired" and the reload.
//   A withdrawal heard while bound removes its rows (RemovePlayers).
// MarketStatusActivePresenter (never ticks: its rows count down through their own bindings)
//   LoadDataAsync      the active own listings, as above; created and relisted listings heard
//                      while bound are added (AddPlayersToMarket), withdrawn ones removed.
// MarketStatusSoldPresenter (hears no message: the sold tab loads when it is about to show)
//   LoadDataAsync      the sold results in the server's order; none: DidLoadNoData; a failure:
//                      DidFailToLoadData.
//   DismissAllAsync    dismisses every result on the server; success, whatever it returns:
//                      DidLoadNoData at once (the dismissal announces the results' players itself);
//                      a failure: DidFailToLoadData.
// Expired and active: a tapped row routes the price-compare screen with {"player", "marketStatus"}. Removals
// name (the card's position, looked up by the owned card's baseId; the owned card's id).
// Mended: without "MaximumMarketPlayerAmount" the maximum reads 0, so nothing is relisted.
// Main thread.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/presenters/TimestampTickPresenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/market/logic/MarketActions.h"
#include "game/market/logic/MarketMessages.h"
#include "game/market/presentation/MarketViewModels.h"
#include "game/players/data/Player.h"
#include "game/players/presentation/PlayerViewModel.h"

namespace VNT::Market {

// (the card's position, the owned card's id) of a row to remove.
using MarketStatusRowKey = std::pair<Players::Player::Position, std::int64_t>;

// The market status tab screen's view: nothing of its own.
class IMarketStatusTabView : public virtual Orvex::Presentation::IView {};

class IMarketStatusExpiredView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::vector<MarketStatusViewModelPtr> models) = 0;
  virtual void RemovePlayers(std::vector<MarketStatusRowKey> data) = 0;
  virtual void DidFailToRelistPlayersOnMarket() = 0;
};

class IMarketStatusExpiredPresenter : public virtual Orvex::Presentation::IPresenter<IMarketStatusExpiredView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual Engine::Task<void> RelistAllAsync() = 0;
  virtual Engine::Task<void> RemoveAllExpiredAsync() = 0;
  virtual void HandleOnPlayerSelected(MarketStatusViewModelPtr marketStatusViewModel) = 0;
};

class IMarketStatusActiveView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::vector<MarketStatusViewModelPtr> models) = 0;
  virtual void RemovePlayerFromMarket(std::vector<MarketStatusRowKey> data) = 0;
  virtual void AddPlayersToMarket(std::vector<MarketStatusViewModelPtr> models) = 0;
};

class IMarketStatusActivePresenter : public virtual Orvex::Presentation::IPresenter<IMarketStatusActiveView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual void HandleOnPlayerSelected(MarketStatusViewModelPtr marketStatusViewModel) = 0;
};

class IMarketStatusSoldView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::vector<MarketStatusViewModelPtr> models) = 0;
};

class IMarketStatusSoldPresenter : public virtual Orvex::Presentation::IPresenter<IMarketStatusSoldView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual Engine::Task<void> DismissAllAsync() = 0;
};

namespace internal {
// The rows by expiry, soonest first; ties keep their order.
void OrderByExpiry(std::vector<MarketStatusViewModelPtr>& rows);
// The removal keys of withdrawn cards; a card whose content the collection lacks is Unknown.
std::vector<MarketStatusRowKey> RowKeys(const std::vector<Players::UserPlayerPtr>& players,
                                        const Players::IPlayerViewModelCollection& collection);
// Publishes the route to the price-compare screen of `row`.
void RoutePriceCompare(Orvex::Core::IMessageBus& bus, const MarketStatusViewModelPtr& row);
}  // namespace internal

class MarketStatusExpiredPresenter final : public Orvex::Presentation::Presenter<IMarketStatusExpiredView>,
                                           public IMarketStatusExpiredPresenter,
                                           public Orvex::Core::ISubscriber<MarketPlayerDeletedMessage> {
 public:
  static constexpr const char* kMaximumSetting = "MaximumMarketPlayerAmount";
  static constexpr const char* kRelistToastId = "MarketStatusExpiredPresenter.RelistAll";
  static constexpr const char* kNoExpiredToRelistToastId = "MarketStatusExpiredPresenter.RelistAll_NoExpired";
  static constexpr const char* kNoExpiredToRemoveToastId = "MarketStatusExpiredPresenter.RemoveAll_NoExpired";

  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Players::IPlayerViewModelCollection,
                                         Orvex::Content::ISettingViewModelCollection, IMarketStatusViewModelMapper,
                                         IMarketPlayerGetAllByFranchiseAction, IMarketPlayerRelistAllAction, IMarketPlayerDeleteAction>;
  MarketStatusExpiredPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                               std::shared_ptr<Players::IPlayerViewModelCollection> playerViewModels,
                               std::shared_ptr<Orvex::Content::ISettingViewModelCollection> settings,
                               std::shared_ptr<IMarketStatusViewModelMapper> mapper, std::shared_ptr<IMarketPlayerGetAllByFranchiseAction> own,
                               std::shared_ptr<IMarketPlayerRelistAllAction> relist, std::shared_ptr<IMarketPlayerDeleteAction> remove);

  Engine::Task<void> LoadDataAsync() override;
  Engine::Task<void> RelistAllAsync() override;
  Engine::Task<void> RemoveAllExpiredAsync() override;
  void HandleOnPlayerSelected(MarketStatusViewModelPtr marketStatusViewModel) override;
  void OnMessage(const MarketPlayerDeletedMessage& message) override;

  // The value of "MaximumMarketPlayerAmount" cut to 32 bits; 0 without the setting.
  std::int32_t MaximumAmount() const;

 private:
  Engine::Task<void> RelistAsync(MarketPlayerList listings);
  Engine::Task<bool> RemoveAsync(MarketPlayerPtr listing);
  void ShowToast(const char* id, const char* key, std::vector<std::int32_t> arguments = {});

  std::shared_ptr<Players::IPlayerViewModelCollection> _playerViewModels;
  std::shared_ptr<Orvex::Content::ISettingViewModelCollection> _settings;
  std::shared_ptr<IMarketStatusViewModelMapper> _mapper;
  std::shared_ptr<IMarketPlayerGetAllByFranchiseAction> _own;
  std::shared_ptr<IMarketPlayerRelistAllAction> _relist;
  std::shared_ptr<IMarketPlayerDeleteAction> _remove;
};

class MarketStatusActivePresenter final : public Orvex::Presentation::TimestampTickPresenter<IMarketStatusActiveView>,
                                          public IMarketStatusActivePresenter,
                                          public Orvex::Core::ISubscriber<MarketPlayerDeletedMessage>,
                                          public Orvex::Core::ISubscriber<MarketPlayerCreatedMessage>,
                                          public Orvex::Core::ISubscriber<MarketPlayersRelistedMessage> {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Core::ITimestampTicker, Orvex::Core::IServerDateTime,
                                         IMarketStatusViewModelMapper, IMarketPlayerGetAllByFranchiseAction,
                                         Players::IPlayerViewModelCollection>;
  MarketStatusActivePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Core::ITimestampTicker> ticker,
                              std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                              std::shared_ptr<IMarketStatusViewModelMapper> mapper, std::shared_ptr<IMarketPlayerGetAllByFranchiseAction> own,
                              std::shared_ptr<Players::IPlayerViewModelCollection> playerViewModels);

  Engine::Task<void> LoadDataAsync() override;
  void HandleOnPlayerSelected(MarketStatusViewModelPtr marketStatusViewModel) override;
  void OnMessage(const MarketPlayerDeletedMessage& message) override;
  void OnMessage(const MarketPlayerCreatedMessage& message) override;
  void OnMessage(const MarketPlayersRelistedMessage& message) override;

 protected:
  void HandleOnTick(std::int64_t) override {}

 private:
  std::shared_ptr<IMarketStatusViewModelMapper> _mapper;
  std::shared_ptr<IMarketPlayerGetAllByFranchiseAction> _own;
  std::shared_ptr<Players::IPlayerViewModelCollection> _playerViewModels;
};

class MarketStatusSoldPresenter final : public Orvex::Presentation::Presenter<IMarketStatusSoldView>, public IMarketStatusSoldPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, IMarketStatusViewModelMapper, IMarketPlayerResultGetAllAction,
                                         IMarketPlayerResultDismissAllAction>;
  MarketStatusSoldPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IMarketStatusViewModelMapper> mapper,
                            std::shared_ptr<IMarketPlayerResultGetAllAction> results,
                            std::shared_ptr<IMarketPlayerResultDismissAllAction> dismissAll);

  Engine::Task<void> LoadDataAsync() override;
  Engine::Task<void> DismissAllAsync() override;

 private:
  std::shared_ptr<IMarketStatusViewModelMapper> _mapper;
  std::shared_ptr<IMarketPlayerResultGetAllAction> _results;
  std::shared_ptr<IMarketPlayerResultDismissAllAction> _dismissAll;
};

}  // namespace VNT::Market
