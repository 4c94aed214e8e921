#pragma once
// Protected credential storage: the platform's secure storage for small secrets (tokens), by key.
//
// All entries live in one file that only the user may read (mode 0600), apart from the stored
// preferences. Opening creates the file when missing and puts its mode back to 0600 when it has
// been widened. Each change rewrites the whole file through a temporary file in the same folder
// that is synced and then renamed over it, so after a crash the file holds either the old or the
// new entries, never a mix: values that belong together (a token pair) are changed in one write
// with Apply. Each write makes its own temporary file and holds it locked (flock) until it is
// renamed; temporary files that a killed write left behind ("<file>.tmp-*", locked by nobody) are
// removed when the store is opened, those of writes under way (another process's) are left alone.
// The file carries a checksum; a file that is damaged or not ours is refused and left untouched.
//
// Several stores on one file (other processes, other engines) lose none of each other's writes:
// each write takes an exclusive lock (flock) on the file, reads it again and applies only its own
// changes, so the last write of every key stays. A store sees the others' writes at its next
// write (Get answers what it read then, with its own changes).
//
// Failures: StorageException naming the file (never a key's value). Values are never logged.
//
// ApplyAsync keeps a frame free of the file's syncs: readers see the changes at once, the file is
// written on a worker, and the Task completes only once the file holding them is synced (or fails
// with the StorageException, the changes then undone for readers). Changes queued while a write is
// under way go into the next one together: one write and its syncs for all of them.
//
// Threading: meant for the main thread; every call is serialised, so a worker may call too. A
// synchronous change waits for a write under way; the store's end waits for every queued write.
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/StorageException.h"

namespace Engine {

template <class T>
class Task;
template <class T>
class TaskCompletionSource;

class CredentialStore {
 public:
  // Opens (or creates) the store file at `filePath`; its folder must exist.
  explicit CredentialStore(std::string filePath);
  ~CredentialStore();
  CredentialStore(const CredentialStore&) = delete;
  CredentialStore& operator=(const CredentialStore&) = delete;

  const std::string& FilePath() const noexcept { return path_; }

  std::optional<std::string> Get(const std::string& key) const;
  // Stores `value` under `key` and writes the file before returning; when the write fails the
  // store and its file keep what they held.
  void Set(const std::string& key, const std::string& value);
  // Removes `key`; nothing when it is not stored.
  void Delete(const std::string& key);
  // Removes every entry.
  void Clear();
  // Sets each key to its value, or removes it for none, in one write: after a crash the file holds
  // all of the changes or none of them.
  using Changes = std::vector<std::pair<std::string, std::optional<std::string>>>;
  void Apply(const Changes& changes);
  // As Apply, with the write and its syncs on a worker: Get answers the changes at once; the Task
  // completes when they are in the synced file, or fails with the write's StorageException (Get
  // then answers what the file holds, with the changes queued after them). Main-thread awaiters
  // resume in a later pump.
  Task<void> ApplyAsync(Changes changes);

 private:
  using Entries = std::map<std::string, std::string>;
  struct Queued;

  void RemoveStaleTemporaries() const;
  void Load();
  Entries Parse(const std::string& bytes) const;
  void Write(const Entries& entries, bool durable = true) const;
  // Applies `changes` (after removing every entry when `clear`) to what the file holds now, under
  // the file's lock, and writes the result; answers the entries written. A file removed meanwhile
  // is made again from `known`, what this store last wrote or read.
  Entries WriteMerged(const Entries& known, const Changes& changes, bool clear = false) const;
  void WaitForWrites(std::unique_lock<std::mutex>& lock);
  void WriteQueued();
  static void ApplyTo(Entries& entries, const Changes& changes);

  std::string path_;
  mutable std::mutex mutex_;
  Entries entries_;  // what readers see: the file's entries with the queued changes
  Entries durable_;  // what the file holds
  std::deque<Queued> queued_;
  bool writing_ = false;
  std::condition_variable written_;
};

// The process-wide protected storage that client code uses: <persistentDataPath>/credentials.store,
// opened and closed with the engine. Calls without an open store fail with InvalidOperationException.
namespace ProtectedCredentials {
void Open(std::string filePath);
void Close();
bool IsOpen();
std::optional<std::string> Get(const std::string& key);
void Set(const std::string& key, const std::string& value);
void Delete(const std::string& key);
void Clear();
void Apply(const CredentialStore::Changes& changes);
Task<void> ApplyAsync(CredentialStore::Changes changes);
// Closes the store (after its queued writes), keeps its file aside as "<file>.damaged-<UTC time>"
// (SetAsideDamagedFile) and opens a fresh one in its place; answers the name it is kept under,
// none when it could not be moved (the store then stays open as it was).
std::optional<std::string> SetAside();
}  // namespace ProtectedCredentials

}  // namespace Engine
