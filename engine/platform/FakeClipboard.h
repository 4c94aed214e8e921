#pragma once
// A clipboard that keeps the last text and every copy in order, for tests and the headless client.
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/Clipboard.h"

namespace Engine {

class FakeClipboard final : public IClipboard {
 public:
  void SetText(const std::string& text) override {
    std::lock_guard lock(mutex_);
    text_ = text;
    copies_.push_back(text);
  }
  std::string GetText() override {
    std::lock_guard lock(mutex_);
    return text_;
  }
  std::vector<std::string> Copies() const {
    std::lock_guard lock(mutex_);
    return copies_;
  }

 private:
  mutable std::mutex mutex_;
  std::string text_;
  std::vector<std::string> copies_;
};

}  // namespace Engine
