/*
 * Lists the account's links and removes one by platform. Each listing hands out a copy of the data
 * source's list. A removal runs that listing action, takes the first link of the wanted platform
 * and deletes it by its id. Both run as free coroutines that own their arguments, so they use no
 * action object while suspended.
 */
#include "engine/base/Exceptions.h"
#include "framework/services/authentication/logic/ExternalConnectionDeleteAction.h"
#include "framework/services/authentication/logic/ExternalConnectionGetAllAction.h"

namespace Orvex::Authentication {

namespace {
Engine::Task<ExternalConnectionList> CopyOf(Engine::Task<ExternalConnectionList> source) {
  ExternalConnectionList links = co_await source;
  // A missing list stays missing: null is passed on, not turned into an empty array.
  if (!links) co_return nullptr;
  // A new array: callers may keep or change it without touching the cached list.
  co_return std::make_shared<std::vector<ExternalConnection>>(*links);
}

Engine::Task<ExternalConnectionPtr> Delete(std::shared_ptr<IExternalConnectionGetAllAction> getAllAction,
                                           std::shared_ptr<IExternalConnectionDataSource> dataSource,
                                           AuthenticationPlatform platform) {
  // A listing that fails ends the removal here, before any delete is sent.
  ExternalConnectionList links = co_await getAllAction->ProcessAsync();
  const ExternalConnection* match = nullptr;
  if (links) {
    for (const auto& link : *links) {
      if (link.platformId == platform) {
        match = &link;
        break;
      }
    }
  }
  if (!match) throw Engine::InvalidOperationException("Sequence contains no matching element");
  // The match points into this coroutine's own list, so the answer needs a copy that outlives it.
  auto removed = std::make_shared<ExternalConnection>(*match);
  bool confirmed = co_await dataSource->DeleteExternalConnectionAsync(removed->id);
  if (!confirmed)
    throw Engine::InvalidOperationException("The server did not confirm the removal of the " + ToString(platform) +
                                            " link.");
  co_return removed;
}
}  // namespace

Engine::Task<ExternalConnectionList> ExternalConnectionGetAllAction::GenerateOutputAsync() {
  return CopyOf(_dataSource->GetAllAsync());
}

Engine::Task<ExternalConnectionPtr> ExternalConnectionDeleteAction::GenerateOutputAsync(AuthenticationPlatform platform) {
  // The collaborators travel by value: the run does not depend on the action outliving it.
  return Delete(_getAllAction, _dataSource, platform);
}

}  // namespace Orvex::Authentication
