// The framework's and start-up's entries of the shared preload groups. Each Handler<> builds its map
// handler through the handler's constructor, so this unit holds those instantiations apart from
// the groups' building.
#include "shell/bootstrap/VNTRegistratorsParts.h"
#include "startup/account/logic/UserPreferenceActions.h"
#include "startup/handlers/UserCountryCodeActionHandler.h"
#include "framework/content/coinstacks/CoinStackActions.h"
#include "framework/content/coinstacks/presentation/CoinStackPresentation.h"
#include "framework/content/collectibles/CollectibleActions.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/content/entities/BehaviourDataSource.h"
#include "game/content/GameContentActions.h"
#include "framework/content/packs/PackActions.h"
#include "framework/content/presentation/collectibles/CollectiblePresentation.h"
#include "framework/content/presentation/consumables/ConsumablePresentation.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "game/content/presentation/Events.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/content/settings/BaseSettingActions.h"
#include "framework/content/settings/SettingViewModelCollectionMapHandler.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/logic/ProductActions.h"
#include "framework/economy/logic/UserProductPurchaseActions.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/UserProductPurchases.h"
#include "framework/services/authentication/logic/ExternalConnectionGetAllAction.h"
#include "startup/modules/PreloadContributions.h"

namespace VNT::Shell::internal {

namespace Content = Orvex::Content;
namespace Economy = Orvex::Economy;

// Adds the framework's and start-up's entries to four lists of the caller's object: members and
// handlers of the content group, then those of the user group. Nothing is fetched here; the groups
// are created elsewhere from what Build() returns. Each entry is tied to a slot, and the slot, not
// its position in these chains, decides its place among the entries that modules add. The
// franchise list is left alone. A new entry therefore needs a slot in the matching enum as well as
// an Add call.
void ContributeOwnPreloads(Startup::PreloadContributions& preloads) {
  using Startup::ContentPreloadHandler;
  using Startup::ContentPreloadMember;
  using Startup::Handler;
  using Startup::Member;
  using Startup::UserPreloadHandler;
  using Startup::UserPreloadMember;
  // Members are named by their action interfaces. They start together, so none may count on
  // another's result: BaseTierGetAll cannot assume that CurrencyGetAll has finished, although it
  // stands later in the chain. Work that needs a fetched result belongs among the handlers below.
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
  // Handlers are named by concrete class and run one after another, once every member has ended,
  // so the currency view models are mapped after CurrencyGetAll is done. If a member fails, none
  // of these run. Because they run in sequence, changing a slot changes which mappings have
  // already happened when a given handler starts. UserBalances sits in this content group, next to
  // the BalanceGetAll member above, and not among the user handlers.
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
  // BalanceGetAll appears here as well as in the content group, so a run of the user group asks
  // for the balances on its own account. The two entries use slots of different enums and do not
  // replace each other. The same rule holds as for content: members run side by side, and
  // UserProductPurchases in the handler list below can rely on UserProductPurchaseGetAll having
  // ended.
  preloads.userMembers.Add(UserPreloadMember::BalanceGetAll, Member<Economy::IBalanceGetAllAction>())
      .Add(UserPreloadMember::BalanceReplenishmentGetAll, Member<Economy::IBalanceReplenishmentGetAllAction>())
      .Add(UserPreloadMember::ExternalConnectionGetAll, Member<Orvex::Authentication::IExternalConnectionGetAllAction>())
      .Add(UserPreloadMember::UserPackGetAll, Member<Content::IUserPackGetAllAction>())
      .Add(UserPreloadMember::UserConsumableGetAll, Member<Content::IUserConsumableGetAllAction>())
      .Add(UserPreloadMember::UserCollectibleGetAll, Member<Content::IUserCollectibleGetAllAction>())
      .Add(UserPreloadMember::UserRewardGetAll, Member<Content::IUserRewardGetAllAction>())
      .Add(UserPreloadMember::UserProductPurchaseGetAll, Member<Economy::IUserProductPurchaseGetAllAction>())
      .Add(UserPreloadMember::UserPreferenceGetAll, Member<Account::IUserPreferenceGetAllAction>());
  // The tier session's map action (the content presentation's) joins first when it is built.
  preloads.userHandlers.Add(UserPreloadHandler::CountryCode, Handler<Startup::UserCountryCodeActionHandler>())
      .Add(UserPreloadHandler::UserProductPurchases, Handler<Economy::UserProductPurchasesMapAction>());
}

}  // namespace VNT::Shell::internal
