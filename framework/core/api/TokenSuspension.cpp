/*
 * Formats suspension records as readable text and extracts the suspended user's id from their
 * claims.
 */
#include "framework/core/api/TokenSuspension.h"

#include <cctype>
#include <charconv>

namespace Orvex::Core {

std::string Claim::ToString() const {
  return "Claim { id = " + std::to_string(id) + ", userId = " + std::to_string(userId) + ", type = " + type +
         ", value = " + value + ", createdTimestamp = " + std::to_string(createdTimestamp) + " }";
}

std::string TokenSuspension::ToString() const {
  std::string list = "[";
  for (size_t i = 0; i < claims.size(); ++i) list += (i ? ", " : "") + claims[i].ToString();
  list += "]";
  return "TokenSuspension { code = " + code + ", startTimestamp = " + std::to_string(startTimestamp) +
         ", endTimestamp = " + std::to_string(endTimestamp) + ", suspensionTypeKey = " + suspensionTypeKey +
         ", claims = " + list + " }";
}

// The first "user" claim decides alone: if its value does not parse, the result is 0 and later
// claims are not tried. " +42 " gives 42 and "-7" gives -7, while "12a" and a number beyond 64
// bits give 0.
std::int64_t TokenSuspension::GetUserId() const {
  for (const auto& claim : claims) {
    if (claim.type != "user") continue;
    // Decimal text as the server writes it: surrounding blanks and a leading '+' allowed.
    std::int64_t id = 0;
    const char* begin = claim.value.data();
    const char* end = begin + claim.value.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(end[-1]))) --end;
    // from_chars rejects a leading '+', so it is skipped here. In "+-5" it stays, which makes the
    // parse fail instead of yielding -5.
    if (begin < end && *begin == '+' && end - begin > 1 && begin[1] != '-') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, id);
    return ec == std::errc() && ptr == end && begin != end ? id : 0;
  }
  return 0;
}

}  // namespace Orvex::Core
