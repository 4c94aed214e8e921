#pragma once
// The one failure kind of the JSON facade: text that is not JSON, or JSON that does not have the
// shape the reader asked for. It is a FormatException, so callers that treat "could not read the
// answer" as one case catch that.
//
// The message never quotes the document: server answers may carry tokens and personal data, and
// the message ends up in logs. It names the place instead (Path(), e.g. "claims[1].userId") and
// what was wrong there (Reason(), e.g. "expected an integer, found a string").
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/Exceptions.h"

namespace Engine::Json {

class JsonException : public FormatException {
 public:
  // `path` is empty for the document as a whole; Message() is "path: reason", or the reason alone.
  explicit JsonException(std::string reason, std::string path = {});

  const std::string& Reason() const noexcept { return reason_; }
  const std::string& Path() const noexcept { return path_; }

  // The same failure seen from the enclosing object (member `name`) or array (element `index`):
  // "userId" inside member "claims" element 1 becomes "claims[1].userId".
  JsonException InMember(std::string_view name) const;
  JsonException InElement(std::size_t index) const;

 private:
  std::string reason_;
  std::string path_;
};

}  // namespace Engine::Json
