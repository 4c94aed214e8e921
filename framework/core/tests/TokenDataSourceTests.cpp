/*
 * Exercises the token store through the engine harness: where the two halves of a pair are kept,
 * how a value found in the preferences moves over, and what a killed writer leaves behind. The
 * fixture's tests share a setup in which the data source works on the same preferences wrapper
 * that the tests inspect, so both sides of a move can be checked. The last test needs no engine
 * and feeds claim lists straight to GetUserId.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include "engine/content/CredentialStore.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/api/TokenSuspension.h"

using namespace Orvex::Core;

namespace {
// Member order matters: the engine is built before the wrapper and the data source and is
// destroyed after them. GoogleTest builds a new fixture for each test.
class TokenDataSourceTest : public ::testing::Test {
 protected:
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<PlayerPrefWrapper> prefs = std::make_shared<PlayerPrefWrapper>();
  TokenDataSource tokens{prefs};
};
}  // namespace

TEST_F(TokenDataSourceTest, TokensAreKeptPerHostInTheProtectedStorageNotThePreferences) {
  tokens.SetToken("api.example.org", OAuthToken{"a1", "r1"});
  tokens.SetToken("staging.example.org", OAuthToken{"a2", "r2"});
  EXPECT_EQ(tokens.GetToken("api.example.org"), (OAuthToken{"a1", "r1"}));
  EXPECT_EQ(tokens.GetToken("staging.example.org"), (OAuthToken{"a2", "r2"}));
  // The two halves lie under separate keys, each a fixed prefix followed by the host.
  EXPECT_EQ(Engine::ProtectedCredentials::Get("com.quorvane.accesstoken.api.example.org"), "a1");
  EXPECT_EQ(Engine::ProtectedCredentials::Get("com.quorvane.refreshtoken.api.example.org"), "r1");
  EXPECT_FALSE(prefs->HasKey("com.quorvane.accesstoken.api.example.org"));
  // A host with nothing stored gives a default pair, not an error, and a removed host must look
  // the same.
  EXPECT_EQ(tokens.GetToken("other.example.org"), OAuthToken{});
  tokens.RemoveToken("api.example.org");
  EXPECT_EQ(tokens.GetToken("api.example.org"), OAuthToken{});
}

TEST_F(TokenDataSourceTest, ATokenFoundOnlyInThePreferencesIsMovedIntoTheProtectedStorage) {
  prefs->SetString("com.quorvane.accesstoken.api.example.org", "old-access");
  // Just the access half was planted, so the refresh half comes back empty. The read itself
  // performs the move, which the next two checks rely on.
  EXPECT_EQ(tokens.GetToken("api.example.org"), (OAuthToken{"old-access", ""}));
  EXPECT_FALSE(prefs->HasKey("com.quorvane.accesstoken.api.example.org"));
  EXPECT_EQ(Engine::ProtectedCredentials::Get("com.quorvane.accesstoken.api.example.org"), "old-access");
}

// The moved refresh token stayed readable in the preferences' files (the database and its log)
// until the run ended: once it is in the protected storage, no copy of it is left there.
TEST_F(TokenDataSourceTest, AMovedTokenLeavesNoCopyInThePreferencesFiles) {
  const std::string secret = "old-refresh-5b0c1e9d77a4";
  prefs->SetString("com.quorvane.refreshtoken.api.example.org", secret);
  // An unrelated entry that must survive the clean-up of the moved token.
  prefs->SetString("com.orvex.other", "kept");
  const std::string database = engine.PersistentPath() + "/playerprefs.sqlite";
  // Searches the raw bytes, since a deleted row can still be present in the file. A missing log
  // file reads as empty and so counts as not holding the secret.
  auto filesHold = [&] {
    for (const char* suffix : {"", "-wal"}) {
      std::ifstream in(database + suffix, std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      if (bytes.find(secret) != std::string::npos) return true;
    }
    return false;
  };
  // Without this the later check could pass merely because the search never finds anything.
  ASSERT_TRUE(filesHold());

  EXPECT_EQ(tokens.GetToken("api.example.org").refreshToken, secret);

  EXPECT_FALSE(filesHold());
  EXPECT_EQ(prefs->GetString("com.orvex.other", ""), "kept");
  EXPECT_EQ(Engine::ProtectedCredentials::Get("com.quorvane.refreshtoken.api.example.org"), secret);
}

TEST_F(TokenDataSourceTest, AKillDuringWritesLeavesTheOldPairOrTheNewOne) {
  const std::string store = engine.PersistentPath() + "/credentials.store";
  const std::string host = "api.example.org";
  // The fixed seed repeats the same series of delays, though where the kill lands still depends on
  // scheduling.
  std::mt19937 random(20240304);
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child never leaves this loop, so it cannot run the rest of the test or the fixture's
    // teardown.
    if (child == 0) {
      // Rotates the pair as fast as the store allows until it is killed.
      for (int i = 0;; ++i)
        tokens.SetToken(host, OAuthToken{"access-" + std::to_string(i), "refresh-" + std::to_string(i)});
    }
    // Waits 2000 to 21999 microseconds, so that kills fall at varied points of a write.
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 20000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    // The child wrote from its own copy of the memory, so the parent has to reopen the store to
    // see what reached the disk. The wait above ensures that the child has ended by then.
    Engine::ProtectedCredentials::Open(store);  // what the next start of the client reads
    const OAuthToken pair = tokens.GetToken(host);
    // Both halves empty is allowed: the child may die before its first write completes.
    if (!pair.accessToken.empty() || !pair.refreshToken.empty()) {
      ASSERT_EQ(pair.accessToken.rfind("access-", 0), 0u) << pair.accessToken;
      // Strips the 7 and 8 characters of the prefixes and compares the counters: "access-41" with
      // "refresh-41" passes, with "refresh-40" it fails. A pair surviving from an earlier round is
      // fine too.
      EXPECT_EQ(pair.accessToken.substr(7), pair.refreshToken.substr(8)) << "a pair of two generations";
    }
    for (const auto& entry : std::filesystem::directory_iterator(engine.PersistentPath()))
      EXPECT_EQ(entry.path().filename().string().find("credentials.store.tmp-"), std::string::npos)
          << "a temporary file outlived the next open";
  }
}

// The claim name must match in case, a value that is no number gives 0, blanks around a number are
// accepted, and claims of other names are passed over.
TEST(TokenSuspension, UserIdComesFromTheFirstUserClaim) {
  struct Case {
    std::vector<Claim> claims;
    std::int64_t expected;
  };
  const Case cases[] = {
      {{{1, 0, "user", "12", 0}, {2, 0, "user", "34", 0}}, 12},
      {{{1, 0, "User", "12", 0}}, 0},
      {{{1, 0, "user", "abc", 0}}, 0},
      {{{1, 0, "user", "", 0}}, 0},
      {{{1, 0, "role", "7", 0}, {2, 0, "user", " 7 ", 0}}, 7},
      {{}, 0},
  };
  for (const auto& c : cases) {
    TokenSuspension s;
    s.claims = c.claims;
    EXPECT_EQ(s.GetUserId(), c.expected) << s.ToString();
  }
}
