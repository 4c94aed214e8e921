/*
 * Claims a refill cycle: it finds the cycle and its balance, works out the refill from the
 * client's own figures, sends the claim and assigns the amount. The two free functions do the
 * arithmetic and saturate where it would overflow. Claim fixes the refill before the request goes
 * out and touches the balance only once the request has returned.
 */
#include "framework/economy/logic/BalanceReplenishmentReplenishAction.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/async/WhenAll.h"
#include "engine/base/Exceptions.h"

namespace Orvex::Economy {

std::int32_t WholeReplenishmentCycles(std::int64_t elapsedSeconds, std::int32_t cycleDuration) {
  // With a duration of 3600, 7300 elapsed seconds give about 2.03 and so 2 whole cycles. A
  // duration of 0 gives NaN for 0 seconds and an infinity otherwise.
  const float quotient = static_cast<float>(elapsedSeconds) / static_cast<float>(cycleDuration);
  if (std::isnan(quotient)) return 0;
  const float whole = std::floor(quotient);
  // Saturate: converting a float outside int32's range is undefined.
  if (whole >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
  if (whole < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(whole);
}

std::int64_t ReplenishmentRefill(std::int64_t perCycle, std::int32_t cycles, std::int64_t ceiling, std::int64_t amount) {
  std::int64_t product = 0;
  if (__builtin_mul_overflow(perCycle, static_cast<std::int64_t>(cycles), &product))
    product = (perCycle < 0) != (cycles < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
  std::int64_t room = 0;
  // The difference overflows only when ceiling and amount have opposite signs, so a positive
  // amount means it went below the range and a negative one above it.
  if (__builtin_sub_overflow(ceiling, amount, &room)) room = amount > 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
  // At 5 per cycle, 3 cycles, a ceiling of 20 and an amount of 12, the product is 15 and the room
  // 8, so the refill is 8.
  const std::int64_t refill = product < room ? product : room;
  return refill > 0 ? refill : 0;
}

Engine::Task<BalanceReplenishmentReplenishResult> BalanceReplenishmentReplenishAction::GenerateOutputAsync(std::int64_t id) {
  // The collaborators are passed by value, so the coroutine holds its own references across its
  // waits and does not need this action to stay alive.
  return Claim(_with, id);
}

Engine::Task<BalanceReplenishmentReplenishResult> BalanceReplenishmentReplenishAction::Claim(Collaborators with, std::int64_t id) {
  auto cyclesTask = with.cycles->ProcessAsync();
  auto balancesTask = with.balances->ProcessAsync();
  auto [cycles, balances] = co_await Engine::WhenAll(cyclesTask, balancesTask);

  BalanceReplenishmentPtr cycle;
  // Matches are counted instead of stopping at the first, so that a duplicate id is refused too.
  int cycleMatches = 0;
  if (cycles)
    for (const auto& candidate : *cycles)
      if (candidate && candidate->id == id) {
        cycle = candidate;
        ++cycleMatches;
      }
  if (cycleMatches != 1)
    throw Engine::InvalidOperationException("No single refill cycle " + std::to_string(id) + " is known.");
  BalancePtr balance;
  int balanceMatches = 0;
  if (balances)
    for (const auto& candidate : *balances)
      if (candidate && candidate->id == cycle->balanceId) {
        balance = candidate;
        ++balanceMatches;
      }
  if (balanceMatches != 1)
    throw Engine::InvalidOperationException("No single balance " + std::to_string(cycle->balanceId) + " of refill cycle " +
                                            std::to_string(id) + " is known.");

  CurrencySettingsPtr settings = co_await with.settings->ProcessAsync(balance->currencyId);
  if (!settings) settings = CurrencySettings::empty();
  const std::int64_t now = with.clock->GetCurrentTimestamp();
  const std::int32_t whole = WholeReplenishmentCycles(now - cycle->cycleStartTimestamp, settings->replenishmentCycleDuration);
  const std::int64_t refill =
      ReplenishmentRefill(settings->replenishmentPerCycle, whole, settings->replenishmentMaximum, balance->amount);
  const std::int64_t currencyId = balance->currencyId;
  const std::int64_t cycleId = cycle->id;

  BalanceReplenishmentPtr next = co_await with.dataSource->ReplenishBalanceAsync(cycleId);
  const BalanceAssignInput assignment{currencyId, refill};
  // Also run for a refill of 0, since the balance in the result comes from this answer.
  BalanceAssignResult assigned = co_await with.assign->ProcessAsync(assignment);
  co_return BalanceReplenishmentReplenishResult{next, assigned.after};
}

}  // namespace Orvex::Economy
