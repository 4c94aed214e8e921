#pragma once
// The friend duel screen's presenter, its rows and the view it drives.
//
//   LoadDataAsync  the friends, then the friendly records against their franchises; rows in friend
//       order, each with its first record (none: 0-0-0), then the add-friend entry (null) while the
//       friends are fewer than "MaxFriends"; no friends: the add-friend entry alone. A failure of
//       either read: DidFailToLoadData.
//   PlayMatchAsync / PlayMatchByVideoAsync  buy the duel product (currency or rewarded video), show
//       the "friendduel" loading screen, apply the granted ticket with the friend's franchise as
//       subject (the server plays and answers the duel id), fetch the duel and the refreshed record
//       together, drop "UserReward", pause the main menu and run the "friendduel" overlay queue;
//       its overlays up -> HideLoadingScreen, its first closed -> the main menu resumed and a reload.
//       Any step that fails or yields nothing ends the play through HideLoadingScreen, which keeps
//       the list and makes the view usable again; a queue that is cancelled or fails before it
//       generated does the same and resumes the main menu once.
// Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/storage/ICache.h"
#include "framework/economy/ads/ProductVideoPurchaseAction.h"
#include "framework/economy/logic/ProductActions.h"
#include "framework/presentation/binding/IBindable.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/friends/logic/FriendActions.h"
#include "game/friends/logic/FriendMessages.h"
#include "game/friends/presentation/FriendViewModels.h"
#include "game/modes/duel/DuelMatchStatisticsViewModel.h"
#include "game/modes/logic/DuelActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Friends {

struct FriendDuelViewModel : Orvex::Presentation::IBindable {
  FriendViewModelPtr friend_;
  Modes::DuelMatchStatisticsViewModelPtr duelMatchStatistics;
};
using FriendDuelViewModelPtr = std::shared_ptr<FriendDuelViewModel>;
// A null entry is the add-friend cell, always last.
using FriendDuelViewModelList = std::vector<FriendDuelViewModelPtr>;

class IFriendDuelViewModelMapper {
 public:
  virtual ~IFriendDuelViewModelMapper() = default;
  virtual FriendDuelViewModelPtr MapSingle(const FriendPtr& friend_, const Modes::DuelMatchStatisticsPtr& duelMatchStatistics) = 0;
  virtual FriendDuelViewModelList MapMany(const std::vector<std::pair<FriendPtr, Modes::DuelMatchStatisticsPtr>>& friends) = 0;
};

class FriendDuelViewModelMapper final : public IFriendDuelViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<IFriendViewModelMapper, Modes::IDuelMatchStatisticsViewModelMapper>;
  FriendDuelViewModelMapper(std::shared_ptr<IFriendViewModelMapper> friendViewModelMapper,
                            std::shared_ptr<Modes::IDuelMatchStatisticsViewModelMapper> duelMatchStatisticsViewModelMapper)
      : _friendViewModelMapper(std::move(friendViewModelMapper)),
        _duelMatchStatisticsViewModelMapper(std::move(duelMatchStatisticsViewModelMapper)) {}

  FriendDuelViewModelPtr MapSingle(const FriendPtr& friend_, const Modes::DuelMatchStatisticsPtr& duelMatchStatistics) override;
  FriendDuelViewModelList MapMany(const std::vector<std::pair<FriendPtr, Modes::DuelMatchStatisticsPtr>>& friends) override;
  // Only `friend_` filled.
  FriendDuelViewModelPtr MapSingle(const FriendPtr& friend_);
  FriendDuelViewModelList MapMany(const std::vector<FriendPtr>& friends);

 private:
  std::shared_ptr<IFriendViewModelMapper> _friendViewModelMapper;
  std::shared_ptr<Modes::IDuelMatchStatisticsViewModelMapper> _duelMatchStatisticsViewModelMapper;
};

class IFriendDuelView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(FriendDuelViewModelList viewModels) = 0;
  virtual void HideLoadingScreen() = 0;
};

class IFriendDuelPresenter : public virtual Orvex::Presentation::IPresenter<IFriendDuelView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual Engine::Task<void> PlayMatchAsync(std::int64_t productId, std::int64_t priceId, std::int64_t opponentFranchiseId) = 0;
  virtual Engine::Task<void> PlayMatchByVideoAsync(std::int64_t productId, std::int64_t priceId, std::int64_t opponentFranchiseId,
                                                   std::string placement) = 0;
  virtual void OpenFranchiseCompare(std::int64_t franchiseId) = 0;
  virtual void OpenFriendList() = 0;
  virtual void OpenDuelMatchList() = 0;
};

