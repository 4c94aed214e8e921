#pragma once
// A hook for tools that run the game inside the engine's editor; the game's own code neither sets
// nor calls it.
#include <functional>

namespace VNT::LiveOps {

class CleverTapEditorBridge {
 public:
  static inline std::function<void()> LaunchInEditor;
};

}  // namespace VNT::LiveOps
