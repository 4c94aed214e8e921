#pragma once
// The server's list of the signed-in account's linked identities. `parameters` of a new link is the
// credentials map of the sign-in attempt (only its platform keys are sent).
#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/async/Task.h"
#include "framework/services/authentication/data/ExternalConnection.h"

namespace Orvex::Authentication {

using Credentials = std::shared_ptr<nlohmann::ordered_json>;

class IExternalConnectionDataSource {
 public:
  virtual ~IExternalConnectionDataSource() = default;
  // Null when the server answers with no list.
  virtual Engine::Task<ExternalConnectionList> GetAllAsync() = 0;
  virtual Engine::Task<ExternalConnectionPtr> AddExternalConnectionAsync(AuthenticationPlatform authenticationPlatform,
                                                                         Credentials parameters) = 0;
  // True only when the server confirmed the removal.
  virtual Engine::Task<bool> DeleteExternalConnectionAsync(std::int64_t id) = 0;
};

}  // namespace Orvex::Authentication
