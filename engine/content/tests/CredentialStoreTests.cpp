#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/content/CredentialStore.h"
#include "engine/content/tests/TempFolder.h"

namespace {

using Engine::CredentialStore;
using Engine::StorageException;
using namespace std::string_literals;

class CredentialStoreTest : public ::testing::Test {
 protected:
  mode_t ModeOf(const std::string& file) const {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    return info.st_mode & 07777;
  }

  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
      names.push_back(entry.path().filename().string());
    return names;
  }

  Engine::Testing::TempFolder folder_;
  std::string path_ = folder_.File("credentials");
};

TEST_F(CredentialStoreTest, ValuesRoundTripAndSurviveReopening) {
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"accessToken", "eyJhbGciOi.payload.signature"},
      {"refreshToken", ""},
      {"", "value under the empty key"},
      {"binary", "\0\x01\xff\n\r\t"s},
      {"non-ASCII ключ", "Grüße 🏈"},
      {"long", std::string(100000, 's')},
  };
  {
    CredentialStore store(path_);
    for (const auto& [key, value] : entries) store.Set(key, value);
    store.Set("accessToken", "replaced");
    EXPECT_EQ(store.Get("accessToken"), "replaced");
    EXPECT_EQ(store.Get("missing"), std::nullopt);
  }
  CredentialStore reopened(path_);
  EXPECT_EQ(reopened.Get("accessToken"), "replaced");
  for (size_t i = 1; i < entries.size(); ++i) EXPECT_EQ(reopened.Get(entries[i].first), entries[i].second) << i;
  EXPECT_EQ(reopened.Get("missing"), std::nullopt);
}

TEST_F(CredentialStoreTest, DeleteRemovesTheKeyDurably) {
  {
    CredentialStore store(path_);
    store.Set("a", "1");
    store.Set("b", "2");
    store.Delete("a");
    store.Delete("never set");
    EXPECT_EQ(store.Get("a"), std::nullopt);
  }
  CredentialStore reopened(path_);
  EXPECT_EQ(reopened.Get("a"), std::nullopt);
  EXPECT_EQ(reopened.Get("b"), "2");
}

TEST_F(CredentialStoreTest, TheOneFileIsReadableOnlyByTheUserAndLeavesNoTemporaryFiles) {
  const mode_t previousMask = ::umask(0);  // the store must not rely on the umask
  {
    CredentialStore store(path_);
    EXPECT_EQ(ModeOf(path_), 0600u);
    store.Set("token", "secret");
    store.Set("other", "secret too");
    store.Delete("other");
    EXPECT_EQ(ModeOf(path_), 0600u);
  }
  ::umask(previousMask);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"credentials"});

  // Widened permissions are put back on open.
  ASSERT_EQ(::chmod(path_.c_str(), 0644), 0);
  CredentialStore reopened(path_);
  EXPECT_EQ(ModeOf(path_), 0600u);
  EXPECT_EQ(reopened.Get("token"), "secret");
}

TEST_F(CredentialStoreTest, ADamagedFileIsRefusedAndLeftAsItWas) {
  {
    CredentialStore store(path_);
    store.Set("accessToken", "abcdefghijklmnop");
    store.Set("refreshToken", "qrstuvwxyz");
  }
  const std::string good = Engine::Testing::ReadAll(path_);
  const std::vector<std::pair<const char*, std::function<std::string(std::string)>>> damages = {
      {"empty", [](std::string) { return ""s; }},
      {"text", [](std::string) { return "accessToken=abc\n"s; }},
      {"cut short", [](std::string b) { return b.substr(0, b.size() - 1); }},
      {"only the header", [](std::string b) { return b.substr(0, 12); }},
      {"trailing byte", [](std::string b) { return b + "x"; }},
      {"flipped byte", [](std::string b) { b[b.size() / 2] ^= 0x01; return b; }},
      {"wrong magic", [](std::string b) { b[0] = 'X'; return b; }},
      {"huge length", [](std::string b) { b[12] = b[13] = b[14] = b[15] = '\xff'; return b; }},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    const std::string bytes = damage(good);
    Engine::Testing::WriteAll(path_, bytes);
    try {
      CredentialStore store(path_);
      ADD_FAILURE() << "opened";
    } catch (const StorageException& failure) {
      EXPECT_NE(failure.Message().find("'" + path_ + "'"), std::string::npos) << failure.Message();
      EXPECT_EQ(failure.Message().find("abcdefghijklmnop"), std::string::npos);
    }
    EXPECT_EQ(Engine::Testing::ReadAll(path_), bytes);
  }
  Engine::Testing::WriteAll(path_, good);
  EXPECT_EQ(CredentialStore(path_).Get("refreshToken"), "qrstuvwxyz");
}

