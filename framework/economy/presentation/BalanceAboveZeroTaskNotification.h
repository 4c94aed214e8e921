#pragma once
// The badge task that marks a button while the player holds some of one currency: scheduling
// reads the cached balances and stores one badge while the tracked currency's amount is at least 1,
// else deletes every badge of the type. It schedules again on every confirmed change of that
// currency (BalanceChangedMessage, heard through the base's subscription); others are ignored.
//
// Mended: without a balance of the tracked currency the badge is deleted, instead of reading an
// amount that is not there. A failed run of a message's scheduling is left to the error log.
#include <memory>

#include "framework/core/bus/IMessageBus.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/logic/EconomyMessages.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/notifications/TaskNotificationDefinition.h"

namespace Orvex::Economy {

class BalanceAboveZeroTaskNotification : public UI::TaskNotificationDefinition, public Core::ISubscriber<BalanceChangedMessage> {
 public:
  CurrencyIdentifier _trackedCurrency;

  void Constructor(std::shared_ptr<IBalanceGetAllAction> balanceGetAllAction) { _balanceGetAllAction = std::move(balanceGetAllAction); }

  Engine::Task<void> ScheduleAsync() override;
  void OnMessage(const BalanceChangedMessage& message) override;
  // "trackedCurrency": the currency id; the base's fields besides.
  void Deserialize(const Engine::AssetReader& fields) override;

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override;

  std::shared_ptr<IBalanceGetAllAction> _balanceGetAllAction;
};

}  // namespace Orvex::Economy
