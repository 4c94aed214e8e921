#include "engine/base/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace Engine {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* what, const fs::path& file, int error) {
  throw fs::filesystem_error(what, file, std::error_code(error, std::generic_category()));
}

}  // namespace

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  fs::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  std::string temporary = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) Fail("cannot create a temporary file for", file, errno);
  const auto discard = [&](const char* what, int error) {
    ::close(fd);
    ::unlink(temporary.c_str());
    Fail(what, file, error);
  };
  if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) discard("cannot restrict the permissions of", errno);
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) discard("cannot write", errno);
    written += static_cast<std::size_t>(put);
  }
  // On the disk before the name points at it: a crash after the rename must not find it empty.
  if (::fsync(fd) != 0) discard("cannot write", errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    Fail("cannot write", file, error);
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    Fail("cannot replace", file, error);
  }
  // The rename made durable. Not checked: the new file is in place already, and some file systems
  // refuse to sync a folder.
  const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0) {
    ::fsync(directory);
    ::close(directory);
  }
}

}  // namespace Engine
