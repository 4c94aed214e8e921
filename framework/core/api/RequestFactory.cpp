/*
 * Builds HTTP requests and turns their callback-style completion into tasks that can be awaited.
 * The Create methods go through SetupRequest and then attach their own body; the request stays
 * unsent until a Get method hands it to CreateTask. That installs the callback, hooks up
 * cancellation, sends, and settles the task from the request's final state. Textures take an extra
 * step: their bytes are decoded on a worker, and the result comes back on the main thread.
 */
#include "framework/core/api/RequestFactory.h"

#include <nlohmann/json.hpp>

#include "engine/async/MainThread.h"
#include "engine/async/TaskCompletionSource.h"
#include "framework/core/foundation/Log.h"

namespace Orvex::Core {

using Engine::HTTPRequest;
using Engine::HTTPRequestStates;
using Engine::HTTPResponse;

IRequestFactory::RequestPtr ApiRequestFactory::SetupRequest(const std::string& baseURL, const std::string& path,
                                                            Engine::HTTPMethods method, const TextMap* headers) {
  // The two parts are joined as plain text, so the separating slash has to come from baseURL:
  // "base/" with "/a/b" or "a/b" gives "base/a/b". One leading slash is dropped, so "//a" gives
  // "base//a".
  std::string relative = path;
  if (!relative.empty() && relative.front() == '/') relative.erase(0, 1);
  auto request = std::make_shared<HTTPRequest>(baseURL + relative, method);
  request->Tag = NewGuidText();
  if (headers)
    for (const auto& [name, value] : *headers) request->AddHeader(name, value);
  return request;
}

IRequestFactory::RequestPtr ApiRequestFactory::CreateRequest(const std::string& baseURL, const std::string& path,
                                                             Engine::HTTPMethods method, const TextMap* headers) {
  return SetupRequest(baseURL, path, method, headers);
}

IRequestFactory::RequestPtr ApiRequestFactory::CreateFormDataRequest(const std::string& baseURL,
                                                                     const std::string& path,
                                                                     Engine::HTTPMethods method,
                                                                     const TextMap* headers,
                                                                     const TextMap* parameters) {
  auto request = SetupRequest(baseURL, path, method, headers);
  if (parameters)
    for (const auto& [name, value] : *parameters) request->AddField(name, value);
  return request;
}

IRequestFactory::RequestPtr ApiRequestFactory::CreateJsonRequest(const std::string& baseURL, const std::string& path,
                                                                 Engine::HTTPMethods method, const TextMap* headers,
                                                                 const nlohmann::ordered_json* data) {
  auto request = SetupRequest(baseURL, path, method, headers);
  if (data) {
    request->SetHeader("Content-Type", "application/json");
    // An ordered_json keeps its members in insertion order, so the body lists them as the caller
    // added them. dump() throws on text that is not valid UTF-8, before anything is sent.
    request->RawData = data->dump();
  }
  return request;
}

IRequestFactory::RequestPtr ApiRequestFactory::CreateJsonRequest(const std::string& baseURL, const std::string& path,
                                                                 Engine::HTTPMethods method, const TextMap* headers,
                                                                 const JsonBytes& data) {
  auto request = SetupRequest(baseURL, path, method, headers);
  request->SetHeader("Content-Type", "application/json");
  if (data.data) request->RawData = *data.data;
  return request;
}

Engine::Task<std::string> ApiRequestFactory::GetAsStringAsync(RequestPtr request) {
  // No token is passed on this route; aborting the request itself still cancels the task.
  return HttpRequestTaskExtensions::GetStringAsync(std::move(request));
}

Engine::Task<std::shared_ptr<Engine::Texture2D>> ApiRequestFactory::GetAsTexture2DAsync(RequestPtr request,
                                                                                         Engine::CancellationToken token) {
  return HttpRequestTaskExtensions::GetTexture2DAsync(std::move(request), token);
}

namespace HttpRequestTaskExtensions {

namespace {

void Verbose(const std::string& text) { Log::Trace(LogChannel::Http, text); }

// The bridge from the request's completion callback to a Task; `onSuccess` turns a successful
// response into the result.
template <class T, class OnSuccess>
Engine::Task<T> CreateTask(std::shared_ptr<HTTPRequest> request, Engine::CancellationToken token, OnSuccess onSuccess) {
  Engine::HTTPManager::Setup();
  Engine::TaskCompletionSource<T> source;
  // Set before Send below, so that a completion cannot slip past it. The lambda holds its own
  // copies of source, token and onSuccess because it can run after CreateTask has returned.
  request->Callback = [source, token, onSuccess](HTTPRequest& r, HTTPResponse* response) {
    // Cancellation wins over whatever state the request ended in: even a successful response is
    // dropped once the token is cancelled.
    if (token.IsCancellationRequested()) {
      source.TrySetCanceled();
      return;
    }
    switch (r.State()) {
      case HTTPRequestStates::Finished:
        if (response && response->IsSuccess()) {
          // If onSuccess throws, the exception becomes the task's failure. Left to escape, it
          // would pass into the HTTP client and the task would never settle.
          try {
            source.TrySetResult(onSuccess(*response));
          } catch (...) {
            source.TrySetException(std::current_exception());
          }
        } else if (response) {
          // A refusal such as a 404 arrives here as Finished, not as Error. The response travels
          // with the exception so that the awaiting code can still read the status and body.
          source.TrySetException(Engine::HTTPTransportException(
              "Request finished Successfully, but the server sent an error.", *response));
        } else {
          source.TrySetException(Engine::HTTPTransportException("No Exception"));
        }
        break;
      case HTTPRequestStates::Error: {
        std::string message = "No Exception";
        if (r.Exception()) {
          try {
            // A stored exception_ptr can only be read by rethrowing it. With no stored exception,
            // or one of neither known type, message keeps its "No Exception" text.
            std::rethrow_exception(r.Exception());
          } catch (const Engine::Exception& e) {
            message = e.Message();
          } catch (const std::exception& e) {
            message = e.what();
          } catch (...) {
            Verbose("Request Finished with an error of an unknown kind.");
          }
        }
        Verbose("Request Finished with Error! " + message);
        Engine::HTTPTransportException error(message, r.Exception());
        // IsOutcomeUnknown reads this flag: a request that was sent but has no status may have
        // been carried out by the server, while one that never went out was not.
        error.RequestSent = r.WasSent();
        source.TrySetException(error);
        break;
      }
      case HTTPRequestStates::Aborted:
        Verbose("Request Aborted!");
        source.TrySetCanceled();
        break;
      case HTTPRequestStates::ConnectionTimedOut:
        Verbose("Connection Timed Out!");
        // Here the connection itself was not made, so RequestSent is not filled in, unlike in the
        // TimedOut case below.
        source.TrySetException(Engine::HTTPTransportException("Connection Timed Out!"));
        break;
      case HTTPRequestStates::TimedOut: {
        Verbose("Processing the request Timed Out!");
        Engine::HTTPTransportException error("Processing the request Timed Out!");
        error.RequestSent = r.WasSent();
        source.TrySetException(error);
        break;
      }
      default:
        break;  // not final: the task stays pending
    }
  };
  if (token.CanBeCanceled()) {
    // Held weakly so that the token's registration does not keep a finished request alive. If the
    // request is already gone, cancelling does nothing here.
    std::weak_ptr<HTTPRequest> weak = request;
    token.Register([weak] {
      if (auto r = weak.lock()) r->Abort();
    });
  }
  // Only a request still in its initial state is sent; one the caller has already started is
  // awaited without a second send.
  if (request->State() == HTTPRequestStates::Initial) request->Send();
  return source.Task();
}

}  // namespace

Engine::Task<std::string> GetStringAsync(std::shared_ptr<HTTPRequest> request, Engine::CancellationToken token) {
  return CreateTask<std::string>(std::move(request), token, [](const HTTPResponse& r) { return r.DataAsText(); });
}

Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTexture2DAsync(std::shared_ptr<HTTPRequest> request,
                                                                   Engine::CancellationToken token) {
  std::string bytes = co_await CreateTask<std::string>(std::move(request), token,
                                                       [](const HTTPResponse& r) { return r.Data; });
  // The token is not handed on, so cancelling stops the download but not a decode that has begun.
  co_return co_await DecodeTextureAsync(std::move(bytes));
}

}  // namespace HttpRequestTaskExtensions

Engine::Task<std::shared_ptr<Engine::Texture2D>> DecodeTextureAsync(std::string bytes) {
  // Decoding is the slow part of an image: off the main thread, as JSON answers are.
  co_await Engine::SwitchToWorker();
  std::shared_ptr<Engine::Texture2D> texture;
  // The failure is carried out of the catch block by hand, since C++ forbids co_await inside a
  // handler and the switch back to the main thread must come first.
  std::exception_ptr failure;
  try {
    texture = Engine::Texture2D::Decode(bytes);
  } catch (...) {
    failure = std::current_exception();
  }
  co_await Engine::SwitchToMain();
  // Rethrown only after the switch, so that a failed decode reaches the awaiting code on the main
  // thread just as a good one does.
  if (failure) std::rethrow_exception(failure);
  co_return texture;
}

namespace HttpRequestTaskExtensions {

}  // namespace HttpRequestTaskExtensions

}  // namespace Orvex::Core
