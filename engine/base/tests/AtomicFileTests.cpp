#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/base/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Files may grow to `bytes` while it lives (a full disk, as the process sees it): a write past that
// fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limited{bytes, saved_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vnt-atomic-XXXXXX";
    folder = ::mkdtemp(pattern);
    file = folder / "state.bytes";
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  fs::path folder;
  fs::path file;
};

// Two stores on one folder used to delete each other's temporary files; a write leaves any other
// writer's temporary file alone and keeps none of its own, and the file is the user's alone
// whatever the umask.
TEST_F(AtomicFileTest, ReplacesTheFileWholeAndLeavesOtherWritersTemporariesAlone) {
  const fs::path othersTemporary = folder / ".state.bytes.Wr1te5";
  std::ofstream(othersTemporary) << "another writer's half";
  std::ofstream(file) << "an old and longer content";
  ::chmod(file.c_str(), 0644);
  const mode_t umask = ::umask(0);

  Engine::WriteFileAtomically(file, "new");

  ::umask(umask);
  EXPECT_EQ(Read(file), "new");
  EXPECT_EQ(Read(othersTemporary), "another writer's half");
  EXPECT_EQ(Names(folder), (std::set<std::string>{".state.bytes.Wr1te5", "state.bytes"}));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheOldFileWholeAndNoTemporary) {
  const std::string old = "the old entry";
  std::ofstream(file) << old;
  {
    const FileSizeLimit full(64);
    try {
      Engine::WriteFileAtomically(file, std::string(4096, 'x'));
      FAIL() << "the write past the limit succeeded";
    } catch (const fs::filesystem_error& e) {
      EXPECT_EQ(e.path1(), file);
      EXPECT_EQ(e.code(), std::errc::file_too_large);
    }
  }
  EXPECT_EQ(Read(file), old);
  EXPECT_EQ(Names(folder), std::set<std::string>{"state.bytes"});

  EXPECT_THROW(Engine::WriteFileAtomically(folder / "missing" / "state.bytes", "x"), fs::filesystem_error);
}

}  // namespace
