#pragma once
// The played friend duels: the player's home duels (those the player started) and away duels.
//
//   LoadDataAsync  both sides' friendly duels read together; both empty: DidLoadNoData; else each
//       mapped from the current franchise's point of view into {Home, Away} in the server's order
//       (newest first) and DidLoadData; a failure of either: DidFailToLoadData.
// Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/modes/logic/MatchActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Friends {

using FriendDuelMatches = std::map<Modes::DuelMatch::Side, std::vector<Match::MatchViewModelPtr>>;

class IFriendDuelMatchListView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(FriendDuelMatches models) = 0;
};

class IFriendDuelMatchListPresenter : public virtual Orvex::Presentation::IPresenter<IFriendDuelMatchListView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

class FriendDuelMatchListPresenter final : public Orvex::Presentation::Presenter<IFriendDuelMatchListView>,
                                           public IFriendDuelMatchListPresenter {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Match::IMatchViewModelMapper, Modes::IDuelMatchGetAllAction, Account::IFranchise>;
  FriendDuelMatchListPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                               std::shared_ptr<Match::IMatchViewModelMapper> matchViewModelMapper,
                               std::shared_ptr<Modes::IDuelMatchGetAllAction> duelMatchGetAllAction,
                               std::shared_ptr<Account::IFranchise> franchise)
      : Orvex::Presentation::Presenter<IFriendDuelMatchListView>(std::move(messageBus)),
        _matchViewModelMapper(std::move(matchViewModelMapper)),
        _duelMatchGetAllAction(std::move(duelMatchGetAllAction)),
        _franchise(std::move(franchise)) {}

  Engine::Task<void> LoadDataAsync() override;

 private:
  std::shared_ptr<Match::IMatchViewModelMapper> _matchViewModelMapper;
  std::shared_ptr<Modes::IDuelMatchGetAllAction> _duelMatchGetAllAction;
  std::shared_ptr<Account::IFranchise> _franchise;
};

// What the list's collection view shows of the loaded duels: one side at a time.
class FriendDuelMatchFilter {
 public:
  // Keeps the whole dictionary and shows `initialSide`.
  void SetDataSource(FriendDuelMatches dataSource, Modes::DuelMatch::Side initialSide);
  // Only that side's list (an empty dictionary when the side is missing); the status text is
  // shown when no list holds a match, the home text for Home and the away text for any other side.
  void FilterMatchesForSide(Modes::DuelMatch::Side side);

  const FriendDuelMatches& current() const noexcept { return _current; }
  bool isStatusShown() const noexcept { return _statusShown; }
  bool isHomeStatus() const noexcept { return _homeStatus; }

 private:
  FriendDuelMatches _initial;
  FriendDuelMatches _current;
  bool _statusShown = false;
  bool _homeStatus = false;
};

// Tab 0 is the home tab, any other the away tab.
constexpr Modes::DuelMatch::Side FriendDuelMatchSideForTab(int tab) noexcept {
  return tab == 0 ? Modes::DuelMatch::Side::Home : Modes::DuelMatch::Side::Away;
}

// The opponent of a row: the away side when the player is home, else the home side.
struct FriendDuelOpponent {
  std::shared_ptr<Account::FranchiseViewModel> franchise;
  std::shared_ptr<Account::UserViewModel> user;
};
FriendDuelOpponent FriendDuelMatchOpponent(const Match::MatchViewModel& match);

}  // namespace VNT::Friends
