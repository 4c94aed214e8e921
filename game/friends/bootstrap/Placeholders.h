#pragma once
// The friends module's placeholders of what the start-up wires, until the module is built: the
// friend-duel view-model mapper the game's presentation registrator names. The module replaces it
// with its own.

namespace VNT::Friends {

class IFriendDuelViewModelMapper {
 public:
  virtual ~IFriendDuelViewModelMapper() = default;
};
class FriendDuelViewModelMapper final : public IFriendDuelViewModelMapper {};

}  // namespace VNT::Friends
