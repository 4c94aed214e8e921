#pragma once
// An owned player: a franchise's copy of a content card, and where it sits. Least form; the players'
// issues complete it.
#include <cstdint>
#include <memory>

namespace VNT::Players {

struct UserPlayer {
  enum class Location : std::int32_t { Unknown = 0, Roster = 1, Collection = 2, Market = 3, Unassigned = 4 };

  std::int64_t id = 0;
};
using UserPlayerPtr = std::shared_ptr<UserPlayer>;

}  // namespace VNT::Players
