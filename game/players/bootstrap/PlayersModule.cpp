/*
 * Plugs players into start-up through separate hooks: bindings, asset types, the statistics data
 * source, preload contributions, a screen listener and entity table entries. The hooks share no
 * fields and meet only through the container, so their order matters where one resolves what
 * another place has bound. RegisterData needs the API client and cache to be there already, and
 * AddTableEntries needs the assign action and remove handler bound by
 * VNTPlayersDependencyRegistrator.
 */
#include "game/players/bootstrap/PlayersModule.h"

#include "startup/modules/GameRegistrations.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/logic/SellActions.h"
#include "framework/presentation/screens/publishers/UIViewControllerLoadedMessage.h"
#include "game/content/VNTEntityType.h"
#include "engine/base/Exceptions.h"
#include "framework/core/foundation/Log.h"
#include "engine/core/Component.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "game/players/bootstrap/VNTPlayersRegistrators.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/ui/UIKitAssetTypes.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/logic/PlayerReadActions.h"
#include "game/players/logic/UserPlayerMoveActions.h"
#include "game/players/logic/UserPlayerOwnershipActions.h"
#include "game/players/presentation/PlayerListPresenters.h"
#include "game/players/presentation/PlayerStatisticsViewModelMapper.h"
#include "game/players/presentation/PlayerViewModelMapHandlers.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/presentation/newplayers/NewPlayerTracking.h"
#include "game/players/presentation/filters/PlayerFilterGridViews.h"
#include "game/players/presentation/filters/PlayerFilterNameViews.h"
#include "game/players/logic/PlayerInteractors.h"
#include "game/players/logic/PlayerStatisticsGetAction.h"
#include "startup/modules/PreloadContributions.h"
#include "startup/modules/Resolve.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Players {

using Orvex::Core::DependencyScope;
using Startup::ContentPreloadHandler;
using Startup::UserPreloadMember;

using Startup::Resolve;

void PlayersModule::RegisterDependencies(Startup::GameRegistrations& registrations) {
  registrations.Add<IPlayerStatisticsGetAction, PlayerStatisticsGetAction>(Startup::GameRegistration::PlayerStatisticsGet, Orvex::Core::DependencyScope::Singleton);
  // Unlike the other bindings in this module, this one takes its scope from the scene hierarchy,
  // so it should not be treated as a plain singleton.
  registrations.Add<INewPlayerManager, NewPlayerManager>(Startup::GameRegistration::NewPlayerManager, Orvex::Core::DependencyScope::FromSceneHierarchy);
}

void PlayersModule::RegisterAssetTypes() {
  // The overlay queue's data names the unassigned-player overlay by type.
  Orvex::Core::ConfigAssetRegistry::RegisterType<UnassignedPlayerOverlayDefinition>();
  // The card rarity definitions, the rating badge's levels and the loading screen's styles the
  // cards and their screens read, then the players' localized names and positions.
  UI::RegisterUIKitAssetTypes();
  RegisterPlayerDefinitionAssetTypes();
}

// Both dependencies are resolved on the spot rather than on first use, because the data source is
// built here and handed over as a finished instance.
void PlayersModule::RegisterData(Container& container) {
  auto apiClient = container.Resolve<Orvex::Core::IApiClient>();
  auto cache = container.Resolve<Orvex::Core::ICache>();
  // The caching source wraps the plain API-backed one and is the only one registered, so whoever
  // resolves the interface goes through the cache layer and cannot reach the inner source by way
  // of the container.
  container.RegisterSingleton<IPlayerStatisticsDataSource>(
      std::make_shared<PlayerStatisticsCachedDataSource>(std::make_shared<PlayerStatisticsDataSource>(apiClient), cache));
}

void PlayersModule::RegisterLogic(Container& container) {
  container.Register<IPlayerConsumableApplyInteractor, PlayerConsumableApplyInteractor>(DependencyScope::Singleton);
}

void PlayersModule::RegisterPresentation(Container& container) {
  container.Register<IPlayerStatisticsViewModelMapper, PlayerStatisticsViewModelMapper>(DependencyScope::Singleton);
}

void PlayersModule::ContributePreloads(Startup::PreloadContributions& preloads) {
  preloads.contentHandlers.Add(ContentPreloadHandler::PlayerViewModels, Startup::Handler<PlayerViewModelCollectionMapAction>())
      .Add(ContentPreloadHandler::UserLineup, Startup::Handler<UserLineupMapHandler>());
  // The member is named by its interface, while the two content handlers above are named by
  // concrete class, so swapping the bound implementation needs no change here.
  preloads.userMembers.Add(UserPreloadMember::UserPlayerGetAll, Startup::Member<IUserPlayerGetAllAction>());
}

void PlayersModule::RegisterListeners(HandlerRegistrator* self) {
  Orvex::Actions::CreateScriptableEventListener<Orvex::Presentation::UIViewControllerLoadedMessage>(
      self, [](const Orvex::Presentation::UIViewControllerLoadedMessage& m) {
        // The message is typed by event, not by screen, so other view controllers arrive here too.
        // The cast yields null for them, and for an empty pointer, and the handler leaves without
        // writing; classes derived from PlayerListViewController pass.
        if (!std::dynamic_pointer_cast<PlayerListViewController>(m.viewController)) return;
        // Both services are resolved when the message arrives, not when the listener is added. The
        // time comes from the server clock, so code comparing against this value should use the
        // same clock. The key identifies the saved value, so renaming it would orphan what is
        // already stored.
        Resolve<Orvex::Core::IPlayerPrefWrapper>()->SetLong("com.quorvane.playersLastViewed",
                                                      Resolve<Orvex::Core::IServerDateTime>()->GetCurrentTimestamp());
      });
}

void PlayersModule::AddTableEntries() {
  using Orvex::Content::VNTEntityType;
  // The tables are keyed by entity type, which lets generic assign and removal code reach player
  // logic without depending on this module. Resolve runs immediately, so the bindings must exist
  // before this call.
  Resolve<Orvex::Content::UserEntityReferenceAssignTable>()->AddAction(VNTEntityType::Player,
                                                                   Resolve<IPlayerAssignFromUserEntityReferenceAction>());
  Resolve<Orvex::Economy::EntityRemoveHandlerTable>()->AddAction(VNTEntityType::Player, Resolve<IUserPlayerRemoveHandler>());
}

}  // namespace VNT::Players
