#include <gtest/gtest.h>

#include "engine/content/CredentialStore.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/api/TokenSuspension.h"

using namespace Orvex::Core;

namespace {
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
  EXPECT_EQ(Engine::ProtectedCredentials::Get("com.quorvane.accesstoken.api.example.org"), "a1");
  EXPECT_EQ(Engine::ProtectedCredentials::Get("com.quorvane.refreshtoken.api.example.org"), "r1");
  EXPECT_FALSE(prefs->HasKey("com.quorvane.accesstoken.api.example.org"));
  EXPECT_EQ(tokens.GetToken("other.example.org"), OAuthToken{});
  tokens.RemoveToken("api.example.org");
  EXPECT_EQ(tokens.GetToken("api.example.org"), OAuthToken{});
}

TEST_F(TokenDataSourceTest, ATokenFoundOnlyInThePreferencesIsMovedIntoTheProtectedStorage) {
  prefs->SetString("com.quorvane.accesstoken.api.example.org", "old-access");
  EXPECT_EQ(tokens.GetToken("api.example.org"), (OAuthToken{"old-access", ""}));
  EXPECT_FALSE(prefs->HasKey("com.quorvane.accesstoken.api.example.org"));
  EXPECT_EQ(Engine::ProtectedCredentials::Get("com.quorvane.accesstoken.api.example.org"), "old-access");
}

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
