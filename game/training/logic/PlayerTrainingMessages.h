#pragma once
// What the rest of the game hears of training. Plain messages, created empty and filled by their
// publisher.
//
//   PlayerTrainingStartedMessage   the training centre after a start succeeded (starting publishes nothing)
//   PlayerTrainingClaimedMessage   the claim action, once per claimed session, in answer order
//   PlayerTrainingReducedMessage   the training-timer consumable handler
//   PlayerTrainingDeletedMessage   a handler of the delete action, after every delete (none: no session)
#include <cstdint>

#include "framework/core/bus/IMessageBus.h"
#include "game/players/data/UserPlayer.h"
#include "game/training/data/PlayerTrainingRecords.h"

namespace VNT::Training {

struct PlayerTrainingStartedMessage : Orvex::Core::IMessage {
  PlayerTrainingSessionPtr training;
  TimerPtr timer;
  Players::UserPlayerPtr userPlayer;
};

struct PlayerTrainingClaimedMessage : Orvex::Core::IMessage {
  Players::UserPlayerPtr userPlayer;  // as after the claim
  std::int32_t focusBeforeTraining = 0;
  PlayerTrainingResult::Quality quality = PlayerTrainingResult::Quality::Good;
};

struct PlayerTrainingReducedMessage : Orvex::Core::IMessage {
  std::int64_t playerTrainingId = 0;  // the consumable's subject: the shortened timer's id
  TimerPtr timer;                     // after shortening
};

struct PlayerTrainingDeletedMessage : Orvex::Core::IMessage {
  PlayerTrainingSessionPtr trainingSession;
};

}  // namespace VNT::Training
