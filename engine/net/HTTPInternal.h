#pragma once
// Internals shared by the HTTP client's sources (engine/net only).
//
// A sent request owns one Transfer, the only object the main thread and the transport thread
// share. Its inputs are written on the main thread before the hand-over and only read after it;
// its outcome is written by the transport thread before the completion is posted to the main
// queue, whose lock orders the two. Everything in HTTPRequest itself is touched on the main
// thread only. The main thread also keeps the set of owned transfers (Own/Drop/Deliver): when an
// engine stops, AbortAll cancels each on the network, lets go of its request and destroys the
// request's callback; a completion posted later finds no owner and does nothing.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/net/HTTPRequest.h"

namespace Engine {

struct HTTPRequest::Transfer {
  // Inputs (main thread, before Submit).
  Uri uri;
  HTTPMethods method = HTTPMethods::Get;
  HeaderList headers;
  std::optional<std::string> body;  // already encoded
  bool bodyIsForm = false;
  long connectTimeoutMs = 0;
  long timeoutMs = 0;
  std::uint64_t maxBodyBytes = 0;  // 0: no limit
  std::string cacheDirectory;  // set: answer from a fresh cached copy, store cacheable answers

  // Outcome (transport thread, before the completion is posted).
  HTTPRequestStates state = HTTPRequestStates::Error;
  bool sent = false;  // it went out on an open connection
  std::unique_ptr<HTTPResponse> response;
  std::exception_ptr exception;
  std::vector<TimingEvent> timing;

  // Main thread only: keeps the request alive until its callback ran or its completion was dropped.
  std::shared_ptr<HTTPRequest> owner;
};

struct HTTPTransport {
  using Transfer = HTTPRequest::Transfer;

  // "a=1&b=2", names and values escaped.
  static std::string EncodeForm(const HeaderList& fields);

  // Thread-safe. Starts the transport thread on first use.
  static void Start();
  static void Submit(std::shared_ptr<Transfer> transfer);
  // Removes the transfer from the network; no completion follows from the transport.
  static void Cancel(std::shared_ptr<Transfer> transfer);

  // Thread-safe: queue the step for the main thread.
  static void PostProcessing(std::shared_ptr<Transfer> transfer);
  static void PostCompletion(std::shared_ptr<Transfer> transfer, bool aborted);

  // Main thread. Own/Drop/Deliver keep the set of owned transfers, which shutdown aborts.
  static void Own(Transfer& transfer, std::shared_ptr<HTTPRequest> request);
  static void Drop(Transfer& transfer);
  static void AbortAll();
  static void MarkProcessing(Transfer& transfer);
  static void Deliver(Transfer& transfer, bool aborted);

  // The test seam behind engine/net/testing/HTTPRequestSeam.h (main thread): Hold makes a request
  // look sent, with a transfer that never reaches the network; CompleteHeld delivers an outcome to
  // it as the transport would.
  static void Hold(HTTPRequest& request) {
    auto self = request.weak_from_this().lock();
    if (!self) throw InvalidOperationException("A held HTTPRequest is created with std::make_shared.");
    if (request.state_ != HTTPRequestStates::Initial) throw InvalidOperationException("The request was sent already.");
    auto transfer = std::make_shared<Transfer>();
    transfer->uri = request.uri_;
    transfer->method = request.method_;
    Own(*transfer, std::move(self));
    request.transfer_ = transfer;
    request.state_ = HTTPRequestStates::Queued;
  }
  static void CompleteHeld(HTTPRequest& request, HTTPRequestStates state, std::unique_ptr<HTTPResponse> response,
                           std::exception_ptr exception) {
    if (!request.transfer_ || !request.transfer_->owner) throw InvalidOperationException("The request is not held.");
    auto transfer = request.transfer_;
    transfer->state = state;
    transfer->response = std::move(response);
    transfer->exception = std::move(exception);
    Deliver(*transfer, false);
  }

  static std::atomic<std::size_t> owned;
  static std::unordered_set<Transfer*>& Owned();  // main thread
};

// The file store behind HTTPCache; the functions taking a directory are safe on any thread.
namespace HTTPCacheStore {
// <temporaryCachePath>/http-cache, or empty when no engine runs (main thread).
std::string Directory();
// Fills `response` from an intact entry whose expiry lies in the future.
bool LoadFresh(const std::string& directory, const Uri& uri, HTTPResponse& response);
// Stores a 200 answer whose Cache-Control max-age or Expires lies in the future.
void StoreIfCacheable(const std::string& directory, const Uri& uri, const HTTPResponse& response);
// Opens the store: removes every expired or corrupted entry (HTTPManager::Setup, at start). A
// folder not opened so is opened at its first use.
void Open(const std::string& directory);
}  // namespace HTTPCacheStore

}  // namespace Engine
