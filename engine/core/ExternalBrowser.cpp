/*
 * Tests an address against fixed rules and, when none objects, appends it to a process-wide list
 * that stands for opening it. WhyRefused decodes the whole text first, then hands mail addresses
 * to their own check and takes the rest as https: authority, port, host. Each check answers with
 * the reason for refusal, or nothing. OpenURL logs that reason or records the address; only the
 * list is shared, and one mutex guards it.
 */
#include "engine/core/ExternalBrowser.h"

#include <charconv>
#include <mutex>

#include "engine/base/Console.h"

namespace Engine::ExternalBrowser {

namespace {

std::mutex g_mutex;
std::vector<std::string>& Opened() {
  static std::vector<std::string> opened;
  return opened;
}

// The next code point of strict UTF-8 (no overlong form, surrogate or value past U+10FFFF), or
// none.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& i) {
  // Needs i < text.size(). On success i moves past the sequence; on failure it stays where it was.
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  int length = 0;
  char32_t codePoint = 0;
  // 0xC0 and 0xC1 could only begin overlong two-byte forms, so the range starts at 0xC2. The mask
  // drops the lead's length bits.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (text.size() - i < static_cast<std::size_t>(length)) return std::nullopt;
  for (int k = 1; k < length; ++k) {
    const unsigned char next = byte(i + k);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    // Each continuation byte adds six bits: E2 82 AC starts at 0x2, becomes 0x82, then 0x20AC.
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  // Indexed by length: E0 80 80 decodes to 0, below 0x800, so it is refused as overlong.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    return std::nullopt;
  i += static_cast<std::size_t>(length);
  return codePoint;
}

// The second range needs decoded text: U+0085 arrives as the two bytes C2 85, which a test on
// single bytes would misread.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool IsBidiFormatting(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool IsHostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool HasSchemeIgnoringCase(std::string_view url, std::string_view scheme) {
  if (url.size() < scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    char c = url[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // Only the url's letter is lowered, so `scheme` must be given in lower case.
    if (c != scheme[i]) return false;
  }
  return true;
}

bool IsAddressCharacter(char c) { return IsHostCharacter(c) || c == '_' || c == '+'; }
bool IsQueryCharacter(char c) { return IsHostCharacter(c) || c == '_' || c == '~' || c == '%' || c == '=' || c == '&'; }

// Why a "mailto:" address is not one recipient "local@host" with only escaped fields after "?".
std::optional<std::string> WhyMailRefused(std::string_view url) {
  constexpr std::string_view kScheme = "mailto:";
  const std::string_view rest = url.substr(kScheme.size());
  const std::size_t question = rest.find('?');
  const std::string_view recipient = rest.substr(0, question);
  const std::size_t at = recipient.find('@');
  // Refuses a missing '@', an empty side and a second '@': "a@b@c" fails on the last test.
  if (at == std::string_view::npos || at == 0 || at + 1 == recipient.size() || recipient.find('@', at + 1) != std::string_view::npos)
    return "it names no single mail recipient";
  for (const char c : recipient.substr(0, at))
    if (!IsAddressCharacter(c)) return "its mail recipient is not made of letters, digits, '.', '_', '+' and '-'";
  for (const char c : recipient.substr(at + 1))
    if (!IsHostCharacter(c)) return "its host is not made of letters, digits, '-' and '.'";
  if (question != std::string_view::npos)
    for (const char c : rest.substr(question + 1))
      if (!IsQueryCharacter(c)) return "its mail fields are not escaped";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> WhyRefused(std::string_view url) {
  // No increment here: NextCodePoint advances i, and a failure returns at once.
  for (std::size_t i = 0; i < url.size();) {
    const auto codePoint = NextCodePoint(url, i);
    if (!codePoint) return "it is not valid UTF-8";
    if (IsControl(*codePoint)) return "it holds a control character";
    if (IsBidiFormatting(*codePoint)) return "it holds a bidirectional formatting character";
    if (*codePoint == U'\\') return "it holds a backslash";
  }
  if (HasSchemeIgnoringCase(url, "mailto:")) return WhyMailRefused(url);
  constexpr std::string_view kScheme = "https://";
  if (url.size() < kScheme.size()) return "it is no https address";
  for (std::size_t i = 0; i < kScheme.size(); ++i) {
    char c = url[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kScheme[i]) return "it is no https address";
  }
  const std::string_view rest = url.substr(kScheme.size());
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.find('@') != std::string_view::npos) return "it carries user information";
  std::string_view host = authority;
  // Splitting at the last colon leaves an earlier one in the host, where the character check
  // refuses it: "a.b:80:90" gives port 90 and host "a.b:80".
  if (const std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
    const std::string_view port = authority.substr(colon + 1);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    // from_chars may stop early, so `end` must reach the end of the text: "80x" stops at 'x'.
    // 65536 parses but is out of range.
    if (port.empty() || port.front() == '+' || error != std::errc() || end != port.data() + port.size() || value == 0 ||
        value > 65535)
      return "its port is not a port number";
    host = authority.substr(0, colon);
  }
  if (host.empty()) return "it names no host";
  for (const char c : host)
    if (!IsHostCharacter(c)) return "its host is not made of letters, digits, '-' and '.'";
  return std::nullopt;
}

bool OpenURL(std::string url) {
  if (const auto refusal = WhyRefused(url)) {
    Console::LogError("Link not opened, " + *refusal + ": \"" + url + "\"");
    return false;
  }
  // Taken after the check and the logging, so neither runs under the lock.
  std::lock_guard lock(g_mutex);
  Opened().push_back(std::move(url));
  return true;
}

std::vector<std::string> OpenedURLs() {
  std::lock_guard lock(g_mutex);
  return Opened();
}

void Reset() {
  std::lock_guard lock(g_mutex);
  Opened().clear();
}

}  // namespace Engine::ExternalBrowser
