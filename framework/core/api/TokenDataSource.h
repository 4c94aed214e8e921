#pragma once
// The stored tokens: one token pair per server host, kept in the protected credential storage
// under "com.quorvane.accesstoken.<host>" and "com.quorvane.refreshtoken.<host>". A text found only
// in the stored preferences (where older builds kept it) is moved into the protected storage. A pair
// is written (and removed) in one store write, so a crash leaves the old pair or the new one.
// StoreTokenAsync writes the pair with its syncs off the main thread and completes once it is
// durable; a sign-in reports itself done only then.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "framework/core/api/OAuthToken.h"
#include "framework/core/storage/PlayerPrefWrapper.h"

namespace Orvex::Core {

class ITokenDataSource {
 public:
  virtual ~ITokenDataSource() = default;
  // The stored texts; an empty text for each one not stored.
  virtual OAuthToken GetToken(const std::string& identifier) = 0;
  virtual void SetToken(const std::string& identifier, const OAuthToken& token) = 0;
  virtual void RemoveToken(const std::string& identifier) = 0;
  // Drops a pair the server refused as an invalid grant; by default it is removed.
  virtual void DiscardToken(const std::string& identifier) { RemoveToken(identifier); }
  // Stores the pair; completes once it is durable, or fails as SetToken would. By default through
  // SetToken, at once.
  virtual Engine::Task<void> StoreTokenAsync(const std::string& identifier, const OAuthToken& token);
};

class TokenDataSource final : public ITokenDataSource {
 public:
  static constexpr const char* kAccessTokenKey = "com.quorvane.accesstoken.";
  static constexpr const char* kRefreshTokenKey = "com.quorvane.refreshtoken.";

  explicit TokenDataSource(std::shared_ptr<IPlayerPrefWrapper> playerPrefs);

  OAuthToken GetToken(const std::string& identifier) override;
  void SetToken(const std::string& identifier, const OAuthToken& token) override;
  void RemoveToken(const std::string& identifier) override;
  // The protected storage's file is kept aside as a damaged store is ("<file>.damaged-<UTC time>",
  // one warning line) and a fresh one opened; when it cannot be moved, the pair is removed.
  void DiscardToken(const std::string& identifier) override;
  Engine::Task<void> StoreTokenAsync(const std::string& identifier, const OAuthToken& token) override;

 private:
  std::string Read(const std::string& key);
  std::shared_ptr<IPlayerPrefWrapper> playerPrefs_;
};

}  // namespace Orvex::Core
