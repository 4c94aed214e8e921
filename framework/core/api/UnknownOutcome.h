#pragma once
// Whether a failed game-server request may still have been carried out by the server.
//
// Unknown: the request went out and then no answer came (a time-out, a reset or closed connection,
// an empty reply). Known not carried out: no connection was made at all. Known answered: the server
// sent a status with its error (4xx, 5xx), which the status policy turns into its own errors. After
// an unknown outcome a caller that changes state reads the state again instead of guessing, and
// never sends the request again by itself.
#include <exception>

namespace Orvex::Core {

bool IsOutcomeUnknown(const std::exception_ptr& failure);

}  // namespace Orvex::Core
