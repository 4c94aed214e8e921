#pragma once
// The mappers from the account's server records to view models (container singletons).
//   users        copies the record's fields; isOwn when the signed-in user (IUser) has the same id,
//                so another record of the player (from a league list, say) is the player's own;
//                countryCode stays empty. MapMany needs a list (ArgumentNullException without one).
//   franchises   the same against IFranchise; MapMany of no list is no list.
//   preferences  id, name as key, value. MapMany needs a list.
// A null record maps to none. Lists keep their order.
#include <memory>
#include <vector>

#include "startup/account/data/Franchise.h"
#include "startup/account/data/User.h"
#include "startup/account/data/UserPreference.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "framework/core/container/ServiceInstance.h"

namespace VNT::Account {

template <class TModel>
using ViewModelList = std::shared_ptr<std::vector<std::shared_ptr<TModel>>>;

class IUserViewModelMapper {
 public:
  virtual ~IUserViewModelMapper() = default;
  virtual std::shared_ptr<UserViewModel> MapSingle(const UserPtr& user) = 0;
  virtual ViewModelList<UserViewModel> MapMany(const UserList& users) = 0;
  // What MapSingle makes of a held record, written into `model` (a table making many in one block).
  virtual void MapInto(const UserPtr& user, UserViewModel& model) {
    if (auto mapped = MapSingle(user)) model = *mapped;
  }
};

class IFranchiseViewModelMapper {
 public:
  virtual ~IFranchiseViewModelMapper() = default;
  virtual std::shared_ptr<FranchiseViewModel> MapSingle(const FranchisePtr& franchise) = 0;
  virtual ViewModelList<FranchiseViewModel> MapMany(const FranchiseList& franchises) = 0;
  // What MapSingle makes of a held record, written into `model`.
  virtual void MapInto(const FranchisePtr& franchise, FranchiseViewModel& model) {
    if (auto mapped = MapSingle(franchise)) model = *mapped;
  }
};

class IUserPreferenceViewModelMapper {
 public:
  virtual ~IUserPreferenceViewModelMapper() = default;
  virtual std::shared_ptr<UserPreferenceViewModel> MapSingle(const UserPreferencePtr& preference) = 0;
  virtual ViewModelList<UserPreferenceViewModel> MapMany(const UserPreferenceList& preferences) = 0;
};

class UserViewModelMapper final : public IUserViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<IUser>;
  explicit UserViewModelMapper(std::shared_ptr<IUser> user) : _user(std::move(user)) {}
  std::shared_ptr<UserViewModel> MapSingle(const UserPtr& user) override;
  ViewModelList<UserViewModel> MapMany(const UserList& users) override;
  void MapInto(const UserPtr& user, UserViewModel& model) override;

 private:
  std::shared_ptr<IUser> _user;
};

class FranchiseViewModelMapper final : public IFranchiseViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<IFranchise>;
  explicit FranchiseViewModelMapper(std::shared_ptr<IFranchise> franchise) : _franchise(std::move(franchise)) {}
  std::shared_ptr<FranchiseViewModel> MapSingle(const FranchisePtr& franchise) override;
  ViewModelList<FranchiseViewModel> MapMany(const FranchiseList& franchises) override;
  void MapInto(const FranchisePtr& franchise, FranchiseViewModel& model) override;

 private:
  std::shared_ptr<IFranchise> _franchise;
};

class UserPreferenceViewModelMapper final : public IUserPreferenceViewModelMapper {
 public:
  std::shared_ptr<UserPreferenceViewModel> MapSingle(const UserPreferencePtr& preference) override;
  ViewModelList<UserPreferenceViewModel> MapMany(const UserPreferenceList& preferences) override;
};

}  // namespace VNT::Account
