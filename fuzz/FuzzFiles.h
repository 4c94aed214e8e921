#pragma once
// What the file-reader targets share: one private scratch folder for the run (in /dev/shm when it
// can be written, so the disk is spared), removed at exit, and writing an input as a file there.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"

namespace Fuzz {

// The run's folder, made at the first call.
inline const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    const char* shm = "/dev/shm";
    std::string pattern =
        ((access(shm, W_OK) == 0 ? std::filesystem::path(shm) : std::filesystem::temp_directory_path()) / "vnt-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) Fail("cannot create the scratch folder");
    return std::filesystem::path(pattern);
  }();
  static struct Cleanup {
    ~Cleanup() {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  } cleanup;
  return folder;
}

// Replaces `path` with exactly `bytes`, mode 0600.
inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) Fail("cannot write " + path.string());
  for (std::size_t at = 0; at < bytes.size();) {
    const ssize_t wrote = ::write(fd, bytes.data() + at, bytes.size() - at);
    if (wrote <= 0) Fail("cannot write " + path.string());
    at += static_cast<std::size_t>(wrote);
  }
  ::close(fd);
}

}  // namespace Fuzz
