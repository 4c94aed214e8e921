#pragma once
// The message bus: synchronous, typed announcements between modules that do not know each other.
//
//   struct BalanceChangedMessage : IMessage { int64_t before, after; };
//   class Hud : public ISubscriber<BalanceChangedMessage>, public ISubscriber<UserLoggedOutMessage> {...};
//   bus->Subscribe(hud);                          // hud is a std::shared_ptr; held weakly
//   bus->Publish(BalanceChangedMessage{...});     // reaches subscribers of exactly this type
//
// The bus is main-thread only (checked in Debug and sanitizer builds: a call on another thread
// aborts). Delivery is synchronous, in subscription order, to the subscribers of exactly the
// published (static) type; a subscriber of a base message type does not receive a derived one.
// The bus never keeps a subscriber alive: one whose owners released it, or a destroyed engine
// object, is skipped and pruned. A subscriber added during a delivery receives the message in
// flight; a subscriber's failure passes out of Publish and ends that delivery.
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/TypeName.h"
#include "engine/core/Object.h"

namespace Orvex::Core {

// Marker of bus messages. Not polymorphic, so that messages stay aggregates:
//   bus->Publish(BalanceChangedMessage{{}, before, after});
struct IMessage {};

// The part every subscriber shares: the list of message types it takes, in the order its type
// lists its ISubscriber<X> bases. Not for direct use.
class SubscriberBase {
 public:
  struct Slot {
    Engine::TypeId message;
    void* subscriber;  // the ISubscriber<X> sub-object
  };
  virtual ~SubscriberBase() = default;
  const std::vector<Slot>& SubscriberSlots() const noexcept { return slots_; }

 protected:
  SubscriberBase() = default;
  SubscriberBase(const SubscriberBase&) {}  // a copy subscribes as itself, not as the original
  SubscriberBase& operator=(const SubscriberBase&) { return *this; }
  void AddSlot(Engine::TypeId message, void* subscriber) { slots_.push_back({message, subscriber}); }

 private:
  std::vector<Slot> slots_;
};

template <class T>
class ISubscriber : public virtual SubscriberBase {
 public:
  ISubscriber() { AddSlot(Engine::TypeOf<T>(), static_cast<ISubscriber<T>*>(this)); }
  ISubscriber(const ISubscriber&) : SubscriberBase() { AddSlot(Engine::TypeOf<T>(), static_cast<ISubscriber<T>*>(this)); }
  virtual void OnMessage(const T& message) = 0;
};

class IMessageBus {
 public:
  virtual ~IMessageBus() = default;

  template <class T>
  void Publish(const T& message) {
    static_assert(std::is_base_of_v<IMessage, T>, "bus messages implement IMessage");
    PublishErased(Engine::TypeOf<T>(), &message, [](void* subscriber, const void* m) {
      static_cast<ISubscriber<T>*>(subscriber)->OnMessage(*static_cast<const T*>(m));
    });
  }

  template <class S>
  void Subscribe(const std::shared_ptr<S>& subscriber) {
    if (auto* base = AsSubscriber(subscriber.get()))
      SubscribeErased(subscriber, *base, Identity(subscriber.get()), AsEngineObject(subscriber.get()));
  }

  template <class S>
  void Unsubscribe(const std::shared_ptr<S>& subscriber) {
    if (auto* base = AsSubscriber(subscriber.get())) UnsubscribeErased(*base, Identity(subscriber.get()));
  }
  template <class S>
  void Unsubscribe(S* subscriber) {
    if (auto* base = AsSubscriber(subscriber)) UnsubscribeErased(*base, Identity(subscriber));
  }

 protected:
  using Invoker = void (*)(void* subscriber, const void* message);
  virtual void PublishErased(Engine::TypeId messageType, const void* message, Invoker invoke) = 0;
  virtual void SubscribeErased(std::weak_ptr<const void> owner, const SubscriberBase& subscriber, const void* identity,
                               const Engine::Object* engineObject) = 0;
  virtual void UnsubscribeErased(const SubscriberBase& subscriber, const void* identity) = 0;

 private:
  template <class S>
  static const SubscriberBase* AsSubscriber(S* object) {
    if (!object) return nullptr;
    if constexpr (std::is_base_of_v<SubscriberBase, S>) return object;
    else if constexpr (std::is_polymorphic_v<S>) return dynamic_cast<const SubscriberBase*>(object);
    else return nullptr;
  }
  template <class S>
  static const void* Identity(S* object) {
    if constexpr (std::is_polymorphic_v<S>) return dynamic_cast<const void*>(object);
    else return object;
  }
  template <class S>
  static const Engine::Object* AsEngineObject(S* object) {
    if constexpr (std::is_polymorphic_v<S>) return dynamic_cast<const Engine::Object*>(object);
    else return nullptr;
  }
};

}  // namespace Orvex::Core
