#pragma once
// Amounts from server answers checked before they reach a balance, so a hostile or broken answer
// is refused with a clear error and the balance stays as it was (BalanceAssignAction checks the
// sum itself). Engine::FormatException, naming `what`.
#include <cstdint>
#include <string>

namespace Orvex::Economy {

// The debit of a price: a negative price would credit, and the lowest 64-bit amount has no negation.
std::int64_t DebitOfPrice(std::int64_t price, const std::string& what);
// A credit as it is: a negative one would take money.
std::int64_t CheckedCredit(std::int64_t amount, const std::string& what);

}  // namespace Orvex::Economy
