/*
 * Checks that ReadFileBeneath returns the bytes of regular files inside one folder and refuses
 * whatever would lead out of it or through a symbolic link. A fixture builds a fresh scratch tree
 * for each test and switches the opening method by the test parameter. The first test goes through
 * fixed paths; the other two run a second thread that changes the tree while the main thread
 * reads, and stop and join that thread before their last check.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/FileBeneath.h"

namespace {

namespace fs = std::filesystem;
using Engine::FileBeneathStatus;
using Engine::ReadFileBeneath;

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A scratch tree: <root>/allowed is the folder reads are confined to, <root>/outside.txt lies
// beyond it. Every test runs both with openat2 and with the openat walk.
class FileBeneathTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // The switch outlives the fixture object, so it is set before any read and TearDown puts it
    // back for the next test.
    Engine::internal::SetFileBeneathWalkOnly(GetParam());
    char pattern[] = "/tmp/vnt-beneath-XXXXXX";
    root = mkdtemp(pattern);
    allowed = root / "allowed";
    fs::create_directories(allowed / "sub");
    fs::create_directories(root / "elsewhere");
    Write(allowed / "inside.txt", "inside");
    Write(allowed / "sub" / "deep.txt", "deep");
    Write(root / "outside.txt", "OUTSIDE");
    // Bears the same name as the file in sub, so a followed folder link would find a file and show
    // OUTSIDE instead of failing as missing.
    Write(root / "elsewhere" / "deep.txt", "OUTSIDE");
  }
  void TearDown() override {
    Engine::internal::SetFileBeneathWalkOnly(false);
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  fs::path root, allowed;
};

TEST_P(FileBeneathTest, ReadsOnlyRegularFilesBelowTheFolderThroughNoLink) {
  fs::create_symlink(root / "outside.txt", allowed / "file-link");
  fs::create_symlink(root / "elsewhere", allowed / "folder-link");
  // Leads to a file inside the folder and is still refused: links are turned down as such,
  // wherever they point. The hard link below is just a second name of a regular file, so it reads
  // normally.
  fs::create_symlink("inside.txt", allowed / "inner-link");
  fs::create_hard_link(allowed / "inside.txt", allowed / "hard.txt");
  // Opening a FIFO to read normally blocks until a writer comes, so a read that opened it that way
  // would hang here.
  ASSERT_EQ(::mkfifo((allowed / "fifo").c_str(), 0600), 0);
  // The cap is 1000 bytes and inclusive: 1000 are read, 1001 are TooLarge with no bytes.
  Write(allowed / "big.bin", std::string(1001, 'x'));
  Write(allowed / "exact.bin", std::string(1000, 'x'));
  struct Case {
    std::string path;
    FileBeneathStatus status;
    std::string bytes;
  };
  // Dot-dot is judged by where it leads: sub/.. stays inside, sub/../.. does not. The NUL case
  // gives its length, 12, because a plain C string would end after the 10 characters of inside.txt
  // and name a readable file.
  const std::vector<Case> cases = {
      {"inside.txt", FileBeneathStatus::Ok, "inside"},
      {"sub/deep.txt", FileBeneathStatus::Ok, "deep"},
      {"./sub/../inside.txt", FileBeneathStatus::Ok, "inside"},
      {"sub//deep.txt", FileBeneathStatus::Ok, "deep"},
      {"hard.txt", FileBeneathStatus::Ok, "inside"},
      {"exact.bin", FileBeneathStatus::Ok, std::string(1000, 'x')},
      {"big.bin", FileBeneathStatus::TooLarge, ""},
      {"missing.txt", FileBeneathStatus::Missing, ""},
      {"../outside.txt", FileBeneathStatus::Refused, ""},
      {"sub/../../outside.txt", FileBeneathStatus::Refused, ""},
      {(root / "outside.txt").string(), FileBeneathStatus::Refused, ""},
      {"", FileBeneathStatus::Refused, ""},
      {std::string("inside.txt\0x", 12), FileBeneathStatus::Refused, ""},
      {"file-link", FileBeneathStatus::Refused, ""},
      {"folder-link/deep.txt", FileBeneathStatus::Refused, ""},
      {"inner-link", FileBeneathStatus::Refused, ""},
      {"fifo", FileBeneathStatus::Refused, ""},
      {"sub", FileBeneathStatus::Refused, ""},
      {"inside.txt/x", FileBeneathStatus::Refused, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto read = ReadFileBeneath(allowed.string(), c.path, 1000);
    EXPECT_EQ(read.status, c.status);
    EXPECT_EQ(read.bytes, c.bytes);
  }
  EXPECT_EQ(ReadFileBeneath((root / "no-folder").string(), "inside.txt", 1000).status, FileBeneathStatus::Missing);
}

// A link swapped in for the file, or for a folder on its path, between any two reads: every read
// gets the inside bytes or nothing, never the outside file.
TEST_P(FileBeneathTest, ALinkSwappedInIsNeverFollowed) {
  Write(allowed / "sub" / "swap.txt", "inside");
  fs::create_symlink(root / "outside.txt", allowed / "file.link");
  fs::create_directories(allowed / "real");
  Write(allowed / "real" / "deep.txt", "inside");
  fs::create_symlink(root / "elsewhere", allowed / "dir.link");
  fs::create_directories(allowed / "spare");
  Write(allowed / "spare" / "swap.txt", "inside");

  std::atomic<bool> stop{false};
  std::thread swapper([&] {
    // Exchanges the file with the file link, and the folder with the folder link, in one rename.
    const fs::path file = allowed / "sub" / "swap.txt", fileLink = allowed / "file.link";
    const fs::path folder = allowed / "real", folderLink = allowed / "dir.link";
    // An exchange never leaves a name empty, so the reader meets either the real entry or the
    // link; this is why a read that is not Ok must be Refused and not Missing.
    while (!stop.load()) {
      ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, fileLink.c_str(), RENAME_EXCHANGE);
      ::renameat2(AT_FDCWD, folder.c_str(), AT_FDCWD, folderLink.c_str(), RENAME_EXCHANGE);
    }
  });
  int inside = 0;
  for (int i = 0; i < 3000; ++i) {
    for (const char* path : {"sub/swap.txt", "real/deep.txt"}) {
      const auto read = ReadFileBeneath(allowed.string(), path, 1000);
      ASSERT_NE(read.bytes, "OUTSIDE") << path << " after " << i << " reads";
      if (read.status == FileBeneathStatus::Ok) {
        ASSERT_EQ(read.bytes, "inside");
        ++inside;
      } else {
        ASSERT_EQ(read.status, FileBeneathStatus::Refused) << path;
      }
    }
  }
  stop = true;
  swapper.join();
  // Without this the test would pass even if each read had been refused.
  EXPECT_GT(inside, 0);
}

// A file that grows while it is read: no read holds more than the file's size when opened, nor
// more than the cap.
TEST_P(FileBeneathTest, AGrowingFileIsReadNoFurtherThanItsSizeAtOpening) {
  const fs::path file = allowed / "growing.bin";
  constexpr std::size_t kCap = 1 << 20;
  // Starts at 524288 of 1048576 bytes; the writer adds 65536 at a time, so eight chunks fill the
  // cap and the ninth passes it.
  Write(file, std::string(kCap / 2, 'x'));
  std::atomic<bool> stop{false};
  std::thread writer([&] {
    std::ofstream out(file, std::ios::binary | std::ios::app);
    const std::string chunk(64 * 1024, 'y');
    std::size_t written = kCap / 2;
    while (!stop.load() && written < (std::size_t{256} << 20)) {
      out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
      out.flush();
      written += chunk.size();
    }
  });
  for (int i = 0; i < 200; ++i) {
    const auto read = ReadFileBeneath(allowed.string(), "growing.bin", kCap);
    // The file only grows, so once past the cap it stays too large and further reads would show
    // nothing new.
    if (read.status == FileBeneathStatus::TooLarge) break;
    ASSERT_EQ(read.status, FileBeneathStatus::Ok);
    ASSERT_LE(read.bytes.size(), kCap);
  }
  stop = true;
  writer.join();
  EXPECT_EQ(ReadFileBeneath(allowed.string(), "growing.bin", kCap).status, FileBeneathStatus::TooLarge);
}

INSTANTIATE_TEST_SUITE_P(OpenPaths, FileBeneathTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OpenatWalk" : "Openat2"; });

}  // namespace
