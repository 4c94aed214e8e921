#pragma once
// A component that adds a few words to its object's line in a canvas tree dump (UIDump): an image
// names its sprite, a text shows its text, a selectable its state. Keep it short and stable: tests
// compare dumps.
#include <string>

namespace Engine {

class IDumpDescribable {
 public:
  virtual ~IDumpDescribable() = default;
  // Empty to add nothing.
  virtual std::string DumpDescription() const = 0;
};

}  // namespace Engine
