#pragma once
// The account's links as a new array (none when the source has no list). Run by the user preload
// group, so the list is cached before the main menu opens.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/services/authentication/data/IExternalConnectionDataSource.h"

namespace Orvex::Authentication {

class IExternalConnectionGetAllAction : public virtual Actions::IScriptableActionOutput<ExternalConnectionList> {};

class ExternalConnectionGetAllAction final : public Actions::ScriptableActionOutput<ExternalConnectionList>,
                                             public IExternalConnectionGetAllAction {
 public:
  using Dependencies = Core::Deps<IExternalConnectionDataSource>;
  explicit ExternalConnectionGetAllAction(std::shared_ptr<IExternalConnectionDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<ExternalConnectionList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<IExternalConnectionDataSource> _dataSource;
};

}  // namespace Orvex::Authentication
