#pragma once
// An absolute URI as deep links use it: scheme, authority (host and optional port), and the rest
// (path, query, fragment) as it stands. Links arrive from outside the client (notifications,
// remote data), so Parse refuses anything it cannot read with a FormatException naming the text:
// no scheme, an empty host after "//", a bad port, control characters.
//
//   auto uri = DeepLinkUri::Parse("vnt://shop?location=promotions");
//   uri.BaseUrl();   // "vnt://shop"
//
// Letter case is kept; callers lower-case first where they compare. Stateless; any thread.
#include <string>
#include <string_view>

namespace Orvex::Presentation {

struct DeepLinkUri {
  std::string text;       // as given
  std::string scheme;     // before the first ':'
  std::string authority;  // host[:port] after "//" (user information dropped); may be empty
  std::string host;
  std::string rest;       // from the first '/', '?' or '#' after the authority

  static DeepLinkUri Parse(std::string_view text);
  // scheme + "://" + authority.
  std::string BaseUrl() const { return scheme + "://" + authority; }
};

}  // namespace Orvex::Presentation
