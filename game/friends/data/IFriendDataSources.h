#pragma once
// The friends' two data-source contracts; the server forms and the table of what each operation
// sends are in FriendDataSources.h, the cached forms (the ones registered) in
// FriendCachedDataSources.h.
#include <cstdint>
#include <string>

#include "engine/async/Task.h"
#include "game/friends/data/Friend.h"

namespace VNT::Friends {

class IFriendDataSource {
 public:
  virtual ~IFriendDataSource() = default;
  virtual Engine::Task<FriendList> GetAllFriendsAsync(std::int64_t userId) = 0;
  virtual Engine::Task<bool> DeleteFriendAsync(std::int64_t ownUserId, std::int64_t friendId) = 0;
  virtual Engine::Task<FriendPtr> ForceAddFriendAsync(std::int64_t ownUserId, std::int64_t friendId, std::string friendToken) = 0;
  virtual Engine::Task<std::string> GenerateFriendTokenAsync() = 0;
};

class IFriendRequestDataSource {
 public:
  virtual ~IFriendRequestDataSource() = default;
  virtual Engine::Task<FriendRequestList> GetAllSentRequestsAsync() = 0;
  virtual Engine::Task<FriendRequestList> GetAllReceivedRequestsAsync() = 0;
  virtual Engine::Task<FriendRequestPtr> CreateRequestAsync(std::int64_t userId, std::int64_t friendUserId) = 0;
  virtual Engine::Task<FriendPtr> AcceptRequestAsync(std::int64_t userId, std::int64_t requestId) = 0;
  virtual Engine::Task<bool> RejectRequestAsync(std::int64_t requestId) = 0;
  virtual Engine::Task<bool> CancelRequestAsync(std::int64_t requestId) = 0;
};

}  // namespace VNT::Friends
