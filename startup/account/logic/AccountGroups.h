#pragma once
// The install-attribution id update and the two preload groups of the load screen. The groups only
// carry their base: members and handlers are given by the game-level registrators.
#include <cstdint>
#include <memory>
#include <string>

#include "startup/account/data/IDeviceDataSource.h"
#include "framework/actions/ScriptableActionGroup.h"
#include "framework/core/container/ServiceInstance.h"

namespace VNT::Account {

class IAppsFlyerIdUpdateAction : public virtual Orvex::Actions::IScriptableActionGroupInputVoid<std::string> {};

// A group without members whose own work is the server update of the id; the reply is dropped.
class AppsFlyerIdUpdateAction final : public Orvex::Actions::ScriptableActionGroupInputVoid<std::string>,
                                      public IAppsFlyerIdUpdateAction {
 public:
  using Dependencies = Orvex::Core::Deps<IAppsFlyerIdDataSource>;
  explicit AppsFlyerIdUpdateAction(std::shared_ptr<IAppsFlyerIdDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<void> GenerateOutputAsync(std::string uid) override;

 private:
  std::shared_ptr<IAppsFlyerIdDataSource> _dataSource;
};

class IUserPreloadGroup : public virtual Orvex::Actions::IScriptableActionGroupVoid {};
class UserPreloadGroupAction final : public Orvex::Actions::ScriptableActionGroupVoid, public IUserPreloadGroup {};

// Run with the franchise id, handed to every member.
class IFranchisePreloadGroup : public virtual Orvex::Actions::IScriptableActionGroupInputVoid<std::int64_t> {};
class FranchisePreloadGroupAction final : public Orvex::Actions::ScriptableActionGroupInputVoid<std::int64_t>,
                                          public IFranchisePreloadGroup {};

}  // namespace VNT::Account
