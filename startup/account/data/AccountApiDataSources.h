#pragma once
// The account's server sources, each over IApiClient (paths relative to the endpoint):
//
//   UserDataSource
//     CreateAsync          POST   "api/v1/user" {"name"}, then the refresh grant
//     GetCurrentAsync      GET    "api/v1/user"                      (404: NotFoundException)
//     GetAsync             GET    "api/v1/users/{id}"                 (404: none)
//     GetAllAsync          GET    "api/v1/users/filter?ids=1&ids=2"   (404: none)
//     GetByFranchiseAsync  GET    "api/v1/franchises/{id}/user"       (404: none)
//     DeleteAsync          DELETE "api/v1/user"                       true for 200 or 204
//     ChangeNameAsync      PUT    "api/v1/user/name" {"name"}         (the ids are not sent)
//     ValidateNameAsync    POST   "api/v1/user/name/validate" {"name"} → "isValid"
//   FranchiseDataSource
//     GetAsync             GET    "api/v1/franchises/{id}"
//     GetAllAsync(userId)  GET    "api/v1/users/{id}/franchises"
//     GetAllAsync(ids)     GET    "api/v1/franchises/filter?ids=1&ids=2"
//     CreateAsync          POST   "api/v1/user/franchise" {"name", "logoId": styleId as a number},
//                                 then the refresh grant (`userId` is not sent)
//     ChangeNameAsync      PUT    "api/v1/user/franchise/name" {"name"}
//     ValidateNameAsync    POST   "api/v1/user/franchise/name/validate" {"name"} → "isValid"
//   UserPreferenceDataSource
//     GetAllAsync          GET    "api/v1/user/preferences"
//     AddAsync             POST   "api/v1/user/preferences" {"name": key, "value"}
//     UpdateAsync          PUT    "api/v1/user/preferences/{id}" {"value"}
//   DeviceDataSource       POST   "api/v1/user/devices" {"DeviceToken"}
//   AppsFlyerIdDataSource  PUT    "api/v1/user/appsflyeruid" {"uid"}
//
// A creation whose refresh grant fails fails with that error, although the server has made the
// record (the next session check finds it). A name check answers false on any failure: no answer,
// an error status, a reply without a boolean "isValid". POST, PUT and DELETE raise
// NotFoundException on 404 (the client's rule). Deletion: any other status the status policy lets
// through answers false, without raising. The coroutines take the client by value, so nothing
// reaches a source after a wait.
#include "startup/account/data/IDeviceDataSource.h"
#include "startup/account/data/IFranchiseDataSource.h"
#include "startup/account/data/IUserDataSource.h"
#include "startup/account/data/IUserPreferenceDataSource.h"
#include "framework/core/api/BaseApiDataSource.h"

namespace VNT::Account {

// "{prefix}?ids=1&ids=2" in the given order.
std::string IdFilterPath(const std::string& prefix, const std::vector<std::int64_t>& ids);

class UserDataSource final : public Orvex::Core::BaseApiDataSource, public IUserDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;

  Engine::Task<UserPtr> CreateAsync(std::string name) override;
  Engine::Task<UserPtr> GetCurrentAsync() override;
  Engine::Task<UserPtr> GetAsync(std::int64_t userId) override;
  Engine::Task<UserList> GetAllAsync(std::vector<std::int64_t> userIds) override;
  Engine::Task<UserPtr> GetByFranchiseAsync(std::int64_t franchiseId) override;
  Engine::Task<bool> DeleteAsync() override;
  Engine::Task<UserPtr> ChangeNameAsync(std::int64_t userId, std::int64_t franchiseId, std::string name) override;
  Engine::Task<bool> ValidateNameAsync(std::string name) override;
};

class FranchiseDataSource final : public Orvex::Core::BaseApiDataSource, public IFranchiseDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;

  Engine::Task<FranchisePtr> GetAsync(std::int64_t franchiseId) override;
  Engine::Task<FranchiseList> GetAllAsync(std::int64_t userId) override;
  Engine::Task<FranchiseList> GetAllAsync(std::vector<std::int64_t> ids) override;
  Engine::Task<FranchisePtr> CreateAsync(std::int64_t userId, std::string name, std::int32_t styleId) override;
  Engine::Task<FranchisePtr> ChangeNameAsync(std::int64_t userId, std::string name) override;
  Engine::Task<bool> ValidateNameAsync(std::string name) override;
};

class UserPreferenceDataSource final : public Orvex::Core::BaseApiDataSource, public IUserPreferenceDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;

  Engine::Task<UserPreferenceList> GetAllAsync() override;
  Engine::Task<UserPreferencePtr> AddAsync(std::string key, std::string value) override;
  Engine::Task<UserPreferencePtr> UpdateAsync(std::int64_t id, std::string value) override;
};

class DeviceDataSource final : public Orvex::Core::BaseApiDataSource, public IDeviceDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<nlohmann::ordered_json> RegisterAsync(std::string deviceToken) override;
};

class AppsFlyerIdDataSource final : public Orvex::Core::BaseApiDataSource, public IAppsFlyerIdDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<nlohmann::ordered_json> UpdateAsync(std::string uid) override;
};

}  // namespace VNT::Account
