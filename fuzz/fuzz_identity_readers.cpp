// What sign-in and consent read from outside: the server's linked-account records, the age-gating
// plugin's JSON answer and the IP-geolocation service's country text.
//
//   - the first byte chooses the reader; the rest is the input;
//   - 'l': the text as the answer to the linked-account list (decoded as the API client decodes
//     it) and as one new link; decoding fails only with FormatException (JsonException);
//   - 'a': the text as the plugin's answer: never fails; an unreadable answer carries the parse
//     message and is never a denial, and a denial needs eligibility and no error;
//   - 'c': the text as the country answer: none, or exactly two lower-case ASCII letters.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/api/ApiDecode.h"
#include "framework/services/authentication/data/ExternalConnection.h"
#include "framework/services/authentication/logic/CountryCodeGetAction.h"
#include "framework/services/consent/agegating/AgeGatingResult.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char part = static_cast<char>(data[0]);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  using namespace Orvex;

  if (part == 'l') {
    Fuzz::Run<Engine::FormatException>("the link list", [&] {
      auto links = Core::DecodeJsonAs<Authentication::ExternalConnectionList>(text);
      FUZZ_CHECK(links != nullptr);
      for (const auto& link : *links) FUZZ_CHECK(link == link);
    });
    Fuzz::Run<Engine::FormatException>("one link", [&] {
      auto link = Core::DecodeJsonAs<Authentication::ExternalConnectionPtr>(text);
      FUZZ_CHECK(link != nullptr);
    });
  } else if (part == 'a') {
    Fuzz::Run<>("the age-gating answer", [&] {
      Consent::AgeGatingResult result = Consent::ParseAgeGatingResult(text);
      if (result.shouldBeDeniedAccess()) FUZZ_CHECK(result.isDenied && result.isEligible && result.errorMessage.empty());
      if (result.errorMessage.rfind("Unable to parse AgeGatingResult. ex=", 0) == 0) {
        FUZZ_CHECK(!result.shouldBeDeniedAccess());
      }
    });
  } else if (part == 'c') {
    Fuzz::Run<>("the country text", [&] {
      auto code = Authentication::ParseCountryCode(text);
      if (code) {
        FUZZ_CHECK(code->size() == 2);
        for (char c : *code) FUZZ_CHECK(c >= 'a' && c <= 'z');
      }
    });
  }
  return 0;
}
