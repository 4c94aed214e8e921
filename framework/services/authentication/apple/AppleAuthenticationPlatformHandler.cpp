/*
 * Turns a callback-based Sign in with Apple login into a task that yields a credentials map. The
 * constructor creates the manager if the platform offers one, and the other methods depend on
 * whether it exists. AuthenticateAsync starts the login and hands back a task that one of two
 * callbacks completes later, while Update keeps the manager running so that those callbacks can
 * arrive. The authorization code comes as raw bytes and passes through DecodeUtf8 before it enters
 * the map.
 */
#include "framework/services/authentication/apple/AppleAuthenticationPlatformHandler.h"

#include <nlohmann/json.hpp>

#include "engine/async/TaskCompletionSource.h"

namespace Orvex::Authentication {

namespace {

// The bytes as UTF-8 text; each ill-formed sequence becomes U+FFFD, so the text can be written as JSON.
std::string DecodeUtf8(const std::vector<std::uint8_t>& bytes) {
  static const std::string kReplacement = "\xEF\xBF\xBD";
  std::string text;
  size_t i = 0;
  while (i < bytes.size()) {
    const std::uint8_t lead = bytes[i];
    // The high bits of the lead byte give the sequence length. A stray continuation byte such as
    // 0x82 matches no pattern, gets 0 and is rejected below.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 1) {
      text += static_cast<char>(lead);
      ++i;
      continue;
    }
    // The size check comes first, so the loop cannot read past the end when the last sequence is
    // cut short.
    bool valid = length != 0 && i + length <= bytes.size();
    // Keeps the lead byte's payload bits; each continuation byte adds six more. For E2 82 AC the
    // value goes 0x2, 0x82, 0x20AC.
    std::uint32_t code = length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (size_t k = 1; valid && k < length; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) valid = false;
      else code = (code << 6) | (bytes[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are ill-formed too.
    if (valid && ((length == 2 && code < 0x80) || (length == 3 && code < 0x800) || (length == 4 && code < 0x10000) ||
                  (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF))
      valid = false;
    if (!valid) {
      text += kReplacement;
      // Only one byte is skipped, so decoding resumes at the very next one: E2 82 41 gives two
      // replacement characters and then "A".
      ++i;
      continue;
    }
    text.append(reinterpret_cast<const char*>(bytes.data() + i), length);
    i += length;
  }
  return text;
}

}  // namespace

AppleAuthenticationPlatformHandler::AppleAuthenticationPlatformHandler() {
  if (auto factory = Engine::AppleSignIn().Installed()) _appleAuthManager = factory->Create();
}

void AppleAuthenticationPlatformHandler::Update() {
  if (_appleAuthManager) _appleAuthManager->Update();
}

Engine::Task<Credentials> AppleAuthenticationPlatformHandler::AuthenticateAsync() {
  if (!_appleAuthManager)
    return Engine::Task<Credentials>::FromException(Engine::Exception("Sign in with Apple is not available on this device."));
  Engine::TaskCompletionSource<Credentials> source;
  _appleAuthManager->LoginWithAppleId(
      Engine::AppleAuthLoginArgs{Engine::AppleLoginOptions::None, {}, {}},
      [source](std::shared_ptr<Engine::IAppleCredential> credential) {
        auto appleId = std::dynamic_pointer_cast<Engine::IAppleIDCredential>(credential);
        // The cast also yields null for a null credential, so that case fails the same way.
        if (!appleId) {
          source.TrySetException(Engine::Exception("Failed to retrieve credential"));
          return;
        }
        auto map = std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::object());
        (*map)["userIdentity"] = appleId->User();
        (*map)["authorizationCode"] = DecodeUtf8(appleId->AuthorizationCode());
        source.TrySetResult(std::move(map));
      },
      [source](std::shared_ptr<Engine::IAppleError> error) {
        source.TrySetException(Engine::Exception(error ? error->LocalizedDescription() : std::string()));
      });
  return source.Task();
}

}  // namespace Orvex::Authentication
