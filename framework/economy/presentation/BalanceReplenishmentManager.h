#pragma once
// BalanceReplenishmentManager: the scene component that claims due refills by itself, once per
// server second while the main menu runs (it registers with the ticker in mode `MainMenu`).
//
// A pass (`Tick`) walks the store's view models by position, reading the count at every step; a
// view model whose refill is pending and whose claim is not already in flight is claimed, one
// claim after another, and the pass continues across those waits. Passes overlap: the next tick
// starts a new pass while an earlier one still waits, and the list of balances in flight keeps
// the two from claiming one balance twice. A failed claim is logged, the balance forgets its cycle
// (so it is not tried again until a new cycle is announced) and the pass goes on. Nothing is shown
// to the player.
//
// Mended: a failed claim cleared the view model's cycle even when a newer one had arrived while it
// waited (the shop's balance display claimed first and announced the next cycle); it is cleared only
// while it is still the claimed cycle.
//
// A pass holds the store, the claim and the in-flight list itself, never the component, so a pass
// outliving its component touches nothing freed. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/container/BaseInjectedComponent.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/logic/BalanceReplenishmentReplenishAction.h"
#include "framework/economy/presentation/BalanceViewModels.h"

namespace Orvex::Economy {

class BalanceReplenishmentManager : public Core::BaseInjectedComponent, public Core::ITimestampTickListener {
 public:
  void Constructor(std::shared_ptr<Core::ITimestampTicker> timestampTicker, std::shared_ptr<IUserBalances> userBalances,
                   std::shared_ptr<IBalanceReplenishmentReplenishAction> balanceReplenishmentReplenishAction);

  void Tick(std::int64_t timestamp) override;

  // The balances whose claim is in flight.
  const std::vector<BalanceViewModelPtr>& refreshingBalances() const { return *_refreshingBalances; }

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override;
  void OnDestroy() override;

 private:
  using InFlight = std::shared_ptr<std::vector<BalanceViewModelPtr>>;
  static Engine::Task<void> Pass(std::shared_ptr<IUserBalances> userBalances,
                                 std::shared_ptr<IBalanceReplenishmentReplenishAction> claim, InFlight refreshing,
                                 std::int64_t timestamp);
  std::shared_ptr<Core::ITimestampTickListener> AsListener();

  std::shared_ptr<IBalanceReplenishmentReplenishAction> _balanceReplenishmentReplenishAction;
  std::shared_ptr<Core::ITimestampTicker> _timestampTicker;
  std::shared_ptr<IUserBalances> _userBalances;
  InFlight _refreshingBalances = std::make_shared<std::vector<BalanceViewModelPtr>>();
};

}  // namespace Orvex::Economy
