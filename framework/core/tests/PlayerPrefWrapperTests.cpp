/*
 * Runs the preference wrapper against a live engine and its store, checking both what comes back
 * and the form in which it is stored. A bool is kept as an integer and a long as decimal text, so
 * many tests write with one type and read with another. A key holds one value of one type, and a
 * typed read that finds no value of its type returns the default. The fixture gives each test its
 * own engine, while the persistence test starts several engines in turn on one folder.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/content/CredentialStore.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/storage/PlayerPrefWrapper.h"

using namespace Orvex::Core;

namespace {

// Each test runs on a fresh engine, and so on a fresh preferences database in a temporary folder.
class PlayerPrefWrapperTest : public ::testing::Test {
 protected:
  // Must stay above prefs: members are built in order and destroyed in reverse, so the engine
  // exists for the wrapper's whole life.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<IPlayerPrefWrapper> prefs = std::make_shared<PlayerPrefWrapper>();
};

}  // namespace

TEST_F(PlayerPrefWrapperTest, BooleansAreTheIntegersOneAndZeroAndOnlyExactlyOneReadsTrue) {
  prefs->SetBool("on", true);
  prefs->SetBool("off", false);
  // Reads the engine's store directly, so that matching mistakes in SetBool and GetBool cannot
  // cancel out.
  EXPECT_EQ(Engine::PlayerPrefs::TryGetInt("on"), 1);
  EXPECT_EQ(Engine::PlayerPrefs::TryGetInt("off"), 0);

  struct Case {
    int32_t stored;
    bool expected;
  };
  for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}, Case{INT32_MIN, false}}) {
    prefs->SetInt("flag", c.stored);
    EXPECT_EQ(prefs->GetBool("flag"), c.expected) << c.stored;
    // Once an integer is stored the default has no say: 2 reads false even with a default of true.
    EXPECT_EQ(prefs->GetBool("flag", true), c.expected) << c.stored;
    EXPECT_EQ(prefs->GetBool("flag", false), c.expected) << c.stored;
  }
}

TEST_F(PlayerPrefWrapperTest, TheBooleanDefaultStandsForAMissingIntegerAlsoWhenTheKeyHoldsAnotherType) {
  EXPECT_FALSE(prefs->GetBool("missing"));
  EXPECT_TRUE(prefs->GetBool("missing", true));
  EXPECT_FALSE(prefs->GetBool("missing", false));

  // Both values look like a true, but only an integer counts, so the default answers for each.
  prefs->SetString("text", "1");
  prefs->SetFloat("float", 1.0f);
  for (const char* key : {"text", "float"}) {
    EXPECT_FALSE(prefs->GetBool(key)) << key;
    EXPECT_TRUE(prefs->GetBool(key, true)) << key;
  }
}

TEST_F(PlayerPrefWrapperTest, LongsAreStoredAsDecimalTextAndReadBackWholeAcrossTheRange) {
  struct Case {
    int64_t value;
    const char* text;
  };
  const Case cases[] = {
      {INT64_MIN, "-9223372036854775808"}, {INT64_MAX, "9223372036854775807"}, {0, "0"},
      {-1, "-1"}, {1709521200123, "1709521200123"},
  };
  for (const Case& c : cases) {
    prefs->SetLong("value", c.value);
    // Reading the long as text fixes the stored format; "none" would show that it was kept under
    // another type.
    EXPECT_EQ(prefs->GetString("value", "none"), c.text);
    EXPECT_EQ(prefs->GetLong("value"), c.value) << c.text;
    EXPECT_EQ(prefs->GetLong("value", 7), c.value) << c.text;
  }
}

TEST_F(PlayerPrefWrapperTest, AMissingLongReadsAsItsDefaultText) {
  EXPECT_EQ(prefs->GetLong("missing"), 0);
  EXPECT_EQ(prefs->GetLong("missing", 7), 7);
  // INT64_MIN has no positive counterpart in 64 bits, so this catches a default that is negated on
  // its way through.
  EXPECT_EQ(prefs->GetLong("missing", INT64_MIN), INT64_MIN);
  prefs->SetInt("integer", 5);  // not a text, so missing as far as a long is concerned
  EXPECT_EQ(prefs->GetLong("integer", 7), 7);
  // Reading with a default does not create the key.
  EXPECT_FALSE(prefs->HasKey("missing"));
}

TEST_F(PlayerPrefWrapperTest, GetLongOfATextThatIsNoDecimalLongFailsWithAFormatErrorAndKeepsTheText) {
  // Covers the empty text, blanks, fractions, exponents, hex, doubled or lone signs, trailing
  // letters, and the numbers one past each end of the 64-bit range.
  for (const char* text : {"x", "", " 5", "5 ", "1.5", "1e3", "0x10", "--5", "+-5", "-+5", "-", "+", "5x",
                           "9223372036854775808", "-9223372036854775809", "99999999999999999999999"}) {
    prefs->SetString("text", text);
    EXPECT_THROW(prefs->GetLong("text"), Engine::FormatException) << '"' << text << '"';
    // The default covers only a missing text. One that is present but malformed throws, and so
    // does the empty text.
    EXPECT_THROW(prefs->GetLong("text", 7), Engine::FormatException) << '"' << text << '"';
    EXPECT_EQ(prefs->GetString("text", "gone"), text);
  }
}

TEST_F(PlayerPrefWrapperTest, GetLongReadsASignedDecimalTextWrittenAsAString) {
  struct Case {
    const char* text;
    int64_t value;
  };
  // A plus sign and leading zeros are accepted, and "-0042" is read as decimal, not octal, giving
  // -42.
  for (const Case c : {Case{"+5", 5}, Case{"-0", 0}, Case{"007", 7}, Case{"-0042", -42}}) {
    prefs->SetString("text", c.text);
    EXPECT_EQ(prefs->GetLong("text"), c.value) << c.text;
  }
}

TEST_F(PlayerPrefWrapperTest, IntsFloatsAndTextsAreTheStoresOwnAndAWriteReplacesWhatTheKeyHeld) {
  EXPECT_EQ(prefs->GetInt("missing"), 0);
  EXPECT_EQ(prefs->GetInt("missing", -3), -3);
  EXPECT_EQ(prefs->GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(prefs->GetString("missing", "fallback"), "fallback");

  // One key goes through int, float, text and bool. After each write, a read of the former type
  // must fall back to its default, which shows that the old value is gone.
  prefs->SetInt("key", INT32_MIN);
  EXPECT_EQ(prefs->GetInt("key", 1), INT32_MIN);
  prefs->SetFloat("key", 0.1f);
  // Comparing bit patterns demands the very same float, so storage that drops digits would fail.
  EXPECT_EQ(std::bit_cast<uint32_t>(prefs->GetFloat("key", 0.0f)), std::bit_cast<uint32_t>(0.1f));
  EXPECT_EQ(prefs->GetInt("key", 9), 9);
  prefs->SetString("key", "text");
  EXPECT_EQ(prefs->GetFloat("key", 3.0f), 3.0f);
  prefs->SetBool("key", true);
  EXPECT_EQ(prefs->GetString("key", "none"), "none");
  EXPECT_EQ(prefs->GetInt("key"), 1);
}

TEST_F(PlayerPrefWrapperTest, HasKeyIsTrueForAnyTypeIncludingTheEmptyTextAndTheEmptyKey) {
  prefs->SetString("empty", "");
  EXPECT_TRUE(prefs->HasKey("empty"));
  // An empty text is a stored value, so the default is not used.
  EXPECT_EQ(prefs->GetString("empty", "default"), "");

  // The empty key starts out absent like any other, then holds a value normally.
  EXPECT_FALSE(prefs->HasKey(""));
  prefs->SetInt("", 3);
  EXPECT_TRUE(prefs->HasKey(""));
  EXPECT_EQ(prefs->GetInt(""), 3);
}

TEST_F(PlayerPrefWrapperTest, DeleteKeyRemovesOneKeyAndDeleteAllEveryKey) {
  prefs->SetBool("a", true);
  prefs->SetLong("b", 12);
  prefs->SetString("c", "x");
  prefs->DeleteKey("b");
  EXPECT_FALSE(prefs->HasKey("b"));
  EXPECT_EQ(prefs->GetLong("b", 7), 7);
  EXPECT_TRUE(prefs->GetBool("a"));

  // Stored through the credential store, not the wrapper, to show that DeleteAll reaches beyond
  // the keys written above.
  Engine::ProtectedCredentials::Set("com.quorvane.accesstoken.example.org", "token");
  prefs->DeleteAll();
  for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(prefs->HasKey(key)) << key;
  EXPECT_FALSE(Engine::ProtectedCredentials::Get("com.quorvane.accesstoken.example.org"));  // tokens go too
  prefs->SetInt("after", 1);  // the store stays usable
  EXPECT_TRUE(prefs->HasKey("after"));
}

TEST_F(PlayerPrefWrapperTest, FacadesShareTheOneStore) {
  // A second wrapper sees the first one's write, so the values must live in the engine's store and
  // not in the wrapper object.
  PlayerPrefWrapper other;
  prefs->SetLong("shared", -5);
  EXPECT_EQ(other.GetLong("shared"), -5);
}

// A persistent folder that outlives one engine, removed at the end of the test.
struct SharedFolder {
  SharedFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vnt-prefs-XXXXXX").string();
    // mkdtemp creates the folder and overwrites the six X characters in place, so it needs a
    // writable buffer, and the path is copied only afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path = pattern;
  }
  ~SharedFolder() {
    // Passing an error code keeps a failed removal from throwing a filesystem error out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

TEST(PlayerPrefWrapperPersistence, ValuesSurviveTheEngineEndingAndStartingAgainOnTheSameFolder) {
  // Declared before the engines so that it is destroyed after the last one has ended.
  const SharedFolder folder;
  Engine::RuntimeOptions options;
  options.persistentDataPath = folder.path + "/persistent";
  {
    // Each block is one engine run. At its end the wrapper goes first, then the engine, so the
    // next block can see only what reached the folder.
    Engine::Testing::EngineHarness engine(options);
    PlayerPrefWrapper prefs;
    prefs.SetBool("tutorialDone", true);
    prefs.SetLong("lastReward", INT64_MIN);
    prefs.SetInt("launches", 42);
    prefs.SetFloat("volume", 0.75f);
    prefs.SetString("name", "Coach");
    // Written and deleted in the same run, to check that the key does not reappear after a
    // restart.
    prefs.SetString("deleted", "soon");
    prefs.DeleteKey("deleted");
  }
  {
    Engine::Testing::EngineHarness engine(options);
    PlayerPrefWrapper prefs;
    EXPECT_TRUE(prefs.GetBool("tutorialDone"));
    EXPECT_EQ(prefs.GetLong("lastReward"), INT64_MIN);
    EXPECT_EQ(prefs.GetInt("launches"), 42);
    EXPECT_EQ(prefs.GetFloat("volume", 0.0f), 0.75f);
    EXPECT_EQ(prefs.GetString("name", ""), "Coach");
    EXPECT_FALSE(prefs.HasKey("deleted"));
    // The third run below checks that this clearing outlives the engine too.
    prefs.DeleteAll();
  }
  {
    Engine::Testing::EngineHarness engine(options);
    PlayerPrefWrapper prefs;
    EXPECT_FALSE(prefs.HasKey("tutorialDone"));
    EXPECT_FALSE(prefs.HasKey("name"));
  }
}
