#pragma once
// The phone's system browser: where the application hands a web address to open outside itself.
// There is no phone here, so opening records the address; tests read (and clear) the record.
//
//   Engine::ExternalBrowser::OpenURL("https://example.invalid/help");
//   Engine::ExternalBrowser::OpenedURLs();   // {"https://example.invalid/help"}
//
// No connection is made. Callers check what they open. Process-wide; thread-safe.
#include <string>
#include <vector>

namespace Engine::ExternalBrowser {

void OpenURL(std::string url);
// The addresses opened since the last Reset, oldest first.
std::vector<std::string> OpenedURLs();
void Reset();

}  // namespace Engine::ExternalBrowser
