#pragma once
// Fills the friend look-up after each friends preload (attached to ISocialFriendsPreloadAction by the
// game-level handler registrator).
//
//   HandleAsync()          runs IFriendGetAllAction with the signed-in user's id (served from the
//                          friend cache the preload just filled) and makes a new list of the friends'
//                          user ids, in order, the look-up's `current`; a failing read passes up and
//                          leaves the look-up as it was
//   HandleAsync(ids)       a new list holding the given ids becomes `current`
//
// A friend without a user has no id to hold and is skipped; without a signed-in user there is no
// list to read and the look-up is left as it was. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/friends/logic/FriendActions.h"
#include "game/friends/logic/FriendLookUp.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Friends {

class FriendLookupMapHandler final : public Orvex::Actions::IScriptableActionHandler<void>,
                                     public Orvex::Actions::IScriptableActionHandler<std::vector<std::int64_t>> {
 public:
  using Dependencies = Orvex::Core::Deps<Account::IUser, IFriendLookUp, IFriendGetAllAction>;
  FriendLookupMapHandler(std::shared_ptr<Account::IUser> user, std::shared_ptr<IFriendLookUp> lookUp,
                         std::shared_ptr<IFriendGetAllAction> friendGetAll)
      : _user(std::move(user)), _lookUp(std::move(lookUp)), _friendGetAll(std::move(friendGetAll)) {}

  Engine::Task<void> HandleAsync() override;
  Engine::Task<void> HandleAsync(std::vector<std::int64_t> output) override;

 private:
  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<IFriendLookUp> _lookUp;
  std::shared_ptr<IFriendGetAllAction> _friendGetAll;
};

}  // namespace VNT::Friends
