#pragma once
// Moving owned cards: the set-location and the substitution actions (interfaces:
// UserPlayerActions.h). The cache updates are the cached data source's; the messages are the
// handlers the module's handler registrator attaches.
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/players/data/PlayerDataSources.h"
#include "game/players/logic/UserPlayerActions.h"

namespace VNT::Players {

// A repeated card id fails with ArgumentException before anything is sent. Each returned card is
// paired, in the answer's order, with the location asked for it. Mended: a returned card that was not
// asked for used to fail the action after the server and the cache had changed, so nothing announced
// the move; it is paired with its current location, logged, and announced with the rest.
class UserPlayerSetLocationAction final
    : public Orvex::Actions::ScriptableActionInputOutput<UserPlayerSetLocationInput, UserPlayerSetLocationOutput>,
      public IUserPlayerSetLocationAction {
 public:
  using Dependencies = Orvex::Core::Deps<IUserPlayerDataSource>;
  explicit UserPlayerSetLocationAction(std::shared_ptr<IUserPlayerDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<UserPlayerSetLocationOutput> GenerateOutputAsync(UserPlayerSetLocationInput input) override;

 private:
  std::shared_ptr<IUserPlayerDataSource> _dataSource;
};

// The data source's two cards, its answer flag dropped.
class UserPlayerSubstituteAction final
    : public Orvex::Actions::ScriptableActionInputOutput<UserPlayerSubstituteInput, UserPlayerSubstituteOutput>,
      public IUserPlayerSubstituteAction {
 public:
  using Dependencies = Orvex::Core::Deps<IUserPlayerDataSource>;
  explicit UserPlayerSubstituteAction(std::shared_ptr<IUserPlayerDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<UserPlayerSubstituteOutput> GenerateOutputAsync(UserPlayerSubstituteInput input) override;

 private:
  std::shared_ptr<IUserPlayerDataSource> _dataSource;
};

}  // namespace VNT::Players
