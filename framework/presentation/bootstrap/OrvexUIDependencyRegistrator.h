#pragma once
// The UI layer's start-up registrations, made once among the module registrators (after the
// core's, whose ICache it resolves), in this order:
//   1. ITimeTextFormatter                  → TimeTextFormatter, singleton
//   2. IRouter                             → Router, found in the scene
//   3. IContentRestrictionHandler          → one new ContentRestrictionHandler, as a singleton
//   4. ITaskNotificationGetAllAction       → TaskNotificationGetAllAction, singleton
//   5. ITaskNotificationDeleteAction       → TaskNotificationDeleteAction, singleton
//   6. ITaskNotificationIndicatorPresenter → TaskNotificationIndicatorPresenter, per resolve
//                                            (every badge its own)
//   7. ITaskNotificationDataSource         → one TaskNotificationCachedDataSource over a new
//                                            TaskNotificationDataSource and the ICache, as a singleton
// An interface registered before fails with the container's "Dependency {0} already registered.",
// leaving the registrations made before it in place.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::UI {

class OrvexUIDependencyRegistrator : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& registrator) override;
};

}  // namespace Orvex::UI
