// The user preload group's members of the framework and start-up.
#include "shell/bootstrap/VNTRegistratorsParts.h"
#include "startup/account/logic/UserPreferenceActions.h"
#include "framework/content/collectibles/CollectibleActions.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/content/packs/PackActions.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/logic/UserProductPurchaseActions.h"
#include "framework/services/authentication/logic/ExternalConnectionGetAllAction.h"
#include "startup/modules/PreloadContributions.h"

namespace VNT::Shell::internal {

namespace Content = Orvex::Content;
namespace Economy = Orvex::Economy;

// RegisterPreloadGroups calls this before the modules contribute, and builds the user group only
// after both. The call adds entries and starts no fetch; the matching handlers come from
// ContributeOwnUserHandlers.
void ContributeOwnUserMembers(Startup::PreloadContributions& preloads) {
  using Startup::Member;
  using Startup::UserPreloadMember;
  // Each slot orders its member within the group, whatever the order of these calls. Since members
  // start together, the order gives no guarantee about results: UserRewardGetAll may finish before
  // BalanceGetAll. One failing member keeps all of the group's handlers from running, so an
  // optional fetch added here can hold back the country code and purchase handlers.
  preloads.userMembers.Add(UserPreloadMember::BalanceGetAll, Member<Economy::IBalanceGetAllAction>())
      .Add(UserPreloadMember::BalanceReplenishmentGetAll, Member<Economy::IBalanceReplenishmentGetAllAction>())
      .Add(UserPreloadMember::ExternalConnectionGetAll, Member<Orvex::Authentication::IExternalConnectionGetAllAction>())
      .Add(UserPreloadMember::UserPackGetAll, Member<Content::IUserPackGetAllAction>())
      .Add(UserPreloadMember::UserConsumableGetAll, Member<Content::IUserConsumableGetAllAction>())
      .Add(UserPreloadMember::UserCollectibleGetAll, Member<Content::IUserCollectibleGetAllAction>())
      .Add(UserPreloadMember::UserRewardGetAll, Member<Content::IUserRewardGetAllAction>())
      .Add(UserPreloadMember::UserProductPurchaseGetAll, Member<Economy::IUserProductPurchaseGetAllAction>())
      .Add(UserPreloadMember::UserPreferenceGetAll, Member<Account::IUserPreferenceGetAllAction>());
}

}  // namespace VNT::Shell::internal
