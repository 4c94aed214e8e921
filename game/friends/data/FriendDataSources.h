#pragma once
// The friends' server data sources (contracts: IFriendDataSources.h), each over
// IApiClient (paths relative to the endpoint; the ids go into paths in decimal, bodies are written
// by the JSON writer with exactly these keys, numbers as numbers):
//
//   FriendDataSource
//     GetAllFriendsAsync(userId)        GET    "api/v1/users/{userId}/friends"          404: none
//                                       (more than kMaximumFriendListLength fail to decode)
//     DeleteFriendAsync(own, friendId)  DELETE "api/v1/user/friends/{friendId}"          (the Friend.id)
//     ForceAddFriendAsync(own, inviter, token)
//                                       POST   "api/v1/user/friends" {"userId": inviter, "friendToken": token}
//     GenerateFriendTokenAsync()        POST   "api/v1/user/friends/generatetoken" {}   → a JSON string
//   FriendRequestDataSource
//     GetAllSentRequestsAsync()         GET    "api/v1/user/friends/sentrequests"       404: none
//     GetAllReceivedRequestsAsync()     GET    "api/v1/user/friends/receivedrequests"   404: none
//     CreateRequestAsync(own, other)    POST   "api/v1/user/friends/sentrequests" {"ReceiverUserId": other}
//     AcceptRequestAsync(own, id)       POST   "api/v1/user/friends/receivedrequests/accept" {"Id": id}
//     RejectRequestAsync(id)            DELETE "api/v1/user/friends/receivedrequests/{id}"
//     CancelRequestAsync(id)            DELETE "api/v1/user/friends/sentrequests/{id}"
//
// The own user ids are not sent (the server works on the signed-in user); the cached sources use
// them for their keys. The POSTs and DELETEs raise NotFoundException on 404; a DELETE is done only
// when answered 200 (another successful status answers false). Every other failure is the client's
// status policy, passed up unchanged. Nothing is checked before a call: the token and the ids go
// as they are, and the limits ("MaxFriends", "MaxFriendRequests") are the server's to enforce.
// The sources hold no state; their coroutines take the client by value.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "framework/core/api/BaseApiDataSource.h"
#include "game/friends/data/IFriendDataSources.h"

namespace VNT::Friends {

class FriendDataSource final : public Orvex::Core::BaseApiDataSource, public IFriendDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;

  // The friend list names no length; the server's friend limit ("MaxFriends") is a few dozen, so a
  // longer list is refused as a bad answer before any friend is decoded.
  static constexpr std::size_t kMaximumFriendListLength = 10'000;

  Engine::Task<FriendList> GetAllFriendsAsync(std::int64_t userId) override;
  Engine::Task<bool> DeleteFriendAsync(std::int64_t ownUserId, std::int64_t friendId) override;
  Engine::Task<FriendPtr> ForceAddFriendAsync(std::int64_t ownUserId, std::int64_t friendId, std::string friendToken) override;
  Engine::Task<std::string> GenerateFriendTokenAsync() override;
};

class FriendRequestDataSource final : public Orvex::Core::BaseApiDataSource, public IFriendRequestDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;

  Engine::Task<FriendRequestList> GetAllSentRequestsAsync() override;
  Engine::Task<FriendRequestList> GetAllReceivedRequestsAsync() override;
  Engine::Task<FriendRequestPtr> CreateRequestAsync(std::int64_t userId, std::int64_t friendUserId) override;
  Engine::Task<FriendPtr> AcceptRequestAsync(std::int64_t userId, std::int64_t requestId) override;
  Engine::Task<bool> RejectRequestAsync(std::int64_t requestId) override;
  Engine::Task<bool> CancelRequestAsync(std::int64_t requestId) override;
};

}  // namespace VNT::Friends
