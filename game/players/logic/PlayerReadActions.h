/*
 * Declares one final class per read, each joining a scriptable action base, which fixes the input
 * and output types, with the interface other code depends on. Other actions call ProcessAsync,
 * while the protected GenerateOutputAsync override supplies the result. Constructor parameters
 * follow the order of the Dependencies list. The simple reads hold just a data source; the two
 * reads with content also hold other read actions and so build on their outputs.
 */
#pragma once
// The read actions over the cached data sources (interfaces: PlayerGetAllActions.h,
// UserPlayerActions.h). No validators; each list is copied out of the cached one, so a caller's
// array never changes under it, while its records are the cached objects.
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/players/data/PlayerDataSources.h"
#include "game/players/logic/UserPlayerActions.h"

namespace VNT::Players {

// Finds one content card by id, with null as the plain result for an unknown id. The grant in
// UserPlayerOwnershipActions.cpp relies on that null: it raises its own KeyNotFoundException,
// which names both the card and the grant.
class PlayerGetAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, PlayerPtr>, public IPlayerGetAction {
 public:
  using Dependencies = Orvex::Core::Deps<IPlayerDataSource>;
  explicit PlayerGetAction(std::shared_ptr<IPlayerDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  // No override in this header is a coroutine itself. Each returns the task of a helper that
  // received what it needs by value, so the helper never reads this object's fields after a
  // suspension.
  Engine::Task<PlayerPtr> GenerateOutputAsync(std::int64_t id) override;

 private:
  std::shared_ptr<IPlayerDataSource> _dataSource;
};

// Outputs the content cards unfiltered, null entries included. Both reads with content await it
// through IPlayerGetAllAction, so a change to its order or contents reaches them as well.
class PlayerGetAllAction final : public Orvex::Actions::ScriptableActionOutput<PlayerList>, public IPlayerGetAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<IPlayerDataSource>;
  explicit PlayerGetAllAction(std::shared_ptr<IPlayerDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<PlayerList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<IPlayerDataSource> _dataSource;
};

// The user's full owned list, unfiltered. UserPlayerGetAllWithContentAction pairs this output with
// the content cards, and the quick sell looks for its card among those pairs.
class UserPlayerGetAllAction final : public Orvex::Actions::ScriptableActionOutput<UserPlayerList>, public IUserPlayerGetAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<IUserPlayerDataSource>;
  explicit UserPlayerGetAllAction(std::shared_ptr<IUserPlayerDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<UserPlayerList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<IUserPlayerDataSource> _dataSource;
};

// The franchise id goes to the source unchecked. A null list for it gives an empty vector, not an
// error.
class UserPlayerGetAllByFranchiseAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, UserPlayerList>,
                                                public IUserPlayerGetAllByFranchiseAction {
 public:
  using Dependencies = Orvex::Core::Deps<IUserPlayerDataSource>;
  explicit UserPlayerGetAllByFranchiseAction(std::shared_ptr<IUserPlayerDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<UserPlayerList> GenerateOutputAsync(std::int64_t franchiseId) override;

 private:
  std::shared_ptr<IUserPlayerDataSource> _dataSource;
};

// Makes no request per location: it starts from the same full list as UserPlayerGetAllAction, and
// a location that no card has is an ordinary empty result.
class UserPlayerGetAllByLocationAction final
    : public Orvex::Actions::ScriptableActionInputOutput<UserPlayer::Location, UserPlayerList>,
      public IUserPlayerGetAllByLocationAction {
 public:
  using Dependencies = Orvex::Core::Deps<IUserPlayerDataSource>;
  explicit UserPlayerGetAllByLocationAction(std::shared_ptr<IUserPlayerDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<UserPlayerList> GenerateOutputAsync(UserPlayer::Location location) override;

 private:
  std::shared_ptr<IUserPlayerDataSource> _dataSource;
};

// Uses the source's separate match read, not a filter over the user's list. An empty output stands
// both for a match without cards and for a null list.
class UserPlayerGetAllInMatchAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, UserPlayerList>,
                                            public IUserPlayerGetAllInMatchAction {
 public:
  using Dependencies = Orvex::Core::Deps<IUserPlayerDataSource>;
  explicit UserPlayerGetAllInMatchAction(std::shared_ptr<IUserPlayerDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<UserPlayerList> GenerateOutputAsync(std::int64_t matchId) override;

 private:
  std::shared_ptr<IUserPlayerDataSource> _dataSource;
};

// Both reads start together and are joined.
class UserPlayerGetAllWithContentAction final : public Orvex::Actions::ScriptableActionOutput<UserPlayerWithContentList>,
                                                public IUserPlayerGetAllWithContentAction {
 public:
  using Dependencies = Orvex::Core::Deps<IPlayerGetAllAction, IUserPlayerGetAllAction>;
  UserPlayerGetAllWithContentAction(std::shared_ptr<IPlayerGetAllAction> playerGetAllAction,
                                    std::shared_ptr<IUserPlayerGetAllAction> userPlayerGetAllAction)
      : _playerGetAllAction(std::move(playerGetAllAction)), _userPlayerGetAllAction(std::move(userPlayerGetAllAction)) {}

 protected:
  // Takes both halves from the injected actions, whose outputs are plain vectors, so neither half
  // can be null when they are paired.
  Engine::Task<UserPlayerWithContentList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<IPlayerGetAllAction> _playerGetAllAction;
  std::shared_ptr<IUserPlayerGetAllAction> _userPlayerGetAllAction;
};

// Mixes two levels: the owned cards come straight from the data source, the content cards through
// the action. The owned list can therefore be null when it reaches the pairing, yet the output is
// still a list.
class UserPlayerWithContentGetAllByFranchiseAction final
    : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, UserPlayerWithContentList>,
      public IUserPlayerWithContentGetAllByFranchiseAction {
 public:
  using Dependencies = Orvex::Core::Deps<IUserPlayerDataSource, IPlayerGetAllAction>;
  UserPlayerWithContentGetAllByFranchiseAction(std::shared_ptr<IUserPlayerDataSource> dataSource,
                                               std::shared_ptr<IPlayerGetAllAction> playerGetAllAction)
      : _dataSource(std::move(dataSource)), _playerGetAllAction(std::move(playerGetAllAction)) {}

 protected:
  Engine::Task<UserPlayerWithContentList> GenerateOutputAsync(std::int64_t franchiseId) override;

 private:
  std::shared_ptr<IUserPlayerDataSource> _dataSource;
  std::shared_ptr<IPlayerGetAllAction> _playerGetAllAction;
};

}  // namespace VNT::Players
