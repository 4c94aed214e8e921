// The "initialTabIndex" of a tab screen's route context, which deep links fill from their query
// text: read as a decimal 32-bit integer with the platform's rules.
//
// Input: the text. The index is replaced exactly when the text is such an integer, and then by
// that number; otherwise the read fails with FormatException (no number) or OverflowException
// (out of range) and the index keeps its value.
#include <cctype>
#include <cstdint>
#include <string>

#include "framework/core/foundation/Value.h"
#include "framework/presentation/tabs/TabViewController.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Orvex::Core::Dictionary context;
  context.Set("initialTabIndex", Orvex::Core::Value(text));
  constexpr std::int32_t kUnchanged = -12345;
  std::int32_t index = kUnchanged;
  bool read = false;
  Fuzz::Run<Engine::FormatException, Engine::OverflowException>("ApplyInitialTabIndex", [&] {
    Orvex::Presentation::internal::ApplyInitialTabIndex(context, index);
    read = true;
  });
  if (!read) FUZZ_CHECK(index == kUnchanged);
  if (read) {
    // The digits, without the white space and sign around them, name the same number.
    size_t begin = text.find_first_not_of(" \t\n\v\f\r");
    FUZZ_CHECK(begin != std::string::npos);
    const bool negative = text[begin] == '-';
    if (text[begin] == '+' || text[begin] == '-') ++begin;
    std::int64_t value = 0;
    size_t i = begin;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && value < (std::int64_t{1} << 40); ++i)
      value = value * 10 + (text[i] - '0');
    FUZZ_CHECK(i > begin);
    FUZZ_CHECK(index == (negative ? -value : value));
  }
  return 0;
}
