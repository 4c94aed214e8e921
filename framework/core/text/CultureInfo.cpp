#include "framework/core/text/CultureInfo.h"

#include "engine/base/Exceptions.h"
#include "engine/text/DateFormat.h"

namespace Orvex::Core {

const CultureInfo& CultureInfo::InvariantCulture() {
  static const CultureInfo invariant(Engine::Culture::Invariant());
  return invariant;
}

std::string FormatDateTime(Engine::DateTime value, std::string_view format, const CultureInfo& culture,
                           int64_t utcOffsetSeconds) {
  // One letter is one of the platform's standard formats, which the client does not use.
  if (format.size() <= 1) throw Engine::FormatException();
  return Engine::FormatDate(value, format, culture.culture(), utcOffsetSeconds);
}

}  // namespace Orvex::Core
