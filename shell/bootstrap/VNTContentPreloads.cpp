// The content preload group's entries of the framework and start-up. Each Handler<> builds its map
// handler through the handler's constructor; those instantiations are the weight of this unit, so
// the user group's entries live in a unit of their own.
#include "shell/bootstrap/VNTRegistratorsParts.h"
#include "framework/content/coinstacks/CoinStackActions.h"
#include "framework/content/coinstacks/presentation/CoinStackPresentation.h"
#include "framework/content/entities/BehaviourDataSource.h"
#include "game/content/GameContentActions.h"
#include "framework/content/presentation/collectibles/CollectiblePresentation.h"
#include "framework/content/presentation/consumables/ConsumablePresentation.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "game/content/presentation/Events.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/settings/BaseSettingActions.h"
#include "framework/content/settings/SettingViewModelCollectionMapHandler.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/logic/ProductActions.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "startup/modules/PreloadContributions.h"

namespace VNT::Shell::internal {

namespace Content = Orvex::Content;
namespace Economy = Orvex::Economy;

// Adds to both lists of the caller's object, first the members and then the handlers, and removes
// nothing. The same entries are also spread over ContributeOwnContentMembers,
// ContributeOwnContentHandlers and ContributeOwnContentHandlersRest, so an entry added, dropped or
// moved to another slot here has to change there as well to keep the two routes equal.
void ContributeOwnContentPreloads(Startup::PreloadContributions& preloads) {
  using Startup::ContentPreloadHandler;
  using Startup::ContentPreloadMember;
  using Startup::Handler;
  using Startup::Member;
  // Members are named by action interface and filed under a slot of their own enumeration. They do
  // not match the handlers below one to one: player training, quick sell prices and tiers have a
  // member here but no view model handler in this function.
  preloads.contentMembers.Add(ContentPreloadMember::CurrencyGetAll, Member<Economy::ICurrencyGetAllAction>())
      .Add(ContentPreloadMember::BaseEventWithScheduleGetAll, Member<Content::IBaseEventWithScheduleGetAllAction>())
      .Add(ContentPreloadMember::BehaviourGetAll, Member<Content::IBehaviourGetAllAction>())
      .Add(ContentPreloadMember::BasePlayerTrainingGetAll, Member<Content::IBasePlayerTrainingGetAllAction>())
      .Add(ContentPreloadMember::ProductGetAll, Member<Economy::IProductGetAllAction>())
      .Add(ContentPreloadMember::BaseSettingGetAll, Member<Content::IBaseSettingGetAllAction>())
      .Add(ContentPreloadMember::BaseQuickSellPriceGetAll, Member<Content::IBaseQuickSellPriceGetAllAction>())
      .Add(ContentPreloadMember::BaseTierGetAll, Member<Content::IBaseTierGetAllAction>())
      .Add(ContentPreloadMember::BalanceGetAll, Member<Economy::IBalanceGetAllAction>())
      .Add(ContentPreloadMember::CoinStackGetAll, Member<Content::ICoinStackGetAllAction>());
  // Handlers use a separate enumeration, so a slot here is unrelated to a member's position above.
  // Collectibles, consumables, packs and rewards have a handler without a member of that name in
  // this function. The last entry differs in kind: UserBalances is served by a map action, where
  // the others use a view model collection map handler. An argument to Handler<> must be a
  // complete type, so a new entry also needs its presentation header included above.
  preloads.contentHandlers.Add(ContentPreloadHandler::CurrencyViewModels, Handler<Economy::CurrencyViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::CollectibleViewModels, Handler<Content::CollectibleViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::ConsumableViewModels, Handler<Content::ConsumableViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::BehaviourViewModels, Handler<Content::BehaviourViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::PackViewModels, Handler<Content::PackViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::ProductViewModels, Handler<Economy::ProductViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::RewardViewModels, Handler<Content::RewardViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::SettingViewModels, Handler<Content::SettingViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::EventViewModels, Handler<Content::EventViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::CoinStackViewModels, Handler<Content::CoinStackViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::UserBalances, Handler<Economy::UserBalanceMapAction>());
}

}  // namespace VNT::Shell::internal
