/*
 * Fills the container with the UI layer's services in a single pass. Five entries are type pairs
 * that the container provides according to their scope; the other two are objects built here and
 * handed over ready made. The pass also reads from the container, so ICache must be resolvable
 * before it starts.
 */
#include "framework/presentation/bootstrap/OrvexUIDependencyRegistrator.h"

#include "framework/core/storage/ICache.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "engine/core/Scene.h"
#include "framework/presentation/navigation/Router.h"
#include "framework/ui/notifications/TaskNotificationActions.h"
#include "framework/ui/notifications/TaskNotificationCachedDataSource.h"
#include "framework/ui/notifications/TaskNotificationDataSource.h"
#include "framework/presentation/notifications/TaskNotificationIndicatorPresenter.h"
#include "framework/ui/time/TimeTextFormatter.h"

namespace Orvex::UI {

void OrvexUIDependencyRegistrator::Register(Core::DependencyContainer& registrator) {
  using Core::DependencyScope;
  registrator.Register<ITimeTextFormatter, TimeTextFormatter>(DependencyScope::Singleton);
  registrator.Register<Presentation::IRouter, Presentation::Router>(DependencyScope::FromSceneHierarchy);
  registrator.RegisterSingleton<Presentation::IContentRestrictionHandler>(
      std::make_shared<Presentation::ContentRestrictionHandler>());
  registrator.Register<ITaskNotificationGetAllAction, TaskNotificationGetAllAction>(DependencyScope::Singleton);
  registrator.Register<ITaskNotificationDeleteAction, TaskNotificationDeleteAction>(DependencyScope::Singleton);
  registrator.Register<ITaskNotificationIndicatorPresenter, TaskNotificationIndicatorPresenter>(DependencyScope::PerResolve);
  // Consumers of the interface receive the caching wrapper; the plain source is reachable only
  // through it. ICache is resolved here, during registration, and not on first use.
  registrator.RegisterSingleton<ITaskNotificationDataSource>(std::make_shared<TaskNotificationCachedDataSource>(
      std::make_shared<TaskNotificationDataSource>(), registrator.Resolve<Core::ICache>()));
}

}  // namespace Orvex::UI
