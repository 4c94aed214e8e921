/*
 * Routes batches of references between a start and an end message, or queues them while a batch is
 * being handled.
 */
#include "framework/content/entities/UserEntityReferenceRouter.h"

namespace Orvex::Content {

Engine::Task<void> UserEntityReferenceRouter::RouteAsync(std::vector<UserEntityReferencePtr> references) {
  if (_isHandling) {
    _queue.insert(_queue.end(), references.begin(), references.end());
    return Engine::CompletedTask();
  }
  // The coroutine holds the router alive across its wait. The router must itself be owned by a
  // shared_ptr, or shared_from_this throws.
  return Route(shared_from_this(), std::move(references));
}

Engine::Task<void> UserEntityReferenceRouter::Route(std::shared_ptr<UserEntityReferenceRouter> self,
                                                    std::vector<UserEntityReferencePtr> references) {
  self->_messageBus->Publish(UserEntityReferenceRoutingStartedMessage{});
  co_await self->HandleEntityReferences(std::move(references));
  self->_messageBus->Publish(UserEntityReferenceRoutingEndedMessage{});
}

void UserEntityReferenceRouter::CheckQueue() {
  if (_queue.empty()) return;
  // Taken out first, because RouteAsync appends to `_queue` again if `_isHandling` is still set.
  std::vector<UserEntityReferencePtr> queued = std::move(_queue);
  _queue = {};
  RouteAsync(std::move(queued)).Forget();
}

}  // namespace Orvex::Content
