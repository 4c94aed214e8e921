// The friends screen's readers of typed and pasted text: the search's user id (ParseUserId), the
// paste's digits (DigitsOfPaste) and the report description's length in UTF-16 units.
//
// Input: the text; its first byte also picks the paste's character limit. A parsed id is the text's
// digits as a number that fits 64 bits, and only an all-digit text parses; the paste keeps only
// digits, never more than the limit's characters; no reader throws.
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/friends/screens/presentation/FriendTab.h"
#include "game/friends/screens/presentation/ReportUser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::int32_t limit = size ? static_cast<std::int32_t>(data[0] % 24) : 0;
  Fuzz::Run<>("FriendSearch", [&] {
    const auto id = VNT::Friends::FriendSearch::ParseUserId(text);
    if (id) {
      FUZZ_CHECK(*id >= 0);
      FUZZ_CHECK(std::to_string(*id).size() <= text.size());
      for (const char c : text) FUZZ_CHECK(c >= '0' && c <= '9');
    }
    const std::string digits = VNT::Friends::FriendSearch::DigitsOfPaste(text, limit);
    for (const char c : digits) FUZZ_CHECK(c >= '0' && c <= '9');
    if (limit > 0) FUZZ_CHECK(digits.size() <= static_cast<size_t>(limit));
    FUZZ_CHECK(digits.size() <= text.size());
    FUZZ_CHECK(VNT::Friends::Report::Utf16Length(text) <= text.size());
  });
  return 0;
}
