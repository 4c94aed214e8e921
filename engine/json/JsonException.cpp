/*
 * Composes the message once, at construction; the path grows outward, each enclosing container
 * making a new exception with its own segment in front.
 */
#include "engine/json/JsonException.h"

#include <utility>

namespace Engine::Json {

namespace {

std::string Compose(const std::string& reason, const std::string& path) {
  return path.empty() ? reason : path + ": " + reason;
}

// Joins an outer segment ("claims", "[1]") to an inner path ("userId", "[0].id", or nothing).
std::string Join(std::string outer, const std::string& inner) {
  if (!inner.empty()) {
    // An index attaches without a dot: "claims" and "[1].userId" give "claims[1].userId".
    if (inner.front() != '[') outer += '.';
    outer += inner;
  }
  return outer;
}

}  // namespace

// The base is initialised first, so Compose reads both strings before they are moved from.
JsonException::JsonException(std::string reason, std::string path)
    : FormatException(Compose(reason, path)), reason_(std::move(reason)), path_(std::move(path)) {}

// Starts from reason_, since the message may already contain the inner path.
JsonException JsonException::InMember(std::string_view name) const {
  return JsonException(reason_, Join(std::string(name), path_));
}

JsonException JsonException::InElement(std::size_t index) const {
  std::string segment = "[";
  segment += std::to_string(index);
  segment += ']';
  return JsonException(reason_, Join(std::move(segment), path_));
}

}  // namespace Engine::Json
