#pragma once
// IBalanceReplenishmentReplenishAction: claims a refill cycle (input: the cycle id, not the balance
// id). Each step awaited, in this order:
//
//   1. the cached cycles and balances (together); the cycle is the one of that id, its balance the
//      one of its `balanceId` (none or several: InvalidOperationException, nothing sent);
//   2. the currency's settings (none: every rule 0);
//   3. whole cycles = floor(float(now − cycle start) / float(cycle duration)) as int32, on the
//      server clock, in single precision as the game computes it (NaN: 0);
//   4. refill = min(per cycle × whole cycles, ceiling − cached amount), never below 0;
//   5. PUT ".../replenishments/{id}/claim" (the cached source puts the next cycle in the list);
//   6. IBalanceAssignAction(currency, refill): the refill is mirrored, capped and announced;
//   7. output (the next cycle or none, the balance after).
//
// The refill comes from the client's cached amount and clock, not from the server's answer. The
// handlers the module registration attaches announce the next cycle or the end of the cycle, so a
// claim's messages come as: any cycle message of the assignment, `BalanceChangedMessage`, then the
// claim's own, all before the claim's task completes.
//
// Mended: an amount above the ceiling (raised while the claim waited) made the refill negative, a
// debit; it is clamped at 0. A cycle duration of 0 divided to an infinite quotient, undefined as
// an int: the conversion saturates (so such a claim fills up to the ceiling), and so does the
// 64-bit product.
#include <cstdint>
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/logic/BalanceActions.h"

namespace Orvex::Economy {

struct BalanceReplenishmentReplenishResult {
  BalanceReplenishmentPtr replenishment;  // the next cycle; none when the server ended it
  BalancePtr balance;                     // the balance after the refill
};

class IBalanceReplenishmentReplenishAction
    : public virtual Actions::IScriptableActionInputOutput<std::int64_t, BalanceReplenishmentReplenishResult> {};

// Whole cycles elapsed, as the game computes them: single precision, floor, saturating to int32.
std::int32_t WholeReplenishmentCycles(std::int64_t elapsedSeconds, std::int32_t cycleDuration);
// min(perCycle × cycles (saturating), ceiling − amount), never below 0.
std::int64_t ReplenishmentRefill(std::int64_t perCycle, std::int32_t cycles, std::int64_t ceiling, std::int64_t amount);

class BalanceReplenishmentReplenishAction
    : public Actions::ScriptableActionInputOutput<std::int64_t, BalanceReplenishmentReplenishResult>,
      public IBalanceReplenishmentReplenishAction {
 public:
  using Dependencies = Core::Deps<ICurrencySettingsGetByCurrencyAction, IBalanceReplenishmentDataSource,
                                  IBalanceReplenishmentGetAllAction, IBalanceGetAllAction, IBalanceAssignAction,
                                  Core::IServerDateTime>;
  BalanceReplenishmentReplenishAction(std::shared_ptr<ICurrencySettingsGetByCurrencyAction> currencySettingsGetByCurrencyAction,
                                      std::shared_ptr<IBalanceReplenishmentDataSource> dataSource,
                                      std::shared_ptr<IBalanceReplenishmentGetAllAction> balanceReplenishmentGetAllAction,
                                      std::shared_ptr<IBalanceGetAllAction> balanceGetAllAction,
                                      std::shared_ptr<IBalanceAssignAction> balanceAssignAction,
                                      std::shared_ptr<Core::IServerDateTime> serverDateTime)
      : _with{std::move(currencySettingsGetByCurrencyAction), std::move(dataSource), std::move(balanceReplenishmentGetAllAction),
              std::move(balanceGetAllAction), std::move(balanceAssignAction), std::move(serverDateTime)} {}

 protected:
  Engine::Task<BalanceReplenishmentReplenishResult> GenerateOutputAsync(std::int64_t id) override;

 private:
  struct Collaborators {
    std::shared_ptr<ICurrencySettingsGetByCurrencyAction> settings;
    std::shared_ptr<IBalanceReplenishmentDataSource> dataSource;
    std::shared_ptr<IBalanceReplenishmentGetAllAction> cycles;
    std::shared_ptr<IBalanceGetAllAction> balances;
    std::shared_ptr<IBalanceAssignAction> assign;
    std::shared_ptr<Core::IServerDateTime> clock;
  };
  static Engine::Task<BalanceReplenishmentReplenishResult> Claim(Collaborators with, std::int64_t id);

  Collaborators _with;
};

}  // namespace Orvex::Economy
