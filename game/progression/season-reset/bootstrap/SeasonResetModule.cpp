/*
 * Adds the season reset's presenters, templates and asset types to the game's start-up registries.
 * The presenters go into the container the caller passes in, while asset types go to the static
 * ConfigAssetRegistry and templates through free functions that take no arguments. The module
 * holds no state of its own, so the methods hand nothing to one another.
 */
#include "game/progression/season-reset/bootstrap/SeasonResetModule.h"

#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/progression/season-reset/main/SeasonResetMainPresenters.h"
#include "game/progression/season-reset/presentation/SeasonHistoryScreen.h"
#include "game/progression/season-reset/presentation/PostSeasonResetOverlayDefinitions.h"
#include "game/progression/season-reset/presentation/PostSeasonResetTemplates.h"
#include "game/progression/season-reset/presentation/SeasonHistoryTemplate.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerRewardProgressTemplate.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerTemplate.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerViewModels.h"

namespace VNT::SeasonReset {

void SeasonResetModule::RegisterPresentation(Container& container) {
  using Orvex::Core::DependencyScope;
  // These are the interfaces of the Main namespace. The like-named ones in Presentation are bound
  // by VNTSeasonResetPresentationDependencyRegistrator, so a change of scope or class here has to
  // be considered there too.
  container.Register<Main::ISeasonResetInformationPresenter, Main::SeasonResetInformationPresenter>(DependencyScope::PerResolve);
  container.Register<Main::ISeasonResetInformationTilePresenter, Main::SeasonResetInformationTilePresenter>(DependencyScope::PerResolve);
}

void RegisterSeasonResetAssetTypes() {
  // The collection types are registered, not their single entries.
  Orvex::Core::ConfigAssetRegistry::RegisterType<SeasonResetTrackerVisualDataCollection>();
  Orvex::Core::ConfigAssetRegistry::RegisterType<SeasonHistoryDefinitionCollection>();
}

void SeasonResetModule::RegisterTemplates() {
  RegisterSeasonResetTrackerTemplate();
  RegisterPostSeasonResetTemplates();
  RegisterSeasonHistoryTemplate();
  RegisterSeasonResetTrackerRewardProgressTemplate();
}

void SeasonResetModule::RegisterAssetTypes() {
  // The overlay types have their own function, so a caller of RegisterSeasonResetAssetTypes alone
  // doesn't get them.
  RegisterSeasonResetAssetTypes();
  RegisterPostSeasonResetOverlayAssetTypes();
}

}  // namespace VNT::SeasonReset
