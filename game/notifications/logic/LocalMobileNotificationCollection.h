#pragma once
// Every local notification definition, in designer order, held by the local listener.
//
//   Initialize()                     injects every definition in order (a failure stops the loop
//                                    and reaches the caller); the listener calls it once, on wake
//   ScheduleByPredicateAsync(pred)   starts Create of every definition the predicate accepts, at
//                                    once, and waits for all; a failure goes to the crash reporter
//                                    as one non-fatal report and the call completes normally (the
//                                    runs that did not fail keep their effect)
//   GetById(identifier)              the first definition with it, none when absent
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/config/CollectionConfigAssetBase.h"
#include "game/notifications/logic/LocalMobileNotificationDefinition.h"

namespace VNT::Notifications {

using LocalDefinitionPredicate = std::function<bool(const LocalMobileNotificationDefinition&)>;

class ILocalNotificationCollection {
 public:
  virtual ~ILocalNotificationCollection() = default;
  virtual Engine::Task<void> ScheduleByPredicateAsync(LocalDefinitionPredicate predicate) = 0;
  virtual std::shared_ptr<LocalMobileNotificationDefinition> GetById(int32_t identifier) const = 0;
};

class LocalMobileNotificationCollection
    : public Orvex::Core::CollectionConfigAssetBase<LocalMobileNotificationDefinition>,
      public ILocalNotificationCollection {
 public:
  void Initialize();
  Engine::Task<void> ScheduleByPredicateAsync(LocalDefinitionPredicate predicate) override;
  std::shared_ptr<LocalMobileNotificationDefinition> GetById(int32_t identifier) const override;
  void Add(std::shared_ptr<LocalMobileNotificationDefinition> definition) { _items.push_back(std::move(definition)); }
};

}  // namespace VNT::Notifications
