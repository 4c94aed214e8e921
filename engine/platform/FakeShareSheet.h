/*
 * Stores each share request as a plain value and counts the requests to open the notification
 * settings, without showing anything.
 */
#pragma once
// Recording stand-ins for the share sheet and the notification settings.
#include <string>
#include <vector>

#include "engine/platform/ShareSheet.h"

namespace Engine {

class FakeShareSheet final : public IShareSheet {
 public:
  struct Share {
    std::string text;
    std::string chooserTitle;
    // Compares field by field, so a test can check a recorded share against an expected one
    // directly.
    bool operator==(const Share&) const = default;
  };
  void ShareText(std::string text, std::string chooserTitle) override {
    shares.push_back({std::move(text), std::move(chooserTitle)});
  }
  std::vector<Share> shares;

  // Kept in a list of its own, so the order between text shares and file shares is not recorded.
  struct FileShare {
    std::string text;
    std::string filePath;
    std::string chooserTitle;
    std::string mimeType;
    bool operator==(const FileShare&) const = default;
  };
  void ShareFile(std::string text, std::string filePath, std::string chooserTitle, std::string mimeType) override {
    fileShares.push_back({std::move(text), std::move(filePath), std::move(chooserTitle), std::move(mimeType)});
  }
  std::vector<FileShare> fileShares;
};

class FakeNotificationSettings final : public INotificationSettings {
 public:
  void OpenApplicationNotificationSettings() override { ++openCount; }
  int openCount = 0;
};

}  // namespace Engine
