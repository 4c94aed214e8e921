/*
 * Puts the in-memory and the file-backed cache through one table of lifetime cases, then checks
 * the rules on which they differ. The in-memory store hands out the object it holds and throws on
 * a wrong type, while the file store builds new objects, logs an unreadable entry and removes it.
 * Time comes from a scoped device clock that the tests move by hand, so no test waits. The file
 * tests need the fixture types registered before a value of such a type is stored, and they look
 * at the files themselves as well as at what the cache answers.
 */
#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/storage/FileCache.h"
#include "framework/core/storage/InMemoryCache.h"

using namespace Orvex::Core;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace Orvex::Core::CacheFixtures {

// Equality goes by content, so a test can tell an equal copy from the very same object by
// comparing the pointers too. Describe relies on ToString showing both fields.
struct Player {
  int64_t id = 0;
  std::string name;
  bool operator==(const Player&) const = default;
  std::string ToString() const { return "Player(" + std::to_string(id) + ", " + name + ")"; }
};

// A record whose reader refuses everything, standing for a stored record that no longer reads.
struct Retired {
  // The registered writer puts this number into the file, so an entry can be stored normally and
  // fails only when it is read.
  int32_t version = 0;
};

// No member has the number 0, so the empty value that a miss gives for this type is a number
// without a name.
enum class Position : int32_t { Quarterback = 1, Kicker = 2 };
// Left out of RegisterFixtureTypes, so that the file cache has an enumeration to refuse.
enum class Unregistered { A = 1 };
// The underlying type ends at 255: that number must survive the trip through a file, while 256
// found in a file must be refused.
enum class Small : uint8_t { Max = 255 };

}  // namespace Orvex::Core::CacheFixtures

using namespace Orvex::Core::CacheFixtures;