class FriendDuelPresenter final : public Orvex::Presentation::Presenter<IFriendDuelView>,
                                  public IFriendDuelPresenter,
                                  public Orvex::Core::ISubscriber<FriendCreatedMessage>,
                                  public Orvex::Core::ISubscriber<FriendDeletedMessage> {
 public:
  static constexpr const char* kMaxFriendsSetting = "MaxFriends";
  static constexpr const char* kOverlayQueue = "friendduel";
  static constexpr const char* kLoadingStyle = "friendduel";
  static constexpr const char* kUserRewardCacheKey = "UserReward";

  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Economy::IProductVideoPurchaseAction, IFriendGetAllAction,
                        Modes::IDuelMatchStatisticGetAllAction, IFriendDuelViewModelMapper, Orvex::Economy::IProductVirtualPurchaseAction,
                        Orvex::Content::IUserConsumableApplyByIdAction, Modes::IDuelMatchStatisticsRefreshAction,
                        Modes::IDuelMatchGetByIdAction, Orvex::Content::ISettingViewModelCollection, Account::IUser, Account::IFranchise,
                        Orvex::Core::ICache>;
  FriendDuelPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                      std::shared_ptr<Orvex::Economy::IProductVideoPurchaseAction> productVideoPurchaseAction,
                      std::shared_ptr<IFriendGetAllAction> friendGetAllAction,
                      std::shared_ptr<Modes::IDuelMatchStatisticGetAllAction> duelMatchStatisticGetAllAction,
                      std::shared_ptr<IFriendDuelViewModelMapper> friendDuelViewModelMapper,
                      std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> productVirtualPurchaseAction,
                      std::shared_ptr<Orvex::Content::IUserConsumableApplyByIdAction> userConsumableApplyByIdAction,
                      std::shared_ptr<Modes::IDuelMatchStatisticsRefreshAction> duelMatchStatisticsRefreshAction,
                      std::shared_ptr<Modes::IDuelMatchGetByIdAction> duelMatchGetByIdAction,
                      std::shared_ptr<Orvex::Content::ISettingViewModelCollection> settingViewModelCollection,
                      std::shared_ptr<Account::IUser> user, std::shared_ptr<Account::IFranchise> franchise,
                      std::shared_ptr<Orvex::Core::ICache> cache)
      : Orvex::Presentation::Presenter<IFriendDuelView>(std::move(messageBus)),
        _productVideoPurchaseAction(std::move(productVideoPurchaseAction)),
        _friendGetAllAction(std::move(friendGetAllAction)),
        _duelMatchStatisticGetAllAction(std::move(duelMatchStatisticGetAllAction)),
        _friendDuelViewModelMapper(std::move(friendDuelViewModelMapper)),
        _productVirtualPurchaseAction(std::move(productVirtualPurchaseAction)),
        _userConsumableApplyByIdAction(std::move(userConsumableApplyByIdAction)),
        _duelMatchStatisticsRefreshAction(std::move(duelMatchStatisticsRefreshAction)),
        _duelMatchGetByIdAction(std::move(duelMatchGetByIdAction)),
        _settingViewModelCollection(std::move(settingViewModelCollection)),
        _user(std::move(user)),
        _franchise(std::move(franchise)),
        _cache(std::move(cache)) {}

  Engine::Task<void> LoadDataAsync() override;
  Engine::Task<void> PlayMatchAsync(std::int64_t productId, std::int64_t priceId, std::int64_t opponentFranchiseId) override;
  Engine::Task<void> PlayMatchByVideoAsync(std::int64_t productId, std::int64_t priceId, std::int64_t opponentFranchiseId,
                                           std::string placement) override;
  void OpenFranchiseCompare(std::int64_t franchiseId) override;
  void OpenFriendList() override;
  void OpenDuelMatchList() override;
  void OnMessage(const FriendCreatedMessage& message) override;
  void OnMessage(const FriendDeletedMessage& message) override;

 private:
  Engine::Task<void> GetAllDuelStatistics(FriendList friends);
  Engine::Task<Orvex::Content::UserEntityReferenceList> PurchaseProductsAsync(std::int64_t productId, std::int64_t priceId);
  Engine::Task<Orvex::Content::UserEntityReferenceList> WatchAdByProductsAsync(std::int64_t productId, std::int64_t priceId,
                                                                               std::string placement);
  Engine::Task<std::int64_t> ApplyConsumableAsync(std::int64_t subjectId, std::int64_t consumableId);
  Engine::Task<void> LoadDuelAsync(std::int64_t duelId, std::int64_t franchiseId, std::int64_t opponentFranchiseId);
  // The chain after a grant list: the ticket applied, the duel loaded, the overlays run.
  Engine::Task<void> PlayGrantedAsync(Orvex::Content::UserEntityReferenceList granted, std::int64_t opponentFranchiseId);
  void OnGrantList(const Orvex::Content::UserEntityReferenceList& granted);
  void HideLoadingScreen();
  std::int64_t FranchiseId() const;
  std::int64_t UserId() const;

  std::shared_ptr<Orvex::Economy::IProductVideoPurchaseAction> _productVideoPurchaseAction;
  std::shared_ptr<IFriendGetAllAction> _friendGetAllAction;
  std::shared_ptr<Modes::IDuelMatchStatisticGetAllAction> _duelMatchStatisticGetAllAction;
  std::shared_ptr<IFriendDuelViewModelMapper> _friendDuelViewModelMapper;
  std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> _productVirtualPurchaseAction;
  std::shared_ptr<Orvex::Content::IUserConsumableApplyByIdAction> _userConsumableApplyByIdAction;
  std::shared_ptr<Modes::IDuelMatchStatisticsRefreshAction> _duelMatchStatisticsRefreshAction;
  std::shared_ptr<Modes::IDuelMatchGetByIdAction> _duelMatchGetByIdAction;
  std::shared_ptr<Orvex::Content::ISettingViewModelCollection> _settingViewModelCollection;
  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Orvex::Core::ICache> _cache;
};

}  // namespace VNT::Friends
