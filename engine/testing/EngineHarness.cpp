/*
 * Runs an engine runtime for tests inside a temporary folder of its own and steps it by frame
 * count, engine time or condition.
 */
#include "engine/testing/EngineHarness.h"

#include <stdlib.h>

#include <filesystem>
#include <thread>

#include "engine/base/Exceptions.h"

namespace Engine::Testing {

EngineHarness::EngineHarness(RuntimeOptions options) {
  // mkdtemp replaces the X characters in place, so the string must be writable and afterwards
  // holds the real path.
  std::string pattern = (std::filesystem::temp_directory_path() / "vnt-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw InvalidOperationException("Cannot create a temporary folder for the engine.");
  root_ = pattern;
  persistent_ = root_ + "/persistent";
  if (options.persistentDataPath.empty()) options.persistentDataPath = persistent_;
  else persistent_ = options.persistentDataPath;
  if (options.temporaryCachePath.empty()) options.temporaryCachePath = root_ + "/cache";
  runtime_ = std::make_unique<Runtime>(std::move(options));
}

EngineHarness::~EngineHarness() {
  // The runtime goes first, while its folders still exist. The error code overload then keeps a
  // failed removal from throwing out of the destructor.
  runtime_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void EngineHarness::RunFrames(int frames, double deltaSeconds) {
  for (int i = 0; i < frames; ++i) runtime_->Step(deltaSeconds);
}

void EngineHarness::Advance(double seconds, double deltaSeconds) {
  // Whole frames; the last one is shortened so exactly `seconds` pass.
  while (seconds > 1e-12) {
    // Advancing 0.05 by 0.02 steps 0.02, 0.02 and about 0.01. The frame length must be positive,
    // or the loop never ends.
    double step = std::min(seconds, deltaSeconds);
    runtime_->Step(step);
    seconds -= step;
  }
}

bool EngineHarness::RunUntil(const std::function<bool()>& done, int maxFrames, double deltaSeconds) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    runtime_->Step(deltaSeconds);
  }
  // Checks once more, as the last frame may have met the condition.
  return done();
}

bool EngineHarness::PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    runtime_->Step(kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace Engine::Testing
