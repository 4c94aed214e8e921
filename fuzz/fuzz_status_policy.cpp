// The game-server client's status policy fed arbitrary answers: any status, headers and body, and
// any way a transfer ends, for every kind of request, including the token refresh and resend that a
// 401 or 403 starts (each later request takes the next scripted answer; see ScriptedServer.h).
//
// Options line: the method (GET, POST, PUT, DELETE), then "throw" to ask for NotFoundException on 404.
// The request's Task completes inside the call (nothing is left pending) and fails only with the
// policy's errors: ApiValidationException, HTTPTransportException, NotFoundException (when asked
// for), UnauthorizedAccessException, OperationCanceledException; when a refresh ran, also the
// refresh's own: NotFoundException (a grant raises it on a 404), its reply's FormatException (no
// JSON, or a token that cannot be sent) or KeyNotFoundException (no token). A value comes with the body of
// the last answer, no value only for a 404. The stored token is always the one the client uses,
// and server times are published only from live answers' "servertime" headers.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "framework/core/api/ApiExceptions.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/ScriptedServer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Environment::Get();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  Fuzz::Environment::Get().BeginInput();
  std::deque<Fuzz::Answer> answers;
  const std::string_view options = Fuzz::ParseScript(std::string_view(reinterpret_cast<const char*>(bytes), size), answers);
  const bool throwOnNotFound = options.find("throw") != std::string_view::npos;
  Engine::HTTPMethods method = Engine::HTTPMethods::Get;
  std::optional<std::string> body;
  if (options.starts_with("POST")) method = Engine::HTTPMethods::Post, body = "{\"a\":1}";
  else if (options.starts_with("PUT")) method = Engine::HTTPMethods::Put, body = "{}";
  else if (options.starts_with("DELETE")) method = Engine::HTTPMethods::Delete;

  Fuzz::ClientUnderTest under(std::move(answers));
  const Orvex::Core::OAuthToken before = under.tokens->token;
  std::optional<Engine::Task<Orvex::Core::ApiAnswer>> task;
  Fuzz::Run<>("ExecuteAsync (at the call)",
              [&] { task = under.client->ExecuteAsync(method, "api/v1/user", body, throwOnNotFound); });
  FUZZ_CHECK(task->IsCompleted());

  if (task->IsCompletedSuccessfully()) {
    const Orvex::Core::ApiAnswer answer = task->Result();
    FUZZ_CHECK(!under.factory->consumed.empty());
    const Fuzz::Answer& last = under.factory->consumed.back();
    if (answer.hasValue) {
      FUZZ_CHECK(answer.text == last.body);
      FUZZ_CHECK(answer.status == last.status);
    } else {
      FUZZ_CHECK(last.status == 404 && !throwOnNotFound);
    }
  } else if (!throwOnNotFound && under.factory->grants == 0) {
    // NotFoundException only when asked for, or from a refresh (grants raise it on a 404).
    Fuzz::RequireExpected<Orvex::Core::ApiValidationException, Engine::HTTPTransportException,
                          Engine::UnauthorizedAccessException, Engine::OperationCanceledException>(task->Exception(),
                                                                                                   "ExecuteAsync");
  } else if (under.factory->grants > 0) {
    Fuzz::RequireExpected<Orvex::Core::ApiValidationException, Engine::HTTPTransportException,
                          Orvex::Core::NotFoundException, Engine::UnauthorizedAccessException,
                          Engine::OperationCanceledException, Engine::FormatException, Engine::KeyNotFoundException>(
        task->Exception(), "ExecuteAsync (with a refresh)");
  } else {
    Fuzz::RequireExpected<Orvex::Core::ApiValidationException, Engine::HTTPTransportException,
                          Orvex::Core::NotFoundException, Engine::UnauthorizedAccessException,
                          Engine::OperationCanceledException>(task->Exception(), "ExecuteAsync");
  }

  FUZZ_CHECK(under.tokens->token == under.client->CurrentToken());
  if (under.recorder->tokens.empty()) FUZZ_CHECK(under.tokens->token == before);
  FUZZ_CHECK(under.ServerTimesComeFromHeaders());
  return 0;
}
