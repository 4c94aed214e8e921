#include "engine/core/ExternalBrowser.h"

#include <mutex>

namespace Engine::ExternalBrowser {

namespace {
std::mutex g_mutex;
std::vector<std::string>& Opened() {
  static std::vector<std::string> opened;
  return opened;
}
}  // namespace

void OpenURL(std::string url) {
  std::lock_guard lock(g_mutex);
  Opened().push_back(std::move(url));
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
