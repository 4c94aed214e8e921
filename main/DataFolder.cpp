/*
 * Makes sure that one process at a time works in a data folder and that the folder's contents are
 * closed to other users. ClaimDataFolder creates the folder, takes the lock, and only then walks
 * the tree with RestrictIfWider, so a process that loses the race changes no permissions. The lock
 * lives in a file descriptor that is deliberately never closed after success. System errors leave
 * through Fail as exceptions; a lock held elsewhere is the one failure told by the return value.
 */
#include "main/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace VNT {

namespace {

namespace fs = std::filesystem;

// Takes the error number as an argument instead of reading errno itself, so a caller can save it
// before a clean-up call that may overwrite it.
[[noreturn]] void Fail(const char* what, const fs::path& path, int error) {
  throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// Drops the group's and others' bits: folders 0700, files 0600.
void RestrictIfWider(const fs::path& path, bool folder) {
  // lstat describes a link itself, not its target, which is what lets the next check recognise
  // links and leave them out; chmod would follow them to a file that may lie outside the folder.
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return;  // gone meanwhile
  // A path whose group and other bits are all clear is left as it is, even when the owner's bits
  // differ from the target: a file at 0400 stays 0400.
  if (S_ISLNK(info.st_mode) || (info.st_mode & (S_IRWXG | S_IRWXO)) == 0) return;
  // The kind is compared with what the caller saw, because the path may have been replaced since;
  // a folder's mode is not put on a file, nor the reverse.
  if (folder != S_ISDIR(info.st_mode) || (!folder && !S_ISREG(info.st_mode))) return;
  // The mode is set outright, not masked: a file at 0644 becomes 0600, and one at 0755 also
  // becomes 0600, losing its execute bits.
  if (::chmod(path.c_str(), folder ? S_IRWXU : (S_IRUSR | S_IWUSR)) != 0)
    Fail("cannot restrict the permissions of", path, errno);
}

}  // namespace

bool ClaimDataFolder(const std::string& folder) {
  const fs::path root(folder);
  // Missing parents are made with the default permissions; only the data folder itself is created
  // with 0700 and restricted later.
  if (root.has_parent_path()) fs::create_directories(root.parent_path());
  // An existing folder is the normal case on a second start, so EEXIST passes. It is also the
  // answer when a plain file has that name; opening the lock file below then fails and reports it.
  if (::mkdir(root.c_str(), S_IRWXU) != 0 && errno != EEXIST) Fail("cannot create the data folder", root, errno);

  // Kept open for the rest of the process: closing it would let the lock go.
  const fs::path lockFile = root / "vnt.lock";
  // O_CLOEXEC keeps the descriptor out of programs started with exec, which would otherwise hold
  // the lock after this process ends. O_NOFOLLOW makes the open fail if the lock file's name is a
  // symbolic link.
  const int lock = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
  if (lock < 0) Fail("cannot open the lock of the data folder", lockFile, errno);
  // LOCK_NB makes the call answer at once instead of waiting for the other process to end.
  if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
    // Saved before close, which may change errno and so turn "already locked" into some other
    // error.
    const int error = errno;
    ::close(lock);
    if (error == EWOULDBLOCK) return false;
    Fail("cannot lock the data folder", lockFile, error);
  }

  // The walk below yields what is inside the folder but not the folder itself, so the root is
  // handled on its own first.
  RestrictIfWider(root, true);
  std::error_code walking;
  // Stepping with an error code stops the loop on a failure instead of throwing from inside it;
  // the check after the loop reports it. By default the iterator does not descend into linked
  // folders, so the walk stays within this tree.
  for (fs::recursive_directory_iterator it(root, walking), end; !walking && it != end; it.increment(walking)) {
    std::error_code ignored;
    // Reads the entry without following links. If the status cannot be read, its type is neither
    // folder nor regular file, and the entry is passed over, as are sockets and other special
    // files.
    const fs::file_status status = it->symlink_status(ignored);
    // A folder gets its mode before the iterator steps into it, so the owner's access is already
    // in place when its contents are read.
    if (fs::is_directory(status)) RestrictIfWider(it->path(), true);
    else if (fs::is_regular_file(status)) RestrictIfWider(it->path(), false);
  }
  if (walking) Fail("cannot read the data folder", root, walking.value());
  return true;
}

}  // namespace VNT
