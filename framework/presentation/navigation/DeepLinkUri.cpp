/*
 * Splits link text into scheme, authority and rest, and throws at the first part that does not
 * fit. Each step relies on the one before: the authority is cut off from the path first, and only
 * then are user information, host and port looked for inside it. Parts are kept as written,
 * without percent-decoding or case changes.
 */
#include "framework/presentation/navigation/DeepLinkUri.h"

#include <cctype>

#include "engine/base/Exceptions.h"

namespace Orvex::Presentation {

namespace {

[[noreturn]] void Fail(std::string_view text, const char* why) {
  throw Engine::FormatException("Invalid URI \"" + std::string(text) + "\": " + why);
}

bool IsHostChar(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '%' || c >= 0x80;
}

}  // namespace

DeepLinkUri DeepLinkUri::Parse(std::string_view text) {
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7f || c == ' ') Fail(text, "the URI contains a control character or a space.");

  DeepLinkUri uri;
  uri.text = std::string(text);
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0) Fail(text, "the format of the URI could not be determined.");
  if (!std::isalpha(static_cast<unsigned char>(text[0]))) Fail(text, "the URI scheme is not valid.");
  for (unsigned char c : text.substr(0, colon))
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') Fail(text, "the URI scheme is not valid.");
  uri.scheme = std::string(text.substr(0, colon));

  std::string_view after = text.substr(colon + 1);
  if (!after.starts_with("//")) {
    // An absolute URI without authority ("mailto:someone").
    if (after.empty()) Fail(text, "the format of the URI could not be determined.");
    uri.rest = std::string(after);
    return uri;
  }
  after.remove_prefix(2);
  size_t end = after.find_first_of("/?#");
  if (end == std::string_view::npos) end = after.size();
  std::string_view authority = after.substr(0, end);
  uri.rest = std::string(after.substr(end));
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);

  std::string_view host = authority;
  std::string_view port;
  bool hasPort = false;
  // A bracketed address has colons of its own, so the port is sought only after the closing
  // bracket: "[::1]:80" gives host "[::1]" and port "80".
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) Fail(text, "the hostname could not be parsed.");
    for (unsigned char c : authority.substr(1, close - 1))
      if (!std::isxdigit(c) && c != ':' && c != '.') Fail(text, "the hostname could not be parsed.");
    host = authority.substr(0, close + 1);
    const std::string_view tail = authority.substr(close + 1);
    if (!tail.empty()) {
      if (tail.front() != ':') Fail(text, "the hostname could not be parsed.");
      hasPort = true;
      port = tail.substr(1);
    }
  } else if (const size_t c = authority.find(':'); c != std::string_view::npos) {
    host = authority.substr(0, c);
    hasPort = true;
    port = authority.substr(c + 1);
  }
  if (host.empty() || host == "[]") Fail(text, "the hostname could not be parsed.");
  if (host.front() != '[')
    for (unsigned char c : host)
      if (!IsHostChar(c)) Fail(text, "the hostname could not be parsed.");
  if (hasPort) {
    // At most five digits keep the sum at 99999 or less, so it cannot overflow before the range
    // check.
    if (port.empty() || port.size() > 5) Fail(text, "invalid port specified.");
    int value = 0;
    for (char c : port) {
      if (c < '0' || c > '9') Fail(text, "invalid port specified.");
      value = value * 10 + (c - '0');
    }
    if (value > 65535) Fail(text, "invalid port specified.");
  }
  uri.host = std::string(host);
  // The port keeps its spelling, so "shop:080" and "shop:80" are different authorities.
  uri.authority = hasPort ? std::string(host) + ":" + std::string(port) : std::string(host);
  return uri;
}

}  // namespace Orvex::Presentation
