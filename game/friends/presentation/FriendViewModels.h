#pragma once
// One row of a friend list and its mapper.
//
//   FriendViewModel         id (the friendship's; 0 for the player's own row the list adds), isOwn,
//                           the friend's user and franchise as view models
//   IFriendViewModelMapper  MapMany(friends): one model per friend, in order (the mapper adds no
//                           rows of its own); MapSingle(index, friend): id, isOwn when the friend's
//                           user is the signed-in user (IUser), user and franchise through the
//                           account mappers; the index is not used
//
// A friend without a user or franchise maps to none there (the account mappers answer none for
// none) and is not own; a null friend maps to none. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/binding/IBindable.h"
#include "game/friends/data/Friend.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/presentation/AccountViewModelMappers.h"
#include "startup/account/presentation/AccountViewModels.h"
#include "startup/account/presentation/UserViewModel.h"

namespace VNT::Friends {

struct FriendViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  bool isOwn = false;
  std::shared_ptr<Account::UserViewModel> user;
  std::shared_ptr<Account::FranchiseViewModel> franchise;
};
using FriendViewModelPtr = std::shared_ptr<FriendViewModel>;
using FriendViewModelList = std::vector<FriendViewModelPtr>;

class IFriendViewModelMapper {
 public:
  virtual ~IFriendViewModelMapper() = default;
  virtual FriendViewModelList MapMany(const std::vector<FriendPtr>& friends) = 0;
  virtual FriendViewModelPtr MapSingle(int index, const FriendPtr& friend_) = 0;
};

class FriendViewModelMapper final : public IFriendViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Account::IUser, Account::IUserViewModelMapper, Account::IFranchiseViewModelMapper>;
  FriendViewModelMapper(std::shared_ptr<Account::IUser> user, std::shared_ptr<Account::IUserViewModelMapper> users,
                        std::shared_ptr<Account::IFranchiseViewModelMapper> franchises)
      : _user(std::move(user)), _users(std::move(users)), _franchises(std::move(franchises)) {}

  FriendViewModelList MapMany(const std::vector<FriendPtr>& friends) override;
  FriendViewModelPtr MapSingle(int index, const FriendPtr& friend_) override;

 private:
  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Account::IUserViewModelMapper> _users;
  std::shared_ptr<Account::IFranchiseViewModelMapper> _franchises;
};

}  // namespace VNT::Friends
