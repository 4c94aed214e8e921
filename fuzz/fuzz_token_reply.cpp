// The token grants' handling of the server's reply (HandleTokenFromResponse behind every grant, the
// refusal codes of a 400, the suspension body) on arbitrary answers; see ScriptedServer.h.
//
// Options line: the grant: "password" (AuthenticateAsync), "refresh" (ReAuthenticateAsync),
// "register" (RegisterAsync) or "external" (AuthenticateWithExternalEndPointAsync).
// The grant's Task fails only with the errors its callers handle: the status policy's
// (ApiValidationException, HTTPTransportException, NotFoundException, UnauthorizedAccessException,
// OperationCanceledException), a reply that is no JSON or holds a token that cannot be sent
// (FormatException) or lacks a token (KeyNotFoundException), or a registration answered without a
// body (InvalidOperationException). Whatever the reply, the client can send its next request, which
// fails (if at all) only as the status policy says.
// Nothing is half stored: the stored token changes only with a token announced on the bus; a grant
// that gives a token has stored it, sends it and announced it.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/core/api/ApiExceptions.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/ScriptedServer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Environment::Get();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  auto& environment = Fuzz::Environment::Get();
  environment.BeginInput();
  std::deque<Fuzz::Answer> answers;
  const std::string_view options = Fuzz::ParseScript(std::string_view(reinterpret_cast<const char*>(bytes), size), answers);

  Fuzz::ClientUnderTest under(std::move(answers));
  const Orvex::Core::OAuthToken before = under.tokens->token;
  std::optional<Engine::Task<std::optional<Orvex::Core::OAuthToken>>> task;
  Fuzz::Run<>("grant (at the call)", [&] {
    if (options.starts_with("refresh")) task = under.client->ReAuthenticateAsync();
    else if (options.starts_with("register")) task = under.client->RegisterAsync();
    else if (options.starts_with("external"))
      task = under.client->AuthenticateWithExternalEndPointAsync(
          "api/external", std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json{{"token", "device"}}));
    else task = under.client->AuthenticateAsync("player@example.com", "secret");
  });
  // Registration decodes its reply on a worker and comes back through the main queue.
  FUZZ_CHECK(environment.Pump([&] { return task->IsCompleted(); }));

  if (task->IsCompletedSuccessfully()) {
    const std::optional<Orvex::Core::OAuthToken> token = task->Result();
    if (token) {
      FUZZ_CHECK(under.tokens->token == *token);
      FUZZ_CHECK(under.client->CurrentToken() == *token);
      FUZZ_CHECK(!under.recorder->tokens.empty() && under.recorder->tokens.back() == *token);
      bool sendsIt = false;
      for (const auto& [name, value] : under.client->DefaultHeaders())
        sendsIt |= name == "Authorization" && value == "Bearer " + token->accessToken;
      FUZZ_CHECK(sendsIt);
    }
  } else {
    Fuzz::RequireExpected<Orvex::Core::ApiValidationException, Engine::HTTPTransportException,
                          Orvex::Core::NotFoundException, Engine::UnauthorizedAccessException,
                          Engine::OperationCanceledException, Engine::FormatException, Engine::KeyNotFoundException,
                          Engine::InvalidOperationException>(task->Exception(), "grant");
  }
  // Without a new token the stored one stays; a refresh inside a request (after a 401) may have
  // stored the token it got, which is then the last one announced.
  if (!task->IsCompletedSuccessfully() || !task->Result()) {
    FUZZ_CHECK(under.tokens->token == (under.recorder->tokens.empty() ? before : under.recorder->tokens.back()));
  }
  FUZZ_CHECK(under.client->CurrentToken() == under.tokens->token);

  // The next request goes out with whatever the grant left (it takes the next answer, if any).
  // A refresh it starts (after a 401) fails as a grant does, NotFoundException on a 404 included.
  const int grants = under.factory->grants;
  std::optional<Engine::Task<Orvex::Core::ApiAnswer>> next;
  Fuzz::Run<>("next request (at the call)",
              [&] { next = under.client->ExecuteAsync(Engine::HTTPMethods::Get, "api/v1/user", std::nullopt, false); });
  FUZZ_CHECK(next->IsCompleted());
  if (under.factory->grants == grants) {
    Fuzz::RequireExpected<Orvex::Core::ApiValidationException, Engine::HTTPTransportException,
                          Engine::UnauthorizedAccessException, Engine::OperationCanceledException>(next->Exception(),
                                                                                                   "next request");
  } else {
    Fuzz::RequireExpected<Orvex::Core::ApiValidationException, Engine::HTTPTransportException,
                          Orvex::Core::NotFoundException, Engine::UnauthorizedAccessException,
                          Engine::OperationCanceledException, Engine::FormatException, Engine::KeyNotFoundException>(
        next->Exception(), "next request (with a refresh)");
  }
  return 0;
}
