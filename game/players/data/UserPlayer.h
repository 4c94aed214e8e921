#pragma once
// An owned player card: a player of the content owned by a franchise, with where it sits. Least
// form; the players' issues complete the record.
#include <cstdint>
#include <memory>
#include <vector>

namespace VNT::Players {

struct UserPlayer {
  enum class Location : std::int32_t { Unknown = 0, Roster = 1, Collection = 2, Market = 3, Unassigned = 4 };

  std::int64_t id = 0;
};
using UserPlayerPtr = std::shared_ptr<UserPlayer>;
using UserPlayerList = std::vector<UserPlayerPtr>;

}  // namespace VNT::Players
