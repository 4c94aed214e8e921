#include "engine/content/PlayerPrefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

namespace {

// Keys and texts are stored as BLOBs so that every byte (NUL, invalid UTF-8) comes back as written
// and keys compare byte for byte. A float is stored as its 32-bit pattern in an INTEGER: SQLite
// turns a bound NaN into NULL and may fold -0.0 into 0, so a REAL would not round-trip.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key BLOB PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value NOT NULL)";

// With URI file names compiled in, "file:..." would be parsed as a URI and ":memory:" opens no
// file at all; a leading "./" keeps both plain relative paths.
std::string PlainFileName(const std::string& path) {
  if (path == ":memory:" || path.rfind("file:", 0) == 0) return "./" + path;
  return path;
}

void BindBlob(sqlite3_stmt* statement, int index, const std::string& bytes) {
  // data() is never null, so an empty text binds a zero-length BLOB rather than NULL.
  if (sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC) != SQLITE_OK)
    throw StorageException("A preferences key or text is too large to store (" + std::to_string(bytes.size()) +
                           " bytes).");
}

// Resets a cached statement and drops its bindings (which point at the caller's strings).
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_;
};

// The preferences hold secrets of the player's account: the file and the log and index files
// beside it are the user's alone. A missing file is created 0600 before SQLite opens it (SQLite
// gives the files it adds the main file's mode); one that exists keeps its mode until it has proved
// to be a sound preferences database (a failed open alters nothing), and is then put back to 0600
// when found wider, as an older build or a copy left it.
void CreatePrivate(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
  if (fd < 0) return;  // there already, or not creatable: SQLite's open says which
  ::close(fd);
}

void RestrictIfWider(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || (info.st_mode & (S_IRWXG | S_IRWXO)) == 0) return;
  if (::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0)
    throw StorageException("Cannot restrict the permissions of '" + path + "': " + std::strerror(errno) + ".");
}

// Sound but another program's: a "prefs" that is not our table would fail the statements only
// after the log mode and the table creation below had changed the file.
void CheckTable(sqlite3* db, const std::string& path) {
  auto notOurs = [&path](const std::string& why) {
    throw StorageException("The preferences database '" + path + "' is not a preferences database: " + why + ".");
  };
  auto fail = [db, &path] {
    throw StorageException("Cannot open the preferences database '" + path + "': " + sqlite3_errmsg(db) + ".");
  };
  sqlite3_stmt* named = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT type FROM sqlite_master WHERE name = 'prefs' COLLATE NOCASE", -1, &named, nullptr) != SQLITE_OK)
    fail();
  std::vector<std::string> kinds;
  int stepped;
  while ((stepped = sqlite3_step(named)) == SQLITE_ROW) {
    const unsigned char* kind = sqlite3_column_text(named, 0);
    kinds.emplace_back(kind != nullptr ? reinterpret_cast<const char*>(kind) : "");
  }
  sqlite3_finalize(named);
  if (stepped != SQLITE_DONE) fail();
  if (kinds.empty()) return;  // a new database: the table is made below
  if (kinds.size() != 1 || kinds.front() != "table") notOurs("\"prefs\" is not a table");

  // Our columns in our order, the key the primary key (the write's ON CONFLICT needs it).
  sqlite3_stmt* columns = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &columns, nullptr) != SQLITE_OK) fail();
  static constexpr const char* kColumns[] = {"key", "type", "value"};
  std::size_t count = 0;
  bool matches = true;
  while ((stepped = sqlite3_step(columns)) == SQLITE_ROW) {
    const unsigned char* name = sqlite3_column_text(columns, 1);
    const bool primary = sqlite3_column_int(columns, 5) != 0;
    if (count >= 3 || name == nullptr || sqlite3_stricmp(reinterpret_cast<const char*>(name), kColumns[count]) != 0 ||
        primary != (count == 0))
      matches = false;
    ++count;
  }
  sqlite3_finalize(columns);
  if (stepped != SQLITE_DONE) fail();
  if (!matches || count != 3) notOurs("its table \"prefs\" has other columns");
}

}  // namespace

