#pragma once
// The roster reveal's screen contract: the view type the session routes to when account creation
// ends, and what its presenter drives (the screen itself lives with the player screens, which read
// the playbook's roster with its line-up).
//   DidLoadData                       every position's players, and the three platoons' positions
//                                     with their players (depth-chart order) and starter limits
//   ShowIntro                         starts the intro; its task completes when the intro has played
//   ShowNext                          the next step: intro, offense, defense, special teams, completion
//   ShowPlayerInspectSpeechBubble     whether the offense's top player invites the user to inspect
#include <cstdint>
#include <map>
#include <vector>

#include "engine/async/Task.h"
#include "framework/ui/contracts/IView.h"
#include "game/players/data/Player.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Players {

struct RosterRevealPosition {
  std::vector<UserPlayerViewModelPtr> players;
  std::int32_t starterLimit = 0;
};
using RosterRevealPlatoon = std::map<Player::Position, RosterRevealPosition>;
using RosterRevealPlayers = std::map<Player::Position, std::vector<UserPlayerViewModelPtr>>;

class IRosterRevealView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(RosterRevealPlayers allPlayers, RosterRevealPlatoon offense, RosterRevealPlatoon defense,
                           RosterRevealPlatoon special) = 0;
  virtual Engine::Task<void> ShowIntro() = 0;
  virtual void ShowNext() = 0;
  virtual void ShowPlayerInspectSpeechBubble(bool show) = 0;
};

}  // namespace VNT::Players
