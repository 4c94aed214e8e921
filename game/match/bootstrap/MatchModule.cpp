/*
 * Hooks the match code into the game's start-up by filling a dependency container and static
 * registries. Presenters go into the container passed in, while the replay prefab and the asset
 * types go to registries that outlive the call. The work is delegated to the registration
 * functions of the individual match features.
 */
#include "game/match/bootstrap/MatchModule.h"

#include "game/match/bootstrap/MatchOverlayAssetTypes.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/match/presentation/MatchDriveList.h"
#include "game/match/presentation/MatchExperienceTemplate.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "game/match/presentation/MatchExperienceViewController.h"
#include "game/match/presentation/MatchFeedbackGroups.h"
#include "game/match/presentation/MatchPlayTexts.h"
#include "game/match/presentation/MatchPreparation.h"
#include "game/match/presentation/MatchPreparationTemplate.h"

namespace VNT::Match {

void MatchModule::RegisterPresentation(Container& container) {
  // With PerResolve every resolve builds its own presenter. MatchDriveListPresenter reports to one
  // view through _view(), so a shared instance could not serve two lists.
  container.Register<IMatchExperiencePresenter, MatchExperiencePresenter>(Orvex::Core::DependencyScope::PerResolve);
  container.Register<IMatchDriveListPresenter, MatchDriveListPresenter>(Orvex::Core::DependencyScope::PerResolve);
  container.Register<IMatchFeedbackPresenter, MatchFeedbackPresenter>(Orvex::Core::DependencyScope::PerResolve);
  // The deep links that open the replay name its view type.
  RegisterMatchExperienceViewTypes();
}

void MatchModule::RegisterTemplates() {
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("MatchExperience", [] { return MakeMatchExperienceTemplate(); });
  RegisterMatchPreparationTemplate();
}

void MatchModule::RegisterAssetTypes() {
  RegisterMatchOverlayAssetTypes();
  RegisterMatchPlayTextAssetTypes();
  RegisterMatchFeedbackAssetTypes();
  RegisterMatchPreparationAssetTypes();
}

}  // namespace VNT::Match
