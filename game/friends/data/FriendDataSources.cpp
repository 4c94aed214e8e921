/*
 * Turns each friends operation into one HTTP request through the shared API client. Reads and
 * posts return the client's decoded task directly; deletions pass through Delete and IsDeleted,
 * which reduce the answer to a bool. The cached sources rely on that bool to choose between
 * patching a list and dropping it.
 */
#include "game/friends/data/FriendDataSources.h"

#include <nlohmann/json.hpp>

#include "framework/core/api/ApiListLimit.h"

namespace VNT::Friends {

namespace {

// Serves both as the address for adding a friend and as the base for deleting one.
constexpr const char* kFriends = "api/v1/user/friends";
constexpr const char* kSent = "api/v1/user/friends/sentrequests";
constexpr const char* kReceived = "api/v1/user/friends/receivedrequests";

// Only a 200 confirms a deletion: another successful status may not have deleted anything.
Engine::Task<bool> IsDeleted(Engine::Task<Orvex::Core::ApiAnswer> deletion) {
  Orvex::Core::ApiAnswer answer = co_await deletion;
  // Both tests must hold: a 204, for example, gives false although it is a success status.
  co_return answer.hasValue && answer.status == 200;
}

Engine::Task<bool> Delete(const std::shared_ptr<Orvex::Core::IApiClient>& client, std::string path) {
  return IsDeleted(client->ExecuteAsync(Engine::HTTPMethods::Delete, std::move(path), std::nullopt, true));
}

// Under(kFriends, 12) gives "api/v1/user/friends/12".
std::string Under(const char* base, std::int64_t id) { return std::string(base) + "/" + std::to_string(id); }

}  // namespace

Engine::Task<FriendList> FriendDataSource::GetAllFriendsAsync(std::int64_t userId) {
  // This path has "users" and an explicit id, so it can read another user's list; the other paths
  // have "user" and no user id. The limit refuses a list of more than 10,000 entries.
  return Orvex::Core::ApiListReader::GetAsync<FriendList>(*_apiClient, "api/v1/users/" + std::to_string(userId) + "/friends",
                                                          Orvex::Core::ListLimit::Refuse(kMaximumFriendListLength));
}

Engine::Task<bool> FriendDataSource::DeleteFriendAsync(std::int64_t, std::int64_t friendId) {
  return Delete(_apiClient, Under(kFriends, friendId));
}

Engine::Task<FriendPtr> FriendDataSource::ForceAddFriendAsync(std::int64_t, std::int64_t friendId, std::string friendToken) {
  // The id sent as "userId" is the other user's. An ordered_json keeps the keys in the order
  // written here.
  const nlohmann::ordered_json body{{"userId", friendId}, {"friendToken", std::move(friendToken)}};
  return _apiClient->PostAsync<FriendPtr>(kFriends, &body);
}

Engine::Task<std::string> FriendDataSource::GenerateFriendTokenAsync() {
  // An explicit empty object, sent as {}; a default-constructed JSON value would be null.
  const auto body = nlohmann::ordered_json::object();
  return _apiClient->PostAsync<std::string>("api/v1/user/friends/generatetoken", &body);
}

Engine::Task<FriendRequestList> FriendRequestDataSource::GetAllSentRequestsAsync() {
  return _apiClient->GetAsync<FriendRequestList>(kSent);
}

Engine::Task<FriendRequestList> FriendRequestDataSource::GetAllReceivedRequestsAsync() {
  return _apiClient->GetAsync<FriendRequestList>(kReceived);
}

Engine::Task<FriendRequestPtr> FriendRequestDataSource::CreateRequestAsync(std::int64_t, std::int64_t friendUserId) {
  // JSON keys are case-sensitive, and the request bodies start theirs with a capital, unlike
  // "userId" above.
  const nlohmann::ordered_json body{{"ReceiverUserId", friendUserId}};
  return _apiClient->PostAsync<FriendRequestPtr>(kSent, &body);
}

Engine::Task<FriendPtr> FriendRequestDataSource::AcceptRequestAsync(std::int64_t, std::int64_t requestId) {
  const nlohmann::ordered_json body{{"Id", requestId}};
  // The request's id travels in the body here, while rejecting puts it in the path.
  return _apiClient->PostAsync<FriendPtr>(std::string(kReceived) + "/accept", &body);
}

Engine::Task<bool> FriendRequestDataSource::RejectRequestAsync(std::int64_t requestId) {
  return Delete(_apiClient, Under(kReceived, requestId));
}

Engine::Task<bool> FriendRequestDataSource::CancelRequestAsync(std::int64_t requestId) {
  // Differs from a rejection only in the base path, so swapping the two constants would address
  // the wrong side's request.
  return Delete(_apiClient, Under(kSent, requestId));
}

}  // namespace VNT::Friends
