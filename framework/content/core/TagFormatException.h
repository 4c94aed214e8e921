#pragma once
#include <string>

#include "engine/base/Exceptions.h"

namespace Orvex::Content {

// A tag list that cannot be read as group names and values: a tag without ":" or a group name
// that occurs twice. The server forms the tags of one item so; the call fails as a whole.
class TagFormatException : public Engine::FormatException {
 public:
  using Engine::FormatException::FormatException;
};

}  // namespace Orvex::Content
