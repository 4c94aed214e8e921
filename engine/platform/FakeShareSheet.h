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
    bool operator==(const Share&) const = default;
  };
  void ShareText(std::string text, std::string chooserTitle) override {
    shares.push_back({std::move(text), std::move(chooserTitle)});
  }
  std::vector<Share> shares;
};

class FakeNotificationSettings final : public INotificationSettings {
 public:
  void OpenApplicationNotificationSettings() override { ++openCount; }
  int openCount = 0;
};

}  // namespace Engine
