#pragma once
// Builds and awaits every request to the game server.
//
// The factory joins a base address and a relative path (one leading "/" of the path is dropped),
// copies the given headers in order and attaches a body: form fields, the JSON text of a value, or
// bytes that already hold JSON. Nothing is sent until the request is awaited. Awaiting maps the
// request's final state: a successful status (200-299, 304) gives the body text; another status a
// transport error carrying the response; an error, a time-out a transport error; an abort a
// cancellation. Time-outs, retries and caching are the HTTP client's defaults.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Texture2D.h"
#include "engine/net/HTTPRequest.h"
#include "framework/core/api/ApiMessages.h"
#include "framework/core/foundation/Guid.h"

namespace Orvex::Core {

// Bytes that already hold JSON text.
struct JsonBytes {
  std::optional<std::string> data;
};

class IRequestFactory {
 public:
  virtual ~IRequestFactory() = default;
  using RequestPtr = std::shared_ptr<Engine::HTTPRequest>;

  // FormatException when baseURL + path is no absolute address.
  virtual RequestPtr CreateRequest(const std::string& baseURL, const std::string& path, Engine::HTTPMethods method,
                                   const TextMap* headers) = 0;
  virtual RequestPtr CreateFormDataRequest(const std::string& baseURL, const std::string& path,
                                           Engine::HTTPMethods method, const TextMap* headers,
                                           const TextMap* parameters = nullptr) = 0;
  // The body is the JSON text of `data`; none (no body, no "Content-Type") for null.
  virtual RequestPtr CreateJsonRequest(const std::string& baseURL, const std::string& path, Engine::HTTPMethods method,
                                       const TextMap* headers, const nlohmann::ordered_json* data = nullptr) = 0;
  // "Content-Type: application/json" always; the body is `data` unchanged when present.
  virtual RequestPtr CreateJsonRequest(const std::string& baseURL, const std::string& path, Engine::HTTPMethods method,
                                       const TextMap* headers, const JsonBytes& data) = 0;
  virtual Engine::Task<std::string> GetAsStringAsync(RequestPtr request) = 0;
  virtual Engine::Task<std::shared_ptr<Engine::Texture2D>> GetAsTexture2DAsync(
      RequestPtr request, Engine::CancellationToken cancellationToken = {}) = 0;
};

class ApiRequestFactory final : public IRequestFactory {
 public:
  RequestPtr CreateRequest(const std::string& baseURL, const std::string& path, Engine::HTTPMethods method,
                           const TextMap* headers) override;
  RequestPtr CreateFormDataRequest(const std::string& baseURL, const std::string& path, Engine::HTTPMethods method,
                                   const TextMap* headers, const TextMap* parameters = nullptr) override;
  RequestPtr CreateJsonRequest(const std::string& baseURL, const std::string& path, Engine::HTTPMethods method,
                               const TextMap* headers, const nlohmann::ordered_json* data = nullptr) override;
  RequestPtr CreateJsonRequest(const std::string& baseURL, const std::string& path, Engine::HTTPMethods method,
                               const TextMap* headers, const JsonBytes& data) override;
  Engine::Task<std::string> GetAsStringAsync(RequestPtr request) override;
  Engine::Task<std::shared_ptr<Engine::Texture2D>> GetAsTexture2DAsync(RequestPtr request,
                                                                       Engine::CancellationToken token = {}) override;

 private:
  RequestPtr SetupRequest(const std::string& baseURL, const std::string& path, Engine::HTTPMethods method,
                          const TextMap* headers);
};

namespace HttpRequestTaskExtensions {
Engine::Task<std::string> GetStringAsync(std::shared_ptr<Engine::HTTPRequest> request,
                                         Engine::CancellationToken token = {});
Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTexture2DAsync(std::shared_ptr<Engine::HTTPRequest> request,
                                                                   Engine::CancellationToken token = {});
}  // namespace HttpRequestTaskExtensions

// Decodes image bytes on a worker and completes on the main thread (FormatException for bytes that
// are no image, or an image over the pixel limit).
Engine::Task<std::shared_ptr<Engine::Texture2D>> DecodeTextureAsync(std::string bytes);

}  // namespace Orvex::Core