struct PlayerPrefsStore::Statements {
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* has = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;

  ~Statements() {
    for (sqlite3_stmt* statement : {put, get, has, remove, removeAll}) sqlite3_finalize(statement);
  }
};

PlayerPrefsStore::PlayerPrefsStore(std::string databasePath) : path_(std::move(databasePath)) {
  // An empty name would give SQLite's private temporary database, which is gone on close.
  if (path_.empty()) throw ArgumentException("The preferences database path is empty.", "databasePath");

  const std::string fileName = PlainFileName(path_);
  CreatePrivate(fileName);
  const int opened = sqlite3_open_v2(fileName.c_str(), &db_,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (opened != SQLITE_OK) {
    const std::string why = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(opened);
    CloseDatabase();
    throw StorageException("Cannot open the preferences database '" + path_ + "': " + why + ".");
  }

  try {
    // Another process (or a second store on the same file) may hold the write lock for a moment.
    sqlite3_busy_timeout(db_, 5000);

    // Check the file before anything writes to it: a file that is not ours, or is damaged, fails
    // here and stays exactly as it was.
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &check, nullptr) != SQLITE_OK) Fail("open");
    const int stepped = sqlite3_step(check);
    std::string verdict;
    if (stepped == SQLITE_ROW && sqlite3_column_text(check, 0) != nullptr)
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
    if (stepped != SQLITE_ROW) Fail("open");
    if (verdict != "ok")
      throw StorageException("The preferences database '" + path_ + "' is damaged: " + verdict + ".");
    CheckTable(db_, path_);

    for (const char* suffix : {"", "-wal", "-shm"}) RestrictIfWider(fileName + suffix);

    // Durability: write-ahead log with synchronous=NORMAL. Each write is its own transaction; its
    // commit is in the log file when the write returns, so a killed process loses nothing, and the
    // log is synced at checkpoints, so a power cut may lose the last writes but never damages the
    // file. synchronous=FULL would add one fsync to every write on the main thread: measured
    // (bench/PrefsBench.cpp) at about twelve times the cost of NORMAL per write here.
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=NORMAL");
    // A deleted value is overwritten in its page rather than left in free space; with the
    // checkpoint after a delete (Scrub) no copy of it stays in the files.
    Execute("PRAGMA secure_delete=ON");
    Execute(kCreateTable);

    statements_ = std::make_unique<Statements>();
    auto prepare = [this](const char* sql, sqlite3_stmt** statement) {
      if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) Fail("open");
    };
    prepare(
        "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
        " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
        &statements_->put);
    prepare("SELECT type, value FROM prefs WHERE key = ?1", &statements_->get);
    prepare("SELECT 1 FROM prefs WHERE key = ?1", &statements_->has);
    prepare("DELETE FROM prefs WHERE key = ?1", &statements_->remove);
    prepare("DELETE FROM prefs", &statements_->removeAll);
  } catch (...) {
    CloseDatabase();
    throw;
  }
}

PlayerPrefsStore::~PlayerPrefsStore() { CloseDatabase(); }

void PlayerPrefsStore::CloseDatabase() noexcept {
  statements_.reset();
  if (db_ != nullptr) {
    sqlite3_close(db_);
    db_ = nullptr;
  }
}

void PlayerPrefsStore::Fail(const std::string& action) const {
  throw StorageException("Cannot " + action + " the preferences database '" + path_ + "': " + sqlite3_errmsg(db_) +
                         ".");
}

void PlayerPrefsStore::Execute(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("open");
}

