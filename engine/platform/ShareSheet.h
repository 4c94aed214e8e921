#pragma once
// The system share sheet: shares a text, or a text with a file of the given MIME type, through an
// app the player picks from a chooser shown under `chooserTitle`. Nothing installed: no sharing in
// this build. Main thread.
#include <string>

#include "engine/platform/PlatformServiceSlot.h"

namespace Engine {

class IShareSheet {
 public:
  virtual ~IShareSheet() = default;
  virtual void ShareText(std::string text, std::string chooserTitle) = 0;
  virtual void ShareFile(std::string text, std::string filePath, std::string chooserTitle, std::string mimeType) = 0;
};

PlatformServiceSlot<IShareSheet>& ShareSheet();

// The operating system's notification settings of this application.
class INotificationSettings {
 public:
  virtual ~INotificationSettings() = default;
  virtual void OpenApplicationNotificationSettings() = 0;
};

PlatformServiceSlot<INotificationSettings>& NotificationSettings();

}  // namespace Engine
