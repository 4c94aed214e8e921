// The event condition's date reader on any text: it answers a UTC instant or nothing, never fails,
// and a parsed instant lies within the calendar's range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/ui/overrides/ConditionalOverrideConditions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = Orvex::UI::IsEventOverrideCondition::ParseDate(text);
  if (parsed && (parsed->UnixMicroseconds() < Engine::DateTime::kMinMicroseconds ||
                 parsed->UnixMicroseconds() > Engine::DateTime::kMaxMicroseconds))
    std::abort();
  return 0;
}
