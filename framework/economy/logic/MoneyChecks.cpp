/*
 * Turns amounts into signed balance changes, throwing on a negative one before there is a value to
 * assign.
 */
#include "framework/economy/logic/MoneyChecks.h"

#include "engine/base/Exceptions.h"

namespace Orvex::Economy {

std::int64_t DebitOfPrice(std::int64_t price, const std::string& what) {
  // Zero passes: a price of 250 becomes -250, and 0 stays 0.
  if (price < 0)
    throw Engine::FormatException(what + " has a negative price (" + std::to_string(price) + "); no balance is changed.");
  return -price;  // every price from 0 up has a negation
}

std::int64_t CheckedCredit(std::int64_t amount, const std::string& what) {
  if (amount < 0)
    throw Engine::FormatException(what + " credits a negative amount (" + std::to_string(amount) + "); no balance is changed.");
  return amount;
}

}  // namespace Orvex::Economy
