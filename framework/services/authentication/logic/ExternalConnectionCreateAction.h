/*
 * Passes a platform and its credentials on to the external connection data source and answers the
 * link that comes back.
 */
#pragma once
// Links a platform identity (its credentials map) to the signed-in account; the new link.
#include <utility>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/services/authentication/data/IExternalConnectionDataSource.h"

namespace Orvex::Authentication {

using PlatformCredentials = std::pair<AuthenticationPlatform, Credentials>;

class IExternalConnectionCreateAction
    : public virtual Actions::IScriptableActionInputOutput<PlatformCredentials, ExternalConnectionPtr> {};

class ExternalConnectionCreateAction final
    : public Actions::ScriptableActionInputOutput<PlatformCredentials, ExternalConnectionPtr>,
      public IExternalConnectionCreateAction {
 public:
  using Dependencies = Core::Deps<IExternalConnectionDataSource>;
  // The data source is shared, not owned alone: the same object also serves the listing and the
  // removal when the container registers it as a singleton.
  explicit ExternalConnectionCreateAction(std::shared_ptr<IExternalConnectionDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  // Nothing is checked at this level. A platform that cannot be linked, such as Guest, is refused
  // further down with an ArgumentOutOfRangeException.
  Engine::Task<ExternalConnectionPtr> GenerateOutputAsync(PlatformCredentials input) override {
    return _dataSource->AddExternalConnectionAsync(input.first, std::move(input.second));
  }

 private:
  std::shared_ptr<IExternalConnectionDataSource> _dataSource;
};

}  // namespace Orvex::Authentication
