#pragma once
// The phone's system browser: where the application hands a web address to open outside itself.
// There is no phone here, so opening records the address; tests read (and clear) the record.
//
//   Engine::ExternalBrowser::OpenURL("https://example.invalid/help");
//   Engine::ExternalBrowser::OpenedURLs();   // {"https://example.invalid/help"}
//
// Only a plain web address is opened: valid UTF-8, https, a host of ASCII letters, digits, "-" and
// "." (an international name in its punycode form) with an optional port, no user information
// ("user@", "user:password@"), no backslash, and no control or bidirectional formatting character
// anywhere (those make an address read differently from where it goes). Anything else is refused
// and logged. A mail address is opened too (the mail client composes it): "mailto:" with one
// recipient "local@host" (letters, digits, ".", "_", "+", "-"; the host as above) and, after "?",
// only percent-escaped "key=value" fields joined by "&". No connection is made. Process-wide; thread-safe.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::ExternalBrowser {

// Why `url` may not be opened ("it carries user information" …), or nothing when it may.
std::optional<std::string> WhyRefused(std::string_view url);

// Opens `url` unless WhyRefused() has a reason, which is logged; true when opened.
bool OpenURL(std::string url);
// The addresses opened since the last Reset, oldest first.
std::vector<std::string> OpenedURLs();
void Reset();

}  // namespace Engine::ExternalBrowser
