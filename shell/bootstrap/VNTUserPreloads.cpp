// The user preload group's entries of the framework and start-up.
#include "shell/bootstrap/VNTRegistratorsParts.h"
#include "startup/account/logic/UserPreferenceActions.h"
#include "startup/handlers/UserCountryCodeActionHandler.h"
#include "framework/content/collectibles/CollectibleActions.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/content/packs/PackActions.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/logic/UserProductPurchaseActions.h"
#include "framework/economy/presentation/UserProductPurchases.h"
#include "framework/services/authentication/logic/ExternalConnectionGetAllAction.h"
#include "startup/modules/PreloadContributions.h"

namespace VNT::Shell::internal {

namespace Content = Orvex::Content;
namespace Economy = Orvex::Economy;

// Adds both halves of the user group in one call, the fetching members and the handlers that
// follow them. It covers the same slots as ContributeOwnUserMembers and ContributeOwnUserHandlers
// together, so a given PreloadContributions should be filled either by this function or by that
// pair, not by both.
void ContributeOwnUserPreloads(Startup::PreloadContributions& preloads) {
  using Startup::Handler;
  using Startup::Member;
  using Startup::UserPreloadHandler;
  using Startup::UserPreloadMember;
  // Members and handlers go into separate lists with separate slot enums, so a member's slot says
  // nothing about when a handler runs. The split carries the timing: every member has ended before
  // the first handler starts, which is why the mapping of purchases is a handler and their fetch,
  // UserProductPurchaseGetAll, a member. Two fetches that depend on each other cannot both be
  // plain members here.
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
