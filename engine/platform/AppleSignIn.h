#pragma once
// Sign in with Apple, as the client's Apple auth manager presents it. A login is started with its
// options (full name, e-mail), a nonce and a state, and a success and an error callback; the
// platform's answer is queued and delivered only from Update(), which the owner calls every frame,
// so the callbacks run on the main thread.
//
// Credentials come in two kinds: an Apple ID credential (the user identifier and the one-time
// authorization code, as bytes) and a password credential (a keychain login). The authorization
// code is a secret exchanged with the game server: it is never written to a log.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PlatformServiceSlot.h"

namespace Engine {

enum class AppleLoginOptions : std::int32_t { None = 0, IncludeFullName = 1, IncludeEmail = 2 };

class IAppleCredential {
 public:
  virtual ~IAppleCredential() = default;
  virtual std::string User() const = 0;
};

class IAppleIDCredential : public IAppleCredential {
 public:
  virtual std::vector<std::uint8_t> AuthorizationCode() const = 0;
  virtual std::vector<std::uint8_t> IdentityToken() const = 0;
};

class IPasswordCredential : public IAppleCredential {
 public:
  virtual std::string Password() const = 0;
};

class IAppleError {
 public:
  virtual ~IAppleError() = default;
  virtual std::int32_t Code() const = 0;
  virtual std::string LocalizedDescription() const = 0;
};

struct AppleAuthLoginArgs {
  AppleLoginOptions options = AppleLoginOptions::None;
  std::string nonce;  // empty: none
  std::string state;  // empty: none
};

class IAppleAuthManager {
 public:
  virtual ~IAppleAuthManager() = default;
  virtual void LoginWithAppleId(AppleAuthLoginArgs args,
                                std::function<void(std::shared_ptr<IAppleCredential>)> successCallback,
                                std::function<void(std::shared_ptr<IAppleError>)> errorCallback) = 0;
  // Delivers the answers that arrived since the last call.
  virtual void Update() = 0;
};

// Makes a manager (with the platform's payload decoder); the factory is what the platform installs.
class IAppleAuthManagerFactory {
 public:
  virtual ~IAppleAuthManagerFactory() = default;
  virtual std::shared_ptr<IAppleAuthManager> Create() = 0;
};

PlatformServiceSlot<IAppleAuthManagerFactory>& AppleSignIn();

}  // namespace Engine
