// What vnt's attribution service reads of a link handed to the app: the found deep link of its
// query, then the attribution component's reading of that JSON.
//
// Promises: no exception escapes; a link whose query names "deep_link_value" gives a JSON object
// of texts that the component reads back with the same keys, the first value of each key (but
// "value", which the component sets to the deep link's value); any other link gives none.
//
// Input: the whole text as the link.
#include <cstdint>
#include <string>

#include "framework/core/text/UriExtensions.h"
#include "fuzz/FuzzSupport.h"
#include "main/driver/FollowedLinks.h"
#include "shell/liveops/AppsFlyerInviteData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string link(reinterpret_cast<const char*>(bytes), size);
  std::optional<std::string> found;
  Fuzz::Run<>("DeepLinkOfFollowedLink", [&] { found = VNT::Driver::DeepLinkOfFollowedLink(link); });
  const auto query = Orvex::Core::Extensions::UriExtensions::DecodeQueryParameters(link);
  if (!found) return 0;
  FUZZ_CHECK(query.Find("deep_link_value") != nullptr);
  std::shared_ptr<Orvex::Core::Dictionary> read;
  Fuzz::Run<>("ReadDeepLinkParameters", [&] { read = VNT::LiveOps::ReadDeepLinkParameters(*found); });
  FUZZ_CHECK(read != nullptr);
  const auto* deepLinkValue = query.Find("deep_link_value");
  for (const auto& [key, value] : query) {
    const auto* again = read->Find(key);
    const auto& expected = key == VNT::LiveOps::kInviteValueKey ? *deepLinkValue : value;
    FUZZ_CHECK(again != nullptr && again->StringView() == expected.StringView());
  }
  return 0;
}
