#pragma once
// Content cards to PlayerViewModels: every field copied, the rating array shared (not copied),
// then `age` from the birth date on the device's local clock. No state.
#include <vector>

#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/presentation/PlayerViewModel.h"

namespace VNT::Players {

class IPlayerViewModelMapper {
 public:
  virtual ~IPlayerViewModelMapper() = default;
  // None for none.
  virtual PlayerViewModelPtr MapSingle(const PlayerPtr& player) = 0;
  // One each, in order (none for none).
  virtual std::vector<PlayerViewModelPtr> MapMany(const PlayerList& players) = 0;
};

class PlayerViewModelMapper final : public IPlayerViewModelMapper {
 public:
  PlayerViewModelPtr MapSingle(const PlayerPtr& player) override;
  std::vector<PlayerViewModelPtr> MapMany(const PlayerList& players) override;
};

}  // namespace VNT::Players