TEST_F(CredentialStoreTest, OpeningWhereNoFileCanBeFailsNamingThePath) {
  const std::string missingFolder = folder_.File("missing/credentials");
  const std::string link = folder_.File("link");
  {
    CredentialStore target(path_);
  }
  ASSERT_EQ(::symlink(path_.c_str(), link.c_str()), 0);

  for (const std::string& path : {missingFolder, folder_.Path().string(), link}) {
    SCOPED_TRACE(path);
    try {
      CredentialStore store(path);
      ADD_FAILURE() << "opened";
    } catch (const StorageException& failure) {
      EXPECT_NE(failure.Message().find("'" + path + "'"), std::string::npos) << failure.Message();
    }
  }
}

TEST_F(CredentialStoreTest, AFailedWriteKeepsTheStoredValuesAndRemovesItsTemporaryFile) {
  CredentialStore store(path_);
  store.Set("token", "old");
  // A non-empty folder where the file was makes the final rename fail, whoever runs the test.
  std::filesystem::remove(path_);
  std::filesystem::create_directories(std::filesystem::path(path_) / "blocker");

  EXPECT_THROW(store.Set("token", "new"), StorageException);
  EXPECT_EQ(store.Get("token"), "old");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"credentials"});
}

}  // namespace

namespace {

TEST_F(CredentialStoreTest, ApplyChangesSeveralKeysInOneWrite) {
  CredentialStore store(path_);
  store.Set("gone", "x");
  store.Apply({{"access", "a2"}, {"refresh", "r2"}, {"gone", std::nullopt}});
  CredentialStore reopened(path_);
  EXPECT_EQ(reopened.Get("access"), "a2");
  EXPECT_EQ(reopened.Get("refresh"), "r2");
  EXPECT_FALSE(reopened.Get("gone").has_value());
}

TEST_F(CredentialStoreTest, TemporaryFilesOfAKilledWriteAreRemovedAtOpen) {
  { CredentialStore created(path_); }
  const std::string stale = path_ + ".tmp-Ab12Cd";
  const std::string unrelated = folder_.File("credentials.tmp-notours");
  std::ofstream(stale) << "half a write";
  std::ofstream(unrelated) << "someone else's";
  CredentialStore store(path_);
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(unrelated));
}

// A second process opening the store removed every temporary file, also the one a write of the
// first was under way in, whose rename then failed: the token pair was lost. A temporary file held
// by a write (its lock) is left alone; only one that nobody holds is a leftover.
TEST_F(CredentialStoreTest, OpeningLeavesTheTemporaryFileOfAWriteUnderWay) {
  { CredentialStore created(path_); }
  const std::string underWay = path_ + ".tmp-Wr1te5";
  const std::string stale = path_ + ".tmp-Ab12Cd";
  std::ofstream(underWay) << "a write under way";
  std::ofstream(stale) << "half a write";
  const int writer = ::open(underWay.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);  // as another process's write holds it

  CredentialStore store(path_);

  EXPECT_TRUE(std::filesystem::exists(underWay));
  EXPECT_FALSE(std::filesystem::exists(stale));
  ::close(writer);
}

// Stores on one file opened while another writes (starts of a second client): every write lands.
TEST_F(CredentialStoreTest, WritesLandWhileOtherStoresOnTheFileAreOpened) {
  CredentialStore writer(path_);
  std::atomic<bool> done{false};
  std::atomic<int> opened{0};
  std::thread opener([&] {
    while (!done) {
      try {
        CredentialStore other(path_);
        ++opened;
      } catch (const StorageException&) {
      }
    }
  });
  int failed = 0;
  for (int i = 0; i < 300; ++i) {
    try {
      writer.Apply({{"access", "a" + std::to_string(i)}, {"refresh", "r" + std::to_string(i)}});
    } catch (const StorageException& e) {
      ++failed;
      ADD_FAILURE() << e.Message();
      if (failed > 3) break;
    }
  }
  done = true;
  opener.join();
  EXPECT_GT(opened.load(), 0);
  CredentialStore reread(path_);
  EXPECT_EQ(reread.Get("access"), "a299");
  EXPECT_EQ(reread.Get("refresh"), "r299");
  for (const auto& name : FolderEntries()) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
}

}  // namespace

// ---- writes off the calling thread ----------------------------------------------------------------

