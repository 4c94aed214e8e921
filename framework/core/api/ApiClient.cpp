/*
 * Sends requests to the game server and turns each outcome into a value, an exception or a bus
 * message. JSON calls go through ExecuteAsync into ExecuteRequest, which applies the status policy
 * and, on a first 401 or 403, hands over to RetryAfterAuthentication for a single repeat. Token
 * grants post a form and images are fetched by their own coroutines, outside that retry. The held
 * token and the default header list are shared state: a new token replaces both, and later
 * requests pick it up from the list. Coroutines test a weak guard after a wait before they touch
 * members again.
 */
#include "framework/core/api/ApiClient.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WeakGuard.h"
#include "engine/base/Console.h"
#include "engine/core/Runtime.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/config/EnvironmentProfiles.h"
#include "framework/core/api/HTTPResponseExtensions.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/core/api/TokenDataSource.h"

namespace Orvex::Core {

using Engine::HTTPMethods;
using Engine::HTTPRequest;
using Engine::HTTPRequestStates;
using Engine::Task;
using Engine::WeakGuard;

namespace {
// What a member coroutine meets after a wait when its client is gone.
[[noreturn]] void ClientGone() { throw Engine::OperationCanceledException("The API client was destroyed."); }

std::string Describe(const std::exception_ptr& failure) { return Engine::DescribeException(failure); }
}  // namespace

// A null pointer means no body at all, while a pointer to a JSON null gives the text "null", which
// ExecuteAsync does send as a body.
std::optional<std::string> IApiClient::Serialize(const nlohmann::ordered_json* data) {
  if (!data) return std::nullopt;
  return data->dump();
}

void IApiClient::ReportDecodeFailure(size_t bytes, const std::string& typeName, const std::exception_ptr& failure) {
  // The body is not logged: answers may carry tokens.
  Log::Error(LogChannel::General, "Could not deserialize a response of " + std::to_string(bytes) + " bytes to " +
                                      typeName + ": " + Describe(failure));
}

// ---- Construction -------------------------------------------------------------------------------

ApiClient::ApiClient(std::string clientId, std::string clientSecret, const std::string& baseURL,
                     std::int32_t platformIdentifier, std::shared_ptr<ITokenDataSource> tokenDataSource,
                     std::shared_ptr<IRequestFactory> requestFactory, std::shared_ptr<IMessageBus> messageBus,
                     std::string registrationUserName)
    : _requestFactory(std::move(requestFactory)),
      _messageBus(std::move(messageBus)),
      _clientId(std::move(clientId)),
      _clientSecret(std::move(clientSecret)),
      _registrationUserName(std::move(registrationUserName)) {
  // The two platform headers carry the same number: for Platform::Android both are "1".
  SetHeader("AppVersion", Engine::Application::version());
  SetHeader("PlatformId", std::to_string(platformIdentifier));
  SetHeader("os", std::to_string(platformIdentifier));
  // The address must be set before the token is read, because Host() parses it to find the token's
  // key. ChangeBaseURL also drops the Authorization header, so running it after
  // SetAuthenticationHeader would leave the new client without one.
  ChangeBaseURL(baseURL);
  _tokenDataSource = std::move(tokenDataSource);
  SetAuthenticationHeader(_tokenDataSource->GetToken(Host()));
}

std::shared_ptr<ApiClient> ApiClient::Create(std::string clientId, std::string clientSecret, const std::string& baseURL,
                                             std::int32_t platformIdentifier,
                                             std::shared_ptr<ITokenDataSource> tokenDataSource,
                                             std::shared_ptr<IRequestFactory> requestFactory,
                                             std::shared_ptr<IMessageBus> messageBus,
                                             std::string registrationUserName) {
  // The parameter is moved into the constructor call below, so a second pointer is kept for the
  // subscription.
  auto bus = messageBus;
  auto client = std::make_shared<ApiClient>(std::move(clientId), std::move(clientSecret), baseURL, platformIdentifier,
                                            std::move(tokenDataSource), std::move(requestFactory), std::move(messageBus),
                                            std::move(registrationUserName));
  // Subscribing needs the finished shared_ptr, which does not exist yet while the constructor
  // runs. A client made with the constructor alone gets no token updates from the bus.
  bus->Subscribe(client);
  return client;
}

// Replaces the value in place, so a name set here stays unique and keeps its position. Names are
// compared with case: "os" and "OS" would be two entries.
void ApiClient::SetHeader(const std::string& name, const std::string& value) {
  for (auto& [n, v] : _headers) {
    if (n == name) {
      v = value;
      return;
    }
  }
  _headers.emplace_back(name, value);
}

// Does nothing when the name is absent, so callers need not check first.
void ApiClient::RemoveHeader(const std::string& name) {
  std::erase_if(_headers, [&name](const auto& h) { return h.first == name; });
}

// Parses and checks the address before changing anything: a refused address throws and leaves the
// previous one and its header in place. A missing final slash is added, so "a/b" is kept as "a/b/"
// and one that already ends in a slash stays as it is.
void ApiClient::ChangeBaseURL(const std::string& baseURL) {
  std::string text = baseURL;
  if (text.empty() || text.back() != '/') text += '/';
  auto uri = Engine::Uri::Parse(text);
  if (uri.scheme != "https" && !uri.IsLoopback())
    throw Engine::ArgumentException("The game server endpoint must use https: " + text, "baseURL");
  _baseUrl = text;
  // The header was set for the previous address. Requests made from here on carry no token until
  // SetAuthenticationHeader runs again.
  RemoveHeader("Authorization");
}

std::string ApiClient::Host() const { return Engine::Uri::Parse(_baseUrl).host; }

// ---- Tokens -------------------------------------------------------------------------------------

void ApiClient::SetAuthenticationHeader(const OAuthToken& token) {
  // Token and header have to change together, since WasSentWithCurrentToken compares a request's
  // header with this token. An empty token still gives a header, with the text "Bearer " and
  // nothing after it.
  _token = token;
  SetHeader("Authorization", "Bearer " + token.accessToken);
}

// Tells only that an access token is held, not that the server would still accept it.
bool ApiClient::IsAuthenticated() { return !_token.accessToken.empty(); }

void ApiClient::DiscardStoredToken() {
  // Out of use first: a store that cannot be written must not leave the worthless pair in the header.
  _token = {};
  RemoveHeader("Authorization");
  _tokenDataSource->DiscardToken(Host());
}

// A client subscribed by Create also hears its own message from HandleTokenFromResponse; setting
// the same token again changes nothing.
void ApiClient::OnMessage(const ApiTokenUpdatedMessage& message) { SetAuthenticationHeader(message.token); }

// The new pair is in use at once; the sign-in is done once it is stored durably (its syncs on a
// worker, so no frame waits for them).
Task<OAuthToken> ApiClient::HandleTokenFromResponse(nlohmann::ordered_json tokenData) {
  // Reads one required field. A reply that is no object, lacks the name or holds null there
  // throws; a value that is not a string is taken as its JSON text, so the number 12 becomes "12".
  auto text = [&tokenData](const char* name) {
    if (!tokenData.is_object() || !tokenData.contains(name) || tokenData[name].is_null())
      throw Engine::KeyNotFoundException(std::string("The token reply has no ") + name + ".");
    const auto& v = tokenData[name];
    return v.is_string() ? v.get<std::string>() : v.dump();
  };
  // Both fields are read before anything changes, so a reply without a refresh token leaves the
  // current pair in use.
  OAuthToken token{text("access_token"), text("refresh_token")};
  // The access token travels in the "Authorization" header. One that cannot (a line break or NUL)
  // would be stored and then refuse every later request, the grants included: refuse the reply.
  if (token.accessToken.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
    throw Engine::FormatException("The token reply has an access token that cannot be sent.");
  SetAuthenticationHeader(token);
  WeakGuard guard(this);
  co_await _tokenDataSource->StoreTokenAsync(Host(), token);
  if (guard.IsGone()) ClientGone();
  // Published only after the store has succeeded. If storing throws, this client already sends the
  // new token, but the Task fails and no listener is told.
  _messageBus->Publish(ApiTokenUpdatedMessage{{}, token, _baseUrl});
  co_return token;
}

Task<std::optional<OAuthToken>> ApiClient::AuthenticateAsync(std::string username, std::string password) {
  // The client id and secret are added by the overload that takes the map, for this grant and the
  // refresh grant alike.
  return AuthenticateAsync(TextMap{{"username", std::move(username)}, {"password", std::move(password)},
                                   {"grant_type", "password"}});
}

Task<std::optional<OAuthToken>> ApiClient::ReAuthenticateAsync() {
  // Refusals that arrive together share one refresh: a second grant with the same refresh token
  // would be refused once the server has rotated it, signing the player out.
  if (_refreshInFlight && !_refreshInFlight->IsCompleted()) return *_refreshInFlight;
  auto refresh = RefreshOnce();
  // A refresh that ended without waiting is not kept, as there is nothing left to share. A kept
  // one stays here after it ends; the IsCompleted test above makes the next call start a new one.
  if (!refresh.IsCompleted()) _refreshInFlight = refresh;
  return refresh;
}

Task<std::optional<OAuthToken>> ApiClient::RefreshOnce() {
  return AuthenticateAsync(TextMap{{"refresh_token", _token.refreshToken}, {"grant_type", "refresh_token"}});
}

// Performs one token grant. Every refusal passes through the ladder below, which either leaves the
// result empty and announces the reason on the bus, or picks the exception to raise.
Task<std::optional<OAuthToken>> ApiClient::AuthenticateAsync(TextMap parameters) {
  parameters.emplace_back("client_id", _clientId);
  parameters.emplace_back("client_secret", _clientSecret);
  // The default headers go along, with Authorization among them if it is set at this moment.
  RequestPtr request = _requestFactory->CreateFormDataRequest(_baseUrl, "api/token", HTTPMethods::Post, &_headers,
                                                               &parameters);
  PublishRequestStartedMessage(*request, false);
  WeakGuard guard(this);
  std::exception_ptr failure;
  std::optional<OAuthToken> result;
  std::string body;
  try {
    body = co_await _requestFactory->GetAsStringAsync(request);
  } catch (...) {
    failure = std::current_exception();
  }
  // A strong reference this time: the steps below wait for the token store and then use the bus,
  // so the client must live until the grant has ended.
  auto self = guard.Lock();
  if (!self) ClientGone();
  if (!failure) {
    try {
      result = co_await HandleTokenFromResponse(DecodeDynamic(body));
    } catch (...) {
      // A reply that cannot be decoded, lacks a field or cannot be stored is handled as a failed
      // grant, like a refused request.
      failure = std::current_exception();
    }
  }
  std::exception_ptr raise;
  if (failure) {
    const auto* response = request->Response();
    TokenSuspension suspension;
    // The order decides the outcome of a 400. Excluded version and suspension are tested first and
    // raise nothing, so the caller gets no token and no error. Then "authentication-invalidgrant"
    // gives ApiInvalidGrantException, the sign that the refresh token or the credentials were
    // refused, and whatever is left becomes "api-generic".
    if (response && response->StatusCode == 400 && HTTPResponseExtensions::IsAppVersionExcluded(*response)) {
      _messageBus->Publish(ApiExcludedVersionMessage{});
    } else if (response && response->StatusCode == 400 &&
               HTTPResponseExtensions::TryGetTokenSuspension(*response, suspension)) {
      _messageBus->Publish(ApiTokenSuspensionMessage{{}, suspension});
    } else if (response && response->StatusCode == 400 &&
               HTTPResponseExtensions::GetModelStateError(*response) == "authentication-invalidgrant") {
      raise = std::make_exception_ptr(ApiInvalidGrantException());
    } else if (response && response->StatusCode == 400) {
      raise = std::make_exception_ptr(ApiValidationException("api-generic"));
    } else {
      try {
        // With true passed, a 404 throws here, so the call cannot return false and its result need
        // not be read. If it throws nothing, the first failure is raised.
        TryHandleResponseError(*request, true);
      } catch (...) {
        raise = std::current_exception();
      }
      if (!raise) raise = failure;
    }
  }
  // Published before the rethrow, so a failed grant also closes the started message sent above.
  PublishRequestCompletedMessage(*request);
  if (raise) std::rethrow_exception(raise);
  co_return result;
}

Task<std::optional<OAuthToken>> ApiClient::RegisterAsync() {
  nlohmann::ordered_json body = {{"userName", _registrationUserName}, {"clientId", _clientId}, {"clientSecret", _clientSecret}};
  WeakGuard guard(this);
  // The pointer to the local body is enough, because PostAsync turns it into text before it
  // returns its Task.
  auto reply = co_await PostAsync<nlohmann::ordered_json>("api/register", &body);
  if (guard.IsGone()) ClientGone();
  // A null reply is an error here, whereas AuthenticateWithExternalEndPointAsync passes it on as
  // no token.
  if (reply.is_null()) throw Engine::InvalidOperationException("The registration was answered without a token.");
  co_return co_await HandleTokenFromResponse(std::move(reply));
}

Task<std::optional<OAuthToken>> ApiClient::AuthenticateWithExternalEndPointAsync(
    std::string externalEndPoint, std::shared_ptr<nlohmann::ordered_json> parameters) {
  // A copy per request: the caller's map travels on (a sign-in links the same credentials to a new
  // account next), and the client's secret must not go with it to another path.
  nlohmann::ordered_json body = parameters ? *parameters : nlohmann::ordered_json::object();
  // Assigned after the copy, so entries of the same names in the caller's map are overridden in
  // what is sent.
  body["clientId"] = _clientId;
  body["clientSecret"] = _clientSecret;
  WeakGuard guard(this);
  auto reply = co_await PostAsync<nlohmann::ordered_json>(std::move(externalEndPoint), &body);
  if (guard.IsGone()) ClientGone();
  // No token in the answer: the pair in use and the stored one stay as they were.
  if (reply.is_null()) co_return std::nullopt;
  co_return co_await HandleTokenFromResponse(std::move(reply));
}

// ---- Requests -----------------------------------------------------------------------------------

Task<ApiAnswer> ApiClient::ExecuteAsync(HTTPMethods method, std::string path, std::optional<std::string> jsonBody,
                                        bool throwOnNotFound) {
  RequestPtr request;
  try {
    // The test is whether a body is present, not whether it has text: an empty string still makes
    // a JSON request. Headers are taken from the list as it stands at the call.
    request = jsonBody ? _requestFactory->CreateJsonRequest(_baseUrl, path, method, &_headers, JsonBytes{jsonBody})
                       : _requestFactory->CreateRequest(_baseUrl, path, method, &_headers);
  } catch (...) {
    // A path that makes no address fails the Task, like every other failure of a request.
    return Task<ApiAnswer>::FromException(std::current_exception());
  }
  return ExecuteRequest(std::move(request), true, throwOnNotFound);
}

Task<bool> ApiClient::IsDeleted(Task<ApiAnswer> answer) {
  ApiAnswer outcome = co_await answer;
  // A tolerated 404 arrives with hasValue false and so counts as not deleted; with a value, 200 to
  // 299 count as deleted, so 204 gives true and 304 gives false.
  co_return outcome.hasValue && outcome.status >= 200 && outcome.status < 300;
}

// Asks for an error on 404, so a missing resource fails the Task with NotFoundException. The
// overload with a body completes with false instead.
Task<bool> ApiClient::DeleteAsync(std::string path) {
  return IsDeleted(ExecuteAsync(HTTPMethods::Delete, std::move(path), std::nullopt, true));
}

Task<bool> ApiClient::DeleteAsync(std::string path, const nlohmann::ordered_json& data) {
  // Not a coroutine: `data` is written out before returning.
  return IsDeleted(ExecuteAsync(HTTPMethods::Delete, std::move(path), data.dump(), false));
}

// Runs one request and settles it as either an answer or an exception to raise. The retry calls
// this method again with isFirst false, which limits the recursion to one level; its started and
// completed messages then fall between those of the first request.
Task<ApiAnswer> ApiClient::ExecuteRequest(RequestPtr request, bool isFirst, bool throwOnNotFound) {
  PublishRequestStartedMessage(*request, false);
  WeakGuard guard(this);
  // The exception is carried out of the handler because C++ forbids co_await inside a catch block,
  // and the retry below has to wait.
  std::exception_ptr failure;
  std::string text;
  try {
    text = co_await _requestFactory->GetAsStringAsync(request);
  } catch (...) {
    failure = std::current_exception();
  }
  if (guard.IsGone()) ClientGone();
  std::optional<ApiAnswer> result;
  std::exception_ptr raise;
  if (!failure) {
    result = ApiAnswer{true, std::move(text), request->Response() ? request->Response()->StatusCode : 0};
  } else if (const auto* response = request->Response();
             response && (response->StatusCode == 401 || response->StatusCode == 403)) {
    // This was already the repeat, so a second 401 or 403 ends the request instead of starting
    // another refresh.
    if (!isFirst) {
      raise = std::make_exception_ptr(Engine::UnauthorizedAccessException());
    } else {
      try {
        result = co_await RetryAfterAuthentication(request, throwOnNotFound);
      } catch (...) {
        raise = std::current_exception();
      }
      // The retry also ends with an exception when the client is destroyed, and the catch above
      // takes it. This check must come before the members are used below.
      if (guard.IsGone()) ClientGone();
    }
  } else {
    try {
      // True means the policy has no replacement, so the original failure is raised; false is the
      // tolerated 404, which becomes an answer without a value. An exception thrown by the policy
      // replaces the failure.
      if (TryHandleResponseError(*request, throwOnNotFound)) raise = failure;
      else result = ApiAnswer{false, {}, response ? response->StatusCode : 0};
    } catch (...) {
      raise = std::current_exception();
    }
  }
  PublishRequestCompletedMessage(*request);
  ParseServerTimestampFromHeaders(*request);
  if (raise) std::rethrow_exception(raise);
  // The branches above set either raise or result, so a value is present whenever this line is
  // reached.
  co_return std::move(*result);
}

// Example: a request sent with "Bearer A" is refused after B has become current. The texts differ,
// so no refresh starts. A request that carried no such header leaves the text empty, which differs
// even from "Bearer " with an empty token.
bool ApiClient::WasSentWithCurrentToken(const HTTPRequest& request) const {
  std::string sent;
  for (const auto& [name, value] : request.Headers())
    if (name == "Authorization") sent = value;
  return sent == "Bearer " + _token.accessToken;
}

Task<ApiAnswer> ApiClient::RetryAfterAuthentication(RequestPtr request, bool throwOnNotFound) {
  // Only a refusal of the current token refreshes it (concurrent ones share that refresh); a request
  // sent with an older token was refused for a token already replaced and goes again as it is.
  if (WasSentWithCurrentToken(*request)) {
    WeakGuard guard(this);
    // The returned token is not needed, since success has already updated the header list. A
    // failed refresh throws and becomes the error of the original request. One that ends without a
    // token lets the retry go out with the unchanged headers, and another refusal then ends it.
    co_await ReAuthenticateAsync();
    if (guard.IsGone()) ClientGone();
  }
  // The same address and method, the current headers (with the new token), the same body bytes.
  const std::string& address = request->GetUri().text;
  // The address is already complete, so the path is left empty. RawData decides which kind of
  // request is built, so one sent without a body is repeated without one.
  RequestPtr retry = request->RawData ? _requestFactory->CreateJsonRequest(address, "", request->MethodType(), &_headers,
                                                                           JsonBytes{request->RawData})
                                      : _requestFactory->CreateRequest(address, "", request->MethodType(), &_headers);
  co_return co_await ExecuteRequest(retry, false, throwOnNotFound);
}

// Maps a failed request to its consequence. It throws to replace the failure, returns true to have
// the caller raise the original one, and returns false only for a 404 that the caller tolerates.
bool ApiClient::TryHandleResponseError(const HTTPRequest& request, bool throwOnNotFound) {
  if (const auto* response = request.Response()) {
    switch (response->StatusCode) {
      case 400:
        if (HTTPResponseExtensions::IsAppVersionExcluded(*response)) {
          _messageBus->Publish(ApiExcludedVersionMessage{});
          return true;
        }
        throw ApiValidationException(HTTPResponseExtensions::GetModelStateError(*response));
      // ExecuteRequest handles a 403 itself before it gets here, so this case serves the token
      // grants.
      case 403: {
        TokenSuspension suspension;
        if (HTTPResponseExtensions::TryGetTokenSuspension(*response, suspension)) {
          _messageBus->Publish(ApiTokenSuspensionMessage{{}, suspension});
          return true;
        }
        throw ApiValidationException(HTTPResponseExtensions::GetModelStateError(*response));
      }
      case 404:
        if (throwOnNotFound) throw NotFoundException();
        return false;
      case 500:
        // The console is written to only while a runtime exists and the application is playing;
        // the error is thrown in either case.
        if (Engine::Runtime::Exists() && Engine::Application::isPlaying())
          Engine::Console::LogException(std::make_exception_ptr(
              Engine::Exception(std::to_string(response->StatusCode) + ": " + request.GetUri().Path())));
        throw ApiValidationException(std::string("api-generic"));
      case 503:
        if (Engine::Runtime::Exists() && Engine::Application::isPlaying())
          Engine::Console::LogException(std::make_exception_ptr(
              Engine::Exception(std::to_string(response->StatusCode) + ": " + request.GetUri().Path())));
        _messageBus->Publish(ApiMaintenanceModeMessage{});
        // The original failure is still raised after the maintenance message, so the caller sees
        // an error as well.
        return true;
      default:
        break;
    }
  }
  using Reason = BadConnectionMessage::Reason;
  // Reached without a response or with a status not listed above. Only the four connection states
  // announce a bad connection; in another state nothing is published and the original failure
  // stands.
  switch (request.State()) {
    case HTTPRequestStates::Error: _messageBus->Publish(BadConnectionMessage(Reason::Error, request.GetUri().text)); break;
    case HTTPRequestStates::Aborted: _messageBus->Publish(BadConnectionMessage(Reason::Aborted, request.GetUri().text)); break;
    case HTTPRequestStates::ConnectionTimedOut:
      _messageBus->Publish(BadConnectionMessage(Reason::ConnectionTimedOut, request.GetUri().text));
      break;
    case HTTPRequestStates::TimedOut: _messageBus->Publish(BadConnectionMessage(Reason::TimedOut, request.GetUri().text)); break;
    default: break;
  }
  return true;
}

void ApiClient::ParseServerTimestampFromHeaders(const HTTPRequest& request) {
  const auto* response = request.Response();
  // A cached response carries the time at which it was first served, which would set the clock
  // back.
  if (!response || response->IsFromCache) return;
  auto value = response->GetFirstHeaderValue(_serverTimeHeaderFormat);
  if (!value) return;
  std::int64_t seconds = 0;
  const char* begin = value->data();
  const char* end = begin + value->size();
  // The whole value must be a decimal integer: "1700" is accepted, but "1700.5" stops at the
  // point, so ptr is not at the end and it is ignored. Leading blanks and a plus sign are refused
  // too.
  auto [ptr, ec] = std::from_chars(begin, end, seconds);
  if (ec != std::errc() || ptr != end || begin == end) return;  // not a number: ignored
  try {
    _messageBus->Publish(ServerTimestampUpdateMessage{{}, seconds});
  } catch (...) {
    // A failing receiver never fails the request, but it must show.
    Log::Error(LogChannel::Networking,
               "Failed to publish ServerTimestampUpdateMessage, Exception: " + Describe(std::current_exception()));
  }
}

void ApiClient::PublishRequestStartedMessage(const HTTPRequest& request, bool isBatch) {
  _messageBus->Publish(ApiRequestStartedMessage::For(request, isBatch));
}

void ApiClient::PublishRequestCompletedMessage(const HTTPRequest& request) {
  // Building or publishing the message may throw. The error is logged and dropped here, so that it
  // cannot replace the result of a request that has already ended.
  try {
    _messageBus->Publish(ApiRequestCompletedMessage(request));
  } catch (...) {
    std::string reason;
    try {
      // Rethrown only to reach its text. An exception not derived from std::exception leaves the
      // reason empty.
      throw;
    } catch (const std::exception& e) {
      reason = e.what();
    } catch (...) {
    }
    Log::Error(LogChannel::Networking, "Failed to create ApiRequestCompletedMessage, Exception: " + reason);
  }
}

// ---- Images and the response cache --------------------------------------------------------------

Task<std::shared_ptr<Engine::Texture2D>> ApiClient::GetTexture2DAsync(std::string path) {
  // The path is used as the full address, and no default headers are passed, so the token is not
  // sent to image hosts.
  RequestPtr request = _requestFactory->CreateRequest(path, "", HTTPMethods::Get, nullptr);
  // Images obey the endpoint's rule: nothing is fetched over plain http from another machine.
  if (request->GetUri().scheme != "https" && !request->GetUri().IsLoopback())
    throw Engine::ArgumentException("Images must be downloaded over https: " + request->GetUri().text, "path");
  request->DisableCache = false;
  PublishRequestStartedMessage(*request, false);
  WeakGuard guard(this);
  std::exception_ptr failure;
  std::shared_ptr<Engine::Texture2D> texture;
  try {
    Engine::HTTPResponse cached;
    // A stored image is used only if it has not expired and can be loaded; if either fails, the
    // image is downloaded.
    if (Engine::HTTPCache::IsCachedEntityExpiresInTheFuture(request->GetUri()) &&
        Engine::HTTPCache::TryLoadFromCache(request->GetUri(), cached)) {
      texture = co_await DecodeTextureAsync(std::move(cached.Data));
    } else {
      texture = co_await _requestFactory->GetAsTexture2DAsync(request);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (guard.IsGone()) ClientGone();
  PublishRequestCompletedMessage(*request);
  // Failures are passed on as they came: images use neither the status policy nor the repeat after
  // a 401.
  if (failure) std::rethrow_exception(failure);
  co_return texture;
}

Task<std::uint64_t> ApiClient::GetHTTPCacheSizeAsync() {
  return Task<std::uint64_t>::FromResult(Engine::HTTPCache::GetCacheSize());
}

Task<bool> ApiClient::ClearHTTPCacheAsync() {
  if (!Engine::HTTPCache::IsSupported()) return Task<bool>::FromResult(false);
  // Calls made while a clear is under way share its Task, so a second clear does not start beside
  // it.
  if (_clearCache) return *_clearCache;
  Engine::TaskCompletionSource<bool> source;
  // Kept before BeginClear is called, so the callback finds it to reset however soon it runs.
  _clearCache = source.Task();
  // The clear crosses a worker and the main queue: hold the client weakly across it.
  Engine::HTTPCache::BeginClear([guard = WeakGuard(this), source] {
    // Reset before the Task completes, so code that resumes on completion and clears again starts
    // a new clear. The Task completes even if the client is gone.
    if (auto self = guard.Lock()) self->_clearCache.reset();
    source.TrySetResult(true);
  });
  return source.Task();
}

// ---- Registration -------------------------------------------------------------------------------

std::shared_ptr<ApiClient> ApiClient::CreateInstance(DependencyContainer& registrator) {
  auto tokens = std::make_shared<TokenDataSource>(std::make_shared<PlayerPrefWrapper>());
  auto factory = std::make_shared<ApiRequestFactory>();
  // The container must already be able to resolve the profile collection when this runs, and one
  // profile must be active, or no client is made.
  auto environments = registrator.Resolve<IEnvironmentProfileDefinitionCollection>();
  auto profile = environments->GetActive();
  if (!profile) throw Engine::InvalidOperationException("No environment profile is active.");
  return Create(profile->clientId, profile->clientSecret, profile->endPoint, static_cast<std::int32_t>(Platform::Android),
                tokens, factory, MessageBus::Default(), profile->registrationUserName);
}

}  // namespace Orvex::Core
