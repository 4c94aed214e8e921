#pragma once
// IExternalConnectionDataSource against the game server:
//   GET    "api/v1/user/externalconnections"        the list (404: NotFoundException)
//   POST   the platform's link path with the map      the new link (404: NotFoundException)
//   DELETE "api/v1/user/externalconnections/{id}"     true only for a confirming status
// A platform without a link path (Guest, unknown numbers) fails the add at once with an
// ArgumentOutOfRangeException naming "authenticationPlatform"; nothing is sent.
#include "framework/core/api/BaseApiDataSource.h"
#include "framework/services/authentication/data/IExternalConnectionDataSource.h"

namespace Orvex::Authentication {

class ExternalConnectionDataSource final : public Core::BaseApiDataSource, public IExternalConnectionDataSource {
 public:
  using Core::BaseApiDataSource::BaseApiDataSource;

  Engine::Task<ExternalConnectionList> GetAllAsync() override;
  Engine::Task<ExternalConnectionPtr> AddExternalConnectionAsync(AuthenticationPlatform authenticationPlatform,
                                                                 Credentials parameters) override;
  Engine::Task<bool> DeleteExternalConnectionAsync(std::int64_t id) override;
};

}  // namespace Orvex::Authentication
