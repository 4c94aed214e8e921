/*
 * Exercises the HTTP cache end to end, with real requests to a local server and real files on
 * disk. The server answers /item with the caching header and status named in the query and counts
 * its hits. Tests send through Get and then compare the hit counter, the IsFromCache flag and the
 * files in the cache folder. Between requests they damage, replace or plant files directly, and
 * call HTTPManager::Setup again where the store has to be reopened. Tests that need an entry to
 * expire move a device clock that stands still instead of waiting.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/async/MainThread.h"
#include "engine/base/Console.h"
#include "engine/core/Runtime.h"
#include "engine/net/HTTPRequest.h"
#include "engine/net/tests/LoopbackServer.h"
#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
namespace HTTPCache = Engine::HTTPCache;
namespace HTTPManager = Engine::HTTPManager;
using Engine::HTTPMethods;
using Engine::HTTPRequest;
using Engine::HTTPRequestStates;
using Engine::HTTPResponse;
using Engine::Uri;
using Engine::Testing::EngineHarness;
using Engine::Testing::LoopbackServer;

// Formats in UTC, since the text ends in a literal GMT; local time would shift the expiry by the
// zone's offset.
std::string HttpDate(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[64];
  std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &tm);
  return text;
}

// Covers just the characters an HTTP date holds that need escaping in these queries, so 10:05 GMT
// becomes 10%3A05%20GMT. It is not a general URL encoder.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) out += c == ' ' ? "%20" : c == ',' ? "%2C" : c == ':' ? "%3A" : std::string(1, c);
  return out;
}

// The server's handler captures this and touches the hit counter, so TearDown stops the server
// while the fixture's members still exist.
class HTTPCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // /item?h=<header>&v=<value>&s=<status> answers with that one caching header; every hit counts.
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
      ++hits_;
      if (req.has_param("h")) res.set_header(req.get_param_value("h").c_str(), req.get_param_value("v"));
      if (req.has_param("s")) res.status = std::stoi(req.get_param_value("s"));
      res.set_header("X-Kind", "image");
      // The explicit length of 12 keeps the zero byte and the one after it, which a plain C string
      // would lose, so the cache is tried with binary data. The hit number at the end makes a
      // refetched body differ from a stored one.
      res.set_content(std::string("png-bytes\n\0\x01", 12) + std::to_string(hits_.load()), "image/png");
    };
    server_.server().Get("/item", handler);
    server_.server().Post("/item", handler);
    server_.Start();
    HTTPManager::Setup();
  }

  void TearDown() override {
    server_.Stop();
    // A test must not leave a request in flight.
    EXPECT_EQ(HTTPManager::ActiveRequestCount(), 0u);
  }

  std::string CacheDirectory() const { return Engine::Application::temporaryCachePath() + "/http-cache"; }

  // Lists whatever is in the folder, including directories, links and files set aside as damaged,
  // in no fixed order. The error code overloads turn a missing folder into an empty list instead
  // of an exception.
  std::vector<fs::path> CacheFiles() const {
    std::vector<fs::path> files;
    std::error_code ignored;
    for (fs::directory_iterator it(CacheDirectory(), ignored), end; !ignored && it != end; it.increment(ignored))
      files.push_back(it->path());
    return files;
  }

  // Sends one request and pumps the main thread until its callback has run. A 404 also ends as
  // Finished, because the state tells about the transfer and not the status.
  std::shared_ptr<HTTPRequest> Get(const std::string& url, bool useCache = true,
                                   HTTPMethods method = HTTPMethods::Get) {
    auto request = std::make_shared<HTTPRequest>(url, method);
    request->DisableCache = !useCache;
    bool done = false;
    // The flag becomes true only on the main thread, so a callback delivered elsewhere shows up as
    // a timeout in the pump below.
    request->Callback = [&done](HTTPRequest&, HTTPResponse*) { done = Engine::MainThread::IsCurrent(); };
    request->Send();
    EXPECT_TRUE(engine_.PumpUntil([&] { return done; }, 5s));
    EXPECT_EQ(request->State(), HTTPRequestStates::Finished);
    return request;
  }

  // The server ignores the tag, but it is part of the address, so different tags give separate
  // entries, all with an hour to live.
  std::string FreshUrl(const std::string& tag = "a") {
    return server_.Url("/item?h=Cache-Control&v=max-age%3D3600&t=" + tag);
  }

  EngineHarness engine_;
  LoopbackServer server_;
  // Atomic because the server's handler counts on a thread of its own while the test reads the
  // value.
  std::atomic<int> hits_{0};
};

TEST_F(HTTPCacheTest, AFreshEntryAnswersWithoutTheNetwork) {
  const std::string url = FreshUrl();
  auto first = Get(url);
  EXPECT_FALSE(first->Response()->IsFromCache);
  EXPECT_EQ(hits_.load(), 1);
  EXPECT_TRUE(HTTPCache::IsCachedEntityExpiresInTheFuture(Uri::Parse(url)));
  // The size on disk covers more than the body, since an entry also carries the data needed to
  // rebuild the answer.
  EXPECT_GT(HTTPCache::GetCacheSize(), first->Response()->Data.size());

  auto second = Get(url);
  EXPECT_EQ(hits_.load(), 1);
  const HTTPResponse& cached = *second->Response();
  EXPECT_TRUE(cached.IsFromCache);
  EXPECT_EQ(cached.StatusCode, 200);
  EXPECT_EQ(cached.Message, "OK");
  // The body ends in the hit number, so equal data means the stored bytes came back and not a new
  // answer.
  EXPECT_EQ(cached.Data, first->Response()->Data);
  EXPECT_EQ(cached.Headers, first->Response()->Headers);
  // A single timing event shows that no network stage was recorded.
  ASSERT_EQ(second->Timing().size(), 1u);
  EXPECT_EQ(second->Timing()[0].name, "Loading from cache");

  HTTPResponse loaded;
  ASSERT_TRUE(HTTPCache::TryLoadFromCache(Uri::Parse(url), loaded));
  EXPECT_TRUE(loaded.IsFromCache);
  EXPECT_EQ(loaded.Data, first->Response()->Data);

  // The cache is asked only when the request allows it.
  Get(url, false);
  EXPECT_EQ(hits_.load(), 2);
}

// The first request of a case runs with the case's method and cache setting. The second is always
// a plain GET with the cache on, so it reveals whether the first one left anything behind.
TEST_F(HTTPCacheTest, OnlyFresh200AnswersToCacheableGetsAreStored) {
  const auto past = HttpDate(std::chrono::system_clock::now() - 1h);
  const auto future = HttpDate(std::chrono::system_clock::now() + 1h);
  struct Case {
    const char* name;
    std::string query;
    bool useCache;
    HTTPMethods method;
    bool stored;
  };
  const std::vector<Case> cases = {
      {"max-age", "h=Cache-Control&v=public,%20max-age%3D600", true, HTTPMethods::Get, true},
      {"Expires ahead", "h=Expires&v=" + Escape(future), true, HTTPMethods::Get, true},
      {"max-age=0", "h=Cache-Control&v=max-age%3D0", true, HTTPMethods::Get, false},
      {"Expires passed", "h=Expires&v=" + Escape(past), true, HTTPMethods::Get, false},
      {"Expires unreadable", "h=Expires&v=0", true, HTTPMethods::Get, false},
      {"no caching header", "h=X-Other&v=1", true, HTTPMethods::Get, false},
      {"no-store", "h=Cache-Control&v=no-store,%20max-age%3D600", true, HTTPMethods::Get, false},
      {"404", "h=Cache-Control&v=max-age%3D600&s=404", true, HTTPMethods::Get, false},
      {"cache disabled", "h=Cache-Control&v=max-age%3D600", false, HTTPMethods::Get, false},
      {"POST", "h=Cache-Control&v=max-age%3D600", true, HTTPMethods::Post, false},
  };
  int tag = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter gives every case its own address; otherwise the answer stored by one case's
    // second request could serve a later one.
    const std::string url = server_.Url("/item?" + c.query + "&t=" + std::to_string(++tag));
    Get(url, c.useCache, c.method);
    EXPECT_EQ(HTTPCache::IsCachedEntityExpiresInTheFuture(Uri::Parse(url)), c.stored);
    const int before = hits_.load();
    auto again = Get(url);
    EXPECT_EQ(again->Response()->IsFromCache, c.stored);
    // The count was taken after the first request, so a stored answer leaves it as it is and an
    // unstored one adds exactly one hit.
    EXPECT_EQ(hits_.load(), c.stored ? before : before + 1);
  }
}

TEST_F(HTTPCacheTest, AnExpiredEntryIsNotServedAndGoesWhenMet) {
  // The phone's clock stands still, so the entry's one second ends exactly when the clock moves on.
  Engine::ScopedDeviceClock clock(Engine::DateTime::FromUnixSeconds(1'700'000'000, Engine::DateTimeKind::Utc));
  const std::string url = server_.Url("/item?h=Cache-Control&v=max-age%3D1");
  Get(url);
  ASSERT_TRUE(HTTPCache::IsCachedEntityExpiresInTheFuture(Uri::Parse(url)));
  // One second is 1,000,000 microseconds. At 999,999 the entry is still fresh, and one more
  // microsecond ends it: the moment of expiry itself already counts as expired.
  clock.AdvanceMicroseconds(999'999);
  ASSERT_TRUE(HTTPCache::IsCachedEntityExpiresInTheFuture(Uri::Parse(url)));
  clock.AdvanceMicroseconds(1);
  EXPECT_FALSE(HTTPCache::IsCachedEntityExpiresInTheFuture(Uri::Parse(url)));
  // Nothing but the query above ran since the clock moved, so asking about an expired entry is
  // enough to delete its file.
  EXPECT_TRUE(CacheFiles().empty());

  auto again = Get(url);
  EXPECT_FALSE(again->Response()->IsFromCache);
  EXPECT_EQ(hits_.load(), 2);
}

// Entries nobody asks for again do not stay on disk once expired: the next writes take them, and
// so does the next start (HTTPManager::Setup opens the store again), along with corrupted files.
TEST_F(HTTPCacheTest, ExpiredEntriesGoAfterWritesAndAtTheNextStart) {
  // Twenty entries of one second, all past their expiry afterwards on the phone's clock, which
  // stands still while they are written.
  Engine::ScopedDeviceClock clock(Engine::DateTime::FromUnixSeconds(1'700'000'000, Engine::DateTimeKind::Utc));
  // Counts the files before moving the clock, while all of them are still fresh. The count covers
  // the whole folder, so a result of 20 also needs the folder to be empty beforehand. Two seconds
  // take the entries well past their one second.
  const auto writeShortLived = [&](const std::string& batch) {
    for (int i = 0; i < 20; ++i) Get(server_.Url("/item?h=Cache-Control&v=max-age%3D1&t=" + batch + std::to_string(i)));
    const auto written = CacheFiles().size();
    clock.AdvanceSeconds(2);
    return written;
  };

  EXPECT_EQ(writeShortLived("restart"), 20u);
  { std::ofstream(fs::path(CacheDirectory()) / "0000000000000000.entry") << "not an entry"; }
  HTTPManager::Setup();
  // The expired entries are gone; the stray one is kept beside its name, no longer an entry.
  const auto left = CacheFiles();
  // Of 21 files only the stray one is left: expired entries are deleted, while a file that cannot
  // be read as an entry is renamed and kept.
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].filename().string().rfind("0000000000000000.entry.damaged-", 0), 0u) << left[0];
  // Clears the folder so that the second batch can again count exactly 20.
  fs::remove(left[0]);

  EXPECT_EQ(writeShortLived("writes"), 20u);
  // Three writes have to be enough to clear out all twenty expired entries, without another Setup.
  for (const char* tag : {"f1", "f2", "f3"}) Get(FreshUrl(tag));
  EXPECT_EQ(CacheFiles().size(), 3u) << "only the fresh entries stay";
  for (const char* tag : {"f1", "f2", "f3"}) EXPECT_TRUE(Get(FreshUrl(tag))->Response()->IsFromCache);
}

TEST_F(HTTPCacheTest, DamageFoundWhenTheCacheOpensIsKeptBesideWithOneLine) {
  const std::string url = FreshUrl("kept");
  Get(url);
  ASSERT_EQ(CacheFiles().size(), 1u);
  const fs::path good = CacheFiles()[0];
  const fs::path folder = CacheDirectory();
  { std::ofstream(folder / "0000000000000001.entry") << "not an entry"; }
  std::ofstream(folder / "0000000000000002.entry").close();  // empty
  // A directory that is not empty cannot go with a plain remove, so this case needs the rename.
  fs::create_directories(folder / "0000000000000003.entry" / "inside");
  fs::create_symlink(good, folder / "0000000000000004.entry");  // a link: never ours to move

  Engine::ConsoleCapture console;
  HTTPManager::Setup();
  const auto warnings = console.Texts(Engine::LogType::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  // Three of the four planted names are damage: the warning describes one and counts the other
  // two. The link is left out of the count.
  EXPECT_NE(warnings[0].find("(and 2 more, each kept beside its name likewise)"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("the start goes on without it"), std::string::npos);
  for (const char* name : {"0000000000000001.entry", "0000000000000002.entry", "0000000000000003.entry"}) {
    SCOPED_TRACE(name);
    // symlink_status looks at the name itself; a plain exists would follow a link and judge its
    // target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / name)));
    bool kept = false;
    for (const auto& file : CacheFiles())
      kept = kept || file.filename().string().rfind(std::string(name) + ".damaged-", 0) == 0;
    EXPECT_TRUE(kept);
  }
  EXPECT_TRUE(fs::is_symlink(folder / "0000000000000004.entry"));
  EXPECT_TRUE(Get(url)->Response()->IsFromCache) << "the good entry stays and serves";

  // Opened again: what was kept is no entry any more, so nothing more is said.
  console.Clear();
  HTTPManager::Setup();
  EXPECT_TRUE(console.Texts(Engine::LogType::Warning).empty());
}

TEST_F(HTTPCacheTest, AFileInThePlaceOfTheFolderIsKeptBesideAndTheCacheWorksAgain) {
  const fs::path folder = CacheDirectory();
  fs::remove_all(folder);
  { std::ofstream(folder) << "stray bytes"; }
  Engine::ConsoleCapture console;
  HTTPManager::Setup();
  const auto warnings = console.Texts(Engine::LogType::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("a file in the place of its folder"), std::string::npos) << warnings[0];
  EXPECT_TRUE(fs::is_directory(folder));
  bool kept = false;
  // The file set aside lies beside the cache folder, not in it, so the parent is searched. It must
  // still be a regular file, which tells it apart from a folder made under that name.
  for (const auto& entry : fs::directory_iterator(folder.parent_path()))
    kept = kept || (entry.path().filename().string().rfind("http-cache.damaged-", 0) == 0 && fs::is_regular_file(entry));
  EXPECT_TRUE(kept);
  const std::string url = FreshUrl("after");
  Get(url);
  EXPECT_TRUE(Get(url)->Response()->IsFromCache);
  EXPECT_EQ(console.Texts(Engine::LogType::Warning).size(), 1u) << "the cache is not off: no warning per request";
}

// Each case stores a valid entry, rewrites its file with damaged bytes and expects three things:
// the load fails, the file is gone, and the next request fetches and stores the answer again.
TEST_F(HTTPCacheTest, ACorruptedFileCountsAsMissingAndGoes) {
  struct Case {
    const char* name;
    std::function<std::string(const std::string&)> corrupt;
  };
  const std::vector<Case> cases = {
      {"empty", [](const std::string&) { return std::string(); }},
      {"garbage", [](const std::string& s) { return std::string(s.size(), '\x7f'); }},
      {"truncated", [](const std::string& s) { return s.substr(0, s.size() / 2); }},
      {"cut in the body", [](const std::string& s) { return s.substr(0, s.size() - 1); }},
      {"trailing bytes", [](const std::string& s) { return s + "x"; }},
      {"one body byte changed",
       [](const std::string& s) {
         std::string t = s;
         // Flips one bit of the last byte. The length stays right, so a check of sizes alone would
         // accept this entry.
         t.back() ^= 1;
         return t;
       }},
      {"huge length",
       [](const std::string& s) {
         std::string t = s;
         // Finds the start of the third line, just past the second newline. In M, newline, x,
         // newline, 42 rest, that is index 4, and the 42 up to the space is what gets replaced.
         const size_t at = t.find('\n', t.find('\n') + 1) + 1;  // the address length
         // Eighteen nines still fit a signed 64-bit integer, so the value can be read as a number
         // and has to be refused for claiming more bytes than the file holds.
         return t.substr(0, at) + "999999999999999999" + t.substr(t.find(' ', at));
       }},
  };
  int tag = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string url = FreshUrl(std::to_string(++tag));
    const Uri uri = Uri::Parse(url);
    // Removes what the previous case stored, so that the single file found below belongs to this
    // address.
    for (const auto& file : CacheFiles()) fs::remove(file);
    Get(url);
    const auto files = CacheFiles();
    ASSERT_EQ(files.size(), 1u);
    std::string bytes;
    {
      std::ifstream in(files[0], std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    {
      // The inner block closes the stream, which flushes the damaged bytes to disk before the
      // cache reads them.
      std::ofstream out(files[0], std::ios::binary | std::ios::trunc);
      out << c.corrupt(bytes);
    }

    HTTPResponse response;
    EXPECT_FALSE(HTTPCache::TryLoadFromCache(uri, response));
    EXPECT_FALSE(fs::exists(files[0]));
    const int before = hits_.load();
    auto again = Get(url);
    EXPECT_FALSE(again->Response()->IsFromCache);
    EXPECT_EQ(hits_.load(), before + 1);
    EXPECT_TRUE(HTTPCache::IsCachedEntityExpiresInTheFuture(uri));  // stored afresh
  }

  // A corrupted file met by a request is ignored the same way.
  const std::string url = FreshUrl("request");
  Get(url);
  // Overwrites all files present, which includes the entry left by the last case above. No direct
  // load comes in between this time, so the request itself is the first to meet the damage.
  for (const auto& file : CacheFiles())
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "VNTHTTPCACHE1\nbroken";
  const int before = hits_.load();
  auto again = Get(url);
  EXPECT_FALSE(again->Response()->IsFromCache);
  EXPECT_EQ(hits_.load(), before + 1);
}

// The first address carries an escaped path that climbs out of a folder. Names made of 16 hex
// digits leave no room for any part of it.
TEST_F(HTTPCacheTest, FileNamesComeFromAHashNotTheAddress) {
  Get(server_.Url("/item?h=Cache-Control&v=max-age%3D60&p=..%2F..%2Fetc%2Fpasswd"));
  Get(FreshUrl("second"));
  const auto files = CacheFiles();
  ASSERT_EQ(files.size(), 2u);
  for (const auto& file : files)
    EXPECT_TRUE(std::regex_match(file.filename().string(), std::regex("[0-9a-f]{16}\\.entry"))) << file;
}

TEST_F(HTTPCacheTest, ClearingEmptiesTheCacheAndReportsOnTheMainThread) {
  const std::string url = FreshUrl();
  Get(url);
  // Without something stored first, the zero size after clearing would prove nothing.
  ASSERT_GT(HTTPCache::GetCacheSize(), 0u);
  EXPECT_TRUE(HTTPCache::IsSupported());

  bool saved = false;
  bool onMain = false;
  HTTPCache::BeginClear([&] {
    saved = true;
    onMain = Engine::MainThread::IsCurrent();
  });
  // The callback writes to locals of this test, so the test has to wait for it before going on.
  ASSERT_TRUE(engine_.PumpUntil([&] { return saved; }, 5s));
  EXPECT_TRUE(onMain);
  EXPECT_EQ(HTTPCache::GetCacheSize(), 0u);
  EXPECT_FALSE(HTTPCache::IsCachedEntityExpiresInTheFuture(Uri::Parse(url)));
  auto again = Get(url);
  EXPECT_FALSE(again->Response()->IsFromCache);
}

TEST_F(HTTPCacheTest, TheFolderIsPrivateAndUsedOnlyWhenItIsOurs) {
  // A folder left open to others is closed before use.
  fs::create_directories(CacheDirectory());
  ::chmod(CacheDirectory().c_str(), 0777);
  // The request is what makes the cache use the folder, and with that narrow its mode from 0777 to
  // 0700.
  Get(FreshUrl("open"));
  struct stat info {};
  // lstat does not follow links, so the mode and owner checked are those of the folder's own name.
  ASSERT_EQ(::lstat(CacheDirectory().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(info.st_uid, ::geteuid());
  ASSERT_EQ(CacheFiles().size(), 1u);
  struct stat entry {};
  ASSERT_EQ(::stat(CacheFiles()[0].c_str(), &entry), 0);
  EXPECT_EQ(entry.st_mode & 0777, 0600u);

  // A folder replaced by a link to somewhere else turns the cache off: nothing is written there.
  fs::remove_all(CacheDirectory());
  const fs::path elsewhere = Engine::Application::temporaryCachePath() + "/elsewhere";
  fs::create_directories(elsewhere);
  fs::create_directory_symlink(elsewhere, CacheDirectory());
  const std::string url = FreshUrl("linked");
  Get(url);
  EXPECT_TRUE(fs::is_empty(elsewhere));
  // With the folder refused, the requests still succeed; they just go to the server every time.
  EXPECT_FALSE(HTTPCache::IsCachedEntityExpiresInTheFuture(Uri::Parse(url)));
  EXPECT_FALSE(Get(url)->Response()->IsFromCache);
}

// The planted files hold or link to the bytes of a valid entry, apart from the fifo, so it is the
// kind of file or its owner that must cause the miss, not its content.
TEST_F(HTTPCacheTest, AnEntryThatIsNotARegularFileOfOursIsAMiss) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& entry, const fs::path& copy)> plant;
  };
  const std::vector<Case> cases = {
      {"a link to a valid entry", [](const fs::path& entry, const fs::path& copy) { fs::create_symlink(copy, entry); }},
      {"another user's file",
       [](const fs::path& entry, const fs::path& copy) {
         fs::copy_file(copy, entry);
         if (::geteuid() == 0) { ASSERT_EQ(::chown(entry.c_str(), 12345, 12345), 0); }
       }},
      {"a fifo", [](const fs::path& entry, const fs::path&) { ASSERT_EQ(::mkfifo(entry.c_str(), 0600), 0); }},
  };
  int tag = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Only root may give a file to another user, so without root this case would plant an ordinary
    // valid entry and the expected miss would not come.
    if (std::string(c.name) == "another user's file" && ::geteuid() != 0) continue;  // needs chown
    const std::string url = FreshUrl("planted" + std::to_string(++tag));
    Get(url);
    ASSERT_EQ(CacheFiles().size(), 1u);
    const fs::path entry = CacheFiles()[0];
    const fs::path copy = Engine::Application::temporaryCachePath() + "/planted-copy";
    fs::remove(copy);
    // Moves the valid entry out of the cache folder, which frees its name for the planted file and
    // keeps the copy out of CacheFiles.
    fs::rename(entry, copy);
    c.plant(entry, copy);

    HTTPResponse response;
    // For the fifo this also shows that the load does not hang: a plain blocking open for reading
    // would wait for a writer that never comes.
    EXPECT_FALSE(HTTPCache::TryLoadFromCache(Uri::Parse(url), response));
    EXPECT_FALSE(HTTPCache::IsCachedEntityExpiresInTheFuture(Uri::Parse(url)));
    const int before = hits_.load();
    EXPECT_FALSE(Get(url)->Response()->IsFromCache);
    EXPECT_EQ(hits_.load(), before + 1);
    // The answer replaced what was planted instead of writing through it.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(entry)));
    EXPECT_TRUE(HTTPCache::IsCachedEntityExpiresInTheFuture(Uri::Parse(url)));
    // Leaves the folder empty, as the next case expects to find exactly one file after its first
    // request.
    fs::remove(entry);
  }
}

TEST_F(HTTPCacheTest, ALinkAtAnEntrysPlaceIsReplacedNotWrittenThrough) {
  const std::string url = FreshUrl("victim");
  const fs::path victim = Engine::Application::temporaryCachePath() + "/victim.txt";
  std::ofstream(victim) << "mine";
  // The entry's name is a hash of the address; find it by storing once and removing the entry.
  Get(url);
  ASSERT_EQ(CacheFiles().size(), 1u);
  const fs::path entry = CacheFiles()[0];
  fs::remove(entry);
  fs::create_symlink(victim, entry);
  // Writing through the link would put the answer's bytes into the victim file; putting a new file
  // at the name leaves the victim alone.
  Get(url);
  std::ifstream in(victim);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "mine");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(entry)));
}

TEST_F(HTTPCacheTest, TheByteLimitEvictsTheLeastRecentlyUsed) {
  Get(FreshUrl("probe"));
  // Measures one real entry, so the limit below follows the entry format instead of a fixed
  // number.
  const std::uint64_t entrySize = HTTPCache::GetCacheSize();
  for (const auto& file : CacheFiles()) fs::remove(file);
  // The extra half absorbs small differences in entry size. With entries of 400 bytes the limit is
  // 1400: three take 1200, and a fourth would make 1600.
  HTTPCache::SetMaxBytes(entrySize * 3 + entrySize / 2);  // room for three

  const auto pause = [] { std::this_thread::sleep_for(20ms); };  // file times tick coarsely
  for (const char* tag : {"1", "2", "3"}) {
    Get(FreshUrl(tag));
    pause();
  }
  EXPECT_TRUE(Get(FreshUrl("1"))->Response()->IsFromCache);  // used again: now the most recent
  pause();
  // After the reread the order from oldest use is 2, 3, 1. Storing 4 therefore pushes out 2, and
  // storing 5 pushes out 3, which leaves 1, 4 and 5.
  Get(FreshUrl("4"));
  pause();
  Get(FreshUrl("5"));

  EXPECT_LE(HTTPCache::GetCacheSize(), HTTPCache::MaxBytes());
  EXPECT_EQ(CacheFiles().size(), 3u);
  for (const char* tag : {"1", "4", "5"})
    EXPECT_TRUE(HTTPCache::IsCachedEntityExpiresInTheFuture(Uri::Parse(FreshUrl(tag)))) << tag;
  for (const char* tag : {"2", "3"})
    EXPECT_FALSE(HTTPCache::IsCachedEntityExpiresInTheFuture(Uri::Parse(FreshUrl(tag)))) << tag;

  // An answer larger than the whole cache is not stored (and evicts nothing).
  HTTPCache::SetMaxBytes(entrySize / 2);
  Get(FreshUrl("6"));
  EXPECT_FALSE(HTTPCache::IsCachedEntityExpiresInTheFuture(Uri::Parse(FreshUrl("6"))));
  // The limit belongs to the cache and not to this fixture, so it is put back for the tests that
  // run afterwards.
  HTTPCache::SetMaxBytes(HTTPCache::kDefaultMaxBytes);
}

}  // namespace
