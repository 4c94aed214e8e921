#pragma once
// ApiClient: the one client of the game server's HTTP API.
//
// Feature modules name resources by paths relative to the server's endpoint ("api/v1/user") and
// receive decoded models:
//
//   Task<std::shared_ptr<User>> user = apiClient->GetAsync<std::shared_ptr<User>>("api/v1/user");
//
// Every request carries the default headers ("AppVersion", "PlatformId", "os", "Authorization").
// When the server refuses the token (401/403) the request is sent again once, with the same body and
// the current token. Only a refusal of the token that is still current refreshes it first, and all
// such refusals share one refresh; a request that was sent with an older token (refused after a
// refresh already replaced it) goes again with the current one and starts none. With rotating
// refresh tokens a second refresh for the same token would be refused and sign the player out.
// Failed answers become bus messages and errors (the status policy, see ExecuteRequest in the
// source); every live answer's "servertime" header becomes a ServerTimestampUpdateMessage. JSON
// answers are decoded on a worker thread; the Task completes on the main thread.
//
// Answers: a successful status with a body gives the decoded value (a body that does not decode
// fails the Task with the decoding error); a 200 with an empty body gives a newly made value (an
// empty object, 0); another successful status with an empty body (204) gives the default value
// (no object, 0); 404 gives no value (the default) unless NotFoundException is asked for. Asked for
// as RecordOrNone<R> (ApiDecode.h), an empty body or a JSON null gives no record instead.
//
// Endpoints and image addresses must be https; plain http is accepted for loopback addresses only.
//
// Lifetime: the client's coroutines hold it weakly across their waits (Engine::WeakGuard); a
// client destroyed while a request is under way ends that request's Task as canceled.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/async/MainThread.h"
#include "engine/async/Task.h"
#include "engine/content/Texture2D.h"
#include "engine/net/HTTPRequest.h"
#include "framework/core/api/ApiDecode.h"
#include "framework/core/api/ApiMessages.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/api/OAuthToken.h"

namespace Orvex::Core {

class DependencyContainer;
class IRequestFactory;
class ITokenDataSource;

enum class Platform : std::int32_t { Unknown = 0, Android = 1, iOS = 2 };

// What a request ended with, before decoding.
struct ApiAnswer {
  bool hasValue = false;  // false: the status policy answered "no value" (404 without an error)
  std::string text;
  int status = 0;
};

class IApiClient {
 public:
  virtual ~IApiClient() = default;

  virtual void ChangeBaseURL(const std::string& baseURL) = 0;
  // The grants complete with the new token, or with none where the server refused with the
  // excluded-version or suspension code (those are announced on the bus; nothing changes).
  virtual Engine::Task<std::optional<OAuthToken>> RegisterAsync() = 0;
  virtual Engine::Task<std::optional<OAuthToken>> ReAuthenticateAsync() = 0;
  virtual Engine::Task<std::optional<OAuthToken>> AuthenticateAsync(std::string username, std::string password) = 0;

  template <class T>
  Engine::Task<T> GetAsync(std::string path, bool throwOnNotFound = false) {
    ApiAnswer answer = co_await ExecuteAsync(Engine::HTTPMethods::Get, std::move(path), std::nullopt, throwOnNotFound);
    co_return co_await DecodeAnswer<T>(std::move(answer));
  }
  virtual Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTexture2DAsync(std::string path) = 0;
  // `data` is written as the JSON body; a POST without data has no body.
  // (Not coroutines: `data` is written out before returning; the coroutine takes the text.)
  template <class T>
  Engine::Task<T> PostAsync(std::string path, const nlohmann::ordered_json* data = nullptr) {
    return SendAndDecode<T>(Engine::HTTPMethods::Post, std::move(path), Serialize(data));
  }
  template <class T>
  Engine::Task<T> PutAsync(std::string path, const nlohmann::ordered_json* data = nullptr) {
    return SendAndDecode<T>(Engine::HTTPMethods::Put, std::move(path), Serialize(data));
  }
  // True when the server confirmed the deletion with a successful status.
  virtual Engine::Task<bool> DeleteAsync(std::string path) = 0;
  virtual Engine::Task<bool> DeleteAsync(std::string path, const nlohmann::ordered_json& data) = 0;
  virtual bool IsAuthenticated() = 0;
  // Drops the stored token pair after the server refused it as an invalid grant
  // (ApiInvalidGrantException): kept aside by the token store, and no longer sent.
  virtual void DiscardStoredToken() {}
  // Posts a copy of `parameters` with "clientId" and "clientSecret" added to `externalEndPoint`;
  // the caller's map is left as it was.
  virtual Engine::Task<std::optional<OAuthToken>> AuthenticateWithExternalEndPointAsync(
      std::string externalEndPoint, std::shared_ptr<nlohmann::ordered_json> parameters) = 0;
  virtual Engine::Task<std::uint64_t> GetHTTPCacheSizeAsync() = 0;
  virtual Engine::Task<bool> ClearHTTPCacheAsync() = 0;

  // Runs one request through the status policy; the operations above are built on it.
  virtual Engine::Task<ApiAnswer> ExecuteAsync(Engine::HTTPMethods method, std::string path,
                                               std::optional<std::string> jsonBody, bool throwOnNotFound) = 0;

 protected:
  static std::optional<std::string> Serialize(const nlohmann::ordered_json* data);

  template <class T>
  Engine::Task<T> SendAndDecode(Engine::HTTPMethods method, std::string path, std::optional<std::string> body) {
    ApiAnswer answer = co_await ExecuteAsync(method, std::move(path), std::move(body), true);
    co_return co_await DecodeAnswer<T>(std::move(answer));
  }

