/*
 * Splits an http or https address into scheme, host, port and request target, and tells whether a
 * host is this machine. Uri::Parse works left to right: the scheme, then the authority up to the
 * first slash, question mark or hash, then the rest, which EscapeTarget makes fit to send. Trouble
 * at a step goes to Fail, which throws FormatException, so a caller gets no half-filled Uri. Path
 * and IsLoopback read the stored fields and rely on the form Parse gives them.
 */
#include <arpa/inet.h>
#include <netinet/in.h>

#include <cctype>
#include <string_view>

#include "engine/net/HTTPRequest.h"

namespace Engine {

namespace {

[[noreturn]] void Fail(const std::string& text, const char* why) {
  throw FormatException("Invalid URI \"" + text + "\": " + why);
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool IsHostChar(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Characters that may not appear raw in a request target; escaped the way browsers do, so that an
// address with a space still reaches the server.
bool NeedsEscape(unsigned char c) {
  return c == ' ' || c == '"' || c == '<' || c == '>' || c == '\\' || c == '^' || c == '`' || c == '{' || c == '|' ||
         c == '}' || c >= 0x80;
}

// A percent sign passes through unchanged, so text that is already escaped is not escaped twice.
// Byte 0xC3 becomes %C3: the high four bits give 12, the low four 3. The first parameter serves
// only the error message.
std::string EscapeTarget(const std::string& text, std::string_view target) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(target.size());
  for (char ch : target) {
    auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f) Fail(text, "the address contains a control character.");
    if (NeedsEscape(c)) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace

Uri Uri::Parse(const std::string& text) {
  Uri uri;
  uri.text = text;

  const size_t schemeEnd = text.find("://");
  if (schemeEnd == std::string::npos || schemeEnd == 0) Fail(text, "the format of the URI could not be determined.");
  uri.scheme = Lower(std::string_view(text).substr(0, schemeEnd));
  if (uri.scheme != "http" && uri.scheme != "https") Fail(text, "only http and https addresses are supported.");

  const size_t authorityStart = schemeEnd + 3;
  size_t authorityEnd = text.find_first_of("/?#", authorityStart);
  if (authorityEnd == std::string::npos) authorityEnd = text.size();
  const std::string_view authority = std::string_view(text).substr(authorityStart, authorityEnd - authorityStart);
  if (authority.find('@') != std::string_view::npos) Fail(text, "user information is not supported.");

  std::string_view portText;
  bool hasPort = false;
  // An IPv6 literal has colons of its own, so the port is looked for only after the closing
  // bracket. For [::1]:8080 the inner text is ::1 and what follows is :8080.
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) Fail(text, "the hostname could not be parsed.");
    const std::string inner(authority.substr(1, close - 1));
    in6_addr address{};
    if (inner.empty() || inet_pton(AF_INET6, inner.c_str(), &address) != 1)
      Fail(text, "the hostname could not be parsed.");
    // The brackets stay in the host; IsLoopback uses them to tell IPv6 from the rest.
    uri.host = "[" + Lower(inner) + "]";
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') Fail(text, "the hostname could not be parsed.");
      hasPort = true;
      portText = after.substr(1);
    }
  } else {
    const size_t colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    if (host.empty()) Fail(text, "the hostname could not be parsed.");
    for (char c : host)
      if (!IsHostChar(static_cast<unsigned char>(c))) Fail(text, "the hostname could not be parsed.");
    uri.host = Lower(host);
    if (colon != std::string_view::npos) {
      hasPort = true;
      portText = authority.substr(colon + 1);
    }
  }

  uri.port = uri.scheme == "https" ? 443 : 80;
  if (hasPort && !portText.empty()) {  // "host:" means the default port
    // Five digits reach 99999 at most, so the sum below cannot overflow an int before the range
    // check.
    if (portText.size() > 5) Fail(text, "invalid port specified.");
    int port = 0;
    for (char c : portText) {
      if (c < '0' || c > '9') Fail(text, "invalid port specified.");
      port = port * 10 + (c - '0');
    }
    if (port < 1 || port > 65535) Fail(text, "invalid port specified.");
    uri.port = port;
  }

  // The fragment never leaves the client.
  std::string_view rest = std::string_view(text).substr(authorityEnd);
  rest = rest.substr(0, rest.find('#'));
  std::string target = EscapeTarget(text, rest);
  // The target must begin with a slash: an empty one becomes / and ?x=1 becomes /?x=1.
  if (target.empty() || target.front() == '?') target.insert(target.begin(), '/');
  uri.pathAndQuery = std::move(target);
  return uri;
}

std::string Uri::Path() const {
  return pathAndQuery.substr(0, pathAndQuery.find('?'));
}

// Judges the text alone, without a name lookup, so a name other than localhost is not loopback
// wherever it resolves.
bool Uri::IsLoopback() const {
  if (host == "localhost") return true;
  if (!host.empty() && host.front() == '[') {
    const std::string inner = host.substr(1, host.size() - 2);
    in6_addr address{};
    return inet_pton(AF_INET6, inner.c_str(), &address) == 1 && IN6_IS_ADDR_LOOPBACK(&address);
  }
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) != 1) return false;
  return (ntohl(address.s_addr) >> 24) == 127;
}

}  // namespace Engine
