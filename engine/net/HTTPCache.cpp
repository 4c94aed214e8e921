// The response cache: one file per address under <temporaryCachePath>/http-cache.
//
// A file is named by a hash of the address (never by the address text) and holds:
//   "VNTHTTPCACHE1\n" <checksum of the rest, 16 hex digits> "\n"
//   <address length> " " <address> "\n" <expiry, Unix seconds> "\n" <status> "\n"
//   <message length> " " <message> "\n" <header count> "\n"
//   (<name length> " " <name> " " <value length> " " <value> "\n")*  <body length> "\n" <body>
// Entries are written to a temporary file and renamed into place, so a reader never sees half an
// entry; anything that does not read back exactly (truncation, stray bytes, a checksum mismatch)
// counts as missing and the file is removed.
//
// Another local user must not be able to plant entries or make the client write through a link:
// the folder is created 0700 and used only while it is a real folder of ours with no access for
// others; files are created with O_EXCL | O_NOFOLLOW and read with O_NOFOLLOW, and an entry that is
// not a regular file of ours is a miss. The store is bounded: after each write the least recently
// used entries (by modification time, renewed on every hit) go until the total fits the limit.
// Expired entries go when the store opens (all of them), after each write (a few whose expiry is
// known to have passed) and when a lookup meets one, so they do not outlive their use on disk.
//
// Damage found when the store opens is kept, never deleted (engine/base/DamagedFile.h): a file of
// ours in the place of the folder, or a folder of ours the client may not use, is set aside and a
// fresh folder made; entries of ours that do not read back (truncated, stray bytes, empty, a
// directory in their place, unreadable) are set aside beside their names. One warning line per
// opening says so. A damaged entry a lookup meets later is a miss and is removed, as a cache may.
#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>
#include <queue>
#include <unordered_map>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/base/Console.h"
#include "engine/base/DamagedFile.h"
#include "engine/core/Runtime.h"
#include "engine/net/HTTPInternal.h"
#include "engine/time/DeviceClock.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMagic = "VNTHTTPCACHE1\n";
constexpr const char* kEntrySuffix = ".entry";

std::atomic<std::uint64_t> g_maxBytes{HTTPCache::kDefaultMaxBytes};
std::atomic<std::uint64_t> g_temporaryCounter{0};

// The folder exists (made 0700 when missing), is no link, is ours and closed to others.
bool EnsurePrivateDirectory(const std::string& directory) {
  if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  if (::lstat(directory.c_str(), &info) != 0) return false;
  if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
    Console::LogWarning("The HTTP cache folder is not a folder of this user; the cache is off: " + directory);
    return false;
  }
  if ((info.st_mode & 077) != 0 && ::chmod(directory.c_str(), 0700) != 0) return false;
  return true;
}

// Opens an entry for reading: a regular file of ours, never through a link. -1 otherwise.
int OpenOwnEntry(const fs::path& path, struct stat& info) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Reads up to `limit` bytes; false on a read error.
bool ReadAll(int fd, std::string& data, size_t limit) {
  data.clear();
  char buffer[64 * 1024];
  while (data.size() < limit) {
    const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, limit - data.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    data.append(buffer, static_cast<size_t>(got));
  }
  return true;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t wrote = ::write(fd, data.data(), data.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    data.remove_prefix(static_cast<size_t>(wrote));
  }
  return true;
}

// Removes the least recently used entries until the folder's entries fit `maxBytes`; returns the
// bytes left.
std::uint64_t Evict(const std::string& directory, std::uint64_t maxBytes) {
  struct Item {
    fs::path path;
    std::uint64_t size;
    struct timespec used;
  };
  std::vector<Item> items;
  std::uint64_t total = 0;
  std::error_code error;
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() != kEntrySuffix) continue;
    struct stat info {};
    if (::lstat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    items.push_back({it->path(), static_cast<std::uint64_t>(info.st_size), info.st_mtim});
    total += static_cast<std::uint64_t>(info.st_size);
  }
  if (total <= maxBytes) return total;
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.used.tv_sec != b.used.tv_sec ? a.used.tv_sec < b.used.tv_sec : a.used.tv_nsec < b.used.tv_nsec;
  });
  for (const auto& item : items) {
    if (total <= maxBytes) break;
    if (::unlink(item.path.c_str()) == 0) total -= item.size;
  }
  return total;
}

