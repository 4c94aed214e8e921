/*
 * Picks an unused name stamped with the current UTC second, renames the main path first, and moves
 * companions only once that has succeeded.
 */
#include "engine/content/DamagedFile.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace Engine {

std::optional<std::string> SetAsideDamagedFile(const std::string& path, const std::vector<std::string>& companions) {
  namespace fs = std::filesystem;
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  std::string aside = path + ".damaged-" + stamp;
  std::error_code probe;
  // symlink_status does not follow links, so even a dangling link counts as taken; the first retry
  // ends in "-2".
  for (int n = 2; fs::exists(fs::symlink_status(aside, probe)); ++n) aside = path + ".damaged-" + stamp + "-" + std::to_string(n);
  std::error_code error;
  fs::rename(path, aside, error);
  if (error) return std::nullopt;
  for (const auto& suffix : companions) {
    std::error_code ignored;
    // A companion that cannot be moved does not change the result.
    if (fs::exists(fs::symlink_status(path + suffix, ignored))) fs::rename(path + suffix, aside + suffix, ignored);
  }
  return aside;
}

}  // namespace Engine
