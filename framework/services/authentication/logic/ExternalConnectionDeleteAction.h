#pragma once
// Removes the account's link of a platform and answers the removed link. The list comes from
// IExternalConnectionGetAllAction (its handlers run too); a platform without a link fails with
// "Sequence contains no matching element" (InvalidOperationException) and nothing is sent.
//
// A removal the server did not confirm fails the action (InvalidOperationException) instead of
// answering the link: the link is still there, so no removal is announced and the cache keeps it.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/services/authentication/data/IExternalConnectionDataSource.h"
#include "framework/services/authentication/logic/ExternalConnectionGetAllAction.h"

namespace Orvex::Authentication {

class IExternalConnectionDeleteAction
    : public virtual Actions::IScriptableActionInputOutput<AuthenticationPlatform, ExternalConnectionPtr> {};

class ExternalConnectionDeleteAction final
    : public Actions::ScriptableActionInputOutput<AuthenticationPlatform, ExternalConnectionPtr>,
      public IExternalConnectionDeleteAction {
 public:
  using Dependencies = Core::Deps<IExternalConnectionGetAllAction, IExternalConnectionDataSource>;
  ExternalConnectionDeleteAction(std::shared_ptr<IExternalConnectionGetAllAction> getAllAction,
                                 std::shared_ptr<IExternalConnectionDataSource> dataSource)
      : _getAllAction(std::move(getAllAction)), _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<ExternalConnectionPtr> GenerateOutputAsync(AuthenticationPlatform platform) override;

 private:
  std::shared_ptr<IExternalConnectionGetAllAction> _getAllAction;
  std::shared_ptr<IExternalConnectionDataSource> _dataSource;
};

}  // namespace Orvex::Authentication
