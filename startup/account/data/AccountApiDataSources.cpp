#include "startup/account/data/AccountApiDataSources.h"

#include <nlohmann/json.hpp>

namespace VNT::Account {

namespace {

using Orvex::Core::IApiClient;
using Client = std::shared_ptr<IApiClient>;

nlohmann::ordered_json NameBody(const std::string& name) { return nlohmann::ordered_json{{"name", name}}; }

// The server's record, returned only once the tokens were refreshed: a new user or franchise
// changes what the account's tokens carry.
template <class TRecord>
Engine::Task<TRecord> CreateThenRefresh(Client client, Engine::Task<TRecord> creation) {
  TRecord record = co_await creation;
  co_await client->ReAuthenticateAsync();
  co_return record;
}

Engine::Task<bool> IsValidName(Client client, std::string path, std::string name) {
  try {
    const auto body = NameBody(name);
    nlohmann::ordered_json reply = co_await client->PostAsync<nlohmann::ordered_json>(std::move(path), &body);
    auto found = reply.is_object() ? reply.find("isValid") : reply.end();
    co_return found != reply.end() && found->is_boolean() && found->get<bool>();
  } catch (const Engine::OperationCanceledException&) {
    throw;
  } catch (...) {
    // Any failure counts as a name the server does not allow.
    co_return false;
  }
}

Engine::Task<bool> IsConfirmed(Engine::Task<Orvex::Core::ApiAnswer> deletion) {
  Orvex::Core::ApiAnswer answer = co_await deletion;
  co_return answer.hasValue && (answer.status == 200 || answer.status == 204);
}

}  // namespace

std::string IdFilterPath(const std::string& prefix, const std::vector<std::int64_t>& ids) {
  std::string path = prefix + "?ids=";
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) path += "&ids=";
    path += std::to_string(ids[i]);
  }
  return path;
}

// ---- users ----------------------------------------------------------------------------------------

Engine::Task<UserPtr> UserDataSource::CreateAsync(std::string name) {
  const auto body = NameBody(name);
  return CreateThenRefresh<UserPtr>(_apiClient, _apiClient->PostAsync<UserPtr>("api/v1/user", &body));
}

Engine::Task<UserPtr> UserDataSource::GetCurrentAsync() { return _apiClient->GetAsync<UserPtr>("api/v1/user", true); }

Engine::Task<UserPtr> UserDataSource::GetAsync(std::int64_t userId) {
  return _apiClient->GetAsync<UserPtr>("api/v1/users/" + std::to_string(userId));
}

Engine::Task<UserList> UserDataSource::GetAllAsync(std::vector<std::int64_t> userIds) {
  return _apiClient->GetAsync<UserList>(IdFilterPath("api/v1/users/filter", userIds));
}

Engine::Task<UserPtr> UserDataSource::GetByFranchiseAsync(std::int64_t franchiseId) {
  return _apiClient->GetAsync<UserPtr>("api/v1/franchises/" + std::to_string(franchiseId) + "/user");
}

Engine::Task<bool> UserDataSource::DeleteAsync() {
  return IsConfirmed(_apiClient->ExecuteAsync(Engine::HTTPMethods::Delete, "api/v1/user", std::nullopt, true));
}

Engine::Task<UserPtr> UserDataSource::ChangeNameAsync(std::int64_t, std::int64_t, std::string name) {
  const auto body = NameBody(name);
  return _apiClient->PutAsync<UserPtr>("api/v1/user/name", &body);
}

Engine::Task<bool> UserDataSource::ValidateNameAsync(std::string name) {
  return IsValidName(_apiClient, "api/v1/user/name/validate", std::move(name));
}

// ---- franchises -----------------------------------------------------------------------------------

Engine::Task<FranchisePtr> FranchiseDataSource::GetAsync(std::int64_t franchiseId) {
  return _apiClient->GetAsync<FranchisePtr>("api/v1/franchises/" + std::to_string(franchiseId));
}

Engine::Task<FranchiseList> FranchiseDataSource::GetAllAsync(std::int64_t userId) {
  return _apiClient->GetAsync<FranchiseList>("api/v1/users/" + std::to_string(userId) + "/franchises");
}

Engine::Task<FranchiseList> FranchiseDataSource::GetAllAsync(std::vector<std::int64_t> ids) {
  return _apiClient->GetAsync<FranchiseList>(IdFilterPath("api/v1/franchises/filter", ids));
}

Engine::Task<FranchisePtr> FranchiseDataSource::CreateAsync(std::int64_t, std::string name, std::int32_t styleId) {
  const nlohmann::ordered_json body{{"name", name}, {"logoId", styleId}};
  return CreateThenRefresh<FranchisePtr>(_apiClient, _apiClient->PostAsync<FranchisePtr>("api/v1/user/franchise", &body));
}

Engine::Task<FranchisePtr> FranchiseDataSource::ChangeNameAsync(std::int64_t, std::string name) {
  const auto body = NameBody(name);
  return _apiClient->PutAsync<FranchisePtr>("api/v1/user/franchise/name", &body);
}

Engine::Task<bool> FranchiseDataSource::ValidateNameAsync(std::string name) {
  return IsValidName(_apiClient, "api/v1/user/franchise/name/validate", std::move(name));
}

// ---- preferences, device, attribution ---------------------------------------------------------

Engine::Task<UserPreferenceList> UserPreferenceDataSource::GetAllAsync() {
  return _apiClient->GetAsync<UserPreferenceList>("api/v1/user/preferences");
}

Engine::Task<UserPreferencePtr> UserPreferenceDataSource::AddAsync(std::string key, std::string value) {
  const nlohmann::ordered_json body{{"name", key}, {"value", value}};
  return _apiClient->PostAsync<UserPreferencePtr>("api/v1/user/preferences", &body);
}

Engine::Task<UserPreferencePtr> UserPreferenceDataSource::UpdateAsync(std::int64_t id, std::string value) {
  const nlohmann::ordered_json body{{"value", value}};
  return _apiClient->PutAsync<UserPreferencePtr>("api/v1/user/preferences/" + std::to_string(id), &body);
}

Engine::Task<nlohmann::ordered_json> DeviceDataSource::RegisterAsync(std::string deviceToken) {
  const nlohmann::ordered_json body{{"DeviceToken", deviceToken}};
  return _apiClient->PostAsync<nlohmann::ordered_json>("api/v1/user/devices", &body);
}

Engine::Task<nlohmann::ordered_json> AppsFlyerIdDataSource::UpdateAsync(std::string uid) {
  const nlohmann::ordered_json body{{"uid", uid}};
  return _apiClient->PutAsync<nlohmann::ordered_json>("api/v1/user/appsflyeruid", &body);
}

}  // namespace VNT::Account
