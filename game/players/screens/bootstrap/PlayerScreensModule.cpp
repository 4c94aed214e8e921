#include "game/players/screens/bootstrap/PlayerScreensModule.h"

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "game/players/presentation/status/PlayerStatusDialog.h"
#include "game/playbook/presentation/lineup/LineupPositionOrderTemplate.h"
#include "game/playbook/presentation/lineup/LineupPresenter.h"
#include "game/players/screens/consumable/PlayerConsumableApplyScreen.h"
#include "game/players/screens/info/PlayerInformationTemplates.h"
#include "game/players/screens/info/PlayerRevealScreen.h"
#include "game/players/screens/info/PlayerStatisticsScreen.h"
#include "game/players/screens/reveal/RosterRevealListTemplates.h"
#include "game/players/screens/reveal/RosterRevealScreens.h"
#include "game/players/screens/reveal/RosterRevealTemplate.h"
#include "game/players/screens/roster/RosterPresenters.h"
#include "game/players/screens/substitute/PlayerSubstituteScreens.h"
#include "game/players/screens/substitute/PlayerSubstituteTemplates.h"
#include "game/players/screens/team/PlayerFilterPropertyTemplates.h"
#include "game/players/screens/team/PlayerFilterTemplates.h"
#include "game/players/screens/team/PlayerListTemplate.h"
#include "game/players/screens/team/TeamPage.h"
#include "game/players/screens/share/RosterShare.h"
#include "game/players/screens/share/RosterShareTemplate.h"
#include "game/players/screens/tile/UserPlayerCollectionTile.h"
#include "game/training/playerselect/presentation/PlayerTrainingPlayerSelectTemplate.h"
#include "game/training/playerselect/presentation/PlayerTrainingReplenishmentTemplate.h"

namespace VNT::Players {

void PlayerScreensModule::RegisterPresentation(Container& container) {
  using Orvex::Core::DependencyScope;
  container.Register<IRosterPresenter, RosterPresenter>(DependencyScope::PerResolve);
  container.Register<IRosterContextPresenter, RosterContextPresenter>(DependencyScope::PerResolve);
  container.Register<IRosterSharePresenter, RosterSharePresenter>(DependencyScope::PerResolve);
  container.Register<IUserPlayerCollectionTilePresenter, UserPlayerCollectionTilePresenter>(DependencyScope::PerResolve);
  RegisterRosterShareViewTypes();
  // The line-up screen's share button opens the roster share screen.
  Playbook::LineupPresenter::DefaultShareRosterRoute() = [](Orvex::Presentation::IRouter& router) { router.Route<IRosterShareView>(); };
  container.Register<IPlayerStatisticsPresenter, PlayerStatisticsPresenter>(DependencyScope::PerResolve);
  container.Register<IPlayerConsumableApplyPresenter, PlayerConsumableApplyPresenter>(DependencyScope::PerResolve);
  // The status dialog's swap action routes to the selection by its view type.
  Orvex::Presentation::ViewTypeRegistry::Register<PlayerSubstituteSelectView, IPlayerSubstituteSelectView>();
  Packs::RegisterPlayerRevealViewTypes();
  // The status dialog closes itself by its view type; its presenter is the market presentation's.
  Orvex::Presentation::ViewTypeRegistry::Register<PlayerStatusDialogView, IPlayerStatusDialogView>();
  // The roster reveal after franchise creation and the screens reached from its positions.
  container.Register<IRosterRevealPresenter, RosterRevealPresenter>(DependencyScope::PerResolve);
  container.Register<IRosterRevealPlayerListPresenter, RosterRevealPlayerListPresenter>(DependencyScope::PerResolve);
  RegisterRosterRevealViewTypes();
}

void PlayerScreensModule::RegisterTemplates() {
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("RosterReveal", [] { return MakeRosterRevealTemplate(); });
  // A tapped position's player list and a listed player's information (the session router's links).
  RegisterRosterRevealScreens();
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kTeamPageTemplate, [] { return MakeTeamPageTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kPlayerListTemplate, [] { return MakePlayerListTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kPlayerFilterTemplate, [] { return MakePlayerFilterTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kPlayerFilterPositionTemplate, [] { return MakePlayerFilterPositionTemplate(); });
  RegisterPlayerFilterPropertyTemplates();
  // The training centre's player select screen: its library has no module entry of its own.
  Training::RegisterPlayerSelectScreen();
  Training::RegisterReplenishmentScreen(PlayerInformationLink());
  RegisterSubstituteScreens();
  // The line-up's share button routes to the share screen by its view type.
  RegisterRosterShareScreen();
  // The information screen, and the two screens below this module that open it.
  RegisterPlayerInformationScreens();
  PlayerStatusDialogViewController::DefaultPlayerInformationDeeplink() = PlayerInformationLink();
  Playbook::LineupPositionOrderPlayerLink() = PlayerInformationLink();
}

void PlayerScreensModule::RegisterAssetTypes() { RegisterRosterRevealAssetTypes(); }

}  // namespace VNT::Players
