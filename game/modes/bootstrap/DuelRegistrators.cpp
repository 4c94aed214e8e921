/*
 * Binds the friend duels' interfaces to their implementations, the data sources and actions
 * through one registrator and the view-model mapper through another. The data sources sit behind
 * factories, so the API client and the cache need to be registered only by the time a source is
 * first resolved, not when the registrator runs.
 */
#include "game/modes/bootstrap/DuelRegistrators.h"

#include "framework/core/api/ApiClient.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/ICache.h"
#include "game/modes/data/DuelDataSources.h"
#include "game/modes/logic/DuelActions.h"
#include "game/modes/duel/DuelMatchStatisticsViewModel.h"

namespace VNT::Modes {

namespace {

using Orvex::Core::DependencyContainer;
using Orvex::Core::DependencyScope;

template <class TInterface, class TCached, class TServer>
void RegisterCached(DependencyContainer& container) {
  // The factory holds a reference to the container, so the container must still exist whenever the
  // factory runs. TServer is wrapped inside TCached and gets no binding of its own, so whoever
  // resolves TInterface reads through the cache.
  container.RegisterFactory<TInterface>(
      [&container]() -> std::shared_ptr<TInterface> {
        auto apiClient = container.Resolve<Orvex::Core::IApiClient>();
        auto cache = container.Resolve<Orvex::Core::ICache>();
        return std::make_shared<TCached>(std::make_shared<TServer>(apiClient), cache);
      },
      DependencyScope::Singleton);
}

}  // namespace

void VNTModesDuelDependencyRegistrator::Register(DependencyContainer& container) {
  RegisterCached<IDuelMatchDataSource, DuelMatchCachedDataSource, DuelMatchDataSource>(container);
  RegisterCached<IDuelMatchStatisticsDataSource, DuelMatchStatisticsCachedDataSource, DuelMatchStatisticsDataSource>(container);
  container.Register<IDuelMatchGetAllAction, DuelMatchGetAllAction>(DependencyScope::Singleton);
  container.Register<IDuelMatchGetByIdAction, DuelMatchGetByIdAction>(DependencyScope::Singleton);
  container.Register<IDuelMatchStatisticGetAllAction, DuelMatchStatisticsGetAllAction>(DependencyScope::Singleton);
  container.Register<IDuelMatchStatisticsRefreshAction, DuelMatchStatisticsRefreshAction>(DependencyScope::Singleton);
}

void VNTModesDuelPresentationDependencyRegistrator::Register(DependencyContainer& container) {
  container.Register<IDuelMatchStatisticsViewModelMapper, DuelMatchStatisticsViewModelMapper>(DependencyScope::Singleton);
}

}  // namespace VNT::Modes
