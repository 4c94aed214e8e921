#pragma once
// The two refills of the players' long-lived presentation stores.
//
// PlayerViewModelCollectionMapAction (content preload group): clears the content-card collection,
// awaits all content cards, maps and adds them on a worker thread in order (a repeated id keeps
// its first view model), and ends back on the main thread; a failure of the mapping reaches the
// caller on the main thread.
//
// UserLineupMapHandler (content preload group, and each owned-player location change,
// substitution and line-up position change): all owned cards with their content cards; the Roster
// ones, in order, mapped against the whole collection grouped by position, become the line-up.
// A failing run leaves the previous line-up; two runs interleave and the last fetch to finish sets
// it.
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/presentation/PlayerViewModelMapper.h"
#include "game/players/presentation/UserLineup.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"

namespace VNT::Players {

class IPlayerViewModelCollectionMapAction : public virtual Orvex::Actions::IScriptableActionHandler<void> {};

class PlayerViewModelCollectionMapAction final : public IPlayerViewModelCollectionMapAction {
 public:
  using Dependencies = Orvex::Core::Deps<IPlayerViewModelCollection, IPlayerGetAllAction, IPlayerViewModelMapper>;
  PlayerViewModelCollectionMapAction(std::shared_ptr<IPlayerViewModelCollection> collection,
                                     std::shared_ptr<IPlayerGetAllAction> getAllAction,
                                     std::shared_ptr<IPlayerViewModelMapper> mapper)
      : _collection(std::move(collection)), _getAllAction(std::move(getAllAction)), _mapper(std::move(mapper)) {}
  Engine::Task<void> HandleAsync() override;

 private:
  std::shared_ptr<IPlayerViewModelCollection> _collection;
  std::shared_ptr<IPlayerGetAllAction> _getAllAction;
  std::shared_ptr<IPlayerViewModelMapper> _mapper;
};

class UserLineupMapHandler final : public Orvex::Actions::IScriptableActionHandler<void> {
 public:
  using Dependencies = Orvex::Core::Deps<IUserLineup, IUserPlayerGetAllWithContentAction, IUserPlayerViewModelMapper>;
  UserLineupMapHandler(std::shared_ptr<IUserLineup> lineup, std::shared_ptr<IUserPlayerGetAllWithContentAction> getAllAction,
                       std::shared_ptr<IUserPlayerViewModelMapper> mapper)
      : _lineup(std::move(lineup)), _getAllAction(std::move(getAllAction)), _mapper(std::move(mapper)) {}
  Engine::Task<void> HandleAsync() override;

 private:
  std::shared_ptr<IUserLineup> _lineup;
  std::shared_ptr<IUserPlayerGetAllWithContentAction> _getAllAction;
  std::shared_ptr<IUserPlayerViewModelMapper> _mapper;
};

}  // namespace VNT::Players
