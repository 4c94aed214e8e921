#pragma once
// Reading a file that outside data names (a marketing background, a catalogue's asset) from the
// one folder it may come from. The file is opened once, relative to the folder's own descriptor,
// and no symbolic link is followed at any step (openat2 with RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS;
// where the kernel lacks it, a walk of openat(..., O_NOFOLLOW), one component at a time). The open
// does not block (a FIFO cannot hold the thread), the open file must be a regular file within the
// cap, and no more than its size at opening (at most the cap) is read: a link swapped in after a
// check, a FIFO, a device or a file that grows while read can do nothing. A hard link inside the
// folder is the folder owner's choice and is read like any file.
//
//   auto read = Engine::ReadFileBeneath(folder, "popups/summer.png", 16 << 20);
//   if (read.status == Engine::FileBeneathStatus::Ok) Use(read.bytes);
//
// `relativePath` is a relative path with "/" between components; "." and ".." are resolved
// lexically first, so it may not climb out of the folder, and an absolute path, an empty one or
// one holding NUL is refused. Any thread.
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

enum class FileBeneathStatus {
  Ok,
  Missing,   // no such file (or the folder is missing)
  Refused,   // leaves the folder, goes through a link, or is no regular file
  TooLarge,  // larger than the cap
  Failed,    // a read error
};

struct FileBeneathRead {
  FileBeneathStatus status = FileBeneathStatus::Failed;
  std::string bytes;
};

FileBeneathRead ReadFileBeneath(const std::string& folder, std::string_view relativePath, std::uint64_t maxBytes);

namespace internal {
// Tests: take the openat walk even where openat2 exists.
void SetFileBeneathWalkOnly(bool walkOnly);
}  // namespace internal

}  // namespace Engine