  // Decodes on a worker thread and completes on the main thread.
  template <class T>
  static Engine::Task<T> DecodeAnswer(ApiAnswer answer) {
    if (!answer.hasValue) co_return T{};
    // An empty 200 makes a new value; an empty 204 (or 304) has none (nor has a RecordOrNone).
    if (answer.text.empty()) co_return answer.status == 200 ? NewValue<T>() : T{};
    co_await Engine::SwitchToWorker();
    std::exception_ptr failure;
    T value{};
    try {
      value = DecodeJsonAs<T>(answer.text);
    } catch (...) {
      failure = std::current_exception();
    }
    co_await Engine::SwitchToMain();
    if (failure) {
      ReportDecodeFailure(answer.text.size(), Engine::TypeName<T>(), failure);
      std::rethrow_exception(failure);
    }
    co_return value;
  }
  static void ReportDecodeFailure(size_t bytes, const std::string& typeName, const std::exception_ptr& failure);
};

class ApiClient final : public IApiClient,
                        public ISubscriber<ApiTokenUpdatedMessage>,
                        public std::enable_shared_from_this<ApiClient> {
 public:
  static constexpr const char* _serverTimeHeaderFormat = "servertime";

  ApiClient(std::string clientId, std::string clientSecret, const std::string& baseURL, std::int32_t platformIdentifier,
            std::shared_ptr<ITokenDataSource> tokenDataSource, std::shared_ptr<IRequestFactory> requestFactory,
            std::shared_ptr<IMessageBus> messageBus, std::string registrationUserName);
  // Subscribes the client on its bus; call once the client is held by a shared_ptr.
  static std::shared_ptr<ApiClient> Create(std::string clientId, std::string clientSecret, const std::string& baseURL,
                                           std::int32_t platformIdentifier,
                                           std::shared_ptr<ITokenDataSource> tokenDataSource,
                                           std::shared_ptr<IRequestFactory> requestFactory,
                                           std::shared_ptr<IMessageBus> messageBus,
                                           std::string registrationUserName);
  // Builds the client from the container: the active environment profile, the token store over
  // the stored preferences and the process-wide bus.
  static std::shared_ptr<ApiClient> CreateInstance(DependencyContainer& registrator);

  void ChangeBaseURL(const std::string& baseURL) override;
  Engine::Task<std::optional<OAuthToken>> RegisterAsync() override;
  Engine::Task<std::optional<OAuthToken>> ReAuthenticateAsync() override;
  Engine::Task<std::optional<OAuthToken>> AuthenticateAsync(std::string username, std::string password) override;
  Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTexture2DAsync(std::string path) override;
  Engine::Task<bool> DeleteAsync(std::string path) override;
  Engine::Task<bool> DeleteAsync(std::string path, const nlohmann::ordered_json& data) override;
  bool IsAuthenticated() override;
  void DiscardStoredToken() override;
  Engine::Task<std::optional<OAuthToken>> AuthenticateWithExternalEndPointAsync(
      std::string externalEndPoint, std::shared_ptr<nlohmann::ordered_json> parameters) override;
  Engine::Task<std::uint64_t> GetHTTPCacheSizeAsync() override;
  Engine::Task<bool> ClearHTTPCacheAsync() override;
  Engine::Task<ApiAnswer> ExecuteAsync(Engine::HTTPMethods method, std::string path,
                                       std::optional<std::string> jsonBody, bool throwOnNotFound) override;

  void OnMessage(const ApiTokenUpdatedMessage& message) override;

  // For tests and diagnostics.
  const OAuthToken& CurrentToken() const noexcept { return _token; }
  const std::string& BaseUrl() const noexcept { return _baseUrl; }
  const TextMap& DefaultHeaders() const noexcept { return _headers; }

 private:
  using RequestPtr = std::shared_ptr<Engine::HTTPRequest>;

  Engine::Task<ApiAnswer> ExecuteRequest(RequestPtr request, bool isFirst, bool throwOnNotFound);
  Engine::Task<ApiAnswer> RetryAfterAuthentication(RequestPtr request, bool throwOnNotFound);
  static Engine::Task<bool> IsDeleted(Engine::Task<ApiAnswer> answer);
  bool WasSentWithCurrentToken(const Engine::HTTPRequest& request) const;
  bool TryHandleResponseError(const Engine::HTTPRequest& request, bool throwOnNotFound);
  void ParseServerTimestampFromHeaders(const Engine::HTTPRequest& request);
  void PublishRequestStartedMessage(const Engine::HTTPRequest& request, bool isBatch = false);
  void PublishRequestCompletedMessage(const Engine::HTTPRequest& request);

  Engine::Task<std::optional<OAuthToken>> AuthenticateAsync(TextMap parameters);
  Engine::Task<std::optional<OAuthToken>> RefreshOnce();
  Engine::Task<OAuthToken> HandleTokenFromResponse(nlohmann::ordered_json tokenData);
  void SetAuthenticationHeader(const OAuthToken& token);
  void SetHeader(const std::string& name, const std::string& value);
  void RemoveHeader(const std::string& name);
  std::string Host() const;

  OAuthToken _token;
  std::shared_ptr<ITokenDataSource> _tokenDataSource;
  std::shared_ptr<IRequestFactory> _requestFactory;
  std::shared_ptr<IMessageBus> _messageBus;
  std::string _clientId;
  std::string _clientSecret;
  std::string _registrationUserName;
  std::string _baseUrl;
  TextMap _headers;
  std::optional<Engine::Task<bool>> _clearCache;
  std::optional<Engine::Task<std::optional<OAuthToken>>> _refreshInFlight;
};

}  // namespace Orvex::Core
