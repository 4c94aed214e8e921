/*
 * Checks the preferences store on real SQLite files, then the static PlayerPrefs calls that act on
 * one open store. Most store tests write through one store, destroy it and read through a new one
 * on the same path, so the second reading has to come from disk. Others look at the files
 * themselves: their modes, leftover bytes of deleted values, and whether a refused file keeps its
 * content. Concurrency is covered twice, by threads sharing one store and by six stores on one
 * file. The facade tests share process-wide state, which their fixture closes after each test.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/content/PlayerPrefs.h"
#include "engine/content/tests/TempFolder.h"

namespace {

using Engine::PlayerPrefs;
using Engine::PlayerPrefsStore;
using Engine::StorageException;
using namespace std::string_literals;

// GoogleTest builds a new fixture object for each test, so each one starts in its own temporary
// folder with no database in it.
class PlayerPrefsStoreTest : public ::testing::Test {
 protected:
  // Each call opens a further store on the same path: after a reset it serves as the reopening,
  // and without one several stores are open on the file together.
  std::unique_ptr<PlayerPrefsStore> OpenStore() { return std::make_unique<PlayerPrefsStore>(path_); }

  Engine::Testing::TempFolder folder_;
  // Must stay declared after folder_, because members are initialised in declaration order and
  // this initialiser calls into folder_.
  std::string path_ = folder_.File("playerprefs.sqlite");
};

// Runs `check` on a freshly written store and again after closing and reopening it.
template <class Write, class Check>
void CheckBeforeAndAfterReopen(const std::string& path, Write write, Check check) {
  {
    // The inner block destroys this store before the second one opens, so the later check can't be
    // answered from the first store's memory.
    PlayerPrefsStore store(path);
    write(store);
    SCOPED_TRACE("same store");
    check(store);
  }
  PlayerPrefsStore reopened(path);
  // The trace text is added to failures inside `check`, telling which of the two passes broke.
  SCOPED_TRACE("reopened store");
  check(reopened);
}

TEST_F(PlayerPrefsStoreTest, IntsKeepTheFullThirtyTwoBitRange) {
  const std::vector<int32_t> values = {0, 1, -1, 123456789, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()};
  CheckBeforeAndAfterReopen(
      path_,
      [&](PlayerPrefsStore& store) {
        for (size_t i = 0; i < values.size(); ++i) store.SetInt("int" + std::to_string(i), values[i]);
      },
      [&](PlayerPrefsStore& store) {
        for (size_t i = 0; i < values.size(); ++i) {
          // The default 77 is not among the values, so a lost key can't pass for a stored one.
          EXPECT_EQ(store.GetInt("int" + std::to_string(i), 77), values[i]) << i;
          EXPECT_EQ(store.TryGetInt("int" + std::to_string(i)), values[i]) << i;
        }
      });
}

TEST_F(PlayerPrefsStoreTest, FloatsReadBackBitIdentical) {
  const std::vector<float> values = {
      0.0f,
      -0.0f,
      0.1f,
      -1.5f,
      std::numeric_limits<float>::min(),
      std::numeric_limits<float>::denorm_min(),
      std::numeric_limits<float>::max(),
      std::numeric_limits<float>::lowest(),
      std::numeric_limits<float>::infinity(),
      -std::numeric_limits<float>::infinity(),
      std::numeric_limits<float>::quiet_NaN(),
      std::bit_cast<float>(0xFFC12345u),  // negative NaN with a payload
      16777217.0f,                        // not representable: stored as the float it rounds to
  };
  // 16777217 is 2^24 + 1, which a float can't hold; the literal is already 16777216 in the vector,
  // and that is what must come back.
  CheckBeforeAndAfterReopen(
      path_,
      [&](PlayerPrefsStore& store) {
        for (size_t i = 0; i < values.size(); ++i) store.SetFloat("float" + std::to_string(i), values[i]);
      },
      [&](PlayerPrefsStore& store) {
        for (size_t i = 0; i < values.size(); ++i) {
          const float read = store.GetFloat("float" + std::to_string(i), 42.0f);
          // Compared as bits because float equality would fail for NaN, which is unequal to
          // itself, and would accept 0.0f where -0.0f was stored.
          EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(values[i])) << i;
        }
      });
}

TEST_F(PlayerPrefsStoreTest, StringsAreKeptByteForByte) {
  // The s suffix keeps the bytes after an embedded NUL: "before\0after"s has 12 characters, while
  // a plain literal converted to std::string would end after 6.
  const std::vector<std::string> values = {
      ""s,
      "plain"s,
      "Grüße aus Köln, 東京, 🏈"s,
      "before\0after"s,
      "\xff\xfe not UTF-8 \xc3"s,
      std::string(1 << 20, 'x') + "end"s,
  };
  CheckBeforeAndAfterReopen(
      path_,
      [&](PlayerPrefsStore& store) {
        for (size_t i = 0; i < values.size(); ++i) store.SetString("text" + std::to_string(i), values[i]);
      },
      [&](PlayerPrefsStore& store) {
        for (size_t i = 0; i < values.size(); ++i) {
          EXPECT_EQ(store.GetString("text" + std::to_string(i), "default"), values[i]) << i;
          EXPECT_TRUE(store.HasKey("text" + std::to_string(i))) << i;
        }
      });
}

TEST_F(PlayerPrefsStoreTest, KeysAreDataNeverSql) {
  // Quotes and SQL fragments would break or change a statement built by pasting in the key, and %
  // and _ would match other keys if they were compared with LIKE.
  const std::vector<std::string> keys = {
      ""s,
      "it's"s,
      "\"quoted\""s,
      "'); DROP TABLE prefs; --"s,
      "x' OR '1'='1"s,
      "%"s,
      "_"s,
      "a"s,
      "a\0b"s,  // distinct from "a": the whole key counts, NUL included
      "A"s,     // keys are case-sensitive
      "ключ"s,
      std::string(100000, 'k'),
  };
  CheckBeforeAndAfterReopen(
      path_,
      [&](PlayerPrefsStore& store) {
        // Each key gets its own number, so two keys folded into one show up: "a" holds 107, "a\0b"
        // 108 and "A" 109, and the later write would replace the earlier.
        for (size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int32_t>(i) + 100);
      },
      [&](PlayerPrefsStore& store) {
        for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store.TryGetInt(keys[i]), static_cast<int32_t>(i) + 100) << i;
        EXPECT_FALSE(store.HasKey("b"));
        // This two-byte key lies between the stored "a" and "a\0b"; finding it would mean that
        // keys are cut or matched by prefix.
        EXPECT_FALSE(store.HasKey("a\0"s));
      });
}

enum class Kind { Int, Float, String };

// The values 5, 2.5f and "five" differ from the defaults ExpectHolds passes (-7, -7.0f and
// "none"), so a stored value and a default can't be confused.
void WriteAs(PlayerPrefsStore& store, const std::string& key, Kind kind) {
  switch (kind) {
    case Kind::Int: store.SetInt(key, 5); break;
    case Kind::Float: store.SetFloat(key, 2.5f); break;
    case Kind::String: store.SetString(key, "five"); break;
  }
}

// Whether the key reads as `kind` with the value WriteAs gave it; a Get of any other type must give
// its default and TryGet nothing.
void ExpectHolds(PlayerPrefsStore& store, const std::string& key, Kind kind) {
  // For Kind::Float, say, GetInt must give -7 and TryGetInt nothing, while GetFloat gives 2.5f: no
  // conversion between types takes place.
  EXPECT_EQ(store.GetInt(key, -7), kind == Kind::Int ? 5 : -7);
  EXPECT_EQ(store.TryGetInt(key).has_value(), kind == Kind::Int);
  EXPECT_EQ(store.GetFloat(key, -7.0f), kind == Kind::Float ? 2.5f : -7.0f);
  EXPECT_EQ(store.TryGetFloat(key).has_value(), kind == Kind::Float);
  EXPECT_EQ(store.GetString(key, "none"), kind == Kind::String ? "five" : "none");
  EXPECT_EQ(store.TryGetString(key).has_value(), kind == Kind::String);
  EXPECT_TRUE(store.HasKey(key));
}

TEST_F(PlayerPrefsStoreTest, AWriteOfAnyTypeReplacesWhatTheKeyHeldAndOtherTypesReadAsDefault) {
  auto store = OpenStore();
  // Goes through all nine ordered pairs, same type twice included. The key is not deleted between
  // pairs, so the first write of a pair also replaces what the previous pair left.
  for (Kind first : {Kind::Int, Kind::Float, Kind::String}) {
    for (Kind second : {Kind::Int, Kind::Float, Kind::String}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(first) << " then " << static_cast<int>(second));
      WriteAs(*store, "key", first);
      ExpectHolds(*store, "key", first);
      WriteAs(*store, "key", second);
      ExpectHolds(*store, "key", second);
    }
  }
  // Closes the store so that the last check reads the file; the final pair is String then String,
  // hence the kind expected there.
  store.reset();
  ExpectHolds(*OpenStore(), "key", Kind::String);
}

TEST_F(PlayerPrefsStoreTest, MissingKeysAnswerTheDefaultAndTryGetTellsMissingFromStoredDefault) {
  auto store = OpenStore();
  // Without a default argument a missing key reads as zero or empty text; a given one, such as 9,
  // is returned instead.
  EXPECT_EQ(store->GetInt("missing"), 0);
  EXPECT_EQ(store->GetInt("missing", 9), 9);
  EXPECT_EQ(store->GetFloat("missing"), 0.0f);
  EXPECT_EQ(store->GetString("missing"), "");
  EXPECT_EQ(store->TryGetInt("missing"), std::nullopt);
  EXPECT_FALSE(store->HasKey("missing"));

  // These values equal the built-in defaults, so the plain getters can't show whether the key
  // exists. TryGet and HasKey can.
  store->SetInt("zero", 0);
  store->SetFloat("zeroFloat", 0.0f);
  store->SetString("empty", "");
  EXPECT_EQ(store->TryGetInt("zero"), 0);
  EXPECT_EQ(store->TryGetFloat("zeroFloat"), 0.0f);
  EXPECT_EQ(store->TryGetString("empty"), "");
  EXPECT_TRUE(store->HasKey("empty"));
}

TEST_F(PlayerPrefsStoreTest, DeleteKeyRemovesOnlyThatKeyAndDeleteAllRemovesEveryKeyDurably) {
  {
    auto store = OpenStore();
    store->SetInt("a", 1);
    store->SetFloat("b", 2.0f);
    store->SetString("c", "three");
    store->DeleteKey("b");
    // Deleting a key that was not written is no error and leaves the other keys alone.
    store->DeleteKey("never written");
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetFloat("b", -1.0f), -1.0f);
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_EQ(store->GetString("c"), "three");
  }
  {
    auto store = OpenStore();
    // A second store on the file sees the single delete, then clears the rest; a third one below
    // confirms that DeleteAll and the write after it reached the disk.
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_TRUE(store->HasKey("a"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("c"));
    store->SetInt("after", 4);  // the store stays usable
  }
  auto store = OpenStore();
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("c"));
  EXPECT_EQ(store->GetInt("after"), 4);
}

// The preferences hold account secrets. Created with the process's mode they were 0644, readable
// by every local user: the file and SQLite's files beside it are the user's alone, also when an
// earlier build left them wider.
TEST_F(PlayerPrefsStoreTest, TheFilesAreTheUsersAloneAndAWiderModeIsPutBack) {
  // With mask 022 a file created as 0666 comes out as 0644, so the 0600 expected below can't be
  // the mask's doing. The mask belongs to the whole process and is therefore restored at the end.
  const mode_t umaskBefore = ::umask(022);
  auto modeOf = [](const std::string& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 07777;
  };
  {
    auto store = OpenStore();
    store->SetString("com.quorvane.refreshtoken.host", "r");
    // Checked while the store is open, because SQLite normally removes the -wal and -shm files
    // when the last connection closes.
    for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_EQ(modeOf(path_ + suffix), 0600u) << suffix;
  }
  // The result is not checked, since the side files may already have gone with the closed store.
  for (const char* suffix : {"", "-wal", "-shm"}) ::chmod((path_ + suffix).c_str(), 0644);
  {
    auto store = OpenStore();
    EXPECT_EQ(store->GetString("com.quorvane.refreshtoken.host"), "r");
    store->SetInt("more", 1);
    for (const char* suffix : {"", "-wal", "-shm"}) {
      // A side file need not exist at this point, and modeOf reports a failure for a missing file.
      if (std::filesystem::exists(path_ + suffix)) {
        EXPECT_EQ(modeOf(path_ + suffix), 0600u) << suffix;
      }
    }
  }
  ::umask(umaskBefore);
}

// A deleted value stayed in the files (in the write-ahead log's older page images and in freed
// space) until the run ended, so a refresh token moved out of the preferences, or a deleted
// account's preferences, could still be read from disk. When a delete returns, no byte of the value
// is in the database or its log; what was kept is still read.
TEST_F(PlayerPrefsStoreTest, ADeletedValueIsGoneFromTheFilesWhenTheDeleteReturns) {
  const std::string shortSecret = "refresh-7f3a9c0e51d24b86";
  const std::string longSecret = "account-" + std::string(6000, 'S') + "-end";  // spills onto overflow pages
  // Searches raw bytes rather than asking the store, since SQLite can leave deleted content in
  // freed space where no query reaches it. The -shm file is left out: it indexes the log and holds
  // no row content.
  auto filesHold = [this](const std::string& secret) {
    for (const char* suffix : {"", "-wal"})
      if (Engine::Testing::ReadAll(path_ + suffix).find(secret) != std::string::npos) return true;
    return false;
  };
  auto store = OpenStore();
  store->SetString("kept", "still here");
  store->SetString("com.quorvane.refreshtoken.host", shortSecret);
  store->SetString("com.orvex.account", longSecret);
  store->SetString("com.quorvane.refreshtoken.host", shortSecret);  // a second copy in the log
  // Both secrets must be found first; otherwise their absence after the delete would prove
  // nothing.
  ASSERT_TRUE(filesHold(shortSecret));
  // Only the first 200 characters are searched for, because a value spread over overflow pages is
  // not one contiguous run of bytes in the file.
  ASSERT_TRUE(filesHold(longSecret.substr(0, 200)));

  store->DeleteKey("com.quorvane.refreshtoken.host");
  EXPECT_FALSE(filesHold(shortSecret));
  // The long value still being there shows that deleting one key did not simply clear everything.
  EXPECT_TRUE(filesHold(longSecret.substr(0, 200)));
  EXPECT_EQ(store->GetString("kept"), "still here");

  store->DeleteAll();
  EXPECT_FALSE(filesHold(longSecret.substr(0, 200)));
  // DeleteAll covers the kept value too, so its bytes must also be gone.
  EXPECT_FALSE(filesHold("still here"));
  store->SetInt("after", 1);
  EXPECT_EQ(store->GetInt("after"), 1);
}

TEST_F(PlayerPrefsStoreTest, WritesSurviveAProcessKilledWithoutClosingTheStore) {
  // The temporary store is destroyed at the end of this statement, before the fork: an SQLite
  // connection must not be carried into a child process.
  OpenStore()->SetInt("before", 1);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // No destructors, no close: the process dies right after its last write returns.
    PlayerPrefsStore* store = new PlayerPrefsStore(path_);
    store->SetInt("count", 41);
    store->SetString("name", "written by the child");
    // Overwrites 41, so reading 42 later shows that the last write survived and not just an
    // earlier one.
    store->SetInt("count", 42);
    store->DeleteKey("before");
    ::raise(SIGKILL);
    ::_exit(3);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Any other ending, such as an exit after an exception, would mean the child may not have
  // finished its writes, and the checks below would mislead.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

  // Opened in the parent only after waitpid, so the child is gone and what is read is what it left
  // in the files.
  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("count"), 42);
  EXPECT_EQ(store->GetString("name"), "written by the child");
  EXPECT_FALSE(store->HasKey("before"));
}

TEST_F(PlayerPrefsStoreTest, OpeningWhatCannotBeAPreferencesDatabaseFailsNamingThePathAndLeavesTheFile) {
  const std::string notADatabase = folder_.File("notes.txt");
  const std::string notesText = "these are notes, not a database\n" + std::string(5000, 'n');
  Engine::Testing::WriteAll(notADatabase, notesText);
  const std::string folderPath = folder_.Path().string();
  const std::string missingFolder = folder_.File("no/such/folder/playerprefs.sqlite");

  // Three ways to fail: the parent folder is missing, the path is a folder, and the file is plain
  // text of more than 5000 bytes, so it is not merely too short for a database header.
  for (const std::string& path : {missingFolder, folderPath, notADatabase}) {
    SCOPED_TRACE(path);
    try {
      PlayerPrefsStore store(path);
      ADD_FAILURE() << "opened";
    } catch (const StorageException& failure) {
      // The path is looked for inside quotes, so the message has to give it whole and not as part
      // of some longer path.
      EXPECT_NE(failure.Message().find("'" + path + "'"), std::string::npos) << failure.Message();
    }
  }
  EXPECT_EQ(Engine::Testing::ReadAll(notADatabase), notesText);
  // A failed open must not create the missing parent folders on its way.
  EXPECT_FALSE(std::filesystem::exists(folder_.File("no")));
  EXPECT_THROW(PlayerPrefsStore(""), Engine::ArgumentException);
}

TEST_F(PlayerPrefsStoreTest, ADamagedDatabaseIsRefusedWithoutAlteringIt) {
  {
    auto store = OpenStore();
    // 300 values of 200 bytes make 60000 bytes, far above the three pages of 4096 (12288 bytes)
    // asserted below, so the overwritten page lies well inside the file.
    for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
  }
  // Read after the store has closed, when SQLite normally moves the log's content into the main
  // file; before that the rows might be only in the log.
  std::string bytes = Engine::Testing::ReadAll(path_);
  ASSERT_GT(bytes.size(), 3u * 4096u);
  // Keep the header page, overwrite the next page (b-tree pages of the table and its index).
  for (size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
  Engine::Testing::WriteAll(path_, bytes);

  try {
    PlayerPrefsStore store(path_);
    ADD_FAILURE() << "opened";
  } catch (const StorageException& failure) {
    EXPECT_NE(failure.Message().find(path_), std::string::npos) << failure.Message();
  }
  // The refused open may neither repair nor rewrite the file, so that its content stays available
  // for recovery.
  EXPECT_EQ(Engine::Testing::ReadAll(path_), bytes);
}

// Sound SQLite files of another program, whose "prefs" is not our table: the open failed only
// after it had switched the file's log mode (and left a log beside it).
TEST_F(PlayerPrefsStoreTest, AnotherProgramsDatabaseIsRefusedWithoutAlteringIt) {
  for (const char* fixture : {"prefs-other-columns.sqlite", "prefs-a-view.sqlite", "prefs-no-primary-key.sqlite"}) {
    SCOPED_TRACE(fixture);
    const std::string bytes = Engine::Testing::ReadAll(std::string(VNT_CONTENT_TEST_DATA) + "/" + fixture);
    // SQLite takes a zero-length file for a new, empty database, so an empty fixture would not
    // test the refusal.
    ASSERT_FALSE(bytes.empty());
    const std::string path = folder_.File(fixture);
    // The open is tried on a copy in the temporary folder, which keeps the fixture itself out of
    // reach of any write.
    Engine::Testing::WriteAll(path, bytes);
    try {
      PlayerPrefsStore store(path);
      ADD_FAILURE() << "opened";
    } catch (const StorageException& failure) {
      // The exact phrase is expected here, as these files are sound SQLite and a general read
      // error would not tell the user what is wrong.
      EXPECT_NE(failure.Message().find("'" + path + "' is not a preferences database"), std::string::npos) << failure.Message();
    }
    EXPECT_EQ(Engine::Testing::ReadAll(path), bytes);
    // A log beside the file would show that the open had switched its journal mode before looking
    // at the table.
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
  }
}

TEST_F(PlayerPrefsStoreTest, CallsFromSeveralThreadsAreSerialised) {
  // One store is shared by four threads, unlike the test with six stores further down.
  auto store = OpenStore();
  std::vector<std::thread> workers;
  for (int worker = 0; worker < 4; ++worker) {
    workers.emplace_back([&store, worker] {
      for (int i = 0; i < 50; ++i) {
        // Keys run from "0/0" to "3/49", 200 in all, and no two threads share one, so each thread
        // must read back exactly what it just wrote.
        const std::string key = std::to_string(worker) + "/" + std::to_string(i);
        store->SetInt(key, i);
        if (store->GetInt(key, -1) != i) ADD_FAILURE() << key;
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  // Read again after the join, to catch a write that was visible at first but lost to another
  // thread's.
  for (int worker = 0; worker < 4; ++worker)
    for (int i = 0; i < 50; ++i) EXPECT_EQ(store->GetInt(std::to_string(worker) + "/" + std::to_string(i), -1), i);
}

// Adds the closing of the static store; the path and folder come from the base fixture.
class PlayerPrefsFacadeTest : public PlayerPrefsStoreTest {
 protected:
  // The open store is static and would otherwise stay open into the next test. TearDown runs
  // before the members are destroyed, so the store is closed while its folder still exists, also
  // when an assertion has ended the test early.
  void TearDown() override { PlayerPrefs::Close(); }
};

TEST_F(PlayerPrefsFacadeTest, CallsWithoutAnOpenStoreFailClearly) {
  // Makes the starting state certain whatever ran before. TearDown closes once more, so Close has
  // to accept that nothing is open.
  PlayerPrefs::Close();
  try {
    PlayerPrefs::GetInt("key");
    ADD_FAILURE() << "no failure";
  } catch (const Engine::InvalidOperationException& failure) {
    // The message has to name the call that was left out, so that the caller learns what to do
    // first.
    EXPECT_NE(failure.Message().find("PlayerPrefs::Open"), std::string::npos) << failure.Message();
  }
  EXPECT_THROW(PlayerPrefs::SetString("key", "v"), Engine::InvalidOperationException);
  EXPECT_THROW(PlayerPrefs::HasKey("key"), Engine::InvalidOperationException);
  EXPECT_THROW(PlayerPrefs::Save(), Engine::InvalidOperationException);
}

TEST_F(PlayerPrefsFacadeTest, ActsOnTheOpenStoreWhoseValuesOutliveClose) {
  PlayerPrefs::Open(path_);
  PlayerPrefs::SetInt("launches", 3);
  PlayerPrefs::SetFloat("volume", 0.75f);
  PlayerPrefs::SetString("name", "Sam");
  PlayerPrefs::Save();
  // The key holds an int, so reading it as a string gives the passed default, just as on the store
  // itself.
  EXPECT_EQ(PlayerPrefs::GetString("launches", "d"), "d");
  PlayerPrefs::Close();
  // Close must really drop the store; a value still answered here would come from something left
  // behind.
  EXPECT_THROW(PlayerPrefs::GetInt("launches"), Engine::InvalidOperationException);

  PlayerPrefs::Open(path_);
  EXPECT_EQ(PlayerPrefs::GetInt("launches"), 3);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
  EXPECT_EQ(PlayerPrefs::TryGetString("name"), "Sam");
  PlayerPrefs::DeleteKey("name");
  EXPECT_FALSE(PlayerPrefs::HasKey("name"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("launches"));
}

TEST_F(PlayerPrefsFacadeTest, AFailedOpenKeepsTheCurrentStore) {
  PlayerPrefs::Open(path_);
  PlayerPrefs::SetInt("kept", 1);
  // Fails because the parent folder does not exist. The new store has to be opened before the
  // current one is given up: in the other order, the GetInt below would throw for want of an open
  // store.
  EXPECT_THROW(PlayerPrefs::Open(folder_.File("missing/playerprefs.sqlite")), StorageException);
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
}

}  // namespace

namespace {

TEST_F(PlayerPrefsStoreTest, SixStoresOnOneFileLoseNoneOfEachOthersWrites) {
  // Each write changes one row in its own transaction (no store rewrites the table from what it
  // read), so six clients on one data folder keep every client's last values.
  static constexpr int kStores = 6;
  static constexpr int kWrites = 25;
  std::vector<std::unique_ptr<PlayerPrefsStore>> stores;
  // All six are open before the first write, so none of them starts out with the others' values.
  for (int s = 0; s < kStores; ++s) stores.push_back(OpenStore());
  std::vector<std::thread> clients;
  for (int s = 0; s < kStores; ++s) {
    // The index s is captured by value because the loop goes on changing it while the threads run.
    // The rest is captured by reference, which holds since the threads are joined before those
    // variables go.
    clients.emplace_back([&, s] {
      for (int i = 0; i < kWrites; ++i) {
        // Each client writes only keys ending in its own number, so the expected end state does
        // not depend on how the threads interleave.
        stores[s]->SetInt("launches." + std::to_string(s), i);
        stores[s]->SetString("name." + std::to_string(s), "n" + std::to_string(i));
      }
    });
  }
  for (auto& client : clients) client.join();
  // Closes the six stores, so that the check below reads the file through a store that took no
  // part in the writing.
  stores.clear();
  auto reread = OpenStore();
  for (int s = 0; s < kStores; ++s) {
    // With 25 writes counted from 0, the last values are 24 and "n24"; an older number would mean
    // a lost or reordered write.
    EXPECT_EQ(reread->TryGetInt("launches." + std::to_string(s)), kWrites - 1) << "store " << s;
    EXPECT_EQ(reread->TryGetString("name." + std::to_string(s)), "n" + std::to_string(kWrites - 1)) << "store " << s;
  }
}

}  // namespace
