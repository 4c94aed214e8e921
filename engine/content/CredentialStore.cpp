#include "engine/content/CredentialStore.h"

#include <memory>

#include "engine/async/MainThread.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/base/DamagedFile.h"
#include "engine/base/Exceptions.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string_view>
#include <utility>

namespace Engine {

namespace {

// File layout, integers little-endian:
//   magic "ENGCRED1" | u32 count | count x (u32 key length, key, u32 value length, value) | u32 CRC-32
// The CRC covers everything before it.
constexpr std::string_view kMagic = "ENGCRED1";
constexpr mode_t kUserOnly = S_IRUSR | S_IWUSR;

uint32_t Crc32(std::string_view bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) crc = table[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

void PutU32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

uint32_t ReadU32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  return value;
}

std::string SystemError(int error) { return std::strerror(error); }

// False with errno set when reading fails.
bool ReadAll(int fd, std::string& bytes) {
  std::array<char, 4096> buffer{};
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    bytes.append(buffer.data(), static_cast<size_t>(got));
  }
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
      if (fd_ >= 0) ::close(fd_);
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  // Closes now so that the caller sees the result (a deferred write error shows up here).
  int Close() { return ::close(std::exchange(fd_, -1)); }
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

}  // namespace

struct CredentialStore::Queued {
  Changes changes;
  TaskCompletionSource<void> done;
};

CredentialStore::CredentialStore(std::string filePath) : path_(std::move(filePath)) {
  if (path_.empty()) throw ArgumentException("The credential store path is empty.", "filePath");
  RemoveStaleTemporaries();
  Load();
  durable_ = entries_;
}

CredentialStore::~CredentialStore() {
  std::unique_lock lock(mutex_);
  WaitForWrites(lock);
}

void CredentialStore::WaitForWrites(std::unique_lock<std::mutex>& lock) {
  written_.wait(lock, [this] { return !writing_ && queued_.empty(); });
}

void CredentialStore::ApplyTo(Entries& entries, const Changes& changes) {
  for (const auto& [key, value] : changes) {
    if (value) entries[key] = *value;
    else entries.erase(key);
  }
}

void CredentialStore::RemoveStaleTemporaries() const {
  // A write killed before its rename leaves its temporary file. A writer holds an exclusive lock
  // on its temporary file from creating it to renaming it, so one that is locked belongs to a
  // write under way (of another process, or another store on this file) and is left alone; only
  // one nobody holds is a leftover.
  const std::filesystem::path store(path_);
  const std::string prefix = store.filename().string() + ".tmp-";
  std::filesystem::path folder = store.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0 || name.size() != prefix.size() + 6) continue;  // mkostemp's six letters
    FileDescriptor leftover(::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (leftover.get() < 0) continue;
    struct stat held {};
    if (::fstat(leftover.get(), &held) != 0 || !S_ISREG(held.st_mode)) continue;
    if (::flock(leftover.get(), LOCK_EX | LOCK_NB) != 0) continue;  // a write under way
    // Still the file of that name (its writer may have renamed it into place meanwhile).
    struct stat named {};
    if (::lstat(it->path().c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
      ::unlink(it->path().c_str());
  }
}

void CredentialStore::Load() {
  auto fail = [this](const std::string& why) {
    throw StorageException("Cannot open the credential store '" + path_ + "': " + why + ".");
  };

  // O_NOFOLLOW: the permissions checked and enforced below are those of this file, not of
  // whatever a link would point at.
  FileDescriptor file(::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (file.get() < 0) {
    const int error = errno;
    if (error != ENOENT) fail(SystemError(error));
    // Creates the file, so a folder that does not exist fails now. Not synced: an empty store lost
    // in a crash is made again the same.
    Write(Entries{}, false);
    entries_.clear();
    return;
  }

  struct stat info {};
  if (::fstat(file.get(), &info) != 0) fail(SystemError(errno));
  if (!S_ISREG(info.st_mode)) fail("it is not a regular file");
  if (info.st_uid != ::geteuid()) fail("it belongs to another user");
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::fchmod(file.get(), kUserOnly) != 0)
    fail("cannot restrict its permissions: " + SystemError(errno));

  std::string bytes;
  if (!ReadAll(file.get(), bytes)) fail(SystemError(errno));
  entries_ = Parse(bytes);
}

CredentialStore::Entries CredentialStore::Parse(const std::string& bytes) const {
  auto damaged = [this](const std::string& why) {
    throw StorageException("The credential store '" + path_ + "' is damaged: " + why + ".");
  };
  const std::string_view view(bytes);
  if (view.size() < kMagic.size() + 8 || view.substr(0, kMagic.size()) != kMagic)
    damaged("it is not a credential store file");
  const size_t bodyEnd = view.size() - 4;
  if (Crc32(view.substr(0, bodyEnd)) != ReadU32(view, bodyEnd)) damaged("its checksum does not match");

  size_t at = kMagic.size();
  auto takeText = [&]() {
    if (bodyEnd - at < 4) damaged("a record is cut short");
    const uint32_t size = ReadU32(view, at);
    at += 4;
    if (bodyEnd - at < size) damaged("a record is cut short");
    std::string text(view.substr(at, size));
    at += size;
    return text;
  };
  const uint32_t count = ReadU32(view, at);
  at += 4;
  Entries loaded;
  for (uint32_t i = 0; i < count; ++i) {
    std::string key = takeText();
    std::string value = takeText();
    if (!loaded.emplace(std::move(key), std::move(value)).second) damaged("a key is stored twice");
  }
  if (at != bodyEnd) damaged("it has bytes after its last record");
  return loaded;
}

CredentialStore::Entries CredentialStore::WriteMerged(const Entries& known, const Changes& changes, bool clear) const {
  auto fail = [this](const std::string& why) {
    throw StorageException("Cannot write the credential store '" + path_ + "': " + why + ".");
  };
  // Another store on this file (another process, or another engine in this one) may have written
  // since this one read it: the file is read again under its lock and only this write's changes
  // are applied to it, so neither overwrites what the other wrote. The lock is on the file in
  // place; a writer that got the lock on a file renamed away meanwhile tries the new one.
  for (int attempt = 0;; ++attempt) {
    FileDescriptor file(::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (file.get() < 0) {
      if (errno != ENOENT || attempt >= 8) fail(SystemError(errno));
      Write(known, false);  // removed under the store: made again with what it last held
      continue;
    }
    int locked;
    do {
      locked = ::flock(file.get(), LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) fail(SystemError(errno));
    struct stat held {}, named {};
    if (::fstat(file.get(), &held) != 0) fail(SystemError(errno));
    if (::lstat(path_.c_str(), &named) != 0 || named.st_dev != held.st_dev || named.st_ino != held.st_ino) {
      // Each new file is another writer's finished write; only a file replaced without end fails.
      if (attempt >= 4096) fail("it keeps being replaced");
      continue;
    }
    std::string bytes;
    if (!ReadAll(file.get(), bytes)) fail(SystemError(errno));
    Entries merged = clear ? Entries{} : Parse(bytes);
    ApplyTo(merged, changes);
    Write(merged);  // renamed into place while the lock is held
    return merged;
  }
}

void CredentialStore::Write(const Entries& entries, bool durable) const {
  std::string bytes(kMagic);
  PutU32(bytes, static_cast<uint32_t>(entries.size()));
  for (const auto& [key, value] : entries) {
    PutU32(bytes, static_cast<uint32_t>(key.size()));
    bytes += key;
    PutU32(bytes, static_cast<uint32_t>(value.size()));
    bytes += value;
  }
  PutU32(bytes, Crc32(bytes));

  auto fail = [this](const std::string& why) {
    throw StorageException("Cannot write the credential store '" + path_ + "': " + why + ".");
  };

  // The temporary file sits in the same folder so that the rename stays on one file system and
  // replaces the store in one step. mkostemp creates it 0600 already; fchmod makes that exact
  // whatever the umask.
  std::string temporary;
  FileDescriptor file(-1);
  for (int attempt = 0;; ++attempt) {
    temporary = path_ + ".tmp-XXXXXX";
    FileDescriptor created(::mkostemp(temporary.data(), O_CLOEXEC));
    if (created.get() < 0) fail(SystemError(errno));
    // Locked for the whole write, so that a store being opened meanwhile knows it is no leftover.
    // One opened in the moment before the lock may have taken it for one and removed it: then the
    // file has no name any more and another is made.
    if (::flock(created.get(), LOCK_EX) != 0) {
      const int error = errno;
      ::unlink(temporary.c_str());
      fail(SystemError(error));
    }
    struct stat info {};
    if (::fstat(created.get(), &info) != 0) {
      const int error = errno;
      ::unlink(temporary.c_str());
      fail(SystemError(error));
    }
    if (info.st_nlink > 0) {
      file = FileDescriptor(created.Release());
      break;
    }
    if (attempt >= 8) fail("its temporary files keep being removed");
  }
  auto discard = [&](const std::string& why) {
    ::unlink(temporary.c_str());
    fail(why);
  };
  if (::fchmod(file.get(), kUserOnly) != 0) discard(SystemError(errno));
  for (size_t written = 0; written < bytes.size();) {
    const ssize_t put = ::write(file.get(), bytes.data() + written, bytes.size() - written);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) discard(SystemError(errno));
    written += static_cast<size_t>(put);
  }
  if (durable && ::fsync(file.get()) != 0) discard(SystemError(errno));
  // Renamed while still locked: closed first, a store opened in between could take it for a leftover.
  if (::rename(temporary.c_str(), path_.c_str()) != 0) discard(SystemError(errno));
  file.Close();  // the bytes were synced above; a late close error cannot lose them

  if (!durable) return;
  // Make the rename itself durable. Its outcome is not checked: the new file is already in place,
  // and some file systems refuse fsync on a folder.
  std::string folder = std::filesystem::path(path_).parent_path().string();
  if (folder.empty()) folder = ".";
  FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() >= 0) ::fsync(directory.get());
}

std::optional<std::string> CredentialStore::Get(const std::string& key) const {
  std::lock_guard lock(mutex_);
  const auto found = entries_.find(key);
  if (found == entries_.end()) return std::nullopt;
  return found->second;
}

void CredentialStore::Set(const std::string& key, const std::string& value) {
  constexpr size_t kLimit = std::numeric_limits<uint32_t>::max();
  if (key.size() > kLimit || value.size() > kLimit)
    throw ArgumentException("A credential key or value is too large to store.", key.size() > kLimit ? "key" : "value");
  std::unique_lock lock(mutex_);
  WaitForWrites(lock);
  entries_ = WriteMerged(durable_, {{key, value}});
  durable_ = entries_;
}

void CredentialStore::Delete(const std::string& key) {
  std::unique_lock lock(mutex_);
  WaitForWrites(lock);
  if (entries_.find(key) == entries_.end()) return;
  entries_ = WriteMerged(durable_, {{key, std::nullopt}});
  durable_ = entries_;
}

void CredentialStore::Clear() {
  std::unique_lock lock(mutex_);
  WaitForWrites(lock);
  if (entries_.empty()) return;
  entries_ = WriteMerged(durable_, {}, true);
  durable_ = entries_;
}

void CredentialStore::Apply(const Changes& changes) {
  constexpr size_t kLimit = std::numeric_limits<uint32_t>::max();
  for (const auto& [key, value] : changes)
    if (key.size() > kLimit || (value && value->size() > kLimit))
      throw ArgumentException("A credential key or value is too large to store.", key.size() > kLimit ? "key" : "value");
  std::unique_lock lock(mutex_);
  WaitForWrites(lock);
  Entries changed = entries_;
  ApplyTo(changed, changes);
  if (changed == entries_) return;
  entries_ = WriteMerged(durable_, changes);
  durable_ = entries_;
}

Task<void> CredentialStore::ApplyAsync(Changes changes) {
  constexpr size_t kLimit = std::numeric_limits<uint32_t>::max();
  for (const auto& [key, value] : changes)
    if (key.size() > kLimit || (value && value->size() > kLimit))
      return Task<void>::FromException(
          ArgumentException("A credential key or value is too large to store.", key.size() > kLimit ? "key" : "value"));
  std::lock_guard lock(mutex_);
  ApplyTo(entries_, changes);
  Queued queued{std::move(changes), {}};
  auto task = queued.done.Task();
  queued_.push_back(std::move(queued));
  if (!writing_) {
    writing_ = true;
    WorkerPool::Post([this] { WriteQueued(); });
  }
  return task;
}

// The worker's side: everything queued so far goes into one write, until nothing is left.
void CredentialStore::WriteQueued() {
  std::unique_lock lock(mutex_);
  while (!queued_.empty()) {
    std::deque<Queued> batch;
    batch.swap(queued_);
    Entries next = durable_;
    Changes changes;
    for (const auto& queued : batch) {
      ApplyTo(next, queued.changes);
      changes.insert(changes.end(), queued.changes.begin(), queued.changes.end());
    }
    const Entries known = durable_;
    std::exception_ptr failure;
    lock.unlock();
    try {
      if (next != known) next = WriteMerged(known, changes);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    if (failure) {
      // Readers go back to the file's entries, with what was queued after the failed write.
      entries_ = durable_;
    } else {
      // The file's entries now, other stores' writes included, with what was queued meanwhile.
      durable_ = std::move(next);
      entries_ = durable_;
    }
    for (const auto& queued : queued_) ApplyTo(entries_, queued.changes);
    lock.unlock();
    for (auto& queued : batch) {
      if (failure) queued.done.TrySetException(failure);
      else queued.done.TrySetResult();
    }
    lock.lock();
  }
  writing_ = false;
  written_.notify_all();
}

namespace ProtectedCredentials {

namespace {
std::mutex g_mutex;
std::shared_ptr<CredentialStore> g_store;

std::shared_ptr<CredentialStore> Current() {
  std::lock_guard lock(g_mutex);
  if (!g_store) throw InvalidOperationException("The protected credential storage is not open.");
  return g_store;
}
}  // namespace

void Open(std::string filePath) {
  auto store = std::make_shared<CredentialStore>(std::move(filePath));
  std::lock_guard lock(g_mutex);
  g_store = std::move(store);
}

void Close() {
  std::lock_guard lock(g_mutex);
  g_store.reset();
}

bool IsOpen() {
  std::lock_guard lock(g_mutex);
  return g_store != nullptr;
}

std::optional<std::string> Get(const std::string& key) { return Current()->Get(key); }
void Set(const std::string& key, const std::string& value) { Current()->Set(key, value); }
void Delete(const std::string& key) { Current()->Delete(key); }
void Clear() { Current()->Clear(); }
void Apply(const CredentialStore::Changes& changes) { Current()->Apply(changes); }
std::optional<std::string> SetAside() {
  std::lock_guard lock(g_mutex);
  if (!g_store) throw InvalidOperationException("The protected credential storage is not open.");
  const std::string path = g_store->FilePath();
  g_store.reset();  // its queued writes end first
  auto aside = SetAsideDamagedFile(path);
  g_store = std::make_shared<CredentialStore>(path);
  return aside;
}

// A store closed meanwhile waits for its queued writes as it ends.
Task<void> ApplyAsync(CredentialStore::Changes changes) { return Current()->ApplyAsync(std::move(changes)); }

}  // namespace ProtectedCredentials

}  // namespace Engine
