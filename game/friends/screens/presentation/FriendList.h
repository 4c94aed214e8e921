#pragma once
// The friends tab's ranked list and the base of the three list presenters of the friends screen.
//
//   BaseFriendListPresenter::LoadFriendDataAsync  the own friends and the sent requests together;
//       DidLoadFriendData(friends, sent) or, on a failure, DidFailToLoadData
//   FriendListPresenter::LoadDataAsync  the base load (a failure does not stop it), then the own
//       friends, user and franchise together (the user and franchise are not used further); no
//       friends -> DidLoadNoData (not the own row alone); else the friends mapped in server order
//       plus the own row (id 0, the current user and franchise, own), stably sorted by tier points
//       from high to low (the own row stays behind friends of equal points), and DidLoadData with
//       "MaxFriends" (a missing setting: a logged failure and DidFailToLoadData). Runs when the
//       screen has loaded and after every FriendCreatedMessage, FriendDeletedMessage and
//       FriendRequestAcceptedMessage while bound.
//   OpenFranchiseCompare(franchiseId)  the own franchise: the "Toast_Friend_Compare_Self" toast of
//       "Friends"; else the comparison {"franchiseId": own, "otherFranchiseId": franchiseId,
//       "matchType": DuelMatch}
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/friends/logic/FriendActions.h"
#include "game/friends/logic/FriendMessages.h"
#include "game/friends/presentation/FriendViewModels.h"
#include "startup/account/logic/FranchiseActions.h"
#include "startup/account/logic/UserActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Friends {

class IBaseFriendListView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadFriendData(std::int32_t friendCount, std::int32_t sentRequestCount) = 0;
};

class IFriendListView : public virtual IBaseFriendListView {
 public:
  virtual void DidLoadData(FriendViewModelList models, std::int64_t maxFriends) = 0;
  virtual void DidAddFriend(FriendViewModelPtr model) = 0;
  virtual void DidRemoveFriend(std::int64_t friendId) = 0;
  virtual void DidFailToRemoveFriend(std::int64_t friendId) = 0;
};

class IFriendListPresenter : public virtual Orvex::Presentation::IPresenter<IFriendListView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual void OpenFranchiseCompare(std::int64_t franchiseId) = 0;
};

template <class TView>
class BaseFriendListPresenter : public Orvex::Presentation::Presenter<TView> {
 public:
  BaseFriendListPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IFriendGetAllAction> friendGetAllAction,
                          std::shared_ptr<IFriendRequestGetSentAction> friendRequestGetSentAction, std::shared_ptr<Account::IUser> user,
                          std::shared_ptr<Account::IFranchise> franchise)
      : Orvex::Presentation::Presenter<TView>(std::move(messageBus)),
        _friendGetAllAction(std::move(friendGetAllAction)),
        _friendRequestGetSentAction(std::move(friendRequestGetSentAction)),
        _user(std::move(user)),
        _franchise(std::move(franchise)) {}

  Engine::Task<void> LoadFriendDataAsync();

 protected:
  std::int64_t CurrentUserId() const {
    const auto& current = _user ? _user->current() : nullptr;
    return current ? current->id : 0;
  }

  std::shared_ptr<IFriendGetAllAction> _friendGetAllAction;
  std::shared_ptr<IFriendRequestGetSentAction> _friendRequestGetSentAction;
  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Account::IFranchise> _franchise;
};

class FriendListPresenter final : public BaseFriendListPresenter<IFriendListView>,
                                  public IFriendListPresenter,
                                  public Orvex::Core::ISubscriber<FriendCreatedMessage>,
                                  public Orvex::Core::ISubscriber<FriendDeletedMessage>,
                                  public Orvex::Core::ISubscriber<FriendRequestAcceptedMessage> {
 public:
  static constexpr const char* kCompareSelfToastId = "Toast_Friend_Compare_Self";
  static constexpr const char* kMaxFriendsSetting = "MaxFriends";

  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, IFriendGetAllAction, IFriendRequestGetSentAction, Account::IUser,
                                         Account::IFranchise, IFriendViewModelMapper, Account::IUserGetByIdAction,
                                         Account::IFranchiseGetByUserAction, Orvex::Content::ISettingViewModelCollection>;
  FriendListPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IFriendGetAllAction> friendGetAllAction,
                      std::shared_ptr<IFriendRequestGetSentAction> friendRequestGetSentAction, std::shared_ptr<Account::IUser> user,
                      std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<IFriendViewModelMapper> friendViewModelMapper,
                      std::shared_ptr<Account::IUserGetByIdAction> userGetByIdAction,
                      std::shared_ptr<Account::IFranchiseGetByUserAction> franchiseGetAction,
                      std::shared_ptr<Orvex::Content::ISettingViewModelCollection> settingViewModelCollection)
      : BaseFriendListPresenter(std::move(messageBus), std::move(friendGetAllAction), std::move(friendRequestGetSentAction), std::move(user),
                                std::move(franchise)),
        _friendViewModelMapper(std::move(friendViewModelMapper)),
        _userGetByIdAction(std::move(userGetByIdAction)),
        _franchiseGetAction(std::move(franchiseGetAction)),
        _settingViewModelCollection(std::move(settingViewModelCollection)) {}

  Engine::Task<void> LoadDataAsync() override;
  void OpenFranchiseCompare(std::int64_t franchiseId) override;
  void OnMessage(const FriendCreatedMessage& message) override;
  void OnMessage(const FriendDeletedMessage& message) override;
  void OnMessage(const FriendRequestAcceptedMessage& message) override;

 private:
  std::shared_ptr<IFriendViewModelMapper> _friendViewModelMapper;
  std::shared_ptr<Account::IUserGetByIdAction> _userGetByIdAction;
  std::shared_ptr<Account::IFranchiseGetByUserAction> _franchiseGetAction;
  std::shared_ptr<Orvex::Content::ISettingViewModelCollection> _settingViewModelCollection;
};

extern template class BaseFriendListPresenter<IFriendListView>;

}  // namespace VNT::Friends
