#pragma once
// Whole numbers read from what a player typed: a 64-bit integer under NumberStyles flags and a
// culture's signs and separators (the platform's long.Parse rules).
//
//   ParseInt64("98.765", NumberStyles::Integer | NumberStyles::AllowThousands, Engine::Culture("de-DE"));
//       // {Ok, 98765}
//   ParseInt64("99999999999999999999", NumberStyles::Integer, Engine::Culture::Invariant());
//       // {Overflow, INT64_MAX}: more digits than 64 bits hold, saturated in the sign's direction
//
// Accepted, each only with its flag: white space (tab to carriage return, space) before and after;
// a leading or trailing sign (the culture's, and '-' / '+' always); parentheses for a negative
// number; the currency mark "¤"; the culture's group separator anywhere after the first digit; the
// culture's decimal point followed by zeros only; an exponent ("e", "E", optional sign, digits)
// whose result is whole; hexadecimal digits alone (two's complement, at most 16 significant
// digits). Anything else, no digit at all, or a fraction that is not zero is Invalid.
// Linear in the text; pure; safe on any thread.
#include <cstdint>
#include <string_view>

#include "engine/text/Culture.h"
#include "framework/ui/text/NumberStyles.h"

namespace Orvex::UI {

enum class Int64ParseStatus { Ok = 0, Overflow = 1, Invalid = 2 };

struct Int64ParseResult {
  Int64ParseStatus status = Int64ParseStatus::Invalid;
  // The number when Ok; INT64_MAX or INT64_MIN when Overflow; 0 when Invalid.
  std::int64_t value = 0;
};

Int64ParseResult ParseInt64(std::string_view text, NumberStyles styles, const Engine::Culture& culture);

}  // namespace Orvex::UI
