#include "game/modes/bootstrap/ModesModule.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/modes/bootstrap/Placeholders.h"
#include "startup/modules/PreloadContributions.h"
#include "startup/modules/TableKeys.h"

namespace VNT::Modes {

namespace {
template <class T>
std::shared_ptr<T> Get() {
  return Orvex::Core::DependencyContainer::Instance().Resolve<T>();
}
}  // namespace

void ModesModule::ContributePreloads(Startup::PreloadContributions& preloads) {
  preloads.contentMembers.Add(Startup::ContentPreloadMember::SeasonSettingsGetAll, Startup::Member<ISeasonSettingsGetAllAction>());
}

void ModesModule::AddTableEntries() {
  using Startup::ConsumableType;
  Get<Orvex::Content::UserConsumableApplyHandlerTable>()
      ->AddAction(ConsumableType::FixtureTicket, Get<IFixtureTicketUserConsumableApplyHandler>())
      .AddAction(ConsumableType::FixtureChoosePendingOpponent, Get<IFixtureChoosePendingOpponentUserConsumableApplyHandler>())
      .AddAction(ConsumableType::SeasonEntryTicket, Get<ISeasonEntryTicketUserConsumableApplyHandler>());
}

}  // namespace VNT::Modes
