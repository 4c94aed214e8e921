#pragma once
// What the screen transitions ask of player screens: a player card's own appear and disappear
// timelines (the player status dialog, which marks where its player comes from, is in
// status/PlayerStatusDialog.h).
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

}  // namespace VNT::Players
