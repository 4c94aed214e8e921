/*
 * Runs the friend operations as small coroutines over the friend and friend request data sources.
 * The GenerateOutputAsync methods only unpack their input and hand over to a helper or the source,
 * passing shared pointers by value so that a suspended helper owns what it uses. Reads return
 * copies of the source's lists. Removals first look up the record, then send the request, and
 * return that record only when the source confirms.
 */
#include "game/friends/logic/FriendActions.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Friends {

namespace {

// Copies the list but not its elements: the new vector points to the same records, so changing a
// record still shows in both. Null stays null, which keeps "none" distinct from an empty list.
template <class TList>
TList Copy(const TList& list) {
  if (!list) return nullptr;
  return std::make_shared<typename TList::element_type>(*list);
}

// Awaits first because the list exists only once the read is done; a failed read passes its error
// on and nothing is copied.
template <class TList>
Engine::Task<TList> CopyOf(Engine::Task<TList> read) {
  TList list = co_await read;
  co_return Copy(list);
}

// Null means either no list or no such entry; callers that must tell the two apart call
// RequireList first.
template <class TList>
auto FindById(const TList& list, std::int64_t id) -> typename TList::element_type::value_type {
  if (!list) return nullptr;
  auto found = std::find_if(list->begin(), list->end(), [id](const auto& held) { return held && held->id == id; });
  return found == list->end() ? nullptr : *found;
}

// A list must be there to look in (the failure of a look-up in no list).
template <class TList>
void RequireList(const TList& list) {
  if (!list) throw Engine::ArgumentNullException("source");
}

// The record must be in the cached list; without it the operation ends here, before any request.
template <class TList>
auto Require(const TList& list, std::int64_t id) -> typename TList::element_type::value_type {
  RequireList(list);
  auto record = FindById(list, id);
  if (!record) throw Engine::InvalidOperationException("Sequence contains no matching element");
  return record;
}

// The id is matched against Friend.id, not the user's id. The record is held from before the
// deletion, so it can still be returned once the list no longer has it.
Engine::Task<FriendPtr> DeleteFriend(std::shared_ptr<IFriendDataSource> source, std::int64_t ownUserId, std::int64_t friendId) {
  FriendList friends = co_await source->GetAllFriendsAsync(ownUserId);
  FriendPtr removed = Require(friends, friendId);
  const bool deleted = co_await source->DeleteFriendAsync(ownUserId, friendId);
  co_return deleted ? removed : nullptr;
}

// Looks only in the received requests, so the id of a sent one throws before the source is asked
// to reject anything.
Engine::Task<FriendRequestPtr> RejectRequest(std::shared_ptr<IFriendRequestDataSource> source, std::int64_t requestId) {
  FriendRequestList received = co_await source->GetAllReceivedRequestsAsync();
  FriendRequestPtr rejected = Require(received, requestId);
  const bool done = co_await source->RejectRequestAsync(requestId);
  co_return done ? rejected : nullptr;
}

// A null result has two meanings here: the source did not confirm, or it did but the sent list had
// no such entry.
Engine::Task<FriendRequestPtr> CancelRequest(std::shared_ptr<IFriendRequestDataSource> source, std::int64_t requestId) {
  FriendRequestList sent = co_await source->GetAllSentRequestsAsync();
  RequireList(sent);
  // Unlike a rejection, an entry the list lacks does not stop the cancellation.
  FriendRequestPtr cancelled = FindById(sent, requestId);
  const bool done = co_await source->CancelRequestAsync(requestId);
  co_return done ? cancelled : nullptr;
}

// Compares the id of the friend's user, not Friend.id: for a friend with id 12 whose user is 40,
// asking for 40 gives false and asking for 12 gives true. Entries without a user match nobody.
Engine::Task<bool> HasNoSuchFriend(Engine::Task<FriendList> read, std::int64_t otherUserId) {
  FriendList friends = co_await read;
  if (!friends) co_return true;
  co_return std::none_of(friends->begin(), friends->end(),
                         [otherUserId](const FriendPtr& held) { return held && held->user && held->user->id == otherUserId; });
}

Engine::Task<void> Preload(std::shared_ptr<IFriendGetAllAction> friendGetAll,
                           std::shared_ptr<IFriendRequestGetReceivedAction> receivedGet, std::int64_t userId) {
  // One after the other: the received requests are asked for only once the friends arrived.
  co_await friendGetAll->ProcessAsync(userId);
  // Both results are dropped; the reads are made for what they leave in the cache.
  co_await receivedGet->ProcessAsync();
}

}  // namespace

Engine::Task<FriendList> FriendGetAllAction::GenerateOutputAsync(std::int64_t userId) {
  return CopyOf(_dataSource->GetAllFriendsAsync(userId));
}

Engine::Task<FriendPtr> FriendDeleteAction::GenerateOutputAsync(FriendDeleteInput input) {
  return DeleteFriend(_dataSource, std::get<0>(input), std::get<1>(input));
}

Engine::Task<FriendPtr> FriendMutualAddAction::GenerateOutputAsync(FriendMutualAddInput input) {
  const auto& current = _user->current();
  const std::int64_t inviterId = std::get<1>(input);
  // Mended: without a signed-in user there is nobody to add the inviter to (as written, the read
  // of the missing user's id fails); the add asks nothing and gives none.
  if (!current || current->id == inviterId) return Engine::Task<FriendPtr>::FromResult(nullptr);
  // The input is this call's own copy, so the token can be moved out of it.
  return _dataSource->ForceAddFriendAsync(current->id, inviterId, std::move(std::get<2>(input)));
}

Engine::Task<FriendRequestPtr> FriendRequestCancelAction::GenerateOutputAsync(std::int64_t requestId) {
  return CancelRequest(_dataSource, requestId);
}

Engine::Task<FriendRequestList> FriendRequestGetReceivedAction::GenerateOutputAsync() {
  return CopyOf(_dataSource->GetAllReceivedRequestsAsync());
}

Engine::Task<FriendRequestList> FriendRequestGetSentAction::GenerateOutputAsync() {
  return CopyOf(_dataSource->GetAllSentRequestsAsync());
}

Engine::Task<FriendRequestPtr> FriendRequestRejectAction::GenerateOutputAsync(std::int64_t requestId) {
  return RejectRequest(_dataSource, requestId);
}

Engine::Task<bool> FriendExistsValidator::ValidateAsync(FriendMutualAddInput input) {
  const std::int64_t ownUserId = std::get<0>(input);
  const std::int64_t otherUserId = std::get<1>(input);
  // Answered before the friend list is asked for, so equal ids cost no read.
  if (ownUserId == otherUserId) return Engine::Task<bool>::FromResult(false);
  return HasNoSuchFriend(_friendGetAll->ProcessAsync(ownUserId), otherUserId);
}

// Goes through the two actions rather than the data sources, so whatever is attached to those
// actions runs as well.
Engine::Task<void> SocialFriendsPreloadAction::GenerateOutputAsync(std::int64_t userId) {
  return Preload(_friendGetAll, _receivedGet, userId);
}

}  // namespace VNT::Friends