// An upper estimate of each folder's bytes, so that the folder is scanned only when a write may
// have taken it over the limit (an entry replaced by its own key is counted twice: that only
// causes an early scan). Unknown folders are scanned at their first write.
class SizeEstimates {
 public:
  void AfterWrite(const std::string& directory, std::uint64_t written, std::uint64_t maxBytes) {
    std::lock_guard lock(mutex_);
    auto it = bytes_.find(directory);
    if (it != bytes_.end() && it->second + written <= maxBytes) {
      it->second += written;
      return;
    }
    bytes_[directory] = Evict(directory, maxBytes);
  }

 private:
  std::mutex mutex_;
  std::unordered_map<std::string, std::uint64_t> bytes_;
};

SizeEstimates& Estimates() {
  static auto* estimates = new SizeEstimates();
  return *estimates;
}

std::uint64_t Fnv1a(std::string_view data, std::uint64_t hash = 14695981039346656037ull) {
  for (unsigned char c : data) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string Hex16(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// The phone's clock, whole seconds down: expiries follow the clock the device shows (and a test fixes).
std::int64_t NowSeconds() {
  const std::int64_t us = Engine::DeviceClock::UtcNow().UnixMicroseconds();
  return us / 1'000'000 - (us % 1'000'000 < 0 ? 1 : 0);
}

// The address as the cache knows it: scheme, host and port spelled one way.
std::string Address(const Uri& uri) {
  return uri.scheme + "://" + uri.host + ":" + std::to_string(uri.port) + uri.pathAndQuery;
}

fs::path EntryPath(const std::string& directory, const Uri& uri) {
  return fs::path(directory) / (Hex16(Fnv1a(Address(uri))) + kEntrySuffix);
}

struct Entry {
  std::string address;
  std::int64_t expires = 0;
  HTTPResponse response;
};

// Reads the payload of an entry from a string, strictly.
class Parser {
 public:
  explicit Parser(std::string_view data) : data_(data) {}

  bool Number(std::uint64_t& out, char terminator) {
    out = 0;
    size_t digits = 0;
    while (pos_ < data_.size() && data_[pos_] >= '0' && data_[pos_] <= '9') {
      if (++digits > 18) return false;
      out = out * 10 + static_cast<unsigned>(data_[pos_++] - '0');
    }
    return digits > 0 && Expect(terminator);
  }
  bool Text(std::string& out, char terminator) {
    std::uint64_t length = 0;
    if (!Number(length, ' ') || length > data_.size() - pos_) return false;
    out.assign(data_.substr(pos_, length));
    pos_ += length;
    return Expect(terminator);
  }
  bool Bytes(std::string& out, std::uint64_t length) {
    if (length > data_.size() - pos_) return false;
    out.assign(data_.substr(pos_, length));
    pos_ += length;
    return true;
  }
  bool AtEnd() const { return pos_ == data_.size(); }

 private:
  bool Expect(char c) {
    if (pos_ >= data_.size() || data_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  std::string_view data_;
  size_t pos_ = 0;
};

enum class ReadResult { Ok, Missing, Corrupt };

// `headOnly` stops after the expiry (no body read, no checksum check). A hit renews the entry's
// place in the eviction order.
ReadResult ReadEntry(const fs::path& path, bool headOnly, Entry& entry) {
  struct stat info {};
  const int fd = OpenOwnEntry(path, info);
  if (fd < 0) return ReadResult::Missing;
  std::string data;
  bool partial = false;
  // The address and expiry sit at the front; a few kilobytes hold them.
  const size_t limit = headOnly ? 16 * 1024 : static_cast<size_t>(info.st_size);
  const bool read = ReadAll(fd, data, limit);
  if (read && !headOnly) ::futimens(fd, nullptr);
  ::close(fd);
  if (!read) return ReadResult::Corrupt;
  if (headOnly) {
    partial = data.size() == limit;
  } else if (data.size() != static_cast<size_t>(info.st_size)) {
    return ReadResult::Corrupt;
  }

  const size_t headerSize = kMagic.size() + 17;
  if (data.size() < headerSize || std::string_view(data).substr(0, kMagic.size()) != kMagic ||
      data[headerSize - 1] != '\n')
    return ReadResult::Corrupt;
  const std::string_view checksum = std::string_view(data).substr(kMagic.size(), 16);
  const std::string_view payload = std::string_view(data).substr(headerSize);
  if (!headOnly && Hex16(Fnv1a(payload)) != checksum) return ReadResult::Corrupt;

  Parser p(payload);
  std::uint64_t expires = 0, status = 0, count = 0, bodyLength = 0;
  if (!p.Text(entry.address, '\n') || !p.Number(expires, '\n'))
    return partial ? ReadEntry(path, false, entry) : ReadResult::Corrupt;  // a very long address
  entry.expires = static_cast<std::int64_t>(expires);
  if (headOnly) return ReadResult::Ok;
  if (!p.Number(status, '\n') || status > 999 || !p.Text(entry.response.Message, '\n') || !p.Number(count, '\n'))
    return ReadResult::Corrupt;
  entry.response.StatusCode = static_cast<int>(status);
  for (std::uint64_t i = 0; i < count; ++i) {
    std::string name, value;
    if (!p.Text(name, ' ') || !p.Text(value, '\n')) return ReadResult::Corrupt;
    entry.response.Headers.emplace_back(std::move(name), std::move(value));
  }
  if (!p.Number(bodyLength, '\n') || !p.Bytes(entry.response.Data, bodyLength) || !p.AtEnd())
    return ReadResult::Corrupt;
  return ReadResult::Ok;
}

// Reads the entry for `uri`; a corrupted or expired file is removed, and an entry of another
// address (a hash collision) counts as missing.
bool Read(const std::string& directory, const Uri& uri, bool headOnly, Entry& entry) {
  if (directory.empty() || !EnsurePrivateDirectory(directory)) return false;
  const fs::path path = EntryPath(directory, uri);
  switch (ReadEntry(path, headOnly, entry)) {
    case ReadResult::Ok:
      if (entry.address != Address(uri)) return false;
      if (entry.expires <= NowSeconds()) {
        ::unlink(path.c_str());
        return false;
      }
      return true;
    case ReadResult::Missing:
      return false;
    case ReadResult::Corrupt: {
      std::error_code ignored;
      fs::remove(path, ignored);
      return false;
    }
  }
  return false;
}

// Sweeps expired entries. Opening a folder reads the head of each entry once and removes the
// expired and corrupted ones; the others, and every entry written, are remembered by expiry, and
// after each write at most kPerWrite of those whose expiry has passed are checked and removed.
class ExpirySweeper {
 public:
  static constexpr int kPerWrite = 8;

  void EnsureOpen(const std::string& directory) {
    std::lock_guard lock(mutex_);
    Folder& folder = folders_[directory];
    if (!folder.opened) SweepAll(directory, folder);
  }

  void Open(const std::string& directory) {
    std::lock_guard lock(mutex_);
    SweepAll(directory, folders_[directory]);
  }

  void AfterWrite(const std::string& directory, const fs::path& path, std::int64_t expires) {
    std::lock_guard lock(mutex_);
    Folder& folder = folders_[directory];
    if (!folder.opened) SweepAll(directory, folder);
    folder.due.push({expires, path});
    const std::int64_t now = NowSeconds();
    for (int checked = 0; checked < kPerWrite && !folder.due.empty() && folder.due.top().expires <= now; ++checked) {
      const fs::path due = folder.due.top().path;
      folder.due.pop();
      Entry entry;
      switch (ReadEntry(due, true, entry)) {
        case ReadResult::Ok:
          if (entry.expires <= now) {
            ::unlink(due.c_str());
          } else {
            folder.due.push({entry.expires, due});  // written again since, with a later expiry
          }
          break;
        case ReadResult::Corrupt:
          ::unlink(due.c_str());
          break;
        case ReadResult::Missing:
          break;
      }
    }
  }

 private:
  struct Due {
    std::int64_t expires;
    fs::path path;
    bool operator>(const Due& other) const { return expires > other.expires; }
  };
  struct Folder {
    bool opened = false;
    std::priority_queue<Due, std::vector<Due>, std::greater<>> due;
  };

  static void SweepAll(const std::string& directory, Folder& folder) {
    folder.opened = true;
    folder.due = {};
    const std::int64_t now = NowSeconds();
    std::vector<std::pair<fs::path, std::string>> damaged;  // entry, cause
    std::error_code error;
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
      if (it->path().extension() != kEntrySuffix) continue;
      Entry entry;
      switch (ReadEntry(it->path(), true, entry)) {
        case ReadResult::Ok:
          if (entry.expires <= now)
            ::unlink(it->path().c_str());
          else
            folder.due.push({entry.expires, it->path()});
          break;
        case ReadResult::Corrupt:
          damaged.emplace_back(it->path(), "it does not read back");
          break;
        case ReadResult::Missing:
          // A directory in its place or a file of ours it cannot read is damage; a link or another
          // user's file is left alone.
          if (auto cause = UnreadableOwnFile(it->path().string())) damaged.emplace_back(it->path(), *cause);
          break;
      }
    }
    SetAside(damaged);
  }

  // Keeps the damaged entries beside their names (no longer entries), with one line naming the
  // first and counting the others.
  static void SetAside(const std::vector<std::pair<fs::path, std::string>>& damaged) {
    struct Kept {
      std::string entry, cause, aside;
    };
    std::optional<Kept> first;
    std::size_t kept = 0;
    for (const auto& [path, cause] : damaged) {
      const auto aside = SetAsideDamagedFile(path.string());
      if (!aside) {
        std::error_code ignored;
        fs::remove_all(path, ignored);  // it cannot stay where lookups meet it
        continue;
      }
      if (!first) first = Kept{path.string(), cause, *aside};
      ++kept;
    }
    if (!first) return;
    std::string what = "response cache entry " + first->entry;
    if (kept > 1) what += " (and " + std::to_string(kept - 1) + " more, each kept beside its name likewise)";
    WarnSetAside(what, first->cause, first->aside);
  }

  std::mutex mutex_;
  std::unordered_map<std::string, Folder> folders_;
};

ExpirySweeper& Sweeper() {
  static auto* sweeper = new ExpirySweeper();
  return *sweeper;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The expiry the answer gives itself: Cache-Control max-age first, else Expires. None when the
// answer may not be stored or reused without asking the server.
std::optional<std::int64_t> ExpiryOf(const HTTPResponse& response, std::int64_t now) {
  std::optional<std::int64_t> maxAge;
  for (const auto& header : response.GetHeaderValues("Cache-Control")) {
    std::string_view rest = header;
    while (!rest.empty()) {
      const size_t comma = rest.find(',');
      const std::string directive = Lower(Trim(rest.substr(0, comma)));
      rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
      if (directive == "no-store" || directive == "no-cache") return std::nullopt;
      if (directive.rfind("max-age=", 0) != 0) continue;
      std::string_view value = std::string_view(directive).substr(8);
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
      if (value.empty() || value.size() > 12) continue;
      std::int64_t seconds = 0;
      bool digits = true;
      for (char c : value) {
        if (c < '0' || c > '9')
          digits = false;
        else
          seconds = seconds * 10 + (c - '0');
      }
      if (digits) maxAge = seconds;
    }
  }
  if (maxAge) return now + *maxAge;
  if (auto expires = response.GetFirstHeaderValue("Expires")) {
    const time_t when = curl_getdate(expires->c_str(), nullptr);
    if (when != -1) return static_cast<std::int64_t>(when);
  }
  return std::nullopt;
}

std::string Serialize(const std::string& address, std::int64_t expires, const HTTPResponse& response) {
  auto text = [](const std::string& value) { return std::to_string(value.size()) + " " + value; };
  std::string payload;
  payload += text(address) + "\n";
  payload += std::to_string(expires) + "\n";
  payload += std::to_string(response.StatusCode) + "\n";
  payload += text(response.Message) + "\n";
  payload += std::to_string(response.Headers.size()) + "\n";
  for (const auto& [name, value] : response.Headers) payload += text(name) + " " + text(value) + "\n";
  payload += std::to_string(response.Data.size()) + "\n";
  payload += response.Data;
  return std::string(kMagic) + Hex16(Fnv1a(payload)) + "\n" + payload;
}

}  // namespace

namespace HTTPCacheStore {

std::string Directory() {
  if (!Runtime::Exists()) return {};
  return Application::temporaryCachePath() + "/http-cache";
}

bool LoadFresh(const std::string& directory, const Uri& uri, HTTPResponse& response) {
  if (!directory.empty() && EnsurePrivateDirectory(directory)) Sweeper().EnsureOpen(directory);
  Entry entry;
  if (!Read(directory, uri, false, entry)) return false;
  response = std::move(entry.response);
  response.IsFromCache = true;
  return true;
}

void StoreIfCacheable(const std::string& directory, const Uri& uri, const HTTPResponse& response) {
  if (directory.empty() || response.StatusCode != 200) return;
  const std::int64_t now = NowSeconds();
  const auto expires = ExpiryOf(response, now);
  if (!expires || *expires <= now) return;

  const std::string data = Serialize(Address(uri), *expires, response);
  const std::uint64_t maxBytes = g_maxBytes.load();
  if (data.size() > maxBytes) return;  // would evict everything and still not fit
  if (!EnsurePrivateDirectory(directory)) return;
  const fs::path path = EntryPath(directory, uri);
  fs::path temporary = path;
  temporary += "." + std::to_string(::getpid()) + "-" + std::to_string(++g_temporaryCounter) + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const bool written = WriteAll(fd, data);
  if (::close(fd) != 0 || !written || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return;
  }
  Estimates().AfterWrite(directory, data.size(), maxBytes);
  Sweeper().AfterWrite(directory, path, *expires);
}

void Open(const std::string& directory) {
  if (directory.empty()) return;
  SetAsideDamagedFolder(directory, "response cache " + directory);
  if (!EnsurePrivateDirectory(directory)) return;
  Sweeper().Open(directory);
}

}  // namespace HTTPCacheStore

namespace HTTPCache {

bool IsSupported() {
  return Runtime::Exists();
}

void SetMaxBytes(std::uint64_t bytes) { g_maxBytes = bytes; }
std::uint64_t MaxBytes() { return g_maxBytes.load(); }

bool IsCachedEntityExpiresInTheFuture(const Uri& uri) {
  Entry entry;
  return Read(HTTPCacheStore::Directory(), uri, true, entry);
}

bool TryLoadFromCache(const Uri& uri, HTTPResponse& response) {
  Entry entry;
  if (!Read(HTTPCacheStore::Directory(), uri, false, entry)) return false;
  response = std::move(entry.response);
  response.IsFromCache = true;
  return true;
}

std::uint64_t GetCacheSize() {
  const std::string directory = HTTPCacheStore::Directory();
  if (directory.empty()) return 0;
  std::uint64_t total = 0;
  std::error_code error;
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    std::error_code sizeError;
    if (it->symlink_status(sizeError).type() != fs::file_type::regular) continue;  // links are not ours
    const auto size = it->file_size(sizeError);
    if (!sizeError) total += size;
  }
  return total;
}

void BeginClear(std::function<void()> onIndexSaved) {
  WorkerPool::Post([directory = HTTPCacheStore::Directory(), onIndexSaved = std::move(onIndexSaved)]() mutable {
    if (!directory.empty()) {
      std::error_code error;
      for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        fs::remove_all(it->path(), ignored);
      }
    }
    if (onIndexSaved) MainThread::Post(std::move(onIndexSaved));
  });
}

}  // namespace HTTPCache

}  // namespace Engine
