#pragma once
// The Android activity the native plugins are bound to (the player's current activity). Native
// services take it as an argument; without one (the application not in front, or started without
// a window) they cannot be reached. It starts present; tests take it away with SetCurrent(nullptr).
// Process-wide, thread-safe.
#include <memory>
#include <string>

namespace Engine {

class AndroidActivity {
 public:
  explicit AndroidActivity(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const noexcept { return name_; }

  // The current activity, or null.
  static std::shared_ptr<AndroidActivity> Current();
  static void SetCurrent(std::shared_ptr<AndroidActivity> activity);
  // Back to the default activity.
  static void Reset();

 private:
  std::string name_;
};

}  // namespace Engine
