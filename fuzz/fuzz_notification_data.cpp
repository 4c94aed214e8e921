// The local notifications' data text (game/notifications): the decoder over any text, and the
// encode-decode round trip of any string map.
//
// Input: the text, decoded as it is: only ArgumentException (a repeated key) may end it. Then the
// same bytes split at every NUL into alternating keys and values (a later key replacing an earlier
// one) form a map whose encoding decodes to the same entries in the same order, whatever signs its
// keys and values hold.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/foundation/Value.h"
#include "fuzz/FuzzSupport.h"
#include "game/notifications/data/MobileNotificationExtensions.h"

namespace {

using Orvex::Core::StringDictionary;

std::vector<std::pair<std::string, std::string>> Entries(const StringDictionary& dictionary) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const auto& [key, value] : dictionary) entries.emplace_back(key, value);
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);

  StringDictionary decoded;
  Fuzz::Run<Engine::ArgumentException>("DecodeNotificationData",
                                       [&] { decoded = VNT::Notifications::DecodeNotificationData(text); });

  StringDictionary map;
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == '\0')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) map.Set(parts[i], parts[i + 1]);
  const std::string encoded = VNT::Notifications::EncodeNotificationData(&map);
  StringDictionary again;
  Fuzz::Run<>("DecodeNotificationData (round trip)", [&] { again = VNT::Notifications::DecodeNotificationData(encoded); });
  FUZZ_CHECK(Entries(again) == Entries(map));
  return 0;
}
