#pragma once
// What the screen transitions ask of player screens: a player card's own appear and disappear
// timelines, and the player status dialog, which marks where the player it shows comes from.
// Least forms; the players' screens complete them.
#include "engine/anim/Sequence.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Players {

class IPlayerCardViewControllerTransition {
 public:
  virtual ~IPlayerCardViewControllerTransition() = default;
  virtual Engine::Sequence GeneratePlayerCardAppear() = 0;
  virtual Engine::Sequence GeneratePlayerCardDisappear() = 0;
};

class PlayerStatusDialogViewController : public Orvex::Presentation::UIViewController {
 public:
  UserPlayer::Location _fromMarket = UserPlayer::Location::Unknown;
};

}  // namespace VNT::Players
