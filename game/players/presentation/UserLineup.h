#pragma once
// The user's roster players with their flags, kept for the whole run (one container singleton),
// replaced as a whole by the line-up refresh (UserLineupMapHandler) and read in between.
//
//   SetLineup(players)     replaces the list, in the given order
//   GetUpgradeFor(card)    the member the content card would replace: none when the card's person
//                          is already in the line-up (any edition, any position); else the lowest
//                          rated member of the card's position rated strictly below the card (the
//                          earlier one on a tie); none when no member is weaker
// Main thread.
#include <memory>
#include <vector>

#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Players {

class IUserLineup {
 public:
  virtual ~IUserLineup() = default;
  virtual void SetLineup(std::vector<UserPlayerViewModelPtr> players) = 0;
  virtual UserPlayerViewModelPtr GetUpgradeFor(const PlayerViewModel& player) const = 0;
};

class UserLineup final : public IUserLineup {
 public:
  void SetLineup(std::vector<UserPlayerViewModelPtr> players) override { _players = std::move(players); }
  UserPlayerViewModelPtr GetUpgradeFor(const PlayerViewModel& player) const override;
  const std::vector<UserPlayerViewModelPtr>& players() const { return _players; }

 private:
  std::vector<UserPlayerViewModelPtr> _players;
};

}  // namespace VNT::Players
