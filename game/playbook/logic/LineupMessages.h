#pragma once
// Messages of the line-up. Least form: the line-ups themselves come with the playbook's issues.
#include <cstdint>
#include <memory>

#include "framework/core/bus/IMessageBus.h"
#include "game/players/data/Player.h"

namespace VNT::Playbook {

// One position's depth chart changed.
struct LineupPositionChangedMessage : Orvex::Core::IMessage {
  std::int64_t franchiseId = 0;
  Players::Player::Position position = Players::Player::Position::Unknown;
  std::shared_ptr<void> newLineup;
  std::shared_ptr<void> oldLineUp;
};

}  // namespace VNT::Playbook
