#pragma once
// The cached forms of the friends' data sources, the only ones the container hands out. Each wraps
// its server source and reads through the one shared cache; after every change the server
// confirmed it patches the cached lists in place, so every screen sees the change without another
// request. The friends module attaches no cache handlers: this is where the cache work lives.
//
//   key                         value                         a load lives   other writes
//   "User/{id}/friends"         that user's Friend list       365 days       forced add: merged, 365 days;
//                                                                            accepted request: merged, 1 minute;
//                                                                            deletion: removed
//   "FriendRequest/sent"        the signed-in user's sent     1 minute       created request: merged, 1 minute;
//                                                                            cancellation: removed
//   "FriendRequest/received"    the signed-in user's received 1 minute       acceptance, rejection: removed
//
// The request keys carry no user id: they hold whoever is signed in. Merge: the cached list (a new
// one when the key is absent or lapsed) with its first equal record replaced, else the record
// appended, stored with a new lifetime for the whole list. Removal: the first equal record taken out
// of a live list, which keeps its lifetime; nothing is stored without one. A read of none (404) is
// returned and not stored. The token is never cached.
//
// The server call always comes first; a failure leaves the cache as it was. A removal reads its list
// through this source (the server on a miss), so that read can fail the operation although the
// server change was made. Mended: a deletion, rejection or cancellation answered with a successful
// status other than 200 answers false as before, but drops the list concerned, so its next read asks
// the server instead of showing a stale entry for its lifetime.
//
// Main thread only; each merge or removal runs without a wait inside it. The coroutines take the
// cache and the inner source by value.
#include <chrono>
#include <string>

#include "framework/core/api/BaseCachedDataSource.h"
#include "game/friends/data/FriendDataSources.h"

namespace VNT::Friends {

namespace FriendCacheKeys {
inline constexpr const char* kSentRequests = "FriendRequest/sent";
inline constexpr const char* kReceivedRequests = "FriendRequest/received";
inline constexpr std::chrono::hours kFriendsLifetime{365 * 24};
inline constexpr std::chrono::minutes kRequestsLifetime{1};
inline constexpr std::chrono::minutes kAcceptedFriendLifetime{1};
// "User/{id}/friends", the id in decimal.
std::string Friends(std::int64_t userId);
}  // namespace FriendCacheKeys

class FriendCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IFriendDataSource>, public IFriendDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<IFriendDataSource>::BaseCachedDataSource;

  Engine::Task<FriendList> GetAllFriendsAsync(std::int64_t userId) override;
  Engine::Task<bool> DeleteFriendAsync(std::int64_t ownUserId, std::int64_t friendId) override;
  Engine::Task<FriendPtr> ForceAddFriendAsync(std::int64_t ownUserId, std::int64_t friendId, std::string friendToken) override;
  Engine::Task<std::string> GenerateFriendTokenAsync() override;
};

class FriendRequestCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IFriendRequestDataSource>,
                                            public IFriendRequestDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<IFriendRequestDataSource>::BaseCachedDataSource;

  Engine::Task<FriendRequestList> GetAllSentRequestsAsync() override;
  Engine::Task<FriendRequestList> GetAllReceivedRequestsAsync() override;
  Engine::Task<FriendRequestPtr> CreateRequestAsync(std::int64_t userId, std::int64_t friendUserId) override;
  Engine::Task<FriendPtr> AcceptRequestAsync(std::int64_t userId, std::int64_t requestId) override;
  Engine::Task<bool> RejectRequestAsync(std::int64_t requestId) override;
  Engine::Task<bool> CancelRequestAsync(std::int64_t requestId) override;
};

}  // namespace VNT::Friends
