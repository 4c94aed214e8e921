#include "framework/core/api/TokenDataSource.h"

#include "engine/base/Console.h"
#include "engine/content/CredentialStore.h"

namespace Orvex::Core {

TokenDataSource::TokenDataSource(std::shared_ptr<IPlayerPrefWrapper> playerPrefs)
    : playerPrefs_(std::move(playerPrefs)) {}

std::string TokenDataSource::Read(const std::string& key) {
  if (auto stored = Engine::ProtectedCredentials::Get(key)) return *stored;
  if (!playerPrefs_->HasKey(key)) return {};
  // Written by an older build into the preferences: move it into the protected storage.
  std::string value = playerPrefs_->GetString(key, "");
  Engine::ProtectedCredentials::Set(key, value);
  playerPrefs_->DeleteKey(key);
  return value;
}

OAuthToken TokenDataSource::GetToken(const std::string& identifier) {
  return OAuthToken{Read(kAccessTokenKey + identifier), Read(kRefreshTokenKey + identifier)};
}

// The pair is one write: a crash between two writes would keep a new access token with the old
// refresh token, which the server has already rotated away.
void TokenDataSource::SetToken(const std::string& identifier, const OAuthToken& token) {
  Engine::ProtectedCredentials::Apply(
      {{kAccessTokenKey + identifier, token.accessToken}, {kRefreshTokenKey + identifier, token.refreshToken}});
}

Engine::Task<void> ITokenDataSource::StoreTokenAsync(const std::string& identifier, const OAuthToken& token) {
  try {
    SetToken(identifier, token);
  } catch (...) {
    return Engine::Task<void>::FromException(std::current_exception());
  }
  return Engine::CompletedTask();
}

Engine::Task<void> TokenDataSource::StoreTokenAsync(const std::string& identifier, const OAuthToken& token) {
  return Engine::ProtectedCredentials::ApplyAsync(
      {{kAccessTokenKey + identifier, token.accessToken}, {kRefreshTokenKey + identifier, token.refreshToken}});
}

void TokenDataSource::DiscardToken(const std::string& identifier) {
  if (auto aside = Engine::ProtectedCredentials::SetAside()) {
    Engine::Console::LogWarning("The server refused the stored sign-in (authentication-invalidgrant); the token store is kept as " +
                                *aside + " and the player signs in again.");
    return;
  }
  RemoveToken(identifier);
}

void TokenDataSource::RemoveToken(const std::string& identifier) {
  Engine::ProtectedCredentials::Apply({{kAccessTokenKey + identifier, std::nullopt},
                                       {kRefreshTokenKey + identifier, std::nullopt}});
}

}  // namespace Orvex::Core
