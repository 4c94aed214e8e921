#pragma once
// The device's clipboard: where the client puts a text for the player to paste elsewhere (the
// settings screen copies the user id). Nothing installed: the device has no clipboard, and callers
// skip the copy.
#include <string>

#include "engine/platform/PlatformServiceSlot.h"

namespace Engine {

class IClipboard {
 public:
  virtual ~IClipboard() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string GetText() = 0;
};

PlatformServiceSlot<IClipboard>& Clipboard();

}  // namespace Engine
