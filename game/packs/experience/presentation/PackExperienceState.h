#pragma once
// The pack experience's one state machine and the three messages its presenters talk through.
// The experience presenter owns the state; the reveal and assign steps ask for transitions with
// PackExperienceStateChangeMessage and act on the announced PackExperienceStateUpdateMessage.
// The flow moves in the order of the values only: a request for a state already reached (or
// passed) is ignored, one past the next state jumps over the states between.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/content/presentation/entities/EntityViewModels.h"
#include "framework/core/bus/IMessageBus.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Packs {

enum class PackExperienceState : std::int32_t {
  Loading = 0,           // the pack is opened and the drawn players loaded; a spinner shows
  RevealStarted = 1,     // the walk-out plays
  RevealCompleted = 2,   // the walk-out ended or was skipped
  AssignWillAppear = 3,  // the assign step appears
  AssignDidAppear = 4,   // the assign list has appeared; the player may assign
  Completed = 5,         // the assign step has finished; the screen closes
};

// A step asks the experience to move to `requestedState`.
struct PackExperienceStateChangeMessage : Orvex::Core::IMessage {
  PackExperienceState requestedState = PackExperienceState::Loading;
};

// The experience moved to `state` (never published for Completed).
struct PackExperienceStateUpdateMessage : Orvex::Core::IMessage {
  PackExperienceState state = PackExperienceState::Loading;
};

// What the pack drew: `players` by primary rating, highest first, one entry per granted
// reference (none for a reference that is no owned player, those last); `entities` every granted
// reference in the server's order.
struct PackExperienceEntitiesReceivedMessage : Orvex::Core::IMessage {
  std::vector<Players::UserPlayerViewModelPtr> players;
  std::vector<Orvex::Content::UserEntityReferenceViewModelPtr> entities;
};

}  // namespace VNT::Packs
