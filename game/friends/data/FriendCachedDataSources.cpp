/*
 * Puts a cache in front of the server sources for friends and friend requests. Reads go through
 * ReadThrough, which answers from the cache or fetches and stores. Changes call the inner source
 * first and then patch the cached list with Merge or Remove, so the outcome decides what happens
 * to the cache. The public methods at the end only pick keys, lifetimes and the sent or received
 * side; the work is in the free functions above them, whose shared state is the cache.
 */
#include "game/friends/data/FriendCachedDataSources.h"

#include <algorithm>
#include <functional>

namespace VNT::Friends {

namespace {

using Orvex::Core::ICache;
using CachePtr = std::shared_ptr<ICache>;
using Lifetime = std::chrono::microseconds;
namespace Keys = FriendCacheKeys;

// A coroutine, so its parameters are by value: they must outlive the caller, which has returned by
// the time the answer arrives.
template <class TList>
Engine::Task<TList> StoreAnswer(CachePtr cache, std::string key, Engine::Task<TList> request, Lifetime lifetime) {
  TList list = co_await request;
  // A null list means the server had none and is not stored, so the next read asks again. An empty
  // list is not null and is stored.
  if (list) cache->AddOrUpdate(key, list, lifetime);
  co_return list;
}

// The live list of `key`, else the inner answer, stored when it is a list.
template <class TList>
Engine::Task<TList> ReadThrough(const CachePtr& cache, std::string key, const std::function<Engine::Task<TList>()>& fetch,
                                Lifetime lifetime) {
  // A cached empty list is a non-null pointer and counts as a hit; only a null result goes on to
  // the server.
  if (TList cached = cache->Get<TList>(key)) return Engine::Task<TList>::FromResult(std::move(cached));
  // fetch is called before this function returns, which is why the callers' lambdas may capture
  // their locals by reference.
  return StoreAnswer<TList>(cache, std::move(key), fetch(), lifetime);
}

template <class TRecord>
using List = std::shared_ptr<std::vector<std::shared_ptr<TRecord>>>;

// The record must not be null, since it is dereferenced for the comparison; callers check first.
// Null entries in the list are skipped.
template <class TRecord>
void Merge(ICache& cache, const std::string& key, const std::shared_ptr<TRecord>& record, Lifetime lifetime) {
  auto list = cache.Get<List<TRecord>>(key);
  if (!list) list = std::make_shared<std::vector<std::shared_ptr<TRecord>>>();
  // Equality is the record type's own: the user's id for a friend, the request's id for a request.
  // With friends of users 5 and 8 cached, a new record for user 8 takes the second place, while
  // one for user 9 is appended as the third.
  auto same = std::find_if(list->begin(), list->end(), [&](const auto& held) { return held && *held == *record; });
  if (same != list->end()) *same = record;
  else list->push_back(record);
  // The lifetime covers the whole list, not the one record: a friend list with months left drops
  // to one minute when an accepted friend is merged.
  cache.AddOrUpdate(key, list, lifetime);
}

template <class TRecord>
void Remove(ICache& cache, const std::string& key, const TRecord& record) {
  auto list = cache.Get<List<TRecord>>(key);
  if (!list) return;
  auto same = std::find_if(list->begin(), list->end(), [&](const auto& held) { return held && *held == record; });
  if (same != list->end()) list->erase(same);
  // Update takes no lifetime, unlike the AddOrUpdate in Merge, so a removal does not prolong the
  // list.
  cache.Update(key, list);
}

// The first record of `list` with that id, or none.
template <class TList>
auto WithId(const TList& list, std::int64_t id) -> typename TList::element_type::value_type {
  // Callers pass on whatever a read gave them, so a null list has to be accepted here.
  if (!list) return nullptr;
  auto found = std::find_if(list->begin(), list->end(), [id](const auto& held) { return held && held->id == id; });
  return found == list->end() ? nullptr : *found;
}

Engine::Task<FriendList> ReadFriends(CachePtr cache, std::shared_ptr<IFriendDataSource> inner, std::int64_t userId) {
  return ReadThrough<FriendList>(cache, Keys::Friends(userId), [&] { return inner->GetAllFriendsAsync(userId); },
                                 Keys::kFriendsLifetime);
}

Engine::Task<FriendRequestList> ReadRequests(CachePtr cache, std::shared_ptr<IFriendRequestDataSource> inner, bool sent) {
  // The flag picks key and server call together; a mismatch would store received requests under
  // the sent key.
  if (sent)
    return ReadThrough<FriendRequestList>(cache, Keys::kSentRequests, [&] { return inner->GetAllSentRequestsAsync(); },
                                          Keys::kRequestsLifetime);
  return ReadThrough<FriendRequestList>(cache, Keys::kReceivedRequests, [&] { return inner->GetAllReceivedRequestsAsync(); },
                                        Keys::kRequestsLifetime);
}

Engine::Task<bool> DeleteFriend(CachePtr cache, std::shared_ptr<IFriendDataSource> inner, std::int64_t ownUserId,
                                std::int64_t friendId) {
  // Built once, so that the drop after a refusal and the removal after a success hit the same
  // entry.
  const std::string key = Keys::Friends(ownUserId);
  const bool deleted = co_await inner->DeleteFriendAsync(ownUserId, friendId);
  if (!deleted) {
    cache->Delete(key);
    co_return false;
  }
  // The caller gives only the friendship's id, while Remove compares friends by user, so the full
  // record is looked up first. On a cache miss this reads the list anew; if the friend is already
  // gone from it, WithId finds nothing and no removal follows.
  FriendList list = co_await ReadFriends(cache, inner, ownUserId);
  if (FriendPtr gone = WithId(list, friendId)) Remove(*cache, key, *gone);
  co_return true;
}

// The addition is already a task when it comes in, so this function needs neither the inner source
// nor the ids, only the key to merge under.
Engine::Task<FriendPtr> MergeAddedFriend(CachePtr cache, Engine::Task<FriendPtr> addition, std::string key, Lifetime lifetime) {
  FriendPtr added = co_await addition;
  if (added) Merge(*cache, key, added, lifetime);
  co_return added;
}

Engine::Task<FriendRequestPtr> MergeCreatedRequest(CachePtr cache, Engine::Task<FriendRequestPtr> creation) {
  FriendRequestPtr created = co_await creation;
  if (created) Merge(*cache, Keys::kSentRequests, created, Keys::kRequestsLifetime);
  co_return created;
}

Engine::Task<FriendPtr> AcceptRequest(CachePtr cache, std::shared_ptr<IFriendRequestDataSource> inner, std::int64_t userId,
                                      std::int64_t requestId) {
  FriendPtr added = co_await inner->AcceptRequestAsync(userId, requestId);
  // Without a friend in the answer neither list is touched.
  if (!added) co_return nullptr;
  // Two lists change: the request leaves the received list, then the new friend enters the user's
  // own list.
  FriendRequestList received = co_await ReadRequests(cache, inner, false);
  if (FriendRequestPtr accepted = WithId(received, requestId)) Remove(*cache, Keys::kReceivedRequests, *accepted);
  // One minute, not a year: the own list is read from the server again soon after an acceptance.
  Merge(*cache, Keys::Friends(userId), added, Keys::kAcceptedFriendLifetime);
  co_return added;
}

// A rejection (received) or a cancellation (sent).
Engine::Task<bool> EndRequest(CachePtr cache, std::shared_ptr<IFriendRequestDataSource> inner, std::int64_t requestId, bool sent) {
  // The constants have static storage, so the pointer stays valid across the waits below.
  const char* key = sent ? Keys::kSentRequests : Keys::kReceivedRequests;
  bool ended = false;
  if (sent) ended = co_await inner->CancelRequestAsync(requestId);
  else ended = co_await inner->RejectRequestAsync(requestId);
  if (!ended) {
    cache->Delete(key);
    co_return false;
  }
  // Cancelling request 31 reads the sent list, finds the record with id 31 and removes it under
  // "FriendRequest/sent"; the received list is not involved.
  FriendRequestList list = co_await ReadRequests(cache, inner, sent);
  if (FriendRequestPtr gone = WithId(list, requestId)) Remove(*cache, key, *gone);
  co_return true;
}

}  // namespace

// User 42 gives "User/42/friends", so the lists of different users never share an entry.
std::string FriendCacheKeys::Friends(std::int64_t userId) { return "User/" + std::to_string(userId) + "/friends"; }

// ---- friends ---------------------------------------------------------------------------------------

Engine::Task<FriendList> FriendCachedDataSource::GetAllFriendsAsync(std::int64_t userId) {
  return ReadFriends(_cache, _innerComponent, userId);
}

Engine::Task<bool> FriendCachedDataSource::DeleteFriendAsync(std::int64_t ownUserId, std::int64_t friendId) {
  return DeleteFriend(_cache, _innerComponent, ownUserId, friendId);
}

// Here friendId is the other user's id, whereas in DeleteFriendAsync it is the friendship's id.
Engine::Task<FriendPtr> FriendCachedDataSource::ForceAddFriendAsync(std::int64_t ownUserId, std::int64_t friendId,
                                                                    std::string friendToken) {
  return MergeAddedFriend(_cache, _innerComponent->ForceAddFriendAsync(ownUserId, friendId, std::move(friendToken)),
                          Keys::Friends(ownUserId), Keys::kFriendsLifetime);
}

Engine::Task<std::string> FriendCachedDataSource::GenerateFriendTokenAsync() { return _innerComponent->GenerateFriendTokenAsync(); }

// ---- requests --------------------------------------------------------------------------------------

Engine::Task<FriendRequestList> FriendRequestCachedDataSource::GetAllSentRequestsAsync() {
  return ReadRequests(_cache, _innerComponent, true);
}

Engine::Task<FriendRequestList> FriendRequestCachedDataSource::GetAllReceivedRequestsAsync() {
  return ReadRequests(_cache, _innerComponent, false);
}

Engine::Task<FriendRequestPtr> FriendRequestCachedDataSource::CreateRequestAsync(std::int64_t userId, std::int64_t friendUserId) {
  return MergeCreatedRequest(_cache, _innerComponent->CreateRequestAsync(userId, friendUserId));
}

Engine::Task<FriendPtr> FriendRequestCachedDataSource::AcceptRequestAsync(std::int64_t userId, std::int64_t requestId) {
  return AcceptRequest(_cache, _innerComponent, userId, requestId);
}

Engine::Task<bool> FriendRequestCachedDataSource::RejectRequestAsync(std::int64_t requestId) {
  return EndRequest(_cache, _innerComponent, requestId, false);
}

Engine::Task<bool> FriendRequestCachedDataSource::CancelRequestAsync(std::int64_t requestId) {
  return EndRequest(_cache, _innerComponent, requestId, true);
}

}  // namespace VNT::Friends
