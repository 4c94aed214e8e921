/*
 * Binds the season reset's interfaces to their classes in the dependency container, in three
 * separate steps. Presenters and get actions are bound per resolve, while mappers and data sources
 * are shared as singletons. At run time a get action takes its data source from the container, and
 * that source is the cached wrapper around the API one. Only the tracker step resolves anything
 * while it registers, so it alone needs earlier registrations to be in place.
 */
#include "game/progression/season-reset/bootstrap/VNTSeasonResetRegistrators.h"

#include "framework/core/api/ApiClient.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/ICache.h"
#include "game/progression/season-reset/logic/SeasonResetTrackerActions.h"
#include "game/progression/season-reset/presentation/PostSeasonResetScreens.h"
#include "game/progression/season-reset/presentation/SeasonHistoryScreen.h"
#include "game/progression/season-reset/presentation/SeasonResetScreens.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerMappers.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerRewardProgressScreen.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerScreen.h"

namespace VNT::SeasonReset {

using Orvex::Core::DependencyContainer;
using Orvex::Core::DependencyScope;

void VNTSeasonResetPresentationDependencyRegistrator::Register(DependencyContainer& container) {
  container.Register<Presentation::ISeasonResetInformationPresenter, Presenters::SeasonResetInformationPresenter>(DependencyScope::PerResolve);
  container.Register<Presentation::ISeasonResetInformationTilePresenter, Presenters::SeasonResetInformationTilePresenter>(
      DependencyScope::PerResolve);
  container.Register<ISeasonHistoryPresenter, SeasonHistoryPresenter>(DependencyScope::PerResolve);
  // One mapper instance serves every presenter that resolves it, so state kept in a mapper would
  // be shared between screens.
  container.Register<ISeasonResetViewModelMapper, SeasonResetViewModelMapper>(DependencyScope::Singleton);
  container.Register<ISeasonResetRewardViewModelMapper, SeasonResetRewardViewModelMapper>(DependencyScope::Singleton);
  container.Register<ISeasonHistoryTrackerViewModelMapper, SeasonHistoryTrackerViewModelMapper>(DependencyScope::Singleton);
}

void VNTSeasonResetTrackerDependencyRegistrator::Register(DependencyContainer& container) {
  // Both are resolved at once, not when a source is first used, so the API client and the cache
  // must be registered before this method runs.
  auto apiClient = container.Resolve<Orvex::Core::IApiClient>();
  auto cache = container.Resolve<Orvex::Core::ICache>();
  // The actions depend on the data source interfaces bound further down, so neither should be
  // resolved until this method has finished.
  container.Register<ISeasonResetTrackerGetAction, SeasonResetTrackerGetAction>(DependencyScope::PerResolve);
  container.Register<ISeasonResetHistoryTrackerGetAction, SeasonResetHistoryTrackerGetAction>(DependencyScope::PerResolve);
  // The source is built here and handed over as a ready instance. Only the cached wrapper is
  // registered under the interface; the API source inside it can't be resolved by itself, so
  // callers don't bypass the cache by accident.
  container.RegisterSingleton<ISeasonResetTrackerDataSource>(
      std::make_shared<SeasonResetTrackerCachedDataSource>(std::make_shared<SeasonResetTrackerDataSource>(apiClient), cache));
  // Shares the cache object with the tracker source above; the two stay apart by their keys,
  // "SeasonResetTracker" against, for 2024, "SeasonResetHistoryTracker_2024".
  container.RegisterSingleton<ISeasonResetHistoryTrackerDataSource>(std::make_shared<SeasonResetTrackerHistoryCachedDataSource>(
      std::make_shared<SeasonResetTrackerHistoryDataSource>(apiClient), cache));
}

void VNTSeasonResetTrackerPresentationDependencyRegistrator::Register(DependencyContainer& container) {
  container.Register<ISeasonResetTrackerPresenter, SeasonResetTrackerPresenter>(DependencyScope::PerResolve);
  container.Register<ISeasonResetTrackerExplanationPresenter, SeasonResetTrackerExplanationPresenter>(DependencyScope::PerResolve);
  container.Register<ISeasonResetTrackerRewardProgressPresenter, SeasonResetTrackerRewardProgressPresenter>(DependencyScope::PerResolve);
  container.Register<IPostSeasonResetPresenter, PostSeasonResetPresenter>(DependencyScope::PerResolve);
  container.Register<IPostSeasonResetInformationPresenter, PostSeasonResetInformationPresenter>(DependencyScope::PerResolve);
  container.Register<IPostSeasonResetIntroPresenter, PostSeasonResetIntroPresenter>(DependencyScope::PerResolve);
  container.Register<ISeasonResetTrackerViewModelMapper, SeasonResetTrackerViewModelMapper>(DependencyScope::Singleton);
}

}  // namespace VNT::SeasonReset
