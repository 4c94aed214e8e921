// The content preload group's members of the framework and start-up.
#include "shell/bootstrap/VNTRegistratorsParts.h"
#include "framework/content/coinstacks/CoinStackActions.h"
#include "framework/content/entities/BehaviourDataSource.h"
#include "game/content/GameContentActions.h"
#include "framework/content/settings/BaseSettingActions.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/logic/ProductActions.h"
#include "startup/modules/PreloadContributions.h"

namespace VNT::Shell::internal {

namespace Content = Orvex::Content;
namespace Economy = Orvex::Economy;

// Fills only the member list. Together with ContributeOwnContentHandlers and
// ContributeOwnContentHandlersRest it adds the same entries as ContributeOwnContentPreloads, so
// use either those three or that one; running both would add each entry a second time.
void ContributeOwnContentMembers(Startup::PreloadContributions& preloads) {
  using Startup::ContentPreloadMember;
  using Startup::Member;
  // Each entry ties a slot of the enumeration to an action interface, not to an implementation, so
  // this unit needs no concrete action class. Slot and interface must stay paired, as
  // CurrencyGetAll is with ICurrencyGetAllAction.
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
}

}  // namespace VNT::Shell::internal
