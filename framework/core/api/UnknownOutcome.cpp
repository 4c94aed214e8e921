/*
 * Rethrows a stored failure to inspect its type; only a transport error, sent and without a
 * status, counts as unknown.
 */
#include "framework/core/api/UnknownOutcome.h"

#include "engine/net/HTTPRequest.h"

namespace Orvex::Core {

bool IsOutcomeUnknown(const std::exception_ptr& failure) {
  if (!failure) return false;
  try {
    std::rethrow_exception(failure);
  } catch (const Engine::HTTPTransportException& error) {
    return error.RequestSent && error.StatusCode == 0;
  } catch (...) {
    return false;
  }
}

}  // namespace Orvex::Core
