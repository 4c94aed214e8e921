#pragma once
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "framework/core/bus/IMessageBus.h"

namespace Orvex::Core {

// The bus implementation; MessageBus::Default() is the process-wide bus that the container also
// hands out as IMessageBus. See IMessageBus.h for the delivery rules.
class MessageBus final : public IMessageBus {
 public:
  MessageBus() = default;
  static const std::shared_ptr<IMessageBus>& Default();

  // Live and dead entries currently listed for a message type (tests).
  size_t SubscriberCount(Engine::TypeId messageType);

 protected:
  void PublishErased(Engine::TypeId messageType, const void* message, Invoker invoke) override;
  void SubscribeErased(std::weak_ptr<const void> owner, const SubscriberBase& subscriber, const void* identity,
                       const Engine::Object* engineObject) override;
  void UnsubscribeErased(const SubscriberBase& subscriber, const void* identity) override;

 private:
  // One per Subscribe call, shared by every list the subscriber joined.
  struct Reference {
    std::weak_ptr<const void> owner;
    const void* identity;
    const Engine::Object* engineObject;
  };
  struct Entry {
    std::shared_ptr<Reference> reference;
    void* subscriber;  // the ISubscriber<X> sub-object for this list's X
  };
  using List = std::vector<Entry>;
  List& GetSubscriberList(Engine::TypeId messageType);
  List& ListLocked(Engine::TypeId messageType) { return subscribers_[messageType]; }

  std::mutex lockObject_;
  std::unordered_map<Engine::TypeId, List> subscribers_;  // node-based: lists stay put as the map grows
};

}  // namespace Orvex::Core
