#pragma once
// The friend duel tile's presenter: the player's newest away duel and the suggested opponent.
//
//   LoadDataAsync  both halves at once, each on its own: the newest friendly away duel mapped from
//       the current franchise's point of view (none or a failure: DidLoadNoRecentMatch); the friend
//       whose franchise has the most tier points, the first listed among equals (no friends or a
//       failure: DidLoadNoSuggestedOpponent). Runs again on every FriendCreatedMessage and
//       FriendDeletedMessage while bound.
// Main thread.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/friends/logic/FriendActions.h"
#include "game/friends/logic/FriendMessages.h"
#include "game/friends/presentation/FriendViewModels.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/modes/logic/MatchActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Friends {

class IFriendDuelTileView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadRecentMatch(Match::MatchViewModelPtr match) = 0;
  virtual void DidLoadNoRecentMatch() = 0;
  virtual void DidLoadSuggestedOpponent(FriendViewModelPtr friend_) = 0;
  virtual void DidLoadNoSuggestedOpponent() = 0;
};

class IFriendDuelTilePresenter : public virtual Orvex::Presentation::IPresenter<IFriendDuelTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

class FriendDuelTilePresenter final : public Orvex::Presentation::Presenter<IFriendDuelTileView>,
                                      public IFriendDuelTilePresenter,
                                      public Orvex::Core::ISubscriber<FriendCreatedMessage>,
                                      public Orvex::Core::ISubscriber<FriendDeletedMessage> {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, IFriendGetAllAction, IFriendViewModelMapper, Match::IMatchViewModelMapper,
                                         Modes::IDuelMatchGetAllAction, Account::IUser, Account::IFranchise>;
  FriendDuelTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IFriendGetAllAction> friendGetAllAction,
                          std::shared_ptr<IFriendViewModelMapper> friendViewModelMapper,
                          std::shared_ptr<Match::IMatchViewModelMapper> matchViewModelMapper,
                          std::shared_ptr<Modes::IDuelMatchGetAllAction> duelMatchGetAllAction, std::shared_ptr<Account::IUser> user,
                          std::shared_ptr<Account::IFranchise> franchise)
      : Orvex::Presentation::Presenter<IFriendDuelTileView>(std::move(messageBus)),
        _friendGetAllAction(std::move(friendGetAllAction)),
        _friendViewModelMapper(std::move(friendViewModelMapper)),
        _matchViewModelMapper(std::move(matchViewModelMapper)),
        _duelMatchGetAllAction(std::move(duelMatchGetAllAction)),
        _user(std::move(user)),
        _franchise(std::move(franchise)) {}

  Engine::Task<void> LoadDataAsync() override;
  void OnMessage(const FriendCreatedMessage& message) override;
  void OnMessage(const FriendDeletedMessage& message) override;

 private:
  Engine::Task<void> LoadRecentMatchAsync();
  Engine::Task<void> LoadSuggestedOpponentAsync();

  std::shared_ptr<IFriendGetAllAction> _friendGetAllAction;
  std::shared_ptr<IFriendViewModelMapper> _friendViewModelMapper;
  std::shared_ptr<Match::IMatchViewModelMapper> _matchViewModelMapper;
  std::shared_ptr<Modes::IDuelMatchGetAllAction> _duelMatchGetAllAction;
  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Account::IFranchise> _franchise;
};

// The friend to suggest: the most tier points, the first listed among equals; none without friends.
FriendPtr FriendDuelSuggestedOpponent(const std::vector<FriendPtr>& friends);

}  // namespace VNT::Friends
