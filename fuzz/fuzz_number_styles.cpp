// The value counter's number reader on any bytes (a counted text holds whatever a binding or the
// server wrote) under any style flags. Nothing may fail; a value read is finite unless the digits
// overflow, and whatever reads with the default flags also reads with every flag but hexadecimal.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/ui/text/NumberStyles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int styles = (data[0] | (data[1] << 8)) & 1023;
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  const auto value = Orvex::UI::TryParseNumber(text, static_cast<Orvex::UI::NumberStyles>(styles));
  if (value && std::isnan(*value)) std::abort();
  const auto byDefault = Orvex::UI::TryParseNumber(text, static_cast<Orvex::UI::NumberStyles>(103));
  const auto byAll = Orvex::UI::TryParseNumber(text, Orvex::UI::NumberStyles::Any);
  if (byDefault && (!byAll || *byAll != *byDefault)) std::abort();
  return 0;
}
