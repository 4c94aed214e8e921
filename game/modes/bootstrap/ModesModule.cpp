/*
 * Hooks the modes into the start-up at two points: the season settings read joins the content
 * preloads, and the three ticket handlers enter the table that pairs a consumable type with its
 * apply handler.
 */
#include "game/modes/bootstrap/ModesModule.h"

#include "framework/core/container/DependencyContainer.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "game/modes/bootstrap/ModesRegistrators.h"
#include "game/modes/logic/ConsumableApplyHandlers.h"
#include "game/modes/logic/ModeActions.h"
#include "game/modes/logic/FixturePlayActions.h"
#include "startup/modules/PreloadContributions.h"
#include "startup/modules/Resolve.h"
#include "startup/modules/TableKeys.h"

namespace VNT::Modes {

using Startup::Resolve;

void ModesModule::ContributePreloads(Startup::PreloadContributions& preloads) {
  preloads.contentMembers.Add(Startup::ContentPreloadMember::SeasonSettingsGetAll, Startup::Member<ISeasonSettingsGetAllAction>());
}

void ModesModule::AddTableEntries() {
  using Startup::ConsumableType;
  // The table and the handlers are resolved right here, so their bindings must already be in the
  // container. A further consumable type needs both a binding in the registrator and an entry
  // here.
  Resolve<Orvex::Content::UserConsumableApplyHandlerTable>()
      ->AddAction(ConsumableType::FixtureTicket, Resolve<IFixtureTicketUserConsumableApplyHandler>())
      .AddAction(ConsumableType::FixtureChoosePendingOpponent, Resolve<IFixtureChoosePendingOpponentUserConsumableApplyHandler>())
      .AddAction(ConsumableType::SeasonEntryTicket, Resolve<ISeasonEntryTicketUserConsumableApplyHandler>());
}

}  // namespace VNT::Modes
