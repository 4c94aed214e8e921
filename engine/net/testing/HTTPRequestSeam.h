#pragma once
// A test seam: gives an HTTPRequest the outcome a transfer would have given it, without a network,
// so tests and fuzz targets can run the code that reads answers (the status policy, token replies)
// on any status, headers and body.
//
//   auto request = std::make_shared<Engine::HTTPRequest>("https://host/api/v1/user", HTTPMethods::Get);
//   Engine::Testing::HoldRequest(*request);                        // looks sent; Send() does nothing
//   auto text = HttpRequestTaskExtensions::GetStringAsync(request); // attaches its callback
//   Engine::Testing::CompleteHeldRequest(*request, HTTPRequestStates::Finished, std::move(response));
//
// The outcome is delivered at once, on the calling thread (the main thread), through the same
// step that delivers a real transfer's outcome: the callback runs inside CompleteHeldRequest. An
// Abort() of a held request works as for a sent one. Header-only: nothing of it is in the library.
#include <exception>
#include <memory>

#include "engine/net/HTTPInternal.h"
#include "engine/net/HTTPRequest.h"

namespace Engine::Testing {

// InvalidOperationException when the request is not owned by a std::shared_ptr or not initial.
inline void HoldRequest(HTTPRequest& request) { HTTPTransport::Hold(request); }

// Ends a held request in `state` with `response` (may be null) and `error` (for Error), then runs
// its callback. InvalidOperationException when the request is not held (or already completed).
inline void CompleteHeldRequest(HTTPRequest& request, HTTPRequestStates state, std::unique_ptr<HTTPResponse> response,
                                std::exception_ptr error = nullptr) {
  HTTPTransport::CompleteHeld(request, state, std::move(response), std::move(error));
}

}  // namespace Engine::Testing
