#pragma once
#include "engine/base/Exceptions.h"

namespace Orvex::Content {

// The server answered the version request with no value (404), so no content request can name a
// version: the content request is not sent and nothing is cached.
class ContentVersionMissingException : public Engine::InvalidOperationException {
 public:
  ContentVersionMissingException()
      : Engine::InvalidOperationException("The server gave no content version; the content request was not sent.") {}
};

}  // namespace Orvex::Content
