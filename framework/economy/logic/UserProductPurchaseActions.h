#pragma once
// IUserProductPurchaseGetAllAction: the player's purchases of limited products, as a new array
// (none stays none); each run is a request of its own.
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/economy/data/UserProductPurchase.h"

namespace Orvex::Economy {

class IUserProductPurchaseGetAllAction : public virtual Actions::IScriptableActionOutput<UserProductPurchaseList> {};

class UserProductPurchaseGetAllAction : public Actions::ScriptableActionOutput<UserProductPurchaseList>,
                                        public IUserProductPurchaseGetAllAction {
 public:
  using Dependencies = Core::Deps<IUserProductPurchaseDataSource>;
  explicit UserProductPurchaseGetAllAction(std::shared_ptr<IUserProductPurchaseDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<UserProductPurchaseList> GenerateOutputAsync() override;

 private:
  static Engine::Task<UserProductPurchaseList> CopyOf(std::shared_ptr<IUserProductPurchaseDataSource> dataSource);
  std::shared_ptr<IUserProductPurchaseDataSource> _dataSource;
};

}  // namespace Orvex::Economy
