#include "engine/base/FileBeneath.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <vector>

namespace Engine {

namespace {

std::atomic<bool> g_walkOnly{false};
// Cleared once openat2 turns out to be missing (an old kernel, or a sandbox that filters it).
std::atomic<bool> g_haveOpenat2{true};

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) noexcept : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  int get() const noexcept { return fd_; }

 private:
  int fd_;
};

FileBeneathStatus StatusOf(int error) {
  switch (error) {
    case ENOENT:
      return FileBeneathStatus::Missing;
    case ELOOP:    // a link
    case EXDEV:    // out of the folder
    case ENOTDIR:  // a component that is no folder
    case EISDIR:
    case ENXIO:  // a socket or a FIFO with no writer
    case EACCES:
    case EPERM:
      return FileBeneathStatus::Refused;
    default:
      return FileBeneathStatus::Failed;
  }
}

// "a/./b/../c" as its components {"a", "c"}; false when it is absolute, empty, holds NUL or climbs
// above its start.
bool Components(std::string_view path, std::vector<std::string_view>& parts) {
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, slash - start);
    if (part == "..") {
      if (parts.empty()) return false;
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = slash + 1;
  }
  return !parts.empty();
}

constexpr int kFileFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

// openat2 beneath `folder`: -errno when it answered, 0 when it is not available.
int OpenWithOpenat2(int folder, const std::string& path) {
  if (g_walkOnly.load() || !g_haveOpenat2.load()) return 0;
  struct open_how how {};
  how.flags = static_cast<std::uint64_t>(kFileFlags);
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
  const long fd = ::syscall(SYS_openat2, folder, path.c_str(), &how, sizeof how);
  if (fd >= 0) return static_cast<int>(fd) + 1;
  if (errno == ENOSYS || errno == EPERM) {
    g_haveOpenat2 = false;
    return 0;
  }
  return -errno;
}

// One component at a time, none of them a link: -errno on failure.
int OpenByWalk(int folder, const std::vector<std::string_view>& parts) {
  Descriptor current(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
  if (current.get() < 0) return -errno;
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    const std::string name(parts[i]);
    Descriptor next(::openat(current.get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (next.get() < 0) return -errno;
    current = std::move(next);
  }
  const std::string last(parts.back());
  const int fd = ::openat(current.get(), last.c_str(), kFileFlags);
  return fd >= 0 ? fd : -errno;
}

}  // namespace

namespace internal {
void SetFileBeneathWalkOnly(bool walkOnly) {
  g_walkOnly = walkOnly;
}
}  // namespace internal

FileBeneathRead ReadFileBeneath(const std::string& folder, std::string_view relativePath, std::uint64_t maxBytes) {
  FileBeneathRead result;
  std::vector<std::string_view> parts;
  if (!Components(relativePath, parts)) {
    result.status = FileBeneathStatus::Refused;
    return result;
  }
  const Descriptor root(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (root.get() < 0) {
    result.status = errno == ENOENT ? FileBeneathStatus::Missing : FileBeneathStatus::Refused;
    return result;
  }
  std::string normal;
  for (const auto part : parts) {
    if (!normal.empty()) normal += '/';
    normal += part;
  }
  int opened = OpenWithOpenat2(root.get(), normal);
  if (opened > 0) {
    opened -= 1;
  } else if (opened == 0) {
    opened = OpenByWalk(root.get(), parts);
  }
  if (opened < 0) {
    result.status = StatusOf(-opened);
    return result;
  }
  const Descriptor file(opened);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return result;
  if (!S_ISREG(info.st_mode)) {
    result.status = FileBeneathStatus::Refused;
    return result;
  }
  const auto size = static_cast<std::uint64_t>(info.st_size);
  if (size > maxBytes) {
    result.status = FileBeneathStatus::TooLarge;
    return result;
  }
  // What the file held when opened, and no more: growth while reading is not read.
  result.bytes.resize(static_cast<std::size_t>(size));
  std::size_t have = 0;
  while (have < result.bytes.size()) {
    const ssize_t got = ::read(file.get(), result.bytes.data() + have, result.bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result.bytes.clear();
      return result;
    }
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  result.bytes.resize(have);
  result.status = FileBeneathStatus::Ok;
  return result;
}

}  // namespace Engine
