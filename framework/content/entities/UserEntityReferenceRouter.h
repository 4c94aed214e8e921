#pragma once
// The base of routers that present granted items one batch at a time: a start message, the derived
// class's HandleEntityReferences, an end message. While a derived router has `_isHandling` set,
// RouteAsync only queues; CheckQueue later routes everything queued since the last check as one
// batch (with one start and one end message). The base never sets the flag.
//
// A failing HandleEntityReferences leaves the start message published and the end message not, and
// reaches RouteAsync's caller unchanged; inside CheckQueue's routine it is an unobserved failure
// (the queue was emptied first, so those references are not routed again).
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/content/entities/EntityReference.h"

namespace Orvex::Presentation {
class IRouter;
}

namespace Orvex::Content {

struct UserEntityReferenceRoutingStartedMessage : Core::IMessage {};
struct UserEntityReferenceRoutingEndedMessage : Core::IMessage {};

class IUserEntityReferenceRouter {
 public:
  virtual ~IUserEntityReferenceRouter() = default;
  virtual Engine::Task<void> RouteAsync(std::vector<UserEntityReferencePtr> references) = 0;
};

class UserEntityReferenceRouter : public IUserEntityReferenceRouter,
                                  public std::enable_shared_from_this<UserEntityReferenceRouter> {
 public:
  Engine::Task<void> RouteAsync(std::vector<UserEntityReferencePtr> references) override;

 protected:
  // The router is held for the derived presentation only; the base does not use it.
  UserEntityReferenceRouter(std::shared_ptr<Presentation::IRouter> router, std::shared_ptr<Core::IMessageBus> messageBus)
      : _router(std::move(router)), _messageBus(std::move(messageBus)) {}

  virtual Engine::Task<void> HandleEntityReferences(std::vector<UserEntityReferencePtr> references) = 0;
  // Starts routing the queued references and returns at once.
  void CheckQueue();

  std::shared_ptr<Presentation::IRouter> _router;
  std::shared_ptr<Core::IMessageBus> _messageBus;
  bool _isHandling = false;
  std::vector<UserEntityReferencePtr> _queue;

 private:
  static Engine::Task<void> Route(std::shared_ptr<UserEntityReferenceRouter> self,
                                  std::vector<UserEntityReferencePtr> references);
};

}  // namespace Orvex::Content