void PlayerPrefsStore::Put(const std::string& key, ValueType type, const int64_t* number, const std::string* text) {
  std::lock_guard lock(mutex_);
  StatementUse use(statements_->put);
  BindBlob(use.get(), 1, key);
  sqlite3_bind_int64(use.get(), 2, static_cast<int64_t>(type));
  if (text != nullptr)
    BindBlob(use.get(), 3, *text);
  else
    sqlite3_bind_int64(use.get(), 3, *number);
  // Autocommit: the write is committed (and synced) when the step returns.
  if (sqlite3_step(use.get()) != SQLITE_DONE) Fail("write to");
}

bool PlayerPrefsStore::Fetch(const std::string& key, ValueType type, int64_t* number, std::string* text) {
  std::lock_guard lock(mutex_);
  StatementUse use(statements_->get);
  BindBlob(use.get(), 1, key);
  const int stepped = sqlite3_step(use.get());
  if (stepped == SQLITE_DONE) return false;
  if (stepped != SQLITE_ROW) Fail("read");
  if (sqlite3_column_int64(use.get(), 0) != static_cast<int64_t>(type)) return false;

  const int storage = sqlite3_column_type(use.get(), 1);
  bool sound = false;
  if (type == ValueType::String) {
    sound = storage == SQLITE_BLOB;
    if (sound) {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(use.get(), 1));
      const int size = sqlite3_column_bytes(use.get(), 1);
      if (bytes == nullptr && size > 0) Fail("read");  // out of memory
      text->assign(bytes != nullptr ? bytes : "", static_cast<size_t>(size));
    }
  } else if (storage == SQLITE_INTEGER) {
    *number = sqlite3_column_int64(use.get(), 1);
    sound = type == ValueType::Int ? (*number >= std::numeric_limits<int32_t>::min() &&
                                      *number <= std::numeric_limits<int32_t>::max())
                                   : (*number >= 0 && *number <= std::numeric_limits<uint32_t>::max());
  }
  if (!sound)
    throw StorageException("The preferences database '" + path_ + "' holds a damaged value: its type and content disagree.");
  return true;
}

void PlayerPrefsStore::SetInt(const std::string& key, int32_t value) {
  const int64_t number = value;
  Put(key, ValueType::Int, &number, nullptr);
}

void PlayerPrefsStore::SetFloat(const std::string& key, float value) {
  const int64_t number = std::bit_cast<uint32_t>(value);
  Put(key, ValueType::Float, &number, nullptr);
}

void PlayerPrefsStore::SetString(const std::string& key, const std::string& value) {
  Put(key, ValueType::String, nullptr, &value);
}

std::optional<int32_t> PlayerPrefsStore::TryGetInt(const std::string& key) {
  int64_t number = 0;
  if (!Fetch(key, ValueType::Int, &number, nullptr)) return std::nullopt;
  return static_cast<int32_t>(number);
}

std::optional<float> PlayerPrefsStore::TryGetFloat(const std::string& key) {
  int64_t number = 0;
  if (!Fetch(key, ValueType::Float, &number, nullptr)) return std::nullopt;
  return std::bit_cast<float>(static_cast<uint32_t>(number));
}

std::optional<std::string> PlayerPrefsStore::TryGetString(const std::string& key) {
  std::string text;
  if (!Fetch(key, ValueType::String, nullptr, &text)) return std::nullopt;
  return text;
}

int32_t PlayerPrefsStore::GetInt(const std::string& key, int32_t defaultValue) {
  return TryGetInt(key).value_or(defaultValue);
}

float PlayerPrefsStore::GetFloat(const std::string& key, float defaultValue) {
  return TryGetFloat(key).value_or(defaultValue);
}

std::string PlayerPrefsStore::GetString(const std::string& key, std::string defaultValue) {
  std::optional<std::string> text = TryGetString(key);
  return text ? std::move(*text) : std::move(defaultValue);
}

