/*
 * Keeps one subscriber list per message type and delivers by walking that list in order. The mutex
 * guards lookups and edits but is not held while subscribers run, so a handler may subscribe,
 * unsubscribe or publish without deadlocking. Dead entries are noted during the walk and erased
 * after it.
 */
#include "framework/core/bus/MessageBus.h"

#include <algorithm>

#include "engine/async/ThreadCheck.h"

namespace Orvex::Core {

const std::shared_ptr<IMessageBus>& MessageBus::Default() {
  static const std::shared_ptr<IMessageBus> bus = std::make_shared<MessageBus>();
  return bus;
}

// The reference outlives the lock because map nodes do not move when other types are added. A type
// not seen before gets an empty list.
MessageBus::List& MessageBus::GetSubscriberList(Engine::TypeId messageType) {
  std::lock_guard lock(lockObject_);
  return ListLocked(messageType);
}

size_t MessageBus::SubscriberCount(Engine::TypeId messageType) { return GetSubscriberList(messageType).size(); }

void MessageBus::SubscribeErased(std::weak_ptr<const void> owner, const SubscriberBase& subscriber,
                                 const void* identity, const Engine::Object* engineObject) {
  VNT_EXPECT_MAIN_THREAD("MessageBus::Subscribe");
  std::lock_guard lock(lockObject_);
  auto reference = std::make_shared<Reference>(Reference{std::move(owner), identity, engineObject});
  for (const auto& slot : subscriber.SubscriberSlots()) {
    List& list = ListLocked(slot.message);
    // An expired entry with the same address does not count as present: a new object can be
    // allocated where a dead one stood, and it must still be added.
    const bool present = std::any_of(list.begin(), list.end(), [identity](const Entry& e) {
      return e.reference->identity == identity && !e.reference->owner.expired();
    });
    if (!present) list.push_back({reference, slot.subscriber});
  }
}

void MessageBus::UnsubscribeErased(const SubscriberBase& subscriber, const void* identity) {
  VNT_EXPECT_MAIN_THREAD("MessageBus::Unsubscribe");
  std::lock_guard lock(lockObject_);
  for (const auto& slot : subscriber.SubscriberSlots()) {
    List& list = ListLocked(slot.message);
    std::erase_if(list, [identity](const Entry& e) { return e.reference->identity == identity; });
  }
}

void MessageBus::PublishErased(Engine::TypeId messageType, const void* message, Invoker invoke) {
  VNT_EXPECT_MAIN_THREAD("MessageBus::Publish");
  List& list = GetSubscriberList(messageType);
  std::vector<std::shared_ptr<Reference>> dead;
  // Walk by position, reading the length again each step: a subscriber added during delivery
  // is reached, and the list may grow under us.
  for (size_t i = 0; i < list.size(); ++i) {
    const Entry& entry = list[i];
    // Holding the subscriber keeps it alive through its call even if it unsubscribes itself.
    auto alive = entry.reference->owner.lock();
    if (!alive || (entry.reference->engineObject && entry.reference->engineObject->IsDestroyed())) {
      dead.push_back(entry.reference);
      continue;
    }
    // entry must not be used after this call, since a handler that subscribes can reallocate the
    // list.
    invoke(entry.subscriber, message);
  }
  if (dead.empty()) return;
  std::lock_guard lock(lockObject_);
  // Looked up by reference rather than by position, because handlers may have changed the list
  // since. If a handler threw, this step is skipped and a later Publish prunes instead.
  for (const auto& reference : dead) {
    auto it = std::find_if(list.begin(), list.end(), [&reference](const Entry& e) { return e.reference == reference; });
    if (it != list.end()) list.erase(it);
  }
}

}  // namespace Orvex::Core
