#pragma once
// Keep the cached lists of a league's franchises and users current after a rename or a logo
// change (attached to the account's actions by VNTModesLeagueScriptableActionHandlerRegistrator).
// They read and write the cache only, never ask the server, and leave it as it was when a needed
// entry is missing.
//
//   UpdateFranchiseInLeagueHandler(franchise)  League/Franchise/<franchise id> names the league;
//       League/<league id>/Franchise: the first equal franchise (id and owner) replaced in place,
//       else appended (a new list when none is cached), stored again for 365 days from now
//   UpdateUserInLeagueHandler(user)            the first franchise of User/<user id>/Franchise, its
//       cached league, then League/<league id>/User as above (users equal by id)
//
// A run without an output (none) does nothing.
#include <memory>

#include "engine/async/Task.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/storage/ICache.h"
#include "startup/account/data/Franchise.h"
#include "startup/account/data/User.h"

namespace VNT::Leagues {

class UpdateFranchiseInLeagueHandler final : public Orvex::Actions::IScriptableActionHandler<Account::FranchisePtr> {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::ICache>;
  explicit UpdateFranchiseInLeagueHandler(std::shared_ptr<Orvex::Core::ICache> cache) : _cache(std::move(cache)) {}
  Engine::Task<void> HandleAsync(Account::FranchisePtr franchise) override;

 private:
  std::shared_ptr<Orvex::Core::ICache> _cache;
};

class UpdateUserInLeagueHandler final : public Orvex::Actions::IScriptableActionHandler<Account::UserPtr> {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::ICache>;
  explicit UpdateUserInLeagueHandler(std::shared_ptr<Orvex::Core::ICache> cache) : _cache(std::move(cache)) {}
  Engine::Task<void> HandleAsync(Account::UserPtr user) override;

 private:
  std::shared_ptr<Orvex::Core::ICache> _cache;
};

}  // namespace VNT::Leagues
