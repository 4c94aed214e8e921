#pragma once
// A local notification type: decides whether and when its notification should fire and asks for
// it on the message bus; it never talks to the platform (the local listener alone does). The
// game's types derive from it and hold only their own rule in Create.
//
//   Schedule(title, body, seconds, data)   with cancelPendingOnSchedule, a cancellation for the
//                                          identifier first; then one schedule request
//   Cancel()                               one cancellation request for the identifier
//
// A definition records nothing of what it scheduled. Injection (Constructor) keeps the bus and
// subscribes the definition on it, so a deriving type hears every message whose ISubscriber<T> it
// implements. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/foundation/Value.h"
#include "game/notifications/data/MobileNotificationDefinition.h"

namespace VNT::Notifications {

// Flags: which passes of the local listener run a definition.
enum class ScheduleType : int32_t { Manual = 0, OnForeground = 1, OnBackground = 2 };

constexpr ScheduleType operator|(ScheduleType a, ScheduleType b) {
  return static_cast<ScheduleType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

class LocalMobileNotificationDefinition : public MobileNotificationDefinition {
 public:
  using MobileNotificationDefinition::MobileNotificationDefinition;
  void Deserialize(const Engine::AssetReader& fields) override;

  bool shouldShowInGame = false;
  Engine::LocalizedString titleLocalization;
  Engine::LocalizedString bodyLocalization;
  std::string name;
  ScheduleType scheduleType = ScheduleType::OnForeground;
  bool shouldReschedule = false;
  bool cancelPendingOnSchedule = false;

  void Constructor(std::shared_ptr<Orvex::Core::IMessageBus> messageBus);

  // The type's own rule: at most one schedule request, or a cancellation, or nothing.
  virtual Engine::Task<void> Create() = 0;
  // Create when the condition answers true; otherwise an already completed task.
  Engine::Task<void> Create(const std::function<bool()>& conditionPredicate);
  virtual void Cancel();
  void Cancel(const std::function<bool()>& conditionPredicate);
  virtual void Schedule(std::string title, std::string body, int32_t deliveryInSeconds,
                        Orvex::Core::StringDictionary data = Orvex::Core::StringDictionary());

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
};

}  // namespace VNT::Notifications
