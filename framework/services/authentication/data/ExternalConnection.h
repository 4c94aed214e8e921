#pragma once
// One platform identity linked to a game account, as the server sends it:
//   {"id": 4021, "userId": 17, "platformId": 1, "externalUserId": "001234.abcd"}
// Two links are equal when their ids are (the cached list is merged by id). Missing members keep
// the defaults below; a member of the wrong kind or range fails the decode.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Adapter.h"
#include "framework/services/authentication/AuthenticationPlatform.h"

namespace Orvex::Authentication {

struct ExternalConnection {
  std::int64_t id = 0;
  std::int32_t userId = 0;
  AuthenticationPlatform platformId = AuthenticationPlatform::Guest;
  std::string externalUserId;

  bool operator==(const ExternalConnection& other) const noexcept { return id == other.id; }
};

using ExternalConnectionPtr = std::shared_ptr<ExternalConnection>;
using ExternalConnectionList = std::shared_ptr<std::vector<ExternalConnection>>;

}  // namespace Orvex::Authentication

template <>
struct std::hash<Orvex::Authentication::ExternalConnection> {
  size_t operator()(const Orvex::Authentication::ExternalConnection& c) const noexcept {
    return std::hash<std::int64_t>()(c.id);
  }
};

template <>
struct Engine::Json::Adapter<Orvex::Authentication::ExternalConnection> {
  static void Read(ObjectReader& object, Orvex::Authentication::ExternalConnection& out) {
    object.Read("id", out.id);
    object.Read("userId", out.userId);
    object.Read("platformId", out.platformId);
    object.Read("externalUserId", out.externalUserId);
  }
};
