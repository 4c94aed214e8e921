/*
 * Wires the content into the dependency container and ties live events to segmentation. Register
 * builds the data sources as finished objects on top of the API client and cache, then registers
 * the actions by type. Both services are resolved at once, so they must be in the container before
 * Register runs. The handler registrator adds the listeners that start a segmentation refresh.
 */
#include "game/content/VNTContentRegistrators.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/content/core/VersionDataSource.h"
#include "framework/content/segmentation/SegmentationResultActions.h"
#include "game/content/GameContentActions.h"

namespace Orvex::Content {

namespace {
// Only the outer, cached source goes into the container; the API source is reachable through it
// alone. TApi must be constructible from client and version, TCached from the inner source and the
// cache.
template <class TInterface, class TApi, class TCached>
void RegisterSource(Core::DependencyContainer& registrator, const std::shared_ptr<Core::IApiClient>& apiClient,
                    const std::shared_ptr<IVersionDataSource>& version, const std::shared_ptr<Core::ICache>& cache) {
  registrator.RegisterSingleton<TInterface>(std::make_shared<TCached>(std::make_shared<TApi>(apiClient, version), cache));
}

// The action is resolved on each call, not at registration, so it need not be registered yet when
// the listeners are set up.
void RefreshSegmentation() {
  Core::DependencyContainer::Instance().Resolve<ISegmentationResultRefreshAction>()->ProcessAsync().Forget();
}
}  // namespace

void VNTContentDependencyRegistrator::Register(Core::DependencyContainer& registrator) {
  using Core::DependencyScope;
  auto apiClient = registrator.Resolve<Core::IApiClient>();
  auto cache = registrator.Resolve<Core::ICache>();
  // One version source is shared by the six kinds below, so they all take the content version from
  // the same place.
  std::shared_ptr<IVersionDataSource> version =
      std::make_shared<VersionCachedDataSource>(std::make_shared<VersionDataSource>(apiClient), cache);
  RegisterSource<IBaseEventDataSource, BaseEventDataSource, BaseEventCachedDataSource>(registrator, apiClient, version, cache);
  RegisterSource<IBaseEventScheduleDataSource, BaseEventScheduleDataSource, BaseEventScheduleCachedDataSource>(
      registrator, apiClient, version, cache);
  RegisterSource<IBaseTierPointStackDataSource, BaseTierPointStackDataSource, BaseTierPointStackCachedDataSource>(
      registrator, apiClient, version, cache);
  RegisterSource<IBasePlayerTrainingDataSource, BasePlayerTrainingDataSource, BasePlayerTrainingCachedDataSource>(
      registrator, apiClient, version, cache);
  RegisterSource<IBaseQuickSellPriceDataSource, BaseQuickSellPriceDataSource, BaseQuickSellPriceCachedDataSource>(
      registrator, apiClient, version, cache);
  RegisterSource<IBaseTierDataSource, BaseTierDataSource, BaseTierCachedDataSource>(registrator, apiClient, version, cache);
  // No instances are passed from here on: each action names its constructor arguments in its
  // Dependencies. The training action also needs ISegmentationResultGetAction, which is not
  // registered here.
  registrator.Register<IBaseEventGetAllAction, BaseEventGetAllAction>(DependencyScope::Singleton);
  registrator.Register<IBaseEventScheduleGetAllAction, BaseEventScheduleGetAllAction>(DependencyScope::Singleton);
  registrator.Register<IBaseEventWithScheduleGetAllAction, BaseEventWithScheduleGetAllAction>(DependencyScope::Singleton);
  registrator.Register<IBasePlayerTrainingGetAllAction, BasePlayerTrainingGetAllAction>(DependencyScope::Singleton);
  registrator.Register<IBaseQuickSellPriceGetAction, BaseQuickSellPriceGetAction>(DependencyScope::Singleton);
  registrator.Register<IBaseQuickSellPriceGetAllAction, BaseQuickSellPriceGetAllAction>(DependencyScope::Singleton);
  registrator.Register<IBaseTierGetAllAction, BaseTierGetAllAction>(DependencyScope::Singleton);
}

void VNTContentScriptableActionHandlerRegistrator::RegisterHandlers(Core::DependencyContainer&) {
  // The refresh runs per message, so three events starting in one tick ask for three refreshes.
  Actions::CreateScriptableEventListener<EventStartedMessage>(this, [](const EventStartedMessage&) { RefreshSegmentation(); });
  Actions::CreateScriptableEventListener<EventEndedMessage>(this, [](const EventEndedMessage&) { RefreshSegmentation(); });
}

}  // namespace Orvex::Content
