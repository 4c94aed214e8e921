#pragma once
// Drives the engine deterministically in tests.
//
//   EngineHarness engine;              // a fresh engine with its own temporary folders
//   engine.RunFrames(3);               // three frames of 1/60 s
//   engine.Advance(2.0);               // frames of 1/60 s until 2 s have passed
//   engine.RunUntil([&] { return task.IsCompleted(); });
//   engine.PumpUntil(...);             // same, with real time passing: for work on other threads
//
// The persistent and temporary folders are removed when the harness ends.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"

namespace Engine::Testing {

class EngineHarness {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit EngineHarness(RuntimeOptions options = {});
  ~EngineHarness();
  EngineHarness(const EngineHarness&) = delete;
  EngineHarness& operator=(const EngineHarness&) = delete;

  void RunFrames(int frames, double deltaSeconds = kFrame);
  void Advance(double seconds, double deltaSeconds = kFrame);
  // Runs frames until `done` answers true; false when `maxFrames` ran first.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 10000, double deltaSeconds = kFrame);
  // Runs frames with real time passing between them until `done`; false at the timeout.
  bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(10));

  const std::string& PersistentPath() const { return persistent_; }
  Runtime& runtime() { return *runtime_; }

 private:
  std::string root_;
  std::string persistent_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace Engine::Testing
