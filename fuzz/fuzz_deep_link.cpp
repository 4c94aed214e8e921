// Deep-link URLs as they reach the router from notifications and remote data: the absolute-URI
// reader (DeepLinkUri::Parse) and the collection's look-up by URL (DeeplinkCollection::GetByUrl).
//
// Input: the URL text. Parsing ends with a URI or a FormatException; a parsed URI's base re-parses
// to the same base. GetByUrl fails exactly when the lower-cased text does not parse, and any
// definition it answers carries that base as its url (ignoring case). A link the system browser
// would be given (ExternalBrowser::WhyRefused has no reason) is https and carries no user
// information, or a "mailto:" address of one recipient with only escaped fields; neither carries a
// backslash or control byte.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ExternalBrowser.h"
#include "framework/presentation/navigation/DeepLinkUri.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "fuzz/FuzzSupport.h"

namespace {

using namespace Orvex::Presentation;

DeeplinkCollection& Collection() {
  static DeeplinkCollection collection = [] {
    DeeplinkCollection c;
    for (const char* url : {"vnt://shop", "VNT://Missions", "vnt://quickgame", "vnt://host:8080", "", "vnt://shop/x"}) {
      auto definition = std::make_shared<DeeplinkDefinition>();
      definition->url = url;
      c.GetAll().push_back(definition);
    }
    return c;
  }();
  return collection;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  bool parsed = false;
  std::string base;
  Fuzz::Run<Engine::FormatException>("Parse", [&] {
    base = DeepLinkUri::Parse(ToLowerInvariant(text)).BaseUrl();
    parsed = true;
  });
  if (parsed && base.find("://") + 3 < base.size()) {
    Fuzz::Run<>("Parse(base)", [&] { FUZZ_CHECK(DeepLinkUri::Parse(base).BaseUrl() == base); });
  }

  bool looked = false;
  std::shared_ptr<DeeplinkDefinition> found;
  Fuzz::Run<Engine::FormatException>("GetByUrl", [&] {
    found = Collection().GetByUrl(text);
    looked = true;
  });
  FUZZ_CHECK(looked == parsed);
  if (found) FUZZ_CHECK(ToLowerInvariant(found->url) == base);

  std::optional<std::string> refusal;
  Fuzz::Run<>("WhyRefused", [&] { refusal = Engine::ExternalBrowser::WhyRefused(text); });
  if (!refusal) {
    const std::string lowered = ToLowerInvariant(text);
    if (lowered.rfind("mailto:", 0) == 0) {
      const std::string recipient = lowered.substr(7, lowered.find('?') == std::string::npos ? std::string::npos : lowered.find('?') - 7);
      FUZZ_CHECK(std::count(recipient.begin(), recipient.end(), '@') == 1);
      FUZZ_CHECK(recipient.find_first_of(",;: /#") == std::string::npos);
    } else {
      FUZZ_CHECK(lowered.rfind("https://", 0) == 0);
      const std::string authority = lowered.substr(8, lowered.find_first_of("/?#", 8) - 8);
      FUZZ_CHECK(!authority.empty() && authority.find('@') == std::string::npos);
    }
    FUZZ_CHECK(text.find('\\') == std::string::npos);
    for (const char c : text) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
  }
  return 0;
}
