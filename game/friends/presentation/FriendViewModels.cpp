/*
 * Turns friends into row models, leaving user and franchise to the account mappers and comparing
 * user ids with the signed-in user to find the player's own row.
 */
#include "game/friends/presentation/FriendViewModels.h"

namespace VNT::Friends {

FriendViewModelList FriendViewModelMapper::MapMany(const std::vector<FriendPtr>& friends) {
  FriendViewModelList models;
  models.reserve(friends.size());
  // A null friend still yields a null entry, so models and input match position by position.
  for (std::size_t i = 0; i < friends.size(); ++i) models.push_back(MapSingle(static_cast<int>(i), friends[i]));
  return models;
}

FriendViewModelPtr FriendViewModelMapper::MapSingle(int, const FriendPtr& friend_) {
  if (!friend_) return nullptr;
  auto model = std::make_shared<FriendViewModel>();
  model->id = friend_->id;
  const auto& current = _user->current();
  model->isOwn = friend_->user && current && friend_->user->id == current->id;
  model->user = friend_->user ? _users->MapSingle(friend_->user) : nullptr;
  model->franchise = friend_->franchise ? _franchises->MapSingle(friend_->franchise) : nullptr;
  return model;
}

}  // namespace VNT::Friends