namespace {

// The Task of a write done on a worker (no frame loop runs here); false when it never completed.
bool Settles(const Engine::Task<void>& task) {
  for (int i = 0; i < 10000 && !task.IsCompleted(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return task.IsCompleted();
}

TEST_F(CredentialStoreTest, AnAsyncWriteIsReadableAtOnceAndInTheFileOnceReportedDone) {
  CredentialStore store(path_);
  store.Set("refresh", "r1");
  auto first = store.ApplyAsync({{"access", "a2"}, {"refresh", "r2"}});
  // Several queued together go into the file in their order; the last change of a key wins.
  auto second = store.ApplyAsync({{"refresh", "r3"}, {"extra", "e"}});
  auto third = store.ApplyAsync({{"extra", std::nullopt}});
  EXPECT_EQ(store.Get("access"), "a2");
  EXPECT_EQ(store.Get("refresh"), "r3");
  EXPECT_FALSE(store.Get("extra").has_value());
  for (auto* task : {&first, &second, &third}) {
    ASSERT_TRUE(Settles(*task));
    EXPECT_TRUE(task->IsCompletedSuccessfully());
  }
  // Reported done: another store on the file reads every change from the disk.
  CredentialStore reopened(path_);
  EXPECT_EQ(reopened.Get("access"), "a2");
  EXPECT_EQ(reopened.Get("refresh"), "r3");
  EXPECT_FALSE(reopened.Get("extra").has_value());
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"credentials"});
}

TEST_F(CredentialStoreTest, AFailedAsyncWriteIsReportedAndItsChangesAreUndone) {
  CredentialStore store(path_);
  store.Set("token", "old");
  std::filesystem::remove(path_);
  std::filesystem::create_directories(std::filesystem::path(path_) / "blocker");

  auto failed = store.ApplyAsync({{"token", "new"}});
  ASSERT_TRUE(Settles(failed));
  EXPECT_THROW(failed.Result(), StorageException);
  EXPECT_EQ(store.Get("token"), "old");

  // The store goes on: once the file can be written again, the next write holds its change and
  // not the failed one.
  std::filesystem::remove_all(path_);
  auto later = store.ApplyAsync({{"other", "x"}});
  ASSERT_TRUE(Settles(later));
  EXPECT_TRUE(later.IsCompletedSuccessfully());
  CredentialStore reopened(path_);
  EXPECT_EQ(reopened.Get("token"), "old");
  EXPECT_EQ(reopened.Get("other"), "x");
}

TEST_F(CredentialStoreTest, AWriteMadeWhileAnAsyncOneIsQueuedKeepsBoth) {
  CredentialStore store(path_);
  auto queued = store.ApplyAsync({{"async", "a"}});
  store.Set("sync", "s");  // waits for the queued write, then writes over it with both
  EXPECT_TRUE(queued.IsCompleted());
  CredentialStore reopened(path_);
  EXPECT_EQ(reopened.Get("async"), "a");
  EXPECT_EQ(reopened.Get("sync"), "s");
}

}  // namespace

// ---- several stores on one file -------------------------------------------------------------------

namespace {

TEST_F(CredentialStoreTest, SixStoresOnOneFileKeepEveryStoresLastTokenPair) {
  // Six clients on one data folder, each signing in again and again under its own keys, by both
  // kinds of write: the file ends with every client's last pair, none written over by another's
  // older view of the file.
  static constexpr int kStores = 6;
  static constexpr int kWrites = 25;
  for (const bool async : {false, true}) {
    SCOPED_TRACE(async ? "ApplyAsync" : "Apply");
    std::filesystem::remove(path_);
    std::vector<std::unique_ptr<CredentialStore>> stores;
    for (int s = 0; s < kStores; ++s) stores.push_back(std::make_unique<CredentialStore>(path_));
    std::vector<std::thread> clients;
    std::atomic<int> failures{0};
    for (int s = 0; s < kStores; ++s) {
      clients.emplace_back([&, s] {
        const std::string id = std::to_string(s);
        for (int i = 0; i < kWrites; ++i) {
          const CredentialStore::Changes pair{{"access." + id, "a" + std::to_string(i)},
                                              {"refresh." + id, "r" + std::to_string(i)}};
          try {
            if (!async) {
              stores[s]->Apply(pair);
              continue;
            }
            auto written = stores[s]->ApplyAsync(pair);
            if (!Settles(written) || !written.IsCompletedSuccessfully()) ++failures;
          } catch (const StorageException&) {
            ++failures;
          }
        }
      });
    }
    for (auto& client : clients) client.join();
    stores.clear();
    EXPECT_EQ(failures.load(), 0);
    CredentialStore reread(path_);
    const std::string last = std::to_string(kWrites - 1);
    for (int s = 0; s < kStores; ++s) {
      EXPECT_EQ(reread.Get("access." + std::to_string(s)), "a" + last) << "store " << s;
      EXPECT_EQ(reread.Get("refresh." + std::to_string(s)), "r" + last) << "store " << s;
    }
  }
}

TEST_F(CredentialStoreTest, AStoreWritesOverNothingAnotherWroteSinceItOpened) {
  CredentialStore first(path_);
  CredentialStore second(path_);
  second.Apply({{"access.b", "b"}, {"refresh.b", "rb"}});
  first.Set("access.a", "a");
  first.Delete("refresh.b");  // its own change to a key the other wrote is applied, not refused
  EXPECT_EQ(first.Get("access.b"), "b");  // read back under the lock with its write
  CredentialStore reread(path_);
  EXPECT_EQ(reread.Get("access.a"), "a");
  EXPECT_EQ(reread.Get("access.b"), "b");
  EXPECT_FALSE(reread.Get("refresh.b").has_value());
}

}  // namespace