namespace {

// The start of the fixed clock. With the offset of 3600 seconds that many tests pass along, local
// time starts at 13:00.
Engine::DateTime Noon() { return Engine::DateTime::FromCivil(Engine::DateTimeKind::Utc, 2024, 3, 4, 12); }

// The registrations belong to FileCache as a class and outlast a single test. The fixture calls
// this before each of its tests, so registering the same type under the same name again has to be
// accepted.
void RegisterFixtureTypes() {
  FileCache::RegisterRecordType<Player>(
      "VNT.Tests.Player", [](const Player& p) { return std::to_string(p.id) + "|" + p.name; },
      [](std::string_view text) {
        // The first bar ends the number, so a name may hold bars itself: "-42|O'Neil | jr" splits
        // into -42 and "O'Neil | jr".
        const auto bar = text.find('|');
        if (bar == std::string_view::npos) throw Engine::FormatException("no separator");
        return std::make_shared<Player>(Player{std::stoll(std::string(text.substr(0, bar))), std::string(text.substr(bar + 1))});
      });
  FileCache::RegisterRecordType<Retired>(
      "VNT.Tests.Retired", [](const Retired& r) { return std::to_string(r.version); },
      [](std::string_view) -> std::shared_ptr<Retired> { throw Engine::FormatException("version no longer read"); });
  FileCache::RegisterEnumType<Position>("VNT.Tests.Position");
  FileCache::RegisterEnumType<Small>("VNT.Tests.Small");
}

// A canonical text of a value, deep and bit-exact, so two values compare by content.
std::string Describe(const Value& value) {
  switch (value.Kind()) {
    case ValueKind::Null: return "null";
    case ValueKind::Bool: return value.As<bool>() ? "true" : "false";
    case ValueKind::Int32: return "i32:" + std::to_string(value.As<int32_t>());
    case ValueKind::Int64: return "i64:" + std::to_string(value.As<int64_t>());
    // The bits are compared and not the number, because == would call -0.0 and 0.0 equal and a NaN
    // different from itself. The float case below does the same.
    case ValueKind::Double: return "f64:" + std::to_string(std::bit_cast<uint64_t>(value.As<double>()));
    case ValueKind::Float: return "f32:" + std::to_string(std::bit_cast<uint32_t>(value.As<float>()));
    // The length in front keeps texts apart that hold a NUL or the separators used for lists and
    // dictionaries.
    case ValueKind::String: return "str" + std::to_string(value.StringView().size()) + ":" + std::string(value.StringView());
    case ValueKind::Enum: return "enum:" + value.Type()->FullName() + ":" + std::to_string(value.EnumNumber());
    case ValueKind::Dictionary: {
      const auto d = value.As<std::shared_ptr<Dictionary>>();
      // The case rule is part of the text and the pairs follow in iteration order, so losing
      // either on the way through a file shows up as a difference.
      std::string text = d->KeyComparer().IsCaseSensitive() ? "{cs" : "{ci";
      for (const auto& [k, v] : *d) text += ";" + k + "=" + Describe(v);
      return text + "}";
    }
    case ValueKind::List: {
      std::string text = "[";
      for (const Value& v : *value.As<std::shared_ptr<List>>()) text += Describe(v) + ";";
      return text + "]";
    }
    case ValueKind::Object: return "obj:" + value.Type()->FullName() + ":" + value.ToString();
  }
  return "?";
}

// Every regular file under `folder`, relative to it.
std::vector<std::string> FilesUnder(const fs::path& folder) {
  std::vector<std::string> files;
  for (const auto& item : fs::recursive_directory_iterator(folder)) {
    if (item.is_regular_file()) files.push_back(fs::relative(item.path(), folder).string());
  }
  // Directory iteration has no defined order; sorting lets a test compare the whole list.
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Goes past the cache to plant a file's exact bytes. The folder must exist already, since a stream
// that fails to open drops the bytes without an error.
void WriteBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// ----------------------------------------------------------------------------------------------------
// Lifetimes: the same cases on both stores, on a fixed clock (local time = UTC + 1 h).

struct LifetimeCase {
  const char* name;
  // Runs on a new store at the fixed start time. It may read "k" itself, and such a read can
  // remove a dead entry, which the final read then sees.
  std::function<void(ICache&, Engine::ScopedDeviceClock&)> act;
  std::optional<std::string> expected;  // Get of "k" after `act`
};

const std::vector<LifetimeCase>& LifetimeCases() {
  static const std::vector<LifetimeCase> cases = {
      {"a zero lifetime is dead on the first read, which removes the entry",
       [](ICache& c, Engine::ScopedDeviceClock& clock) {
         c.AddOrUpdate("k", std::string("v"), 0s);
         EXPECT_EQ(c.Get<std::optional<std::string>>("k"), std::nullopt);
         clock.AdvanceSeconds(-3600);  // the entry would live again had the read not removed it
       },
       std::nullopt},
      {"a negative lifetime is dead", [](ICache& c, auto&) { c.AddOrUpdate("k", std::string("v"), -5s); },
       std::nullopt},
      {"a read at exactly the expiry is dead",
       [](ICache& c, Engine::ScopedDeviceClock& clock) {
         c.AddOrUpdate("k", std::string("v"), 10s);
         // The entry expires at 10 s and lives only while the time is before that, so a read at 10
         // s sharp finds it dead.
         clock.AdvanceSeconds(10);
       },
       std::nullopt},
      {"a read a microsecond before the expiry is alive",
       [](ICache& c, Engine::ScopedDeviceClock& clock) {
         c.AddOrUpdate("k", std::string("v"), 10s);
         clock.AdvanceMicroseconds(10'000'000 - 1);
       },
       "v"},
      {"AddOrUpdate with an absent value keeps the old entry and its expiry",
       [](ICache& c, Engine::ScopedDeviceClock& clock) {
         c.AddOrUpdate("k", std::string("old"), 10s);
         // Four ways to pass no value, each with a lifetime of an hour. Had one of them touched
         // the entry, it would still be alive, or read empty too early, in the two reads at 9 s
         // and 10 s.
         c.AddOrUpdate("k", nullptr, 1h);
         c.AddOrUpdate("k", std::optional<std::string>(), 1h);
         c.AddOrUpdate("k", Value(), 1h);
         c.AddOrUpdate("k", std::shared_ptr<Player>(), 1h);
         clock.AdvanceSeconds(9);
         EXPECT_EQ(c.Get<std::optional<std::string>>("k"), "old");
         clock.AdvanceSeconds(1);
       },
       std::nullopt},
      {"AddOrUpdate replaces the entry and starts its lifetime anew",
       [](ICache& c, Engine::ScopedDeviceClock& clock) {
         c.AddOrUpdate("k", std::string("a"), 10s);
         clock.AdvanceSeconds(5);
         // Written at 5 s with 10 s to live, the entry now expires at 15 s. The final read comes
         // at 14 s, when the first lifetime would be over.
         c.AddOrUpdate("k", std::string("b"), 10s);
         clock.AdvanceSeconds(9);
       },
       "b"},
      {"Update replaces the value and keeps the expiry",
       [](ICache& c, Engine::ScopedDeviceClock& clock) {
         c.AddOrUpdate("k", std::string("old"), 10s);
         clock.AdvanceSeconds(5);
         c.Update("k", std::string("new"));
         EXPECT_EQ(c.Get<std::optional<std::string>>("k"), "new");
         // This makes 10 s since the first write. The update at 5 s started no new lifetime, so
         // the entry is dead now.
         clock.AdvanceSeconds(5);
       },
       std::nullopt},
      {"Update of a dead entry not yet read replaces its value; the next read still finds it dead",
       [](ICache& c, Engine::ScopedDeviceClock& clock) {
         c.AddOrUpdate("k", std::string("old"), 10s);
         clock.AdvanceSeconds(20);
         // Update does not look at the expiry: it swaps the value of an entry that died at 10 s
         // and leaves it dead. Only a read removes it.
         c.Update("k", std::string("new"));
       },
       std::nullopt},
      {"Update of a dead entry not yet read is what a clock set back then reads",
       [](ICache& c, Engine::ScopedDeviceClock& clock) {
         c.AddOrUpdate("k", std::string("old"), 10s);
         clock.AdvanceSeconds(20);
         c.Update("k", std::string("new"));
         // The time is back at 5 s, before the expiry at 10 s, so the entry lives again and shows
         // the value given to it while it was dead.
         clock.AdvanceSeconds(-15);
       },
       "new"},
      {"Update without an entry creates nothing",
       [](ICache& c, auto&) { c.Update("k", std::string("v")); },
       std::nullopt},
      {"Update with an absent value leaves an entry that reads empty",
       [](ICache& c, auto&) {
         c.AddOrUpdate("k", std::string("v"), 1h);
         c.Update("k", nullptr);
         EXPECT_EQ(c.Get<int32_t>("k"), 0);  // the empty value, not a cast error
       },
       std::nullopt},
      {"setting the clock back a day keeps the entry alive a day longer",
       [](ICache& c, Engine::ScopedDeviceClock& clock) {
         c.AddOrUpdate("k", std::string("v"), 1h);
         clock.AdvanceSeconds(-86'400);
         // The two steps together end 3599 s after the write, one second before the expiry,
         // although a day and almost an hour have passed since the clock was set back. The expiry
         // is a point in time, not a countdown.
         clock.AdvanceSeconds(86'400 + 3599);
         EXPECT_EQ(c.Get<std::optional<std::string>>("k"), "v");
         clock.AdvanceSeconds(1);
       },
       std::nullopt},
      {"a local time jump forward (time zone, daylight saving) shortens the lifetime",
       [](ICache& c, Engine::ScopedDeviceClock& clock) {
         c.AddOrUpdate("k", std::string("v"), 1h);
         // Expiry is held in local time. Written at 13:00 local, the entry expires at 14:00; the
         // new offset moves local time to 14:00 at once, and the next step to 14:30, so it is dead
         // after half an hour.
         clock.SetLocalOffsetSeconds(7200);
         clock.AdvanceSeconds(1800);
       },
       std::nullopt},
      {"a local time jump back lengthens the lifetime",
       [](ICache& c, Engine::ScopedDeviceClock& clock) {
         c.AddOrUpdate("k", std::string("v"), 1h);
         // Local time falls from 13:00 to 12:00 while the expiry stays at 14:00. After 7199 s it
         // is 13:59:59, so an entry meant for one hour is alive after nearly two.
         clock.SetLocalOffsetSeconds(0);
         clock.AdvanceSeconds(7199);
       },
       "v"},
      {"Delete removes the entry",
       [](ICache& c, auto&) {
         c.AddOrUpdate("k", std::string("v"), 1h);
         c.Delete("k");
         // Deleting a key that has no entry must pass quietly.
         c.Delete("k");
       },
       std::nullopt},
  };
  return cases;
}

// Each case gets its own harness, clock and store, so time moved by one case does not carry over
// into the next. The factory is called after the harness exists, because FileCache keeps its files
// in the harness's persistent folder.
void RunLifetimeCases(const std::function<std::unique_ptr<ICache>()>& makeStore) {
  for (const LifetimeCase& c : LifetimeCases()) {
    SCOPED_TRACE(c.name);
    Engine::Testing::EngineHarness engine;
    Engine::ScopedDeviceClock clock(Noon(), 3600);
    std::unique_ptr<ICache> cache = makeStore();
    c.act(*cache, clock);
    // Reading as an optional tells a missing entry from a stored empty text.
    EXPECT_EQ(cache->Get<std::optional<std::string>>("k"), c.expected);
  }
}

}  // namespace

TEST(CacheLifetime, InMemoryCacheCases) {
  RunLifetimeCases([] { return std::make_unique<InMemoryCache>(); });
}

// The cases store only texts and absent values, so no type has to be registered first.
TEST(CacheLifetime, FileCacheCases) {
  RunLifetimeCases([] { return std::make_unique<FileCache>(); });
}

// ----------------------------------------------------------------------------------------------------
// InMemoryCache

TEST(CacheInMemory, HandsBackTheVeryObjectItHoldsSoChangesAreShared) {
  Engine::ScopedDeviceClock clock(Noon());
  InMemoryCache cache;
  auto player = std::make_shared<Player>(Player{7, "Ames"});
  auto roster = std::make_shared<List>(List{Value(player)});
  cache.AddOrUpdate("player", player, 1h);
  cache.AddOrUpdate("roster", roster, 1h);

  const auto read = cache.Get<std::shared_ptr<Player>>("player");
  // This compares pointers: the cache returns the stored object itself and not an equal copy.
  EXPECT_EQ(read, player);
  read->name = "Baker";
  // The reader's change is seen by the next read without an Update.
  EXPECT_EQ(cache.Get<std::shared_ptr<Player>>("player")->name, "Baker");

  roster->push_back(Value(int32_t{3}));  // a change by the writer after storing
  EXPECT_EQ(cache.Get<std::shared_ptr<List>>("roster"), roster);
  EXPECT_EQ(cache.Get<std::shared_ptr<List>>("roster")->size(), 2u);

  auto replacement = std::make_shared<Player>(Player{8, "Cole"});
  cache.Update("player", replacement);
  // Update puts the new object in place of the old one; it does not copy the new content into the
  // object held so far.
  EXPECT_EQ(cache.Get<std::shared_ptr<Player>>("player"), replacement);
}

TEST(CacheInMemory, KeysAreOrdinalSoKeysDifferingInCaseAreTwoEntries) {
  Engine::ScopedDeviceClock clock(Noon());
  InMemoryCache cache;
  cache.AddOrUpdate("User", std::string("upper"), 1h);
  cache.AddOrUpdate("user", std::string("lower"), 1h);
  EXPECT_EQ(cache.Get<std::string>("User"), "upper");
  EXPECT_EQ(cache.Get<std::string>("user"), "lower");
  EXPECT_EQ(cache.Get<std::optional<std::string>>("USER"), std::nullopt);
  // "USER" differs from both stored keys in case only, so deleting it must not remove either.
  cache.Delete("USER");
  EXPECT_EQ(cache.Get<std::string>("User"), "upper");
}

TEST(CacheInMemory, AWrongTypeFailsWithInvalidCastAndLeavesTheEntry) {
  Engine::ScopedDeviceClock clock(Noon());
  InMemoryCache cache;
  auto roster = std::make_shared<List>();
  cache.AddOrUpdate("roster", roster, 1h);
  cache.AddOrUpdate("count", int64_t{5}, 1h);

  EXPECT_THROW(cache.Get<std::shared_ptr<Player>>("roster"), Engine::InvalidCastException);
  EXPECT_THROW(cache.Get<std::shared_ptr<Dictionary>>("roster"), Engine::InvalidCastException);
  // The stored 5 would fit into 32 bits, but a read does not convert between number types: it must
  // ask for the type that was stored.
  EXPECT_THROW(cache.Get<int32_t>("count"), Engine::InvalidCastException);
  EXPECT_THROW(cache.Get<std::optional<std::string>>("count"), Engine::InvalidCastException);

  // A failed cast is the caller's mistake and costs nothing: the right type still reads the entry.
  // The file cache answers the same mistake by removing its file.
  EXPECT_EQ(cache.Get<std::shared_ptr<List>>("roster"), roster);
  EXPECT_EQ(cache.Get<int64_t>("count"), 5);
}

// Read as a plain type, a miss looks like a stored 0, false or empty text. A caller who must tell
// them apart asks for an optional, a pointer or a Value.
TEST(CacheInMemory, AMissAnswersTheEmptyValueOfEachType) {
  Engine::ScopedDeviceClock clock(Noon());
  InMemoryCache cache;
  EXPECT_EQ(cache.Get<std::shared_ptr<Player>>("none"), nullptr);
  EXPECT_EQ(cache.Get<std::string>("none"), "");
  EXPECT_EQ(cache.Get<int32_t>("none"), 0);
  EXPECT_EQ(cache.Get<bool>("none"), false);
  EXPECT_EQ(cache.Get<Position>("none"), Position{});
  EXPECT_EQ(cache.Get<std::optional<int64_t>>("none"), std::nullopt);
  EXPECT_TRUE(cache.Get<Value>("none").IsNull());
}

TEST(CacheInMemory, DeleteAllRemovesEveryEntry) {
  Engine::ScopedDeviceClock clock(Noon());
  InMemoryCache cache;
  cache.AddOrUpdate("a", std::string("1"), 1h);
  cache.AddOrUpdate("b", std::string("2"), 0s);
  cache.DeleteAll();
  // Tells a removed entry from one that merely reads empty: Update would give a remaining entry
  // the value "3", but it creates none.
  cache.Update("a", std::string("3"));
  EXPECT_EQ(cache.Get<std::optional<std::string>>("a"), std::nullopt);
  EXPECT_EQ(cache.Get<std::optional<std::string>>("b"), std::nullopt);
}

TEST(CacheInMemory, AnExpiryOutOfTheCalendarFailsAndChangesNothing) {
  Engine::ScopedDeviceClock clock(Noon());
  InMemoryCache cache;
  cache.AddOrUpdate("k", std::string("old"), 1h);
  // 9000 years of 366 days, counted from 2024, end after the year 11000, which the date type
  // cannot hold. The expiry therefore has to be worked out before the old entry is replaced.
  EXPECT_THROW(cache.AddOrUpdate("k", std::string("new"), std::chrono::hours(24 * 366 * 9000)),
               Engine::ArgumentOutOfRangeException);
  EXPECT_EQ(cache.Get<std::string>("k"), "old");
}

// ----------------------------------------------------------------------------------------------------
// FileCache

namespace {

// Gives each test a harness, a clock one hour ahead of UTC in local time, and a cache with the
// fixture types registered. The cache is the last member because its files live in the harness's
// folder: it is built after the harness and destroyed before it.
class FileCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterFixtureTypes(); }

  fs::path Base() const { return engine.PersistentPath(); }
  // The cache files (*.bytes) under the persistent folder; the engine keeps its own files there too.
  std::vector<std::string> CacheFiles() const {
    std::vector<std::string> files;
    for (const std::string& file : FilesUnder(Base())) {
      // The database is matched by part of the name, which also leaves out files named after it
      // with a suffix. Anything else is returned whatever its ending, so a temporary file left by
      // a write would be noticed.
      if (file.find("playerprefs.sqlite") == std::string::npos && file != "credentials.store") files.push_back(file);
    }
    return files;
  }

  Engine::Testing::EngineHarness engine;
  Engine::ScopedDeviceClock clock{Noon(), 3600};
  FileCache cache;
};

}  // namespace

TEST_F(FileCacheTest, EveryValueKindAndRegisteredTypesRoundTripExactly) {
  auto nested = std::make_shared<Dictionary>(Collections::EqualityComparers::StringEqualityComparer(false));
  // The keys go in unsorted here and in the outer dictionary, so a store that sorted them would be
  // found out by Describe.
  nested->Add("Zeta", int32_t{1});
  nested->Add("alpha", Value());
  nested->Add("list", std::make_shared<List>(List{Value(true), Value(Position::Kicker), Value(std::string())}));
  auto ordinal = std::make_shared<Dictionary>();
  ordinal->Add("b", 2.5);
  ordinal->Add("a", nested);

  const std::vector<std::pair<const char*, Value>> cases = {
      {"true", Value(true)},
      {"false", Value(false)},
      {"int32 min", Value(std::numeric_limits<int32_t>::min())},
      {"int32 -1", Value(int32_t{-1})},
      {"int64 max", Value(std::numeric_limits<int64_t>::max())},
      {"int64 min", Value(std::numeric_limits<int64_t>::min())},
      {"double 0.1", Value(0.1)},
      {"double -0", Value(-0.0)},
      {"double subnormal", Value(std::numeric_limits<double>::denorm_min())},
      {"double NaN", Value(std::numeric_limits<double>::quiet_NaN())},
      {"double -inf", Value(-std::numeric_limits<double>::infinity())},
      {"float", Value(1.1f)},
      {"float NaN", Value(std::numeric_limits<float>::quiet_NaN())},
      {"empty text", Value(std::string())},
      {"text with NUL and bytes that are not UTF-8", Value(std::string("a\0b\xff\xfe", 5))},
      {"non-ASCII text", Value("Fußball ⚽")},
      {"enum", Value(Position::Quarterback)},
      {"enum number without a member", Value(static_cast<Position>(99))},
      {"uint8 enum at its maximum", Value(Small::Max)},
      {"empty list", Value(std::make_shared<List>())},
      {"empty dictionary", Value(std::make_shared<Dictionary>())},
      {"nested dictionaries in order, each keeping its case rule", Value(ordinal)},
      {"record", Value(std::make_shared<Player>(Player{-42, "O'Neil | jr"}))},
      {"list of records and nulls",
       Value(std::make_shared<List>(List{Value(std::make_shared<Player>(Player{1, "A"})), Value()}))},
  };
  for (const auto& [name, value] : cases) {
    SCOPED_TRACE(name);
    // The cases share one key, so each write also replaces an entry of another kind.
    cache.AddOrUpdate("value", value, 1h);
    EXPECT_EQ(Describe(cache.Get<Value>("value")), Describe(value));
  }

  // A read builds a new, equal object: files keep no identity.
  auto player = std::make_shared<Player>(Player{5, "Ames"});
  cache.AddOrUpdate("player", player, 1h);
  const auto read = cache.Get<std::shared_ptr<Player>>("player");
  ASSERT_NE(read, nullptr);
  // Different pointers with equal content: unlike the in-memory store, a change to what was read
  // does not reach the cache.
  EXPECT_NE(read, player);
  EXPECT_EQ(*read, *player);

  // A case-insensitive dictionary still ignores case after the trip.
  cache.AddOrUpdate("nested", nested, 1h);
  const auto readNested = cache.Get<std::shared_ptr<Dictionary>>("nested");
  ASSERT_NE(readNested, nullptr);
  EXPECT_TRUE(readNested->ContainsKey("ZETA"));
}

TEST_F(FileCacheTest, KeysAlwaysMapInsideTheFolderAndNeverOntoEachOther) {
  // Links are resolved here so that the prefix test further down compares two paths of the same
  // form.
  const fs::path base = fs::canonical(Base());
  // Taken as paths, some of these would leave the folder and others would fall together, as "a//b"
  // and "a/b" do. The 600 letters are ordinary characters and are here for their length alone.
  const std::vector<std::string> unsafe = {
      "../x", "../../etc/passwd", "/abs", "a/../b", "a\\b", "", ".", "..", "./x", "a//b", "a/", "/", ".hidden",
      std::string("a\0b", 3), "a b", "Fußball", "C:\\x", std::string(600, 'k'),
      std::string(200, 'a') + "/b",  // a segment longer than a file name may be
  };
  for (const std::string& key : unsafe) {
    SCOPED_TRACE("key '" + key + "'");
    const fs::path file = cache.FilePath(key);
    // Such a key becomes a single name directly in the folder, so its slashes and dots never act
    // as a path. The leading "~" sets it apart from the plain keys below, none of which starts
    // with one.
    EXPECT_EQ(file.parent_path(), Base()) << file;
    EXPECT_EQ(file.filename().string().front(), '~') << file;
    // Each key is stored as its own value. If two keys shared a file, the later write would
    // replace the earlier one and the read of the first key would not give its value back.
    cache.AddOrUpdate(key, key, 1h);
  }

  struct Plain {
    std::string key;
    fs::path file;
  };
  // Slashes of a plain key become folders and the last part gets the ending ".bytes". That ending
  // lets "User" and "User/current" exist side by side, as the file User.bytes and the folder User.
  // Dots inside a part, as in "x..y", do no harm.
  const std::vector<Plain> plain = {
      {"User/current", fs::path("User") / "current.bytes"},
      {"User", "User.bytes"},
      {"a.b-c_D/9", fs::path("a.b-c_D") / "9.bytes"},
      {"x..y", "x..y.bytes"},
      {"League/2024/standings", fs::path("League") / "2024" / "standings.bytes"},
  };
  for (const Plain& p : plain) {
    EXPECT_EQ(cache.FilePath(p.key), Base() / p.file);
    cache.AddOrUpdate(p.key, p.key, 1h);
  }

  // Every key reads its own value back, so no two of them share a file...
  for (const std::string& key : unsafe) EXPECT_EQ(cache.Get<std::string>(key), key) << "key '" << key << "'";
  for (const Plain& p : plain) EXPECT_EQ(cache.Get<std::string>(p.key), p.key);
  // ...and every file written is inside the folder, none beside it.
  EXPECT_EQ(CacheFiles().size(), unsafe.size() + plain.size());
  for (const auto& item : fs::recursive_directory_iterator(base)) {
    // The slash after the base matters: without it, a neighbouring folder whose name merely begins
    // like this one would pass.
    EXPECT_EQ(fs::canonical(item.path()).string().rfind(base.string() + "/", 0), 0u) << item.path();
  }
  EXPECT_EQ(FilesUnder(base.parent_path() / "cache"), std::vector<std::string>{});
  // A "../x" taken literally would have landed here, beside the persistent folder.
  for (const auto& sibling : fs::directory_iterator(base.parent_path())) {
    EXPECT_TRUE(sibling.path().filename() == "persistent" || sibling.path().filename() == "cache") << sibling.path();
  }
  EXPECT_FALSE(fs::exists("/abs.bytes"));

  // Delete removes exactly the key's file.
  cache.Delete("../x");
  // Must remove User.bytes and leave the folder User with the entry of "User/current", which is
  // read next.
  cache.Delete("User");
  EXPECT_FALSE(fs::exists(cache.FilePath("../x")));
  EXPECT_EQ(cache.Get<std::string>("User/current"), "User/current");
  EXPECT_EQ(CacheFiles().size(), unsafe.size() + plain.size() - 2);
}

TEST_F(FileCacheTest, AGarbageFileReadsAsEmptyIsLoggedAndIsRemoved) {
  // Builds the start of a valid entry by hand: the mark and version, the key's length in four
  // bytes, the key, and eight bytes of expiry. A case can then append a broken value and be sure
  // that the value is what gets refused.
  const auto header = [](std::string_view key) {
    std::string bytes = "VNTC\x01";
    const auto size = static_cast<uint32_t>(key.size());
    // Low byte first: the length 1 of "k" becomes 01 00 00 00.
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>(size >> (8 * i));
    bytes += key;
    bytes += std::string(8, '\x7f');  // an expiry far ahead, but within the calendar
    // The last byte is the highest one; clearing it brings the number down to 0x007F7F7F7F7F7F7F.
    bytes[bytes.size() - 1] = '\x00';
    return bytes;
  };
  cache.AddOrUpdate("k", std::make_shared<Retired>(Retired{3}), 1h);
  // Copied before the next write to "k" replaces it. It was stored under the same key, so it
  // passes the key check and fails only in the record's reader.
  const std::string retired = ReadBytes(cache.FilePath("k"));
  cache.AddOrUpdate("k", std::string("v"), 1h);
  const std::string valid = ReadBytes(cache.FilePath("k"));
  ASSERT_EQ(cache.Get<std::string>("k"), "v");
  cache.AddOrUpdate("other", std::string("o"), 1h);
  // A file that is sound in itself; put in the place of "k", it is given away only by the key
  // written inside it.
  const std::string otherKey = ReadBytes(cache.FilePath("other"));

  std::string deep = header("k");
  // Each round opens a list of one item, and that item is the next list. This gives 100 levels
  // against a limit of 64.
  for (int i = 0; i < 100; ++i) deep += std::string("\x09\x01\x00\x00\x00", 5);
  deep += '\x00';

  struct Garbage {
    const char* name;
    std::string bytes;
    const char* reason;  // what the logged error says
  };
  // Each case breaks one thing and keeps what comes before it valid, so the reason logged shows
  // which check caught it. The length bytes must match the type names: 0x0f for the 15 letters of
  // "VNT.Tests.Small", 0x10 for the 16 of "VNT.Tests.Player". The number given to Small is 256,
  // one more than its type holds. The oversized list claims 4294967295 items with a single byte
  // left in the file.
  const std::vector<Garbage> cases = {
      {"plain text", "not a cache entry", "holds no cache entry"},
      {"an empty file", "", "holds no cache entry"},
      {"a truncated entry", valid.substr(0, valid.size() - 1), "ends early"},
      {"an entry with bytes after it", valid + "x", "bytes after its entry"},
      {"another version", "VNTC\x02" + valid.substr(5), "unknown format version"},
      {"the entry of another key", otherKey, "entry of another key"},
      {"a list longer than the file", header("k") + std::string("\x09\xff\xff\xff\xff\x00", 6), "count larger"},
      {"an unknown kind of value", header("k") + "\x63", "unknown kind"},
      {"a boolean byte other than 0 and 1", header("k") + "\x01\x02", "malformed boolean"},
      {"an unregistered enumeration", header("k") + std::string("\x07\x03\x00\x00\x00" "No.", 8) + std::string(8, '\0'),
       "unregistered enumeration type 'No.'"},
      {"an enumeration number out of its type",
       header("k") + std::string("\x07\x0f\x00\x00\x00", 5) + "VNT.Tests.Small" + std::string("\x00\x01\x00\x00\x00\x00\x00\x00", 8),
       "'VNT.Tests.Small' that could not be read"},
      {"a record type read as an enumeration",
       header("k") + std::string("\x07\x10\x00\x00\x00", 5) + "VNT.Tests.Player" + std::string(8, '\0'),
       "unregistered enumeration type 'VNT.Tests.Player'"},
      {"a record its reader refuses", retired, "'VNT.Tests.Retired' that could not be read"},
      {"nesting deeper than 64 levels", deep, "deeper than 64"},
  };
  for (const Garbage& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = cache.FilePath("k");
    WriteBytes(file, c.bytes);
    // Starts after the file is planted, so it holds only what the read logs.
    Engine::ConsoleCapture capture;
    // Asking for a Value accepts whatever kind is stored, so an empty answer means the entry was
    // refused and not that a cast failed.
    EXPECT_TRUE(cache.Get<Value>("k").IsNull());
    const auto errors = capture.Texts(Engine::LogType::Error);
    // Stops the test on a mismatch, because the next checks use the first error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'k'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    // With the file gone, the next read is a plain miss and the same damage is not reported again.
    EXPECT_FALSE(fs::exists(file));
  }
}

TEST_F(FileCacheTest, AReadOfTheWrongTypeAnswersEmptyLogsAndRemovesTheFile) {
  cache.AddOrUpdate("roster", std::make_shared<List>(), 1h);
  Engine::ConsoleCapture capture;
  // The file is sound but holds a list. The caller gets an empty answer instead of the
  // InvalidCastException of the in-memory store.
  EXPECT_EQ(cache.Get<std::shared_ptr<Player>>("roster"), nullptr);
  EXPECT_EQ(capture.Texts(Engine::LogType::Error).size(), 1u);
  EXPECT_FALSE(fs::exists(cache.FilePath("roster")));
}

TEST_F(FileCacheTest, AnExpiredFileIsRemovedWithoutAnError) {
  cache.AddOrUpdate("k", std::string("v"), 10s);
  clock.AdvanceSeconds(10);
  Engine::ConsoleCapture capture;
  EXPECT_EQ(cache.Get<std::optional<std::string>>("k"), std::nullopt);
  // Running out is the normal end of an entry, so no message of any level may be logged.
  EXPECT_TRUE(capture.Entries().empty());
  EXPECT_FALSE(fs::exists(cache.FilePath("k")));
}

TEST_F(FileCacheTest, UpdateOfAnUnreadableFilePassesTheFailureAndLeavesTheFile) {
  WriteBytes(cache.FilePath("k"), "garbage");
  // Update has to keep the expiry stored in the file, so it must read the old entry first. Where
  // Get would log the damage and remove the file, Update throws and leaves it.
  EXPECT_THROW(cache.Update("k", std::string("v")), Engine::FormatException);
  EXPECT_EQ(ReadBytes(cache.FilePath("k")), "garbage");
}

TEST_F(FileCacheTest, AValueOfAnUnregisteredTypeIsRefusedBeforeTheFileIsTouched) {
  cache.AddOrUpdate("k", std::string("old"), 1h);
  // Local to this test, so no other code can have registered it.
  struct Local {};
  EXPECT_THROW(cache.AddOrUpdate("k", std::make_shared<Local>(), 1h), Engine::ArgumentException);
  EXPECT_THROW(cache.AddOrUpdate("k", Unregistered::A, 1h), Engine::ArgumentException);
  // The check reaches into lists: the list itself can be stored, but the item in it cannot.
  EXPECT_THROW(cache.Update("k", std::make_shared<List>(List{Value(std::make_shared<Local>())})), Engine::ArgumentException);
  // Three refused writes later the old value is intact, so a value must be fully checked before
  // its file is opened for writing.
  EXPECT_EQ(cache.Get<std::string>("k"), "old");
  EXPECT_THROW(cache.AddOrUpdate("new", std::make_shared<Local>(), 1h), Engine::ArgumentException);
  EXPECT_FALSE(fs::exists(cache.FilePath("new")));
}

TEST_F(FileCacheTest, AValueNestedInItselfIsRefused) {
  auto loop = std::make_shared<List>();
  // Following this list into its items would never end, so the write has to fail instead of
  // recursing without limit.
  loop->push_back(Value(loop));
  EXPECT_THROW(cache.AddOrUpdate("k", loop, 1h), Engine::ArgumentException);
  // The list owns itself through its item and would never be freed otherwise.
  loop->clear();  // break the cycle
  EXPECT_FALSE(fs::exists(cache.FilePath("k")));
}

TEST_F(FileCacheTest, ATypeNameAndATypeAreRegisteredOnlyWithEachOther) {
  // The same pair again is fine. The calls below give a taken name to another type, or a second
  // name to a known type; both are refused, since a name found in a file has to lead to exactly
  // one type.
  EXPECT_NO_THROW(FileCache::RegisterEnumType<Position>("VNT.Tests.Position"));
  EXPECT_THROW(FileCache::RegisterEnumType<Unregistered>("VNT.Tests.Position"), Engine::ArgumentException);
  EXPECT_THROW(FileCache::RegisterEnumType<Position>("VNT.Tests.Position2"), Engine::ArgumentException);
  EXPECT_THROW(FileCache::RegisterRecordType<Retired>(
                   "VNT.Tests.Player", [](const Retired&) { return std::string(); },
                   [](std::string_view) { return std::make_shared<Retired>(); }),
               Engine::ArgumentException);
}

TEST_F(FileCacheTest, ARewriteReplacesTheWholeFileAndLeavesNoTemporaryFiles) {
  // The long value goes first: if the short one only overwrote the beginning, the remaining bytes
  // would make the entry unreadable.
  cache.AddOrUpdate("User/current", std::string(10'000, 'x'), 1h);
  cache.AddOrUpdate("User/current", std::string("short"), 1h);
  EXPECT_EQ(cache.Get<std::string>("User/current"), "short");
  cache.Update("User/current", std::string("s"));
  EXPECT_EQ(cache.Get<std::string>("User/current"), "s");
  EXPECT_EQ(CacheFiles(), std::vector<std::string>{(fs::path("User") / "current.bytes").string()});
}

TEST_F(FileCacheTest, AFolderThatCannotBeMadeFailsTheWriteToTheCaller) {
  // The key "Blocked/x" needs a folder of this name, and a file now holds it.
  WriteBytes(Base() / "Blocked", "a file where a folder should be");
  EXPECT_THROW(cache.AddOrUpdate("Blocked/x", std::string("v"), 1h), fs::filesystem_error);
  Engine::ConsoleCapture capture;
  // For a read, the missing folder is an ordinary miss: empty and without a log entry. Only the
  // write reports the problem.
  EXPECT_EQ(cache.Get<std::optional<std::string>>("Blocked/x"), std::nullopt);
  EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(FileCacheTest, AFolderOfOtherKeysIsNoEntry) {
  // "a.bytes/x" makes a folder where the file of "a" would be.
  cache.AddOrUpdate("a.bytes/x", std::string("inner"), 1h);
  Engine::ConsoleCapture capture;
  EXPECT_EQ(cache.Get<std::optional<std::string>>("a"), std::nullopt);
  // The path of "a" exists but is a folder, so this counts as an Update without an entry and does
  // nothing. The Delete after it must not remove the folder, which holds the entry of another key.
  cache.Update("a", std::string("v"));
  cache.Delete("a");
  EXPECT_TRUE(capture.Entries().empty());
  EXPECT_EQ(cache.Get<std::string>("a.bytes/x"), "inner");
}

TEST_F(FileCacheTest, DeleteAllIsNotSupportedAndRemovesNothing) {
  cache.AddOrUpdate("k", std::string("v"), 1h);
  // The in-memory store supports this call, so code that holds only an ICache must be ready for
  // the exception.
  EXPECT_THROW(cache.DeleteAll(), Engine::NotImplementedException);
  EXPECT_EQ(cache.Get<std::string>("k"), "v");
}

TEST_F(FileCacheTest, EntriesOutliveTheCacheObject) {
  cache.AddOrUpdate("k", std::make_shared<Player>(Player{1, "A"}), 1h);
  // A second cache on the same folder has only the file to go by. It needs no registration of its
  // own, as the types are known to the class and not to one object.
  FileCache another;
  const auto read = another.Get<std::shared_ptr<Player>>("k");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(*read, (Player{1, "A"}));
}
