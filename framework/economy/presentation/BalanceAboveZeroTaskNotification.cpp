/*
 * Keeps a badge in step with the balance of one currency. A message serves only as a trigger: its
 * currency id is compared, and the amount is then read anew through the balance action.
 */
#include "framework/economy/presentation/BalanceAboveZeroTaskNotification.h"

namespace Orvex::Economy {

Engine::Task<void> BalanceAboveZeroTaskNotification::ScheduleAsync() {
  // The running coroutine owns this pointer, so the notification outlives the wait for the
  // balances.
  auto self = SharedAs<BalanceAboveZeroTaskNotification>();
  struct Runner {
    static Engine::Task<void> Run(std::shared_ptr<BalanceAboveZeroTaskNotification> self) {
      BalanceList list = co_await self->_balanceGetAllAction->ProcessAsync();
      BalancePtr balance = BalanceCollection::GetByCurrencyId(list, self->_trackedCurrency.identifier);
      // An amount of 1 schedules; 0 or a missing balance goes to the delete branch, which needs an
      // identifier to name the type.
      if (balance && balance->amount >= 1) {
        co_await self->DoSchedule(self->identifier);
      } else if (self->identifier) {
        self->DeleteNotificationsForType(*self->identifier);
      }
    }
  };
  return Runner::Run(std::move(self));
}

void BalanceAboveZeroTaskNotification::OnMessage(const BalanceChangedMessage& message) {
  if (message.currencyId() != _trackedCurrency.identifier) return;
  ScheduleAsync().Forget();
}

void BalanceAboveZeroTaskNotification::Deserialize(const Engine::AssetReader& fields) {
  UI::TaskNotificationDefinition::Deserialize(fields);
  _trackedCurrency.identifier = fields.GetLong("trackedCurrency");
}

void BalanceAboveZeroTaskNotification::CollectInjectionMethods(Core::InjectionMethods& methods) {
  UI::TaskNotificationDefinition::CollectInjectionMethods(methods);
  methods.Add(static_cast<void (BalanceAboveZeroTaskNotification::*)(std::shared_ptr<IBalanceGetAllAction>)>(
      &BalanceAboveZeroTaskNotification::Constructor));
}

}  // namespace Orvex::Economy