bool PlayerPrefsStore::HasKey(const std::string& key) {
  std::lock_guard lock(mutex_);
  StatementUse use(statements_->has);
  BindBlob(use.get(), 1, key);
  const int stepped = sqlite3_step(use.get());
  if (stepped != SQLITE_ROW && stepped != SQLITE_DONE) Fail("read");
  return stepped == SQLITE_ROW;
}

void PlayerPrefsStore::DeleteKey(const std::string& key) {
  std::lock_guard lock(mutex_);
  {
    StatementUse use(statements_->remove);
    BindBlob(use.get(), 1, key);
    if (sqlite3_step(use.get()) != SQLITE_DONE) Fail("write to");
  }
  if (sqlite3_changes(db_) > 0) Scrub();
}

void PlayerPrefsStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  {
    StatementUse use(statements_->removeAll);
    if (sqlite3_step(use.get()) != SQLITE_DONE) Fail("write to");
  }
  if (sqlite3_changes(db_) > 0) Scrub();
}

// A deleted value (a moved refresh token, a deleted account's preferences) still sits in the older
// page images of the write-ahead log: copying the log into the file (whose pages secure_delete has
// cleared) and truncating it leaves none. Deletes are rare, so the cost of the checkpoint's syncs is
// taken at once rather than at SQLite's next automatic checkpoint, which may be never in a short run.
void PlayerPrefsStore::Scrub() {
  const int checkpointed = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  // Busy: another connection reads the file; its next checkpoint copies the cleared pages.
  if (checkpointed != SQLITE_OK && checkpointed != SQLITE_BUSY) Fail("write to");
}

void PlayerPrefsStore::Save() {}

// ---- The process-wide store ----

namespace {

struct CurrentStore {
  std::mutex mutex;
  std::shared_ptr<PlayerPrefsStore> store;
};

CurrentStore& Current() {
  static CurrentStore current;
  return current;
}

// The call keeps its own reference, so a Close on another thread cannot pull the store away mid-call.
std::shared_ptr<PlayerPrefsStore> RequireStore() {
  CurrentStore& current = Current();
  std::lock_guard lock(current.mutex);
  if (!current.store)
    throw InvalidOperationException("PlayerPrefs is not open: no preferences store has been opened with PlayerPrefs::Open.");
  return current.store;
}

}  // namespace

void PlayerPrefs::Open(std::string databasePath) {
  auto opened = std::make_shared<PlayerPrefsStore>(std::move(databasePath));
  std::shared_ptr<PlayerPrefsStore> previous;
  {
    CurrentStore& current = Current();
    std::lock_guard lock(current.mutex);
    previous = std::exchange(current.store, std::move(opened));
  }
  // `previous` closes here, outside the lock, once no running call holds it.
}

void PlayerPrefs::Close() {
  std::shared_ptr<PlayerPrefsStore> previous;
  {
    CurrentStore& current = Current();
    std::lock_guard lock(current.mutex);
    previous = std::move(current.store);
  }
}

void PlayerPrefs::SetInt(const std::string& key, int32_t value) { RequireStore()->SetInt(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { RequireStore()->SetFloat(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { RequireStore()->SetString(key, value); }
int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) {
  return RequireStore()->GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  return RequireStore()->GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(const std::string& key, std::string defaultValue) {
  return RequireStore()->GetString(key, std::move(defaultValue));
}
std::optional<int32_t> PlayerPrefs::TryGetInt(const std::string& key) { return RequireStore()->TryGetInt(key); }
std::optional<float> PlayerPrefs::TryGetFloat(const std::string& key) { return RequireStore()->TryGetFloat(key); }
std::optional<std::string> PlayerPrefs::TryGetString(const std::string& key) {
  return RequireStore()->TryGetString(key);
}
bool PlayerPrefs::HasKey(const std::string& key) { return RequireStore()->HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { RequireStore()->DeleteKey(key); }
void PlayerPrefs::DeleteAll() { RequireStore()->DeleteAll(); }
void PlayerPrefs::Save() { RequireStore()->Save(); }

}  // namespace Engine
