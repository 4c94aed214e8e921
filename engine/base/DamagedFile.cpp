/*
 * Checks whether a path of this user's can serve as a store and renames it when it cannot.
 * DamagedOwnFolder and UnreadableOwnFile only look and give a cause, while SetAsideDamagedFile
 * moves whatever it is given. SetAsideDamagedFolder chains the check, the move and the warning,
 * and stops when one of the first two yields nothing.
 */
#include "engine/base/DamagedFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/base/Console.h"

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
  // Looks at the entry itself, so a dangling link also counts as a taken name. A second move
  // within the same second gets "-2", the next "-3".
  for (int n = 2; fs::exists(fs::symlink_status(aside, probe)); ++n) aside = path + ".damaged-" + stamp + "-" + std::to_string(n);
  std::error_code error;
  fs::rename(path, aside, error);
  if (error) return std::nullopt;
  // The main file has moved by now, so a companion that cannot follow stays where it was and does
  // not change the answer.
  for (const auto& suffix : companions) {
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(path + suffix, ignored))) fs::rename(path + suffix, aside + suffix, ignored);
  }
  return aside;
}

std::optional<std::string> DamagedOwnFolder(const std::string& path) {
  struct stat info {};
  // lstat describes a link and not its target; with stat the link test could never be true.
  if (::lstat(path.c_str(), &info) != 0 || S_ISLNK(info.st_mode) || info.st_uid != ::geteuid()) return std::nullopt;
  if (!S_ISDIR(info.st_mode)) return "a file in the place of its folder";
  if (::access(path.c_str(), R_OK | W_OK | X_OK) != 0) return "its folder cannot be read";
  return std::nullopt;
}

std::optional<std::string> UnreadableOwnFile(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || S_ISLNK(info.st_mode) || info.st_uid != ::geteuid()) return std::nullopt;
  if (S_ISDIR(info.st_mode)) return "a directory in its place";
  if (S_ISREG(info.st_mode) && ::access(path.c_str(), R_OK) != 0) return "it cannot be read";
  return std::nullopt;
}

void WarnSetAside(const std::string& what, const std::string& cause, const std::string& aside) {
  Console::LogWarning("The " + what + " could not be opened (" + cause + "); the file is kept as " + aside +
                      " and the start goes on without it.");
}

bool SetAsideDamagedFolder(const std::string& path, const std::string& what) {
  const auto cause = DamagedOwnFolder(path);
  if (!cause) return false;
  const auto aside = SetAsideDamagedFile(path);
  if (!aside) return false;
  WarnSetAside(what, *cause, *aside);
  return true;
}

}  // namespace Engine
